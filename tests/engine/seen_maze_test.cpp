// The maze as the child sees it: small hand-drawn mazes where the entrance box hides no wall, one
// wall, or a wall that makes the way shorter, read alike by the solver, the figures and the walk.
#include "engine/seen_maze.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/maze_geometry.h"
#include "engine/maze_solver.h"
#include "engine/maze_walk.h"

namespace velkaro {
namespace {

// A picture at the engine's geometry: black, the corner squares white, then corridors.
class Drawn {
 public:
  explicit Drawn(int n) : g_(CellGeometry::forSize(n)), list_(kPictureExtent, 6400) {
    box(0, 0, kPictureExtent, 6400, kBlack);
    for (const CornerSquare& s : {kEntranceSquare, kExitSquare}) {
      box(static_cast<float>(s.lo), static_cast<float>(s.lo), static_cast<float>(s.hi),
          static_cast<float>(s.hi), kWhite);
    }
  }
  void box(float x1, float y1, float x2, float y2, Rgb colour) {
    list_.add(DrawOp{DrawOp::Kind::Box, x1, y1, x2, y2, colour, {}});
  }
  // White from cell to cell along a row or a column, both ends included, as corridors are drawn.
  Drawn& corridor(CellPos a, CellPos b) {
    box(static_cast<float>(g_.innerStart(std::min(a.x, b.x))),
        static_cast<float>(g_.innerStart(std::min(a.y, b.y))),
        static_cast<float>(g_.innerEnd(std::max(a.x, b.x))),
        static_cast<float>(g_.innerEnd(std::max(a.y, b.y))), kWhite);
    return *this;
  }
  const DrawingList& list() const { return list_; }

 private:
  CellGeometry g_;
  DrawingList list_;
};

// Cells along a chain of corner cells, each piece along a row or a column.
std::vector<CellPos> along(const std::vector<CellPos>& corners) {
  std::vector<CellPos> out{corners.front()};
  for (std::size_t k = 1; k < corners.size(); ++k) {
    while (out.back() != corners[k]) {
      CellPos c = out.back();
      c.x += (corners[k].x > c.x) - (corners[k].x < c.x);
      c.y += (corners[k].y > c.y) - (corners[k].y < c.y);
      out.push_back(c);
    }
  }
  return out;
}

// (1, 1) round by (3, 3) to (1, 3), down the left and along the bottom, at n = 46: the entrance
// box reaches over the wall below (1, 1) into (1, 2)'s inner square (from 162; the box ends at
// 165.55) but not over the wall to its right into (2, 1)'s (from 162; the box ends at 135.45).
Drawn detour46() {
  Drawn d(46);
  d.corridor({1, 1}, {3, 1}).corridor({3, 1}, {3, 3}).corridor({3, 3}, {1, 3});
  d.corridor({1, 3}, {1, 46}).corridor({1, 46}, {46, 46});
  return d;
}

struct SeenCase {
  const char* what;
  std::function<Drawn()> draw;
  int n;
  std::vector<CellPos> way;  // the way's cells; empty: only its length is known
  int wayCells;
  int carved;
  int deadEnds;
  int junctions;
  int decisions;
  int sideCells;
};

class SeenMazeTable : public ::testing::TestWithParam<SeenCase> {};

TEST_P(SeenMazeTable, WayFiguresAndWalkAgree) {
  const SeenCase& c = GetParam();
  SCOPED_TRACE(c.what);
  const Drawn drawn = c.draw();
  const SeenMaze seen(drawn.list(), c.n);
  const MazeWay way = solveMaze(seen);
  ASSERT_TRUE(way.found);
  ASSERT_EQ(static_cast<int>(way.cells.size()), c.wayCells);
  if (!c.way.empty()) {
    EXPECT_EQ(way.cells, c.way);
  }
  EXPECT_EQ(way.cells.front(), (CellPos{1, 1}));
  EXPECT_EQ(way.cells.back(), (CellPos{c.n, c.n}));

  // The walk takes every step of the way, and no fewer steps than it.
  const MazeWalk walk(seen);
  EXPECT_EQ(walk.shortestSteps(), c.wayCells - 1);
  for (std::size_t k = 1; k < way.cells.size(); ++k) {
    const CellPos a = way.cells[k - 1];
    const CellPos b = way.cells[k];
    const Direction d = b.x > a.x   ? Direction::Right
                        : b.x < a.x ? Direction::Left
                        : b.y > a.y ? Direction::Down
                                    : Direction::Up;
    EXPECT_EQ(walk.step(a, d), b) << "step " << k;
  }

  // The figures read the same maze, and reading the picture again gives them again.
  const MazeFigures f = measureMaze(seen);
  EXPECT_EQ(f.wayCells, c.wayCells);
  EXPECT_EQ(f.carvedCells, c.carved);
  EXPECT_EQ(f.deadEnds, c.deadEnds);
  EXPECT_EQ(f.junctions, c.junctions);
  EXPECT_EQ(f.difficulty.wayCells, c.wayCells);
  EXPECT_EQ(f.difficulty.decisions, c.decisions);
  EXPECT_EQ(f.difficulty.sideCells, c.sideCells);
  const MazeFigures again = measureMaze(drawn.list(), c.n);
  EXPECT_EQ(again.wayCells, f.wayCells);
  EXPECT_EQ(again.difficulty.value, f.difficulty.value);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SeenMazeTable,
    ::testing::Values(
        // n = 20: the box lies inside (1, 1)'s cell, so (1, 2) stays apart.
        SeenCase{"the box hides no wall",
                 [] {
                   Drawn d(20);
                   d.corridor({1, 1}, {20, 1}).corridor({20, 1}, {20, 20});
                   d.corridor({1, 2}, {1, 2});
                   return d;
                 },
                 20, along({{1, 1}, {20, 1}, {20, 20}}), 39, 40, 2, 0, 0, 0},
        // The box joins (1, 1) to (1, 2), which no corridor reaches: a dead end off the way.
        SeenCase{"the box hides one wall",
                 [] {
                   Drawn d = detour46();
                   d.corridor({1, 2}, {1, 2});
                   return d;
                 },
                 46, along({{1, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 46}, {46, 46}}), 95, 96, 2, 0, 1,
                 1},
        // (1, 2) joins (1, 3) below it: through the box the way skips the detour by (3, 3).
        SeenCase{"the box hides a wall that shortens the way",
                 [] {
                   Drawn d = detour46();
                   d.corridor({1, 2}, {1, 3});
                   return d;
                 },
                 46, along({{1, 1}, {1, 46}, {46, 46}}), 91, 96, 1, 1, 2, 5},
        // n = 60: the box opens the wall strips round (1, 1), so (1, 1) joins (2, 1), where the
        // corridors begin. It also opens (1, 2), whose inner square it covers 40.55 of 50 down,
        // joined to (1, 1) and (2, 2): a second way of the same length, and a side cell.
        SeenCase{"the box joins (1, 1) to the corridors",
                 [] {
                   Drawn d(60);
                   d.corridor({1, 1}, {1, 1}).corridor({2, 1}, {2, 60}).corridor({2, 60}, {60, 60});
                   return d;
                 },
                 60,
                 {},
                 119,
                 120,
                 1,
                 1,
                 2,
                 1},
        // n = 60: the box reaches 40.55 of 50 down into (1, 2)'s inner square, over the wall strip
        // to (2, 2)'s, where the corridors begin; and 10.45 across into (2, 1)'s, white as printed:
        // a side cell off (1, 1), joined to nothing below it through a band that narrow.
        SeenCase{"the box opens into the cell past its corner",
                 [] {
                   Drawn d(60);
                   d.corridor({2, 2}, {2, 60}).corridor({2, 60}, {60, 60});
                   return d;
                 },
                 60, along({{1, 1}, {1, 2}, {2, 2}, {2, 60}, {60, 60}}), 119, 120, 2, 0, 1, 1},
        // The child sees the exit square open, whatever is painted over it.
        SeenCase{"the exit square painted black",
                 [] {
                   Drawn d(20);
                   d.corridor({1, 1}, {20, 1}).corridor({20, 1}, {20, 20});
                   d.box(static_cast<float>(kExitSquare.lo), static_cast<float>(kExitSquare.lo),
                         static_cast<float>(kExitSquare.hi), static_cast<float>(kExitSquare.hi),
                         kBlack);
                   return d;
                 },
                 20, along({{1, 1}, {20, 1}, {20, 20}}), 39, 39, 2, 0, 0, 0}));

// A white band over the wall strip between two carved cells joins them from half a corridor
// wide: at n = 60 a corridor is 50 units, so 25 joins and 24.5 does not. Across a row and down a
// column alike; the band's white that does not join is black for every reader.
TEST(SeenMaze, ABandAcrossAWallJoinsFromHalfACorridorWide) {
  struct Case {
    float width;
    bool down;
    bool joined;
  };
  const CellGeometry g = CellGeometry::forSize(60);
  for (const Case& c : std::vector<Case>{
           {24.5F, false, false}, {25, false, true}, {24.5F, true, false}, {25, true, true}}) {
    SCOPED_TRACE(std::to_string(c.width) + (c.down ? " down" : " across"));
    Drawn d(60);
    const CellPos a{10, 10};
    const CellPos b = c.down ? CellPos{10, 11} : CellPos{11, 10};
    d.corridor(a, a).corridor(b, b);
    const auto from = static_cast<float>(g.innerStart(10));
    if (c.down) {
      d.box(from, static_cast<float>(g.innerEnd(10)), from + c.width,
            static_cast<float>(g.innerStart(11)), kWhite);
    } else {
      d.box(static_cast<float>(g.innerEnd(10)), from, static_cast<float>(g.innerStart(11)),
            from + c.width, kWhite);
    }
    const SeenMaze seen(d.list(), 60);
    EXPECT_EQ(c.down ? seen.joinsDown(a) : seen.joinsRight(a), c.joined);
    // Inside the wall strip, in the band's middle.
    const MazeLattice& lattice = seen.lattice();
    const float mid = from + c.width / 2;
    const float wall = static_cast<float>(g.innerEnd(10) + g.innerStart(11)) / 2;
    const auto at = [](const GridAxis& axis, float v) {
      return axis.overlapping(v, v + 0.01F).first;
    };
    const int e = c.down ? lattice.element(at(lattice.xs(), mid), at(lattice.ys(), wall))
                         : lattice.element(at(lattice.xs(), wall), at(lattice.ys(), mid));
    EXPECT_EQ(lattice.isOpen(e), c.joined);
  }
}

// The exit square starts 5 units into the inner squares of column and row 99 at n = 100, whose
// corridors are 30 wide: that slit joins nothing, while the square's full width over the wall
// between (99, 100) and (100, 100) does.
TEST(SeenMaze, TheExitSquaresSlitIsNoWay) {
  Drawn d(100);
  d.corridor({99, 99}, {99, 99}).corridor({99, 100}, {99, 100});
  const SeenMaze seen(d.list(), 100);
  EXPECT_FALSE(seen.joinsDown({99, 99}));
  EXPECT_FALSE(seen.joinsRight({99, 99}));
  EXPECT_TRUE(seen.joinsRight({99, 100}));
  EXPECT_TRUE(seen.joinsDown({100, 99}));
}

// The entrance box is white over what it covers, whole, then the exit square, and the arrow's ink
// where the picture writes the arrow.
TEST(SeenMaze, TheBoxTheExitSquareAndTheArrowAreWhiteOverThePicture) {
  Drawn plain(60);
  std::vector<DrawOp> ops = seenOps(plain.list(), CellGeometry::forSize(60));
  const auto has = [&ops](const DrawOp& op) {
    return std::find(ops.begin(), ops.end(), op) != ops.end();
  };
  EXPECT_TRUE(has(DrawOp{DrawOp::Kind::Box, 0, 0, 135.45F, 165.55F, kWhite, {}}));
  EXPECT_TRUE(has(DrawOp{DrawOp::Kind::Box, 5920, 5920, 6020, 6020, kWhite, {}}));
  Drawn arrow(60);
  DrawingList list = arrow.list();
  list.add(DrawOp{DrawOp::Kind::Text, 50, 10, 0, 0, kWhite, "→"});
  ops = seenOps(list, CellGeometry::forSize(60));
  for (const PictureRect& r : arrowInk()) {
    EXPECT_TRUE(has(DrawOp{DrawOp::Kind::Box, r.left, r.top, r.right, r.bottom, kWhite, {}}));
  }
}

}  // namespace
}  // namespace velkaro
