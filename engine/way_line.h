// The way's line: from the entrance square's centre along the corridors' middles to the exit
// square's, turning at right angles. Every drawing of the way (the screen's boxes, a page's path,
// an SVG path) is made from it.
#pragma once

#include <vector>

#include "engine/maze_geometry.h"
#include "engine/maze_lattice.h"

namespace velkaro {

// A line of pieces along rows and columns, each in the middle of an open band of the picture.
struct WayLine {
  // Every piece, points[k] to points[k + 1], runs along a row or a column. Empty: no line.
  std::vector<PicturePoint> points;
  // Across each piece, the width of the open band it runs in the middle of: bands[k] for the
  // piece from points[k] to points[k + 1].
  std::vector<float> bands;
  // A corridor's width. The way is drawn half as wide, or narrower where its band is.
  float corridor = 0;
};

// The line along `path`, a chain of neighbouring open elements of `lattice` from the entrance
// square to the exit square (where it turns back on itself, the loop is left out): a point at
// each end and wherever it turns, none where three in a row lie on one line. Each straight
// stretch keeps to one line across it, so the turns meet at right angles, and every piece runs
// over open elements. Its corridor is the lattice's cells'.
WayLine wayLine(const MazeLattice& lattice, const std::vector<int>& path);

}  // namespace velkaro
