// The difficulty figure's parts on small hand-made mazes.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/maze_difficulty.h"

namespace velkaro {
namespace {

// An n x n maze whose ways run along the given paths of neighbouring cells.
CellWays mazeOf(int n, const std::vector<std::vector<CellPos>>& paths) {
  const auto cells = static_cast<std::size_t>(n * n);
  CellWays ways{n, std::vector<std::uint8_t>(cells), std::vector<std::uint8_t>(cells)};
  for (const auto& path : paths) {
    for (std::size_t k = 1; k < path.size(); ++k) {
      CellPos a = path[k - 1];
      CellPos b = path[k];
      if (b.x < a.x || b.y < a.y) std::swap(a, b);
      const auto first = static_cast<std::size_t>((a.y - 1) * n + (a.x - 1));
      (b.x != a.x ? ways.right : ways.down)[first] = 1;
    }
  }
  return ways;
}

struct Case {
  std::string name;
  int n;
  std::vector<std::vector<CellPos>> paths;
  std::vector<CellPos> way;
  int wayCells, decisions, sideCells;
};

TEST(DifficultyTest, PartsOfHandMadeMazes) {
  const std::vector<Case> cases{
      {"one cell", 1, {}, {{1, 1}}, 1, 0, 0},
      {"a bare corridor", 2, {{{1, 1}, {2, 1}, {2, 2}}}, {{1, 1}, {2, 1}, {2, 2}}, 3, 0, 0},
      {"a spur off the first cell is a choice there",
       2,
       {{{1, 2}, {1, 1}, {2, 1}, {2, 2}}},
       {{1, 1}, {2, 1}, {2, 2}},
       3,
       1,
       1},
      {"a branch of four cells off the middle of the way",
       3,
       {{{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}}, {{2, 1}, {2, 2}, {2, 3}, {1, 3}, {1, 2}}},
       {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}},
       5,
       1,
       4},
      {"a ring: the way round one side, the other side is off it",
       2,
       {{{1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}}},
       {{1, 1}, {2, 1}, {2, 2}},
       3,
       1,
       1},
      {"carved cells no way reaches are no side branch",
       3,
       {{{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}}, {{1, 2}, {1, 3}, {2, 3}}},
       {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}},
       5,
       0,
       0},
      {"branches at the last cell need no choice",
       3,
       {{{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 3}}, {{3, 3}, {3, 2}}},
       {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}},
       5,
       0,
       1},
      {"a corner square joins cells past a wall", 2, {{{1, 2}, {1, 1}}}, {{1, 1}, {2, 2}}, 2, 1, 1},
      {"no way", 2, {{{1, 1}, {2, 1}}}, {}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Difficulty d = measureDifficulty(mazeOf(c.n, c.paths), c.way);
    EXPECT_EQ(d.wayCells, c.wayCells);
    EXPECT_EQ(d.decisions, c.decisions);
    EXPECT_EQ(d.sideCells, c.sideCells);
    EXPECT_EQ(d.value, difficultyOf(c.wayCells, c.decisions, c.sideCells));
  }
}

TEST(DifficultyTest, FigureWeighsTheParts) {
  EXPECT_EQ(difficultyOf(0, 0, 0), 0);
  EXPECT_EQ(difficultyOf(0, 5, 100), 0) << "no way, no figure";
  EXPECT_EQ(difficultyOf(10, 0, 0), 10);
  EXPECT_EQ(difficultyOf(10, 2, 0), 10 + 2 * kDecisionCells);
  EXPECT_EQ(difficultyOf(10, 0, 40), 10 + 40 / kSideCellsPerCell);
  EXPECT_EQ(difficultyOf(10, 0, 1), 10) << "a cell of side branch rounds away";
  EXPECT_EQ(difficultyOf(10, 0, 2), 11) << "half a step rounds up";
}

}  // namespace
}  // namespace velkaro
