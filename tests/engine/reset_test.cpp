// The reset over several sizes, fresh and after a drawn maze.
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "tests/engine/maze_fixtures.h"

namespace velkaro {
namespace {

using testing::RawSurface;
using testing::Rig;
using testing::TracedRandom;

// Expected figures are unit = floor(6000 / n) and margin = floor(unit / 4); n 7 gives 857 and 214,
// n 199 gives 30 and 7.
struct ResetCase {
  std::int32_t n;
  std::int16_t unit, margin;
};

TEST(ResetTest, GridAndWalkerAfterAResetOverADrawnMaze) {
  const std::vector<ResetCase> cases = {
      {.n = 60, .unit = 100, .margin = 25},
      {.n = 1, .unit = 6000, .margin = 1500},
      {.n = 7, .unit = 857, .margin = 214},
      {.n = 199, .unit = 30, .margin = 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("n " + std::to_string(c.n));
    Rig<TracedRandom> rig(7U);
    // Something to erase: a maze of another size, a stamp, a gap fill.
    rig.maze.reset(c.n == 60 ? 61 : 60);
    rig.maze.runLevel(Level::Beginner);
    rig.maze.stampStencil([](float sx, float sy) { return sx > 2000 && sx < 2600 && sy > 1000; });
    rig.maze.fillGaps();
    rig.maze.reset(c.n);
    rig.maze.runLevel(Level::Beginner);
    // Only the drawings made by the last reset are checked below.
    rig.picture.ops.clear();

    rig.maze.reset(c.n);

    const MazeState& s = rig.maze.state();
    EXPECT_EQ(s.n, c.n);
    EXPECT_EQ(s.unit, c.unit);
    EXPECT_EQ(s.margin, c.margin);
    EXPECT_EQ(s.count, 0);
    int freeCells = 0;
    int otherValues = 0;
    for (int x = 0; x < kGridSide; ++x) {
      for (int y = 0; y < kGridSide; ++y) {
        const bool inner = x >= 1 && x <= c.n && y >= 1 && y <= c.n;
        freeCells += inner && s.cell[x][y] == Cell::Free ? 1 : 0;
        // Counts every cell off the fresh pattern of 0 inside 1..n and 1 everywhere else.
        otherValues += s.cell[x][y] != (inner ? Cell::Free : Cell::Carved) ? 1 : 0;
      }
    }
    EXPECT_EQ(freeCells, c.n * c.n);
    EXPECT_EQ(otherValues, 0) << "border ring, the cells beyond and cell(200, 200) hold 1";
    EXPECT_EQ(testing::walkerOf(rig.maze), std::pair(1, 1));
    EXPECT_EQ(std::pair(s.px, s.py), std::pair(s.x, s.y));
    EXPECT_EQ(s.dir, Direction::Stuck);
    // The reset draws exactly one thing, black over the whole surface.
    ASSERT_EQ(rig.picture.ops.size(), 1U);
    EXPECT_EQ(
        rig.picture.ops[0],
        (DrawOp{DrawOp::Kind::Box, 0, 0, RawSurface::kWidth, RawSurface::kHeight, kBlack, {}}));
    // The gap fill starts over from the first column.
    rig.maze.gapJump();
    EXPECT_EQ(testing::walkerOf(rig.maze), std::pair(1, 1));
  }
}

// Sizes below 1 or above 199, one of them past 16 bits, must throw before anything changes. The
// whole state must compare equal and no drawing may be added.
TEST(ResetTest, RefusesSizesOutsideOneTo199AndChangesNothing) {
  Rig<TracedRandom> rig(3U);
  rig.maze.reset(12);
  rig.maze.runLevel(Level::Beginner);
  const MazeState before = rig.maze.state();
  const std::size_t drawn = rig.picture.ops.size();
  for (const std::int32_t n : {0, -5, 200, 70000}) {
    EXPECT_THROW(rig.maze.reset(n), std::invalid_argument) << n;
  }
  EXPECT_TRUE(rig.maze.state() == before);
  EXPECT_EQ(rig.picture.ops.size(), drawn);
}

}  // namespace
}  // namespace velkaro
