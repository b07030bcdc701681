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

// Three 10 × 10 grids the hunt cases run on; the hunt must find either one of two known cells or
// none at all.
enum class Grid {
  TwoRestartCells,  // n 10: only (2, 9) and (3, 1) are restart cells
  Fresh,            // n 10 right after a reset: nothing carved
  FullyCarved,      // n 10: nothing free
};

// (2, 10) is free with stencil cells beside it, so only (2, 9) above it can reach it; (4, 1) is
// free with stencil cells right and below, so only (3, 1) can. Carved cells next to stencil
// cells only, such as (3, 9), are no restart cells.
void build(Maze& maze, Grid grid) {
  // Every shape starts from a reset to 10, so leftovers from an earlier case cannot carry over.
  maze.reset(10);
  if (grid == Grid::Fresh) return;
  carveAll(maze);
  if (grid == Grid::FullyCarved) return;
  // The free cells are opened before their stencil neighbours are set, and all six writes go over
  // a fully carved grid.
  maze.setCell(2, 10, Cell::Free);
  maze.setCell(1, 10, Cell::Stencil);
  maze.setCell(3, 10, Cell::Stencil);
  maze.setCell(4, 1, Cell::Free);
  maze.setCell(5, 1, Cell::Stencil);
  maze.setCell(4, 2, Cell::Stencil);
}

// The largest double below 1, the top end of what a draw can be.
const double kBelowOne = std::nextafter(1.0, 0.0);

// One hunt: the scripted draws, in the order they are taken, and where the walker must end up.
struct HuntCase {
  const char* what;
  Grid grid;
  std::vector<double> draws;
  std::pair<int, int> walker;  // where the hunt leaves it
  const char* trail;
};

// The first draw falls in sevenths: 0 scans columns from the left, 1.5/7 rows from the top, 2.5/7,
// 5.5/7 and just under 1 probe, 0.5 (3.5/7) scans columns from the right, 4.5/7 rows from the
// bottom. The expected probe cells fit draw × 10, rounded down, plus 1: 0.15 and 0.85 give (2, 9).
TEST(HuntTest, StrategiesScanOrdersAndProbes) {
  // The walker waits on (7, 7).
  const std::vector<HuntCase> cases = {
      {.what = "r 0: columns from the left",
       .grid = Grid::TwoRestartCells,
       .draws = {0.0},
       .walker = {2, 9},
       .trail = "RD"},
      {.what = "rows from the top",
       .grid = Grid::TwoRestartCells,
       .draws = {1.5 / 7},
       .walker = {3, 1},
       .trail = "RD"},
      {.what = "r 0.5: columns from the right",
       .grid = Grid::TwoRestartCells,
       .draws = {0.5},
       .walker = {3, 1},
       .trail = "RD"},
      {.what = "rows from the bottom",
       .grid = Grid::TwoRestartCells,
       .draws = {4.5 / 7},
       .walker = {2, 9},
       .trail = "RD"},
      {.what = "probe hits (2, 9)",
       .grid = Grid::TwoRestartCells,
       .draws = {2.5 / 7, 0.15, 0.85},
       .walker = {2, 9},
       .trail = "RDRDD"},
      {.what = "probe hits (3, 1)",
       .grid = Grid::TwoRestartCells,
       .draws = {5.5 / 7, 0.25, 0.05},
       .walker = {3, 1},
       .trail = "RDRDD"},
      {.what = "r below 1: probe misses",
       .grid = Grid::TwoRestartCells,
       .draws = {kBelowOne, 0.45, 0.45},
       .walker = {7, 7},
       .trail = "RDRDD"},
      {.what = "probe on the free cell",
       .grid = Grid::TwoRestartCells,
       .draws = {2.5 / 7, 0.15, 0.95},
       .walker = {7, 7},
       .trail = "RDRDD"},
      {.what = "probe on a stencil cell",
       .grid = Grid::TwoRestartCells,
       .draws = {2.5 / 7, 0.05, 0.95},
       .walker = {7, 7},
       .trail = "RDRDD"},
      {.what = "probe on carved beside stencil",
       .grid = Grid::TwoRestartCells,
       .draws = {2.5 / 7, 0.25, 0.85},
       .walker = {7, 7},
       .trail = "RDRDD"},
      {.what = "fresh grid, columns from the left",
       .grid = Grid::Fresh,
       .draws = {0.0},
       .walker = {7, 7},
       .trail = "RD"},
      {.what = "fresh grid, rows from the top",
       .grid = Grid::Fresh,
       .draws = {1.5 / 7},
       .walker = {7, 7},
       .trail = "RD"},
      {.what = "fresh grid, columns from the right",
       .grid = Grid::Fresh,
       .draws = {0.5},
       .walker = {7, 7},
       .trail = "RD"},
      {.what = "fresh grid, rows from the bottom",
       .grid = Grid::Fresh,
       .draws = {4.5 / 7},
       .walker = {7, 7},
       .trail = "RD"},
      {.what = "fresh grid, probe",
       .grid = Grid::Fresh,
       .draws = {2.5 / 7, 0.0, 0.0},
       .walker = {7, 7},
       .trail = "RDRDD"},
      {.what = "fully carved, columns from the left",
       .grid = Grid::FullyCarved,
       .draws = {0.0},
       .walker = {7, 7},
       .trail = "RD"},
      {.what = "fully carved, rows from the top",
       .grid = Grid::FullyCarved,
       .draws = {1.5 / 7},
       .walker = {7, 7},
       .trail = "RD"},
      {.what = "fully carved, columns from the right",
       .grid = Grid::FullyCarved,
       .draws = {0.5},
       .walker = {7, 7},
       .trail = "RD"},
      {.what = "fully carved, rows from the bottom",
       .grid = Grid::FullyCarved,
       .draws = {4.5 / 7},
       .walker = {7, 7},
       .trail = "RD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Rig<ScriptedRandom> rig(c.draws);
    build(rig.maze, c.grid);
    // The walker is put on (7, 7), not a restart cell, so a hunt that finds nothing leaves it
    // plainly there.
    rig.maze.placeWalker(7, 7);
    // A copy is taken before the hunt, so it can be checked that the hunt moves the walker and
    // nothing else.
    const MazeState before = rig.maze.state();

    rig.maze.huntRestart();

    const MazeState& s = rig.maze.state();
    EXPECT_EQ(testing::walkerOf(rig.maze), c.walker);
    // Scan cases take one draw and probes take three, so their trails are two and five letters
    // long.
    EXPECT_EQ(rig.random.trail(), c.trail);
    EXPECT_TRUE(s.cell == before.cell) << "the hunt wrote the grid";
    EXPECT_EQ(std::tuple(s.px, s.py, s.dir, s.neighbours, s.count),
              std::tuple(before.px, before.py, before.dir, before.neighbours, before.count));
    // The count covers everything drawn since the rig was made, the building steps included.
    EXPECT_EQ(rig.picture.ops.size(), 1U) << "the hunt drew something";
  }
}

TEST(HuntTest, ProbeDrawsCoverTheWholeSide) {
  // On n = 60 the draws 0 and just under 1 give column 0 × 60 + 1 = 1 and row 59 + 1 = 60, the two
  // far edges of the grid.
  Rig<ScriptedRandom> rig(std::vector<double>{2.5 / 7, 0.0, kBelowOne});
  rig.maze.reset(60);
  // On a fresh grid this is the only carved cell, so it is the only cell the probe can land on.
  rig.maze.setCell(1, 60, Cell::Carved);  // carved, with free cells above and to the right
  rig.maze.huntRestart();
  EXPECT_EQ(testing::walkerOf(rig.maze), std::pair(1, 60));
}

}  // namespace
}  // namespace velkaro
