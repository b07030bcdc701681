// The difficulty figure's parts on small hand-made mazes.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/maze_difficulty.h"
#include "tests/engine/cell_ways_fixtures.h"

namespace velkaro {
namespace {

// An n x n maze whose ways run along the given paths of neighbouring cells.
CellWays mazeOf(int n, const std::vector<std::vector<CellPos>>& paths) {
  // Each step of a path opens the `right` or `down` entry of whichever of its two cells comes
  // first, so a path may be written in either direction and still open the same wall.
  return testing::waysAlong(n, paths);
}

// One hand-made maze with its expected figures; `paths` builds the ways, `way` is the route handed
// to the measure, and the four counts are compared one by one.
struct Case {
  std::string name;
  int n;
  std::vector<std::vector<CellPos>> paths;
  std::vector<CellPos> way;
  int wayCells, decisions, sideCells;
  double walkerSteps;
};

// In "a bare corridor" the way (1,1) → (2,1) → (2,2) has three cells and two steps, so walkerSteps
// is 2; adding the spur at (1,2) adds one decision, one side cell and one more step.
TEST(DifficultyTest, PartsOfHandMadeMazes) {
  const std::vector<Case> cases{
      {"one cell", 1, {}, {{1, 1}}, 1, 0, 0, 0},
      {"a bare corridor", 2, {{{1, 1}, {2, 1}, {2, 2}}}, {{1, 1}, {2, 1}, {2, 2}}, 3, 0, 0, 2},
      {"a spur off the first cell is a choice there",
       2,
       {{{1, 2}, {1, 1}, {2, 1}, {2, 2}}},
       {{1, 1}, {2, 1}, {2, 2}},
       3,
       1,
       1,
       3},
      {"a branch of four cells off the middle of the way",
       3,
       {{{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}}, {{2, 1}, {2, 2}, {2, 3}, {1, 3}, {1, 2}}},
       {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}},
       5,
       1,
       4,
       10},
      {"a ring: the way round one side, the other side is off it",
       2,
       {{{1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}}},
       {{1, 1}, {2, 1}, {2, 2}},
       3,
       1,
       1,
       2},
      {"carved cells no way reaches are no side branch",
       3,
       {{{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}}, {{1, 2}, {1, 3}, {2, 3}}},
       {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}},
       5,
       0,
       0,
       4},
      {"branches at the last cell need no choice",
       3,
       {{{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 3}}, {{3, 3}, {3, 2}}},
       {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}},
       5,
       0,
       1,
       4},
      {"a corner square joins cells past a wall",
       2,
       {{{1, 2}, {1, 1}}},
       {{1, 1}, {2, 2}},
       2,
       1,
       1,
       2},
      {"no way", 2, {{{1, 1}, {2, 1}}}, {}, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The measure gets only the opened walls and the way; the other figures follow from those two
    // alone.
    const Difficulty d = measureDifficulty(mazeOf(c.n, c.paths), c.way);
    EXPECT_EQ(d.wayCells, c.wayCells);
    EXPECT_EQ(d.decisions, c.decisions);
    EXPECT_EQ(d.sideCells, c.sideCells);
    EXPECT_NEAR(d.walkerSteps, c.walkerSteps, 1e-9);
    // The overall value is checked only through `difficultyOfSteps`, so a row's expected steps
    // also fix its value; an empty way must give 0 whatever the steps.
    EXPECT_EQ(d.value, c.way.empty() ? 0 : difficultyOfSteps(c.walkerSteps));
  }
}

// The scale as the README gives it: 1 for one cell, 15 more for each tenfold of the steps, one
// decimal, at most 100.
TEST(DifficultyTest, TheFigureReadsTheStepsOnATenfoldScale) {
  // One point on the scale: a step count and the figure it must read as, to one decimal.
  struct ScaleCase {
    double steps;
    double figure;
  };
  // The figure is 1 + 15 log10(steps + 1), so 9 steps read 1 + 15 × 1 = 16.0 and 99 steps read 1 +
  // 15 × 2 = 31.0.
  for (const ScaleCase& c : std::vector<ScaleCase>{
           {0, 1.0},
           {2, 8.2},  // 1 + 15 log10 3 = 8.157
           {9, 16.0},
           {99, 31.0},
           {999, 46.0},
           {19999, 65.5},    // 1 + 15 log10 20000 = 65.515
           {2e6, 95.5},      // 1 + 15 log10 2000001 = 95.515
           {3.9e6, 99.9},    // 99.866
           {3.99e6, 100.0},  // 100.014, held at the top
           {1e9, 100.0},
       }) {
    SCOPED_TRACE(c.steps);
    // An exact double match, so the rounding to one decimal must land on the same double as the
    // written literal.
    EXPECT_DOUBLE_EQ(difficultyOfSteps(c.steps), c.figure);
  }
  // The inverse gives 10^((46 − 1) / 15) − 1 = 10^3 − 1 = 999 steps, and 1 gives 10^0 − 1 = 0.
  EXPECT_NEAR(stepsOfDifficulty(46), 999, 1e-9);
  EXPECT_NEAR(stepsOfDifficulty(1), 0, 1e-12);
  // Round trips stay below the top, since at 100 the clamp makes many step counts read the same.
  for (const double d : {5.0, 33.3, 64.2, 99.9}) {
    EXPECT_NEAR(difficultyOfSteps(stepsOfDifficulty(d)), d, 1e-9);
  }
}

}  // namespace
}  // namespace velkaro
