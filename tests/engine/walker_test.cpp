// The walker step's decision table and the corridor drawing's boxes.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/maze_fixtures.h"

namespace velkaro {
namespace {

using testing::Rig;
using testing::ScriptedRandom;

// A cell written with setCell before the walker is placed, so that the step under test sees it as
// carved or stencilled rather than free.
struct Block {
  int x;
  int y;
  Cell value;
};

// One step of the walker: the grid it starts on, what it draws, and the state, position and random
// trail it must leave.
struct WalkerCase {
  const char* what;
  int n;
  std::pair<int, int> start;
  std::vector<Block> blocks;
  std::vector<double> draws;  // for the step under test
  // The cases read as a mask of the free neighbours: up 1, down 2, right 4, left 8. Four free
  // gives 15, a stencil on the left gives 7, and the corner (1, 1) has only down and right, so 6.
  std::int16_t neighbours;
  Direction dir;
  std::pair<int, int> end;
  // A step that chooses records "RD". A step with one way open or none draws nothing and records
  // nothing.
  const char* trail;  // random calls of the step under test
};

// With n = 60 every case first steps once from (30, 30), all four neighbours free, drawing 0.99:
// the last of the four choices.
TEST(WalkerTest, DecisionTable) {
  // The draws fit choices ordered down, right, up, left among the free ones, picked by r times
  // their count. With four free, 0.6 gives 2.4, which picks up; with left and up free, 0.5 gives
  // 1.0, which picks left.
  const std::vector<WalkerCase> cases = {
      {.what = "four free, r 0.6 -> up",
       .n = 60,
       .start = {5, 5},
       .blocks = {},
       .draws = {0.6},
       .neighbours = 15,
       .dir = Direction::Up,
       .end = {5, 4},
       .trail = "RD"},
      {.what = "four free, r 0.99 -> left",
       .n = 60,
       .start = {5, 5},
       .blocks = {},
       .draws = {0.99},
       .neighbours = 15,
       .dir = Direction::Left,
       .end = {4, 5},
       .trail = "RD"},
      {.what = "four free, r 0 -> down",
       .n = 60,
       .start = {5, 5},
       .blocks = {},
       .draws = {0.0},
       .neighbours = 15,
       .dir = Direction::Down,
       .end = {5, 6},
       .trail = "RD"},
      {.what = "start cell, r below half -> down",
       .n = 60,
       .start = {1, 1},
       .blocks = {},
       .draws = {0.49},
       .neighbours = 6,
       .dir = Direction::Down,
       .end = {1, 2},
       .trail = "RD"},
      {.what = "start cell, r half -> right",
       .n = 60,
       .start = {1, 1},
       .blocks = {},
       .draws = {0.5},
       .neighbours = 6,
       .dir = Direction::Right,
       .end = {2, 1},
       .trail = "RD"},
      {.what = "n 1: stuck at once",
       .n = 1,
       .start = {1, 1},
       .blocks = {},
       .draws = {},
       .neighbours = 0,
       .dir = Direction::Stuck,
       .end = {1, 1},
       .trail = ""},
      {.what = "stencil on the left is blocked",
       .n = 60,
       .start = {5, 5},
       .blocks = {{4, 5, Cell::Stencil}},
       .draws = {0.7},
       .neighbours = 7,
       .dir = Direction::Up,
       .end = {5, 4},
       .trail = "RD"},
      {.what = "left, right, up free, r 0.5 -> up",
       .n = 60,
       .start = {5, 5},
       .blocks = {{5, 6, Cell::Carved}},
       .draws = {0.5},
       .neighbours = 13,
       .dir = Direction::Up,
       .end = {5, 4},
       .trail = "RD"},
      {.what = "left and up free, r 0.5 -> left",
       .n = 60,
       .start = {5, 5},
       .blocks = {{6, 5, Cell::Carved}, {5, 6, Cell::Stencil}},
       .draws = {0.5},
       .neighbours = 9,
       .dir = Direction::Left,
       .end = {4, 5},
       .trail = "RD"},
      {.what = "only left free: no draw",
       .n = 60,
       .start = {5, 5},
       .blocks = {{6, 5, Cell::Carved}, {5, 6, Cell::Stencil}, {5, 4, Cell::Carved}},
       .draws = {},
       .neighbours = 8,
       .dir = Direction::Left,
       .end = {4, 5},
       .trail = ""},
      {.what = "walled in by carved and stencil",
       .n = 60,
       .start = {5, 5},
       .blocks = {{4, 5, Cell::Stencil},
                  {6, 5, Cell::Carved},
                  {5, 6, Cell::Stencil},
                  {5, 4, Cell::Carved}},
       .draws = {},
       .neighbours = 0,
       .dir = Direction::Stuck,
       .end = {5, 5},
       .trail = ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Rig<ScriptedRandom> rig;
    rig.maze.reset(c.n);
    std::string trail;
    // The warm-up step leaves an earlier direction and trail behind, so a step that kept a stale
    // direction or skipped its draw would show up.
    if (c.n == 60) {
      rig.random.push(0.99);
      rig.maze.placeWalker(30, 30);
      rig.maze.stepWalker();
      ASSERT_EQ(rig.maze.state().dir, Direction::Left);  // the fourth of four choices
      trail = "RD";
    }
    // The blocks are written after the warm-up, so its step from (30, 30) always sees four free
    // neighbours.
    for (const auto& b : c.blocks) rig.maze.setCell(b.x, b.y, b.value);
    for (const double r : c.draws) rig.random.push(r);
    rig.maze.placeWalker(static_cast<std::int16_t>(c.start.first),
                         static_cast<std::int16_t>(c.start.second));
    // The grid is copied before the step: stepping chooses and moves but carves nothing.
    const auto gridBefore = rig.maze.state().cell;

    rig.maze.stepWalker();

    const MazeState& s = rig.maze.state();
    EXPECT_EQ(s.neighbours, c.neighbours);
    EXPECT_EQ(s.dir, c.dir);
    EXPECT_EQ(testing::walkerOf(rig.maze), c.end);
    // The previous position stays the start cell after the step.
    EXPECT_EQ((std::pair<int, int>(s.px, s.py)), c.start);
    // The warm-up's "RD" comes first, then whatever the step under test draws.
    EXPECT_EQ(rig.random.trail(), trail + c.trail);
    EXPECT_TRUE(s.cell == gridBefore) << "the step wrote the grid";
    // The one op already in the picture must still be the only one, so the step itself drew
    // nothing.
    EXPECT_TRUE(rig.picture.ops.size() == 1) << "the step drew something";
  }
}

// A forced move or a stuck walker, then the corridor drawn for it. With no draws pushed, every
// case needs the one open way its blocks leave.
struct CornerCase {
  const char* what;
  int n;
  std::pair<int, int> start;
  std::vector<Block> blocks;  // leave exactly the wanted move open
  // At n 60 the figures fit cells 100 wide with centres at 100x - 50, and a corridor half a cell
  // wide. Down from (1, 1) runs 25..75 across and 25 (centre 50 minus 25) to 175 (the next centre
  // 150 plus 25). For n 1 the single cell's middle half gives 1500..4500.
  std::array<float, 4> box;   // the corridor's two corners as drawn
  std::pair<int, int> end;
};

TEST(WalkerTest, CorridorBoxByDirection) {
  const std::vector<CornerCase> cases = {
      {.what = "down from (1, 1)",
       .n = 60,
       .start = {1, 1},
       .blocks = {{2, 1, Cell::Carved}},
       .box = {25, 25, 75, 175},
       .end = {1, 2}},
      {.what = "right from (1, 1)",
       .n = 60,
       .start = {1, 1},
       .blocks = {{1, 2, Cell::Carved}},
       .box = {25, 25, 175, 75},
       .end = {2, 1}},
      {.what = "left from (5, 5)",
       .n = 60,
       .start = {5, 5},
       .blocks = {{6, 5, Cell::Carved}, {5, 6, Cell::Carved}, {5, 4, Cell::Carved}},
       .box = {475, 475, 325, 425},
       .end = {4, 5}},
      {.what = "up from (5, 5)",
       .n = 60,
       .start = {5, 5},
       .blocks = {{4, 5, Cell::Carved}, {6, 5, Cell::Carved}, {5, 6, Cell::Carved}},
       .box = {425, 325, 475, 475},
       .end = {5, 4}},
      {.what = "stuck on (3, 4)",
       .n = 60,
       .start = {3, 4},
       .blocks = {{2, 4, Cell::Carved},
                  {4, 4, Cell::Carved},
                  {3, 3, Cell::Carved},
                  {3, 5, Cell::Stencil}},
       .box = {225, 325, 275, 375},
       .end = {3, 4}},
      {.what = "stuck, n 1",
       .n = 1,
       .start = {1, 1},
       .blocks = {},
       .box = {1500, 1500, 4500, 4500},
       .end = {1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Rig<ScriptedRandom> rig;
    rig.maze.reset(c.n);
    for (const auto& b : c.blocks) rig.maze.setCell(b.x, b.y, b.value);
    rig.maze.placeWalker(static_cast<std::int16_t>(c.start.first),
                         static_cast<std::int16_t>(c.start.second));
    // The ops are cleared so the check below sees only what the step and drawCorridor add.
    rig.picture.ops.clear();

    rig.maze.stepWalker();
    rig.maze.drawCorridor();

    const MazeState& s = rig.maze.state();
    // Exactly one box is drawn, with its corners in the order the case gives. The left case starts
    // from the walker's side, so x2 and y2 fall below x1 and y1.
    ASSERT_EQ(rig.picture.ops.size(), 1U);
    const auto [x1, y1, x2, y2] = c.box;
    EXPECT_EQ(rig.picture.ops[0], (DrawOp{DrawOp::Kind::Box, x1, y1, x2, y2, kWhite, {}}));
    EXPECT_EQ(testing::walkerOf(rig.maze), c.end);
    // Drawing the corridor carves the cell left behind, even when the walker is stuck on it.
    EXPECT_EQ(s.cell[c.start.first][c.start.second], Cell::Carved);
    if (c.end != c.start) {
      EXPECT_EQ(s.cell[c.end.first][c.end.second], Cell::Free)
          << "the entered cell is carved only when left";
    }
    // The step and its corridor count as one.
    EXPECT_EQ(s.count, 1);
  }
}

}  // namespace
}  // namespace velkaro
