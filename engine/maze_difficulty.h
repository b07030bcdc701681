// How hard a maze is to solve, from its way and the cells around it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/restart_index.h"

namespace velkaro {

// The cells of an n x n maze and the open ways between neighbours, row by row from (1, 1):
// right[k] joins cell k to the cell to its right, down[k] to the cell below. Cells that are not
// carved simply have no way open.
struct CellWays {
  std::int32_t n = 0;
  std::vector<std::uint8_t> right;
  std::vector<std::uint8_t> down;
};

struct Difficulty {
  std::int32_t wayCells = 0;  // the way's length in cells, 0 without a way
  std::int32_t decisions =
      0;  // cells of the way, the last but one at most, with more than one way on
  std::int32_t sideCells = 0;  // cells joined to the way but off it: the side branches
  // The expected steps of a walker from the entrance that picks at random among the ways on
  // and turns back only at dead ends (see walker_steps.h); 0 without a way.
  double walkerSteps = 0;
  double value = 0;  // the one figure, difficultyOfSteps(walkerSteps); 0 without a way
};

// The one figure from the walker's expected steps: 1 + 15 * log10(1 + steps), to one decimal, at
// most 100. A maze of one cell is 1; every 15 points more is ten times the steps. Sizes 10, 40 and
// 199 at 上級 lie near 39, 66 and 98.
inline constexpr double kDifficultyPerTenfold = 15;
inline constexpr double kMaxDifficulty = 100;
double difficultyOfSteps(double steps);
// The steps whose unrounded figure is `difficulty` (1..100): the inverse of the scale.
double stepsOfDifficulty(double difficulty);

// Reads the parts off `ways` and the way's cells (entrance end first). Consecutive cells of the
// way are joined even where they are not neighbours: a corner square can join cells past a wall.
// A cell of the way has as many ways on as it has joins, less the one it was entered by; the
// first cell is entered from the entrance, and the last needs no choice, the exit being in view.
Difficulty measureDifficulty(const CellWays& ways, const std::vector<CellPos>& way);

}  // namespace velkaro
