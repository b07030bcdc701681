// The 文字を入れる dialog: the text, its weight and darkness, the preview and the outcome.
#include "ui/main/word_stencil_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "batch/cell_stencils.h"
#include "platform/qt/stencil_images.h"
#include "ui/main/stencil_preview.h"

namespace velkaro {

// cells_ starts as an empty mask of the maze's side, and the refresh at the end of the constructor
// fills it.
WordStencilDialog::WordStencilDialog(const MazeState& maze, QWidget* parent)
    : QDialog(parent),
      maze_(maze),
      textBox_(new QPlainTextEdit(this)),
      regularButton_(new QRadioButton(tr("標準"), this)),
      boldButton_(new QRadioButton(tr("太字"), this)),
      blackButton_(new QRadioButton(tr("極太"), this)),
      darkPercentBox_(new QSpinBox(this)),
      preview_(new StencilPreview(this)),
      message_(new QLabel(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)),
      cells_(maze.n) {
  setWindowTitle(tr("文字を入れる"));
  textBox_->setObjectName("wordText");
  textBox_->setTabChangesFocus(true);
  textBox_->setFont(wordStencilFont());
  // Room for three lines of the text.
  textBox_->setFixedHeight(textBox_->fontMetrics().lineSpacing() * kStencilLines +
                           2 * textBox_->frameWidth() + 12);
  textBox_->setToolTip(tr("3 行まで。迷路いっぱいの大きさで入ります。"));
  boldButton_->setObjectName("boldButton");
  regularButton_->setObjectName("regularButton");
  blackButton_->setObjectName("blackButton");
  // Bold is the weight the dialog opens with, until setWeight picks another.
  boldButton_->setChecked(true);
  darkPercentBox_->setObjectName("darkPercentBox");
  // The darkness is the share of a cell that the letters must cover before the cell is blocked,
  // held within the allowed range.
  darkPercentBox_->setRange(kLeastDarkPercent, kMostDarkPercent);
  darkPercentBox_->setValue(kDefaultDarkPercent);
  darkPercentBox_->setSuffix(QStringLiteral(" %"));
  darkPercentBox_->setToolTip(tr("マスのうちこれだけ以上が文字にかかると、そのマスをふさぎます。"));
  preview_->setObjectName("preview");
  message_->setObjectName("messageLabel");
  message_->setWordWrap(true);
  buttons_->setObjectName("buttons");
  textBox_->setAccessibleName(tr("入れる文字"));
  darkPercentBox_->setAccessibleName(tr("ふさぐ暗さ"));
  preview_->setAccessibleName(tr("ふさぐマスの下見"));
  // Screen readers get the same explanation that the tooltip shows.
  for (QWidget* w : {static_cast<QWidget*>(textBox_), static_cast<QWidget*>(darkPercentBox_)}) {
    w->setAccessibleDescription(w->toolTip());
  }

  auto* weights = new QHBoxLayout;
  weights->addWidget(regularButton_);
  weights->addWidget(boldButton_);
  weights->addWidget(blackButton_);
  weights->addStretch();
  auto* darkLabel = new QLabel(tr("ふさぐ暗さ:"), this);
  darkLabel->setBuddy(darkPercentBox_);
  weights->addWidget(darkLabel);
  weights->addWidget(darkPercentBox_);
  auto* layout = new QVBoxLayout(this);
  auto* textLabel = new QLabel(tr("文字 (3 行まで):"), this);
  textLabel->setBuddy(textBox_);
  layout->addWidget(textLabel);
  layout->addWidget(textBox_);
  layout->addLayout(weights);
  layout->addWidget(preview_, 0, Qt::AlignHCenter);
  layout->addWidget(message_);
  layout->addWidget(buttons_);
  // The dialog takes its layout's size and cannot be resized, which keeps the fixed-size preview
  // in its place.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Every edit plans the word again, so the preview, the message and the OK button follow the
  // text.
  connect(textBox_, &QPlainTextEdit::textChanged, this, &WordStencilDialog::refresh);
  for (QRadioButton* button : {regularButton_, boldButton_, blackButton_}) {
    connect(button, &QRadioButton::toggled, this, [this](bool checked) {
      // toggled fires for the button losing its check as well as for the one gaining it. Only the
      // latter refreshes, so a change of weight is planned once.
      if (checked) refresh();
    });
  }
  connect(darkPercentBox_, &QSpinBox::valueChanged, this, &WordStencilDialog::refresh);
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Plans the empty text once before the dialog shows, so the preview and the OK state are set
  // from the start.
  refresh();
}

QString WordStencilDialog::text() const { return textBox_->toPlainText(); }

void WordStencilDialog::setText(const QString& text) { textBox_->setPlainText(text); }

WordWeight WordStencilDialog::weight() const {
  // Normal is whatever remains when neither Black nor Bold is checked.
  return blackButton_->isChecked()  ? WordWeight::Black
         : boldButton_->isChecked() ? WordWeight::Bold
                                    : WordWeight::Normal;
}

void WordStencilDialog::setWeight(WordWeight weight) {
  (weight == WordWeight::Black  ? blackButton_
   : weight == WordWeight::Bold ? boldButton_
                                : regularButton_)
      ->setChecked(true);
}

int WordStencilDialog::darkPercent() const { return darkPercentBox_->value(); }

void WordStencilDialog::setDarkPercent(int percent) { darkPercentBox_->setValue(percent); }

void WordStencilDialog::setPictureBefore(const CellMask& picture) {
  pictureBefore_ = picture;
  // The earlier picture changes which words clash with it, so the plan is redone.
  refresh();
}

void WordStencilDialog::refresh() {
  // previewWord returns an empty mask for any refused word, so cells_ is empty exactly when
  // nothing may be stamped.
  cells_ =
      previewWord(text(), {weight(), darkPercent()}, maze_, *preview_, *message_, pictureBefore_);
  // OK stays disabled while the plan is empty, which is the same condition under which the caller
  // stamps nothing.
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(!cells_.empty());
}

}  // namespace velkaro
