// The way's line: from the entrance square's centre along the corridors' middles to the exit
// square's, turning at right angles.
#pragma once

#include <vector>

#include "engine/maze_geometry.h"
#include "engine/maze_lattice.h"

namespace velkaro {

// A line of pieces along rows and columns, with the width of the open band each piece runs in the
// middle of.
struct BandedLine {
  std::vector<PicturePoint> points;
  std::vector<float> widths;  // widths[k] for the piece from points[k] to points[k + 1]
};

// The line along `path`, a chain of neighbouring open elements of `lattice` from the entrance
// square to the exit square (where it turns back on itself, the loop is left out): a point at
// each end and wherever it turns, none where three in a row lie on one line. Each straight
// stretch keeps to one line across it, so the turns meet at right angles, and every piece runs
// over open elements.
BandedLine wayLine(const MazeLattice& lattice, const std::vector<int>& path);

}  // namespace velkaro
