// How long a child takes through a maze: the exact expected steps of a walker that picks its way at
// random and turns back only at dead ends.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/maze_difficulty.h"

namespace velkaro {

// A join between two cells that are not neighbours, or whose wall the cell ways do not show open:
// a corner square can join cells past a wall. Cells are numbered row by row from 0 for (1, 1),
// as in CellWays.
struct CellJoin {
  std::int32_t a = 0;
  std::int32_t b = 0;
};

// The walker starts in (1, 1) and stops on reaching (n, n). Its first step goes to one of the
// entrance cell's joined cells, each as likely; every later step to one of the current cell's
// joined cells other than the one it came from, each as likely, and back only where there is no
// other (a dead end). Cells are joined by the open ways of `ways` and by `joins`; a join of a cell
// to itself or a second join of the same two cells adds nothing. Cells the entrance does not reach
// play no part.
//
// Returns the expected number of steps, 0 for n = 1, and std::nullopt when the exit cannot be
// reached from the entrance (the walker then never stops). Throws std::invalid_argument when n is
// not a maze size (1..199), `ways` does not hold n * n entries in each table, or a join names a
// cell outside the maze.
//
// Exact, not sampled: tree parts by a closed form, each region with loops on the way by an
// elimination over its (came from, cell) states. O(cells) for a maze without loops.
std::optional<double> expectedWalkerSteps(const CellWays& ways,
                                          const std::vector<CellJoin>& joins = {});

}  // namespace velkaro
