// Words and pictures stamped into the maze at its own resolution: from a text or a picture file
// to the cells to block, or to the reason for refusing.
#pragma once

#include <QFont>
#include <QString>

#include "engine/cell_mask.h"
#include "engine/cell_stencil.h"
#include "engine/maze.h"
#include "engine/stencil_stamp.h"
#include "platform/qt/stencil_images.h"
#include "platform/result.h"

namespace velkaro {

// The font words are drawn in: the window's "ＭＳ Ｐゴシック", with IPAPGothic standing in.
QFont wordStencilFont();

// The cells that `text` (up to three lines, line breaks between them) blocks in `maze`'s grid,
// in bold or regular letters sized to fill the maze, for stampCells; or why nothing is stamped.
Result<CellMask> wordStencil(const QString& text, bool bold, const MazeState& maze);

// A text typed on a command line, where the two characters "\n" stand for a line break, as
// wordStencil takes it.
QString lineBreaksFromCommandLine(const QString& typed);

// The cells that the picture in `path` (PNG, JPEG or SVG) blocks in `maze`'s grid: pixels
// darker than `threshold` (1..255) count as dark.
Result<CellMask> pictureStencil(const QString& path, int threshold, const MazeState& maze);

// The plan for a picture already made grey, or its error passed on.
Result<CellMask> cellStencil(const Result<GreyImage>& picture, int threshold,
                             const MazeState& maze);

// What the user reads when a plan is refused; empty for none.
QString refusalText(StencilRefusal refusal);

}  // namespace velkaro
