// The 絵を入れる dialog: the file, the threshold, the preview and the outcome.
#include "ui/main/picture_stencil_dialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include "batch/cell_stencils.h"
#include "engine/cell_stencil.h"
#include "ui/main/stencil_preview.h"

namespace velkaro {

// Each widget is created with the dialog as its parent, so Qt deletes them with it. `cells_`
// starts sized from `maze.n` and is overwritten by `refresh()` before the constructor returns.
PictureStencilDialog::PictureStencilDialog(const MazeState& maze, QWidget* parent)
    : QDialog(parent),
      maze_(maze),
      chooseButton_(new QPushButton(tr("選ぶ…"), this)),
      fileLabel_(new QLabel(this)),
      thresholdSlider_(new QSlider(Qt::Horizontal, this)),
      thresholdValue_(new QLabel(this)),
      darkPercentBox_(new QSpinBox(this)),
      preview_(new StencilPreview(this)),
      message_(new QLabel(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)),
      cells_(maze.n) {
  setWindowTitle(tr("絵を入れる"));
  chooseButton_->setObjectName("chooseButton");
  fileLabel_->setObjectName("fileLabel");
  fileLabel_->setMinimumWidth(200);
  thresholdSlider_->setObjectName("thresholdSlider");
  thresholdSlider_->setRange(1, 255);
  thresholdSlider_->setValue(kDefaultStencilThreshold);
  thresholdSlider_->setPageStep(16);
  thresholdSlider_->setToolTip(tr("これより暗いところがマスをふさぎます。"));
  thresholdValue_->setObjectName("thresholdValue");
  // Four digits' width holds any value up to 255 with room to spare. Without it the label would
  // change width as the value went from one to three digits, and the fixed-size layout would
  // resize the dialog each time.
  thresholdValue_->setMinimumWidth(thresholdValue_->fontMetrics().horizontalAdvance("0000"));
  darkPercentBox_->setObjectName("darkPercentBox");
  darkPercentBox_->setRange(kLeastDarkPercent, kMostDarkPercent);
  darkPercentBox_->setValue(kDefaultDarkPercent);
  darkPercentBox_->setSuffix(QStringLiteral(" %"));
  darkPercentBox_->setToolTip(tr("マスのうちこれだけ以上が暗いと、そのマスをふさぎます。"));
  preview_->setObjectName("preview");
  message_->setObjectName("messageLabel");
  message_->setWordWrap(true);
  buttons_->setObjectName("buttons");
  thresholdSlider_->setAccessibleName(tr("しきい値"));
  darkPercentBox_->setAccessibleName(tr("ふさぐ暗さ"));
  preview_->setAccessibleName(tr("ふさぐマスの下見"));
  // The accessible descriptions copy the tooltips, so this loop has to run after `setToolTip`
  // above.
  for (QWidget* w :
       {static_cast<QWidget*>(thresholdSlider_), static_cast<QWidget*>(darkPercentBox_)}) {
    w->setAccessibleDescription(w->toolTip());
  }

  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel(tr("絵:"), this), 0, 0);
  fields->addWidget(fileLabel_, 0, 1);
  fields->addWidget(chooseButton_, 0, 2);
  auto* thresholdLabel = new QLabel(tr("しきい値:"), this);
  thresholdLabel->setBuddy(thresholdSlider_);
  fields->addWidget(thresholdLabel, 1, 0);
  fields->addWidget(thresholdSlider_, 1, 1);
  fields->addWidget(thresholdValue_, 1, 2);
  auto* darkLabel = new QLabel(tr("ふさぐ暗さ:"), this);
  darkLabel->setBuddy(darkPercentBox_);
  fields->addWidget(darkLabel, 2, 0);
  fields->addWidget(darkPercentBox_, 2, 1, Qt::AlignLeft);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(preview_, 0, Qt::AlignHCenter);
  layout->addWidget(message_);
  layout->addWidget(buttons_);
  // With a fixed size the dialog always takes its layout's size hint, so it grows and shrinks as
  // the preview and the message change.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The dialog calls `chooser_` rather than `chooseFile`, so a test can answer for it. An empty
  // path (a cancelled chooser) leaves the picture, the file and the cells as they were.
  connect(chooseButton_, &QPushButton::clicked, this, [this] {
    const QString path = chooser_(this);
    if (!path.isEmpty()) openFile(path);
  });
  // Both controls run `refresh` on every change, so the preview, the message and `cells_` always
  // follow the current values.
  connect(thresholdSlider_, &QSlider::valueChanged, this, &PictureStencilDialog::refresh);
  connect(darkPercentBox_, &QSpinBox::valueChanged, this, &PictureStencilDialog::refresh);
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // With no file chosen yet, `picture_` holds a failure carrying this prompt, and `refresh` hands
  // that failure to `previewStencil`, which shows it.
  picture_ = failure(tr("絵のファイルを選んでください。"));
  // `setValue` above ran before the `valueChanged` connection existed, so this explicit call is
  // what first fills in `thresholdValue_` and the preview.
  refresh();
}

QString PictureStencilDialog::chooseFile(QWidget* parent) {
  return QFileDialog::getOpenFileName(parent, tr("絵を入れる"), QString(),
                                      tr("絵 (*.png *.jpg *.jpeg *.svg);;すべてのファイル (*)"));
}

bool PictureStencilDialog::openFile(const QString& path) {
  // The path and its label are set even when reading fails, so `file()` reports the last path
  // tried, not the last one read.
  file_ = path;
  fileLabel_->setText(QFileInfo(path).fileName());
  picture_ = pictureStencilImage(path, maze_.n);
  refresh();
  // With a picture open the threshold is what is left to set, and Return takes the picture.
  if (picture_.ok()) thresholdSlider_->setFocus();
  // On failure `refresh` has already passed the failed result to `previewStencil`; the caller gets
  // only the flag.
  return picture_.ok();
}

int PictureStencilDialog::threshold() const { return thresholdSlider_->value(); }

// This goes through the slider so that `valueChanged` runs `refresh`. Qt clamps the value to
// 1..255 and emits nothing when it is unchanged.
void PictureStencilDialog::setThreshold(int threshold) { thresholdSlider_->setValue(threshold); }

int PictureStencilDialog::darkPercent() const { return darkPercentBox_->value(); }

// As with the threshold, the spin box clamps to its range and emits `valueChanged` only on a real
// change, which triggers `refresh`.
void PictureStencilDialog::setDarkPercent(int percent) { darkPercentBox_->setValue(percent); }

// The preview is refreshed at once, so the word's cells count against the picture straight away.
void PictureStencilDialog::setWordBefore(const CellMask& word) {
  wordBefore_ = word;
  refresh();
}

void PictureStencilDialog::refresh() {
  thresholdValue_->setText(QString::number(threshold()));
  cells_ = previewStencil(picture_, threshold(), darkPercent(), maze_, *preview_, *message_,
                          wordBefore_);
  // OK is enabled only while there is at least one cell to stamp.
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(!cells_.empty());
}

}  // namespace velkaro
