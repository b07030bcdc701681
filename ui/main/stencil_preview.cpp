// The preview of a stencil's cells and the outcome under it.
#include "ui/main/stencil_preview.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "batch/cell_stencils.h"
#include "engine/cell_stencil.h"
#include "engine/stencil_stamp.h"

namespace velkaro {
namespace {

// Side in pixels of the preview, used both as its fixed size and as its size hint.
constexpr int kPreviewSide = 300;

QString blocksText(const CellMask& cells) {
  return QCoreApplication::translate("velkaro::CellStencils", "%1 マスをふさぎます。")
      .arg(cells.count());
}

}  // namespace

StencilPreview::StencilPreview(QWidget* parent) : QWidget(parent) {
  setFixedSize(kPreviewSide, kPreviewSide);
}

QSize StencilPreview::sizeHint() const { return {kPreviewSide, kPreviewSide}; }

void StencilPreview::setCells(const MazeState& maze, const CellMask& planned) {
  // A maze side below 1 still gives a one-pixel image, so cells_ is never null after the first
  // call. Maze coordinates are 1-based and image pixels 0-based.
  const int n = std::max(maze.n, 1);
  cells_ = QImage(n, n, QImage::Format_RGB32);
  for (int y = 1; y <= n; ++y) {
    auto* line = reinterpret_cast<QRgb*>(cells_.scanLine(y - 1));
    for (int x = 1; x <= n; ++x) {
      // A planned cell shows as planned even where an earlier stencil already blocks it.
      line[x - 1] = planned.contains(x, y)             ? kPlannedCell
                    : maze.cell[x][y] == Cell::Stencil ? kEarlierCell
                                                       : kFreeCell;
    }
  }
  update();
}

void StencilPreview::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  if (cells_.isNull()) return;
  // Whole pixels per cell where they fit, so that the cells stay square and crisp.
  const int side = std::min(width(), height());
  // For example, a 300-pixel side and a 40-cell maze give 7 pixels a cell, 280 pixels drawn and a
  // 10-pixel border on each side. With more cells than pixels, perCell is 1 and the image is
  // squeezed into the whole side.
  const int perCell = std::max(1, side / cells_.width());
  const int drawn = perCell * cells_.width() <= side ? perCell * cells_.width() : side;
  const QRect target((width() - drawn) / 2, (height() - drawn) / 2, drawn, drawn);
  painter.drawImage(target, cells_);
  painter.setPen(palette().color(QPalette::Mid));
  // Widened by one pixel up and to the left, so that the one-pixel outline falls just outside the
  // image on every side.
  painter.drawRect(target.adjusted(-1, -1, 0, 0));
}

CellMask previewStencil(const Result<GreyImage>& picture, int threshold, int darkPercent,
                        const MazeState& maze, StencilPreview& preview, QLabel& message,
                        const CellMask& word) {
  // An unreadable picture clears the preview of planned cells and shows the reading error. It
  // returns an empty mask, so nothing can be stamped.
  if (!picture.ok()) {
    preview.setCells(maze, CellMask(maze.n));
    message.setText(picture.error());
    return CellMask(maze.n);
  }
  const CellMask covered = stencilCells(*picture, maze.n, threshold, coveredShareOf(darkPercent));
  StencilPlan plan = planStencil(covered, maze);
  // The plan is shown before the checks, so a refused picture still shows the cells it would have
  // blocked.
  preview.setCells(maze, plan.cells);
  if (plan.refused()) {
    message.setText(refusalText(plan.refusal));
    return CellMask(maze.n);
  }
  // Only a plan that planning accepts is tested against the earlier word, and the test uses the
  // covered cells rather than the plan's.
  if (Result<> apart = checkApart(word, covered); !apart) {
    message.setText(apart.error());
    return CellMask(maze.n);
  }
  message.setText(blocksText(plan.cells));
  return std::move(plan.cells);
}

CellMask previewWord(const QString& text, const WordStyle& style, const MazeState& maze,
                     StencilPreview& preview, QLabel& message, const CellMask& picture) {
  Result<CellMask> word = wordStencil(text, style, maze);
  // The letters are rendered again as an image, so that the cells they cover can be tested against
  // the picture and shown when the word is refused.
  const Result<GreyImage> image =
      textStencilImage(text, wordStencilFont(), fontWeightOf(style.weight), maze.n);
  const CellMask covered = image ? stencilCells(*image, maze.n, kDefaultStencilThreshold,
                                                coveredShareOf(style.darkPercent))
                                 : CellMask(maze.n);
  if (word) {
    // A clash with the picture turns an accepted word into a failure that carries checkApart's
    // message.
    if (Result<> apart = checkApart(covered, picture); !apart) word = failure(apart.error());
  }
  if (word) {
    preview.setCells(maze, *word);
    message.setText(blocksText(*word));
    return std::move(*word);
  }
  // A refused word still previews the planned cells of its letters where they could be rendered,
  // or no cells where they could not.
  preview.setCells(maze, image ? planStencil(covered, maze).cells : CellMask(maze.n));
  message.setText(word.error());
  return CellMask(maze.n);
}

}  // namespace velkaro
