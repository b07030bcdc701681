// Message boxes and the save and open dialogs.
#include "platform/qt/dialogs.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

#include "platform/qt/page_choice.h"

namespace velkaro {
namespace {

// The extension a filter such as "PDF 文書 (*.pdf)" offers, without the dot; empty for none.
QString suffixOfFilter(const QString& filter) {
  static const QRegularExpression pattern(QStringLiteral("\\*\\.([^\\s;)*]+)"));
  return pattern.match(filter).captured(1);
}

}  // namespace

void Dialogs::inform(QWidget* /*parent*/, const QString& /*title*/, const QString& /*text*/) {}

bool Dialogs::ask(QWidget* /*parent*/, const QString& /*title*/, const QString& /*text*/) {
  return false;
}

bool Dialogs::askNoByDefault(QWidget* parent, const QString& title, const QString& text) {
  return ask(parent, title, text);
}

QString Dialogs::saveFileName(QWidget* /*parent*/, const QString& /*title*/,
                              const QString& /*suggested*/, const QString& /*filter*/) {
  return {};
}

QString Dialogs::saveFileOfType(QWidget* parent, const QString& title, const QString& suggested,
                                const QString& filters, QString* /*selectedFilter*/) {
  return saveFileName(parent, title, suggested, filters);
}

QString Dialogs::saveFileOnPaper(QWidget* parent, const QString& title, const QString& suggested,
                                 const QString& filters, QString* selectedFilter,
                                 PaperOffer* /*paper*/) {
  return saveFileOfType(parent, title, suggested, filters, selectedFilter);
}

QString Dialogs::saveFileOnPage(QWidget* parent, const QString& title, const QString& suggested,
                                const QString& filters, QString* selectedFilter, PaperOffer* paper,
                                PageOffer* /*page*/) {
  return saveFileOnPaper(parent, title, suggested, filters, selectedFilter, paper);
}

QString Dialogs::openFileName(QWidget* /*parent*/, const QString& /*title*/,
                              const QString& /*filters*/) {
  return {};
}

void QtDialogs::warn(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::warning(parent, title, text);
}

void QtDialogs::inform(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::information(parent, title, text);
}

bool QtDialogs::ask(QWidget* parent, const QString& title, const QString& text) {
  return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Yes) == QMessageBox::Yes;
}

bool QtDialogs::askNoByDefault(QWidget* parent, const QString& title, const QString& text) {
  return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

QString QtDialogs::saveFileName(QWidget* parent, const QString& title, const QString& suggested,
                                const QString& filter) {
  QString selected = filter;
  return saveFileOfType(parent, title, suggested, filter, &selected);
}

QString QtDialogs::saveFileOfType(QWidget* parent, const QString& title, const QString& suggested,
                                  const QString& filters, QString* selectedFilter) {
  return saveFileOnPaper(parent, title, suggested, filters, selectedFilter, nullptr);
}

QString QtDialogs::saveFileOnPaper(QWidget* parent, const QString& title, const QString& suggested,
                                   const QString& filters, QString* selectedFilter,
                                   PaperOffer* paper) {
  return saveFileOnPage(parent, title, suggested, filters, selectedFilter, paper, nullptr);
}

QString QtDialogs::saveFileOnPage(QWidget* parent, const QString& title, const QString& suggested,
                                  const QString& filters, QString* selectedFilter,
                                  PaperOffer* paper, PageOffer* page) {
  QFileDialog dialog(parent, title, suggested);
  dialog.setObjectName(QStringLiteral("saveDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Qt's own dialog adds the default suffix to a name typed without one before it looks for an
  // existing file, so the question whether to replace it comes for "sheet1" as for "sheet1.pdf";
  // a desktop's dialog would look first and add the suffix after.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilters(filters.split(QStringLiteral(";;")));
  if (selectedFilter != nullptr && !selectedFilter->isEmpty()) {
    dialog.selectNameFilter(*selectedFilter);
  }
  // The suffix follows the type chosen.
  dialog.setDefaultSuffix(suffixOfFilter(dialog.selectedNameFilter()));
  QObject::connect(
      &dialog, &QFileDialog::filterSelected, &dialog,
      [&dialog](const QString& filter) { dialog.setDefaultSuffix(suffixOfFilter(filter)); });
  QComboBox* papers = nullptr;
  if (paper != nullptr) {
    // A row of its own under the file types in Qt's own dialog, shown while the type it is for
    // is chosen.
    auto* label = new QLabel(tr("用紙:"), &dialog);
    label->setObjectName(QStringLiteral("paperLabel"));
    papers = new QComboBox(&dialog);
    papers->setObjectName(QStringLiteral("paperCombo"));
    papers->setAccessibleName(tr("用紙"));
    label->setBuddy(papers);
    for (qsizetype k = 0; k < paper->names.size(); ++k) {
      papers->addItem(paper->captions.value(k, paper->names[k]), paper->names[k]);
    }
    papers->setCurrentIndex(std::max(0, papers->findData(paper->chosen)));
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
      const int row = grid->rowCount();
      grid->addWidget(label, row, 0);
      grid->addWidget(papers, row, 1);
    }
    const auto showFor = [label, papers, paper](const QString& filter) {
      label->setVisible(filter == paper->filter);
      papers->setVisible(filter == paper->filter);
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, showFor);
    showFor(dialog.selectedNameFilter());
  }
  std::optional<PageChoice> pageChoice;
  if (page != nullptr) {
    // The layout and its title, a row each under the paper's, for every type.
    pageChoice.emplace(*page, &dialog);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
      for (const auto& [label, field] : pageChoice->rows()) {
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
      }
    }
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  if (selectedFilter != nullptr) *selectedFilter = dialog.selectedNameFilter();
  if (papers != nullptr) paper->chosen = papers->currentData().toString();
  if (pageChoice) pageChoice->answer(*page);
  return dialog.selectedFiles().constFirst();
}

QString QtDialogs::openFileName(QWidget* parent, const QString& title, const QString& filters) {
  QFileDialog dialog(parent, title);
  dialog.setObjectName(QStringLiteral("openDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  // The same dialog as for saving, whatever the desktop offers.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilters(filters.split(QStringLiteral(";;")));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace velkaro
