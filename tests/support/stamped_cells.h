// What the glyph tests compare: the cells a stamp blocked, and the glyph picture's size.
#pragma once

#include <set>
#include <utility>

#include "engine/grid.h"
#include "engine/maze.h"

namespace velkaro {

using Cells = std::set<std::pair<int, int>>;

// The grid's cells that a stamp has blocked.
inline Cells blockedCells(const Maze& maze) {
  Cells blocked;
  for (int x = 0; x < kGridSide; ++x) {
    for (int y = 0; y < kGridSide; ++y) {
      if (maze.state().cell[x][y] == Cell::Stencil) blocked.insert({x, y});
    }
  }
  return blocked;
}

// The glyph picture's inner raster in the window is 15 x 15 pixels (255 twips less its border).
inline constexpr int kGlyphPixels = 15;

}  // namespace velkaro
