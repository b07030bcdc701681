// The small picture of the cells a word or picture stencil would block, shown by its dialog.
#pragma once

#include <QImage>
#include <QWidget>

#include "batch/cell_stencils.h"
#include "engine/cell_mask.h"
#include "engine/maze.h"
#include "platform/qt/stencil_images.h"

class QLabel;

namespace velkaro {

class StencilPreview final : public QWidget {
  Q_OBJECT

 public:
  explicit StencilPreview(QWidget* parent = nullptr);

  // One pixel a cell: the planned cells black, the cells blocked before grey, the rest white.
  void setCells(const MazeState& maze, const CellMask& planned);
  const QImage& cells() const { return cells_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage cells_;
};

// Plans `picture` over `maze` (a cell blocked where `darkPercent` of it is darker than
// `threshold`), shows the plan on `preview` and its outcome on `message` (how many cells it
// blocks, or why it is refused), and returns the cells to stamp: empty when refused, as when the
// picture would cover any of `word`, the cells of a word stamped before it.
CellMask previewStencil(const Result<GreyImage>& picture, int threshold, int darkPercent,
                        const MazeState& maze, StencilPreview& preview, QLabel& message,
                        const CellMask& word = CellMask());

// The same for a word, with every check wordStencil makes, and refused where it would run into
// `picture`, the cells of a picture stamped before it. A refused word still shows the cells it
// would block where its letters can be laid out.
CellMask previewWord(const QString& text, const WordStyle& style, const MazeState& maze,
                     StencilPreview& preview, QLabel& message,
                     const CellMask& picture = CellMask());

// The colours of the preview.
inline constexpr QRgb kPlannedCell = 0xff000000;
inline constexpr QRgb kEarlierCell = 0xff808080;
inline constexpr QRgb kFreeCell = 0xffffffff;

}  // namespace velkaro
