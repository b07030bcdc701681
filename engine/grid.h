// The cell grid: its extent, what a cell holds, and the directions the walker steps in.
#pragma once

#include <cstdint>

namespace velkaro {

// Indices 0..200 on both axes, the border included.
inline constexpr int kGridSide = 201;

// What a cell holds. Only a reset frees a cell, so after it a cell never returns to Free.
enum class Cell : std::int16_t {
  Free = 0,     // inside the maze and not yet carved: the walker may step into it
  Carved = 1,   // left behind by the walker, or the border and everything outside the maze
  Stencil = 2,  // blocked by a stamped character
};

// The walker's last step, and which way a corridor runs from the cell it left.
enum class Direction : std::int16_t {
  Stuck = 0,  // no free neighbour: the walker stays
  Left = 1,   // x - 1
  Right = 2,  // x + 1
  Up = 3,     // y - 1
  Down = 4,   // y + 1
};

}  // namespace velkaro
