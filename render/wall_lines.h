// A maze drawn as thin walls on white: the walls of the maze the child sees, read from the same
// lattice as its solid picture, as straight runs along the cell edges, and how wide they print.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/drawing_list.h"
#include "render/way_boxes.h"

namespace velkaro {

// A straight wall from (x1, y1) to (x2, y2) along a cell edge, in the drawing's units: across a
// row (y1 == y2, x1 < x2) or down a column (x1 == x2, y1 < y2).
struct WallRun {
  float x1, y1, x2, y2;
  friend bool operator==(const WallRun&, const WallRun&) = default;
};

// The lines of one maze.
struct WallLines {
  // Every wall, joined end to end into the longest straight runs: first those across, row by row
  // from the top, then those down, column by column from the left.
  std::vector<WallRun> runs;
  // The cells the picture fills black (a stamped glyph, word or picture, a cell not yet carved),
  // as rectangles of whole cells, run together along each row. Their walls are drawn round them
  // only, never between two of them, so a stamp keeps its shape as an outline over a tint.
  std::vector<UnitBox> filled;
  float pitch = 0;  // a cell's side
};

// The walls of the n x n maze `picture` shows, as the child sees it (seen_maze.h): between two
// neighbouring cells unless they are joined or both filled, and round the cells' outer edge but
// where a line of white leads from an edge cell out of the picture (the entrance at the top-left,
// the exit at the bottom-right). n must be 1..199, else std::invalid_argument.
WallLines wallLines(const DrawingList& picture, std::int32_t n);

// The run moved off the picture's edges, where the picture is clipped, by `halfWidth`, half the
// line's width: the outer walls lie on the edges at the top and the left, and print whole only
// inside them.
WallRun keptInside(const WallRun& run, double halfWidth);

// The width a wall line prints at, in millimetres, for cells `pitchMm` wide on paper: a tenth of
// the pitch, from 0.3 mm up to 0.6 mm, on cells of 2.5 mm and more; on smaller cells, where 0.3 mm
// would ink more than an eighth of each cell, 0.12 of the pitch, but never under 0.17 mm, so that
// it prints at least 0.15 mm wherever it falls on a 1200 dpi printer's dots.
double wallLineMm(double pitchMm);

}  // namespace velkaro
