// 文字を入れる: a word of up to three lines, its weight and how dark a cell must be to be blocked,
// previewed at the maze's size.
#pragma once

#include <QDialog>
#include <QString>

#include "batch/cell_stencils.h"
#include "engine/cell_mask.h"
#include "engine/maze.h"

class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;

namespace velkaro {

class StencilPreview;

class WordStencilDialog final : public QDialog {
  Q_OBJECT

 public:
  // Plans over `maze`'s grid as it stands now: its size and the cells blocked already.
  explicit WordStencilDialog(const MazeState& maze, QWidget* parent = nullptr);

  QString text() const;
  void setText(const QString& text);
  WordWeight weight() const;
  void setWeight(WordWeight weight);
  // How much of a cell, in percent, must be dark for the word to block it.
  int darkPercent() const;
  void setDarkPercent(int percent);
  // The cells of a picture stamped into this maze before, which the word may not run into.
  void setPictureBefore(const CellMask& picture);
  // The cells to stamp with stampCells; empty, and OK disabled, while the word is refused.
  const CellMask& cells() const { return cells_; }

 private:
  void refresh();

  MazeState maze_;
  QPlainTextEdit* textBox_;
  QRadioButton* regularButton_;
  QRadioButton* boldButton_;
  QRadioButton* blackButton_;
  QSpinBox* darkPercentBox_;
  StencilPreview* preview_;
  QLabel* message_;
  QDialogButtonBox* buttons_;
  CellMask cells_;
  CellMask pictureBefore_;
};

}  // namespace velkaro
