// The restart hunt: strategy draw, the four scan orders and the random probe.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "tests/engine/maze_fixtures.h"

namespace velkaro {
namespace {

using testing::carveAll;
using testing::Rig;
using testing::ScriptedRandom;

enum class Grid {
  TwoRestartCells,  // n 10: only (2, 9) and (3, 1) are restart cells
  Fresh,            // n 10 right after a reset: nothing carved
  FullyCarved,      // n 10: nothing free
};

// (2, 10) is free with stencil cells beside it, so only (2, 9) above it can reach it; (4, 1) is
// free with stencil cells right and below, so only (3, 1) can. Carved cells next to stencil
// cells only, such as (3, 9), are no restart cells.
void build(Maze& maze, Grid grid) {
  maze.kesuyo(10);
  if (grid == Grid::Fresh) return;
  carveAll(maze);
  if (grid == Grid::FullyCarved) return;
  maze.setCell(2, 10, 0);
  maze.setCell(1, 10, 2);
  maze.setCell(3, 10, 2);
  maze.setCell(4, 1, 0);
  maze.setCell(5, 1, 2);
  maze.setCell(4, 2, 2);
}

const double kBelowOne = std::nextafter(1.0, 0.0);

struct HuntCase {
  const char* what;
  Grid grid;
  std::vector<double> draws;
  std::int32_t hunt;
  std::int16_t x, y, i, j;
  const char* trail;
};

TEST(HuntTest, StrategiesScanOrdersAndProbes) {
  // The walker waits on (7, 7).
  const std::vector<HuntCase> cases = {
      {"r 0: columns from the left", Grid::TwoRestartCells, {0.0}, 0, 2, 9, 2, 9, "RD"},
      {"rows from the top", Grid::TwoRestartCells, {1.5 / 7}, 1, 3, 1, 3, 1, "RD"},
      {"r 0.5: columns from the right", Grid::TwoRestartCells, {0.5}, 3, 3, 1, 3, 1, "RD"},
      {"rows from the bottom", Grid::TwoRestartCells, {4.5 / 7}, 4, 2, 9, 2, 9, "RD"},
      {"probe hits (2, 9)", Grid::TwoRestartCells, {2.5 / 7, 0.15, 0.85}, 2, 2, 9, 2, 9, "RDRDD"},
      {"probe hits (3, 1)", Grid::TwoRestartCells, {5.5 / 7, 0.25, 0.05}, 5, 3, 1, 3, 1, "RDRDD"},
      {"r below 1: probe misses",
       Grid::TwoRestartCells,
       {kBelowOne, 0.45, 0.45},
       6,
       7,
       7,
       5,
       5,
       "RDRDD"},
      {"probe on the free cell",
       Grid::TwoRestartCells,
       {2.5 / 7, 0.15, 0.95},
       2,
       7,
       7,
       2,
       10,
       "RDRDD"},
      {"probe on a stencil cell",
       Grid::TwoRestartCells,
       {2.5 / 7, 0.05, 0.95},
       2,
       7,
       7,
       1,
       10,
       "RDRDD"},
      {"probe on carved beside stencil",
       Grid::TwoRestartCells,
       {2.5 / 7, 0.25, 0.85},
       2,
       7,
       7,
       3,
       9,
       "RDRDD"},
      {"fresh grid, columns from the left", Grid::Fresh, {0.0}, 0, 7, 7, 11, 11, "RD"},
      {"fresh grid, rows from the top", Grid::Fresh, {1.5 / 7}, 1, 7, 7, 11, 11, "RD"},
      {"fresh grid, columns from the right", Grid::Fresh, {0.5}, 3, 7, 7, 0, 0, "RD"},
      {"fresh grid, rows from the bottom", Grid::Fresh, {4.5 / 7}, 4, 7, 7, 0, 0, "RD"},
      {"fresh grid, probe", Grid::Fresh, {2.5 / 7, 0.0, 0.0}, 2, 7, 7, 1, 1, "RDRDD"},
      {"fully carved, columns from the left", Grid::FullyCarved, {0.0}, 0, 7, 7, 11, 11, "RD"},
      {"fully carved, rows from the top", Grid::FullyCarved, {1.5 / 7}, 1, 7, 7, 11, 11, "RD"},
      {"fully carved, columns from the right", Grid::FullyCarved, {0.5}, 3, 7, 7, 0, 0, "RD"},
      {"fully carved, rows from the bottom", Grid::FullyCarved, {4.5 / 7}, 4, 7, 7, 0, 0, "RD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Rig<ScriptedRandom> rig(c.draws);
    build(rig.maze, c.grid);
    rig.maze.placeWalker(7, 7);
    const MazeState before = rig.maze.st();

    rig.maze.checkcheck();

    const MazeState& s = rig.maze.st();
    EXPECT_EQ(s.hunt, c.hunt);
    EXPECT_EQ(std::pair(s.x, s.y), std::pair(c.x, c.y));
    EXPECT_EQ(std::pair(s.i, s.j), std::pair(c.i, c.j));
    EXPECT_EQ(s.pick, 0);
    EXPECT_EQ(rig.random.trail(), c.trail);
    EXPECT_TRUE(s.cell == before.cell) << "the hunt wrote the grid";
    EXPECT_EQ(std::tuple(s.px, s.py, s.dir, s.state, s.count),
              std::tuple(before.px, before.py, before.dir, before.state, before.count));
    EXPECT_EQ(rig.picture.ops.size(), 1U) << "the hunt drew something";
  }
}

TEST(HuntTest, ProbeDrawsCoverTheWholeSide) {
  Rig<ScriptedRandom> rig(std::vector<double>{2.5 / 7, 0.0, kBelowOne});
  rig.maze.kesuyo(60);
  rig.maze.setCell(1, 60, 1);  // carved, with free cells above and to the right
  rig.maze.checkcheck();
  EXPECT_EQ(testing::countersOf(rig.maze), std::pair(1, 60));
  EXPECT_EQ(testing::walkerOf(rig.maze), std::pair(1, 60));
}

}  // namespace
}  // namespace velkaro
