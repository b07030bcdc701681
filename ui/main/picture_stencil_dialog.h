// 絵を入れる: a PNG, JPEG or SVG picture with a threshold for its dark parts and how much of a
// cell they must cover, previewed at the maze's size.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "engine/cell_mask.h"
#include "engine/maze.h"
#include "platform/qt/stencil_images.h"

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;

namespace velkaro {

class StencilPreview;

class PictureStencilDialog final : public QDialog {
  Q_OBJECT

 public:
  // Plans over `maze`'s grid as it stands now: its size and the cells blocked already.
  explicit PictureStencilDialog(const MazeState& maze, QWidget* parent = nullptr);

  // The standard dialog for opening a picture; an empty name when cancelled.
  static QString chooseFile(QWidget* parent);
  // What the 選ぶ… button asks; chooseFile unless replaced (tests answer it themselves).
  void setFileChooser(std::function<QString(QWidget*)> chooser) { chooser_ = std::move(chooser); }

  // Reads the picture; false, with the reason in the dialog, when it cannot.
  bool openFile(const QString& path);
  QString file() const { return file_; }
  int threshold() const;
  void setThreshold(int threshold);
  // How much of a cell, in percent, must be dark for the picture to block it.
  int darkPercent() const;
  void setDarkPercent(int percent);
  // The cells of a word stamped into this maze before, which the picture may not cover.
  void setWordBefore(const CellMask& word);
  // The cells to stamp with stampCells; empty, and OK disabled, while refused or without a
  // picture.
  const CellMask& cells() const { return cells_; }

 private:
  void refresh();

  MazeState maze_;
  QPushButton* chooseButton_;
  QLabel* fileLabel_;
  QSlider* thresholdSlider_;
  QLabel* thresholdValue_;
  QSpinBox* darkPercentBox_;
  StencilPreview* preview_;
  QLabel* message_;
  QDialogButtonBox* buttons_;
  std::function<QString(QWidget*)> chooser_ = &PictureStencilDialog::chooseFile;
  QString file_;
  Result<GreyImage> picture_ = failure(QString());
  CellMask cells_;
  CellMask wordBefore_;
};

}  // namespace velkaro
