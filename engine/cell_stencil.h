// Words and pictures at the maze's own resolution: which cells a grey picture blocks.
#pragma once

#include "engine/cell_mask.h"
#include "engine/grey_image.h"

namespace velkaro {

// A pixel is dark when its grey value lies below the threshold.
inline constexpr int kDefaultStencilThreshold = 128;
// A cell is blocked by coverage when dark pixels cover at least this share of it.
inline constexpr double kDefaultCoveredShare = 0.5;

// Where a picture lands in an n x n maze, in cell units: cell x spans [x - 1, x) and cell y
// spans [y - 1, y), so the picture's pixel (px, py) covers [left + px * scale, left + (px + 1) *
// scale) across and likewise down.
struct StencilFit {
  double left = 0;
  double top = 0;
  double scale = 0;  // cells per pixel; 0 when nothing fits
};

// Fits a width x height picture into the maze keeping its proportions, centred, with one free
// cell all round: it fills cells 2 .. n - 1 along its longer side.
StencilFit fitPicture(int width, int height, int n);

// The cells of an n x n maze that `image` blocks:
//  - a cell is blocked where the dark pixels cover `coveredShare` of it or more (half by default);
//  - a dark stroke thinner than a cell still blocks a line of cells: wherever a row's or a
//    column's centre line crosses dark pixels in cells that are all still free, the cell at the
//    middle of the crossing is blocked;
//  - a mark smaller than a cell that no centre line crosses still blocks its darkest cell;
//  - an opening in the picture wide enough for a whole cell keeps at least one free cell, so the
//    thickening never closes a counter;
//  - the entrance and exit cells and their neighbours (diagonal ones too) stay free.
// The ring of cells along the maze's sides is always free. Sizes below 3 leave no room: nothing
// is blocked. Throws std::invalid_argument when the image's bytes do not match its size.
CellMask stencilCells(const GreyImage& image, int n, int threshold = kDefaultStencilThreshold,
                      double coveredShare = kDefaultCoveredShare);

}  // namespace velkaro
