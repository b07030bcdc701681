// The walker step's decision table and the corridor drawing's boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/maze_fixtures.h"

namespace velkaro {
namespace {

using testing::Rig;
using testing::ScriptedRandom;

struct Block {
  int x;
  int y;
  std::int16_t value;
};

struct WalkerCase {
  const char* what;
  int n;
  std::int16_t startX, startY;
  std::vector<Block> blocks;
  std::vector<double> draws;  // for the step under test
  std::int16_t state, dir, pick, endX, endY;
  const char* trail;  // random calls of the step under test
};

// With n = 60 every case first steps once from (30, 30), all four neighbours free, drawing 0.99:
// pick 3. A step that draws nothing must leave that 3.
TEST(WalkerTest, DecisionTable) {
  const std::vector<WalkerCase> cases = {
      {"four free, r 0.6 -> up", 60, 5, 5, {}, {0.6}, 15, 3, 2, 5, 4, "RD"},
      {"four free, r 0.99 -> left", 60, 5, 5, {}, {0.99}, 15, 1, 3, 4, 5, "RD"},
      {"four free, r 0 -> down", 60, 5, 5, {}, {0.0}, 15, 4, 0, 5, 6, "RD"},
      {"start cell, r below half -> down", 60, 1, 1, {}, {0.49}, 6, 4, 0, 1, 2, "RD"},
      {"start cell, r half -> right", 60, 1, 1, {}, {0.5}, 6, 2, 1, 2, 1, "RD"},
      {"n 1: stuck at once", 1, 1, 1, {}, {}, 0, 0, 0, 1, 1, ""},
      {"stencil on the left is blocked", 60, 5, 5, {{4, 5, 2}}, {0.7}, 7, 3, 2, 5, 4, "RD"},
      {"left, right, up free, r 0.5 -> up", 60, 5, 5, {{5, 6, 1}}, {0.5}, 13, 3, 1, 5, 4, "RD"},
      {"left and up free, r 0.5 -> left",
       60,
       5,
       5,
       {{6, 5, 1}, {5, 6, 2}},
       {0.5},
       9,
       1,
       1,
       4,
       5,
       "RD"},
      {"only left free: no draw",
       60,
       5,
       5,
       {{6, 5, 1}, {5, 6, 2}, {5, 4, 1}},
       {},
       8,
       1,
       3,
       4,
       5,
       ""},
      {"walled in by carved and stencil",
       60,
       5,
       5,
       {{4, 5, 2}, {6, 5, 1}, {5, 6, 2}, {5, 4, 1}},
       {},
       0,
       0,
       3,
       5,
       5,
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Rig<ScriptedRandom> rig;
    rig.maze.kesuyo(c.n);
    std::string trail;
    if (c.n == 60) {
      rig.random.push(0.99);
      rig.maze.placeWalker(30, 30);
      rig.maze.susumu();
      ASSERT_EQ(rig.maze.st().pick, 3);
      trail = "RD";
    }
    for (const auto& b : c.blocks) rig.maze.setCell(b.x, b.y, b.value);
    for (const double r : c.draws) rig.random.push(r);
    rig.maze.placeWalker(c.startX, c.startY);
    const auto gridBefore = rig.maze.st().cell;

    rig.maze.susumu();

    const MazeState& s = rig.maze.st();
    EXPECT_EQ(s.state, c.state);
    EXPECT_EQ(s.dir, c.dir);
    EXPECT_EQ(s.pick, c.pick);
    EXPECT_EQ(std::pair(s.x, s.y), std::pair(c.endX, c.endY));
    EXPECT_EQ(std::pair(s.px, s.py), std::pair(c.startX, c.startY));
    EXPECT_EQ(rig.random.trail(), trail + c.trail);
    EXPECT_TRUE(s.cell == gridBefore) << "the step wrote the grid";
    EXPECT_TRUE(rig.picture.ops.size() == 1) << "the step drew something";
  }
}

struct CornerCase {
  const char* what;
  int n;
  std::int16_t startX, startY;
  std::vector<Block> blocks;  // leave exactly the wanted move open
  float x1, y1, x2, y2;
  std::int16_t endX, endY;
};

TEST(WalkerTest, CorridorBoxByDirection) {
  const std::vector<CornerCase> cases = {
      {"down from (1, 1)", 60, 1, 1, {{2, 1, 1}}, 25, 25, 75, 175, 1, 2},
      {"right from (1, 1)", 60, 1, 1, {{1, 2, 1}}, 25, 25, 175, 75, 2, 1},
      {"left from (5, 5)", 60, 5, 5, {{6, 5, 1}, {5, 6, 1}, {5, 4, 1}}, 475, 475, 325, 425, 4, 5},
      {"up from (5, 5)", 60, 5, 5, {{4, 5, 1}, {6, 5, 1}, {5, 6, 1}}, 425, 325, 475, 475, 5, 4},
      {"stuck on (3, 4)",
       60,
       3,
       4,
       {{2, 4, 1}, {4, 4, 1}, {3, 3, 1}, {3, 5, 2}},
       225,
       325,
       275,
       375,
       3,
       4},
      {"stuck, n 1", 1, 1, 1, {}, 1500, 1500, 4500, 4500, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Rig<ScriptedRandom> rig;
    rig.maze.kesuyo(c.n);
    for (const auto& b : c.blocks) rig.maze.setCell(b.x, b.y, b.value);
    rig.maze.placeWalker(c.startX, c.startY);
    rig.picture.ops.clear();

    rig.maze.susumu();
    rig.maze.byouga();

    const MazeState& s = rig.maze.st();
    ASSERT_EQ(rig.picture.ops.size(), 1U);
    EXPECT_EQ(rig.picture.ops[0], (DrawOp{DrawOp::Kind::Box, c.x1, c.y1, c.x2, c.y2, kWhite, {}}));
    EXPECT_EQ(std::pair(s.x, s.y), std::pair(c.endX, c.endY));
    EXPECT_EQ(s.cell[c.startX][c.startY], 1);
    if (c.endX != c.startX || c.endY != c.startY) {
      EXPECT_EQ(s.cell[c.endX][c.endY], 0) << "the entered cell is carved only when left";
    }
    EXPECT_EQ(s.count, 1);
  }
}

}  // namespace
}  // namespace velkaro
