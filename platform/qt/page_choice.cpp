// The page's layout and title as fields of a dialog.
#include "platform/qt/page_choice.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>

namespace velkaro {

PageChoice::PageChoice(const PageOffer& offer, QWidget* parent)
    : layoutLabel_(new QLabel(tr("ページ:"), parent)),
      layouts_(new QComboBox(parent)),
      titleLabel_(new QLabel(tr("題名:"), parent)),
      title_(new QLineEdit(parent)) {
  layoutLabel_->setObjectName(QStringLiteral("pageLabel"));
  layouts_->setObjectName(QStringLiteral("pageCombo"));
  layouts_->setAccessibleName(tr("ページ"));
  layoutLabel_->setBuddy(layouts_);
  for (qsizetype k = 0; k < offer.names.size(); ++k) {
    layouts_->addItem(offer.captions.value(k, offer.names[k]), offer.names[k]);
  }
  layouts_->setCurrentIndex(std::max(0, layouts_->findData(offer.chosen)));
  titleLabel_->setObjectName(QStringLiteral("pageTitleLabel"));
  title_->setObjectName(QStringLiteral("pageTitleEdit"));
  title_->setAccessibleName(tr("題名"));
  title_->setMaxLength(kLongestTitle);
  title_->setText(offer.title);
  titleLabel_->setBuddy(title_);
  // The title is for one layout only; the field stays open for it alone.
  const QString titled = offer.titled;
  const auto openFor = [this, titled] {
    const bool open = layouts_->currentData().toString() == titled;
    title_->setEnabled(open);
    titleLabel_->setEnabled(open);
  };
  QObject::connect(layouts_, &QComboBox::currentIndexChanged, title_, openFor);
  openFor();
}

std::vector<std::pair<QLabel*, QWidget*>> PageChoice::rows() const {
  return {{layoutLabel_, layouts_}, {titleLabel_, title_}};
}

QWidget* PageChoice::page(QWidget* parent) const {
  auto* page = new QWidget(parent);
  page->setObjectName(QStringLiteral("pageTab"));
  // A print dialog names its tab after the page's title.
  page->setWindowTitle(tr("ページ"));
  // The page owns its layout, and the layout's rows, once added, belong to the page: Qt's
  // parents, which the analyzer does not follow.
  // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
  auto* form = new QFormLayout(page);
  for (const auto& [label, field] : rows()) form->addRow(label, field);
  return page;
  // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
}

void PageChoice::answer(PageOffer& offer) const {
  offer.chosen = layouts_->currentData().toString();
  offer.title = title_->text();
}

}  // namespace velkaro
