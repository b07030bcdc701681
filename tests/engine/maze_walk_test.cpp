// Steps over small hand-drawn mazes, and the walk against the solver on real level runs.
#include "engine/maze_walk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/maze_geometry.h"
#include "engine/maze_solver.h"
#include "engine/seeded_random.h"
#include "tests/engine/maze_fixtures.h"

namespace velkaro {
namespace {

// A maze drawn in text, (2n - 1) characters a side: cells at even places ('.' open, '#' filled),
// the wall strips between them at odd places (' ' open, '#' closed); the corners between four
// cells are ignored. Painted as a level run paints: black all over, then white boxes.
DrawingList drawMaze(const std::vector<std::string>& rows, bool cornerSquares = false) {
  const auto n = static_cast<std::int32_t>((rows.size() + 1) / 2);
  const CellGeometry g = CellGeometry::forSize(n);
  DrawingList list(static_cast<float>(kPictureExtent), 6400);
  const auto box = [&list](int x1, int y1, int x2, int y2, Rgb c) {
    list.add(DrawOp{DrawOp::Kind::Box,
                    static_cast<float>(x1),
                    static_cast<float>(y1),
                    static_cast<float>(x2),
                    static_cast<float>(y2),
                    c,
                    {}});
  };
  box(0, 0, kPictureExtent, 6400, kBlack);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    for (int k = 0; k < static_cast<int>(rows[static_cast<std::size_t>(r)].size()); ++k) {
      const char ch = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)];
      const int x = k / 2 + 1;
      const int y = r / 2 + 1;
      if (r % 2 == 0 && k % 2 == 0 && ch == '.') {
        box(g.innerStart(x), g.innerStart(y), g.innerEnd(x), g.innerEnd(y), kWhite);
      } else if (r % 2 == 0 && k % 2 == 1 && ch == ' ') {  // between (x, y) and (x + 1, y)
        box(g.innerEnd(x), g.innerStart(y), g.innerStart(x + 1), g.innerEnd(y), kWhite);
      } else if (r % 2 == 1 && k % 2 == 0 && ch == ' ') {  // between (x, y) and (x, y + 1)
        box(g.innerStart(x), g.innerEnd(y), g.innerEnd(x), g.innerStart(y + 1), kWhite);
      }
    }
  }
  if (cornerSquares) {
    for (const CornerSquare& s : {kEntranceSquare, kExitSquare})
      box(s.lo, s.lo, s.hi, s.hi, kWhite);
  }
  return list;
}

constexpr Direction L = Direction::Left;
constexpr Direction R = Direction::Right;
constexpr Direction U = Direction::Up;
constexpr Direction D = Direction::Down;

// A 4 x 4 maze with a dead end at (2, 2) and a filled cell at (3, 2) whose strips to (4, 2) and
// (3, 3) are white but lead into black. (4, 2) is cut off from the exit.
const std::vector<std::string> kFour{
    ". . . .",  //
    "###### ",  //
    ". .## .",  //
    " ### ##",  //
    ". . . .",  //
    "###### ",  //
    ". . . .",  //
};

struct StepCase {
  const char* what;
  CellPos from;
  Direction toward;
  std::optional<CellPos> reaches;
};

class MazeWalkSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(MazeWalkSteps, StepsOnlyWhereThePictureIsOpen) {
  const StepCase& c = GetParam();
  const MazeWalk walk(drawMaze(kFour), 4);
  EXPECT_EQ(walk.step(c.from, c.toward), c.reaches) << c.what;
  // A step is always open both ways.
  if (c.reaches) {
    const Direction back = c.toward == L ? R : c.toward == R ? L : c.toward == U ? D : U;
    EXPECT_EQ(walk.step(*c.reaches, back), c.from) << c.what << ", back";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, MazeWalkSteps,
    ::testing::Values(StepCase{"along the top corridor", {1, 1}, R, CellPos{2, 1}},
                      StepCase{"along the top corridor, further", {3, 1}, R, CellPos{4, 1}},
                      StepCase{"into the wall below the entrance", {1, 1}, D, std::nullopt},
                      StepCase{"out of the maze on the left", {1, 1}, L, std::nullopt},
                      StepCase{"out of the maze at the top", {2, 1}, U, std::nullopt},
                      StepCase{"down the right-hand corridor", {4, 1}, D, CellPos{4, 2}},
                      StepCase{"into a filled cell over a white strip", {4, 2}, L, std::nullopt},
                      StepCase{"into a filled cell across a wall", {2, 2}, R, std::nullopt},
                      StepCase{"out of a filled cell", {3, 2}, D, std::nullopt},
                      StepCase{"into a dead end", {1, 2}, R, CellPos{2, 2}},
                      StepCase{"down from the dead end's mouth", {1, 2}, D, CellPos{1, 3}},
                      StepCase{"into the exit cell", {4, 3}, D, CellPos{4, 4}},
                      StepCase{"out of the maze at the exit", {4, 4}, R, std::nullopt},
                      StepCase{"out of the maze at the bottom", {4, 4}, D, std::nullopt},
                      StepCase{"standing still", {2, 1}, Direction::Stuck, std::nullopt},
                      StepCase{"from outside the maze", {0, 1}, R, std::nullopt}));

TEST(MazeWalk, ShortestStepsFollowTheCorridorsOrSayThereAreNone) {
  // (1,1) -> (4,1) -> (4,2): no way on, the strip to (3, 2) leads into black, so no way at all.
  EXPECT_EQ(MazeWalk(drawMaze(kFour), 4).shortestSteps(), std::nullopt);
  // Open (4, 2) down to (4, 3): three right, three down.
  std::vector<std::string> open = kFour;
  open[3][6] = ' ';
  EXPECT_EQ(MazeWalk(drawMaze(open), 4).shortestSteps(), 6);
  EXPECT_EQ(MazeWalk(drawMaze({"."}), 1).shortestSteps(), 0);
  EXPECT_EQ(MazeWalk(drawMaze({". .", "## ", ". ."}), 2).shortestSteps(), 2);
  EXPECT_EQ(MazeWalk(drawMaze({".#.", " # ", ". ."}), 2).shortestSteps(), 2);
  EXPECT_EQ(MazeWalk(drawMaze({".#.", " ##", ". ."}), 2).shortestSteps(), 2);
  EXPECT_EQ(MazeWalk(drawMaze({".#.", "###", ". ."}), 2).shortestSteps(), std::nullopt);
  // A snake: the only way goes back and forth across the whole maze.
  EXPECT_EQ(MazeWalk(drawMaze({". . .", "#### ", ". . .", " ####", ". . ."}), 3).shortestSteps(),
            8);
}

TEST(MazeWalk, AWallTheEntranceBoxOrACornerSquarePaintsOverIsAStep) {
  // Every cell open, every wall closed.
  const auto cellsOnly = [](int n) {
    std::vector<std::string> rows(static_cast<std::size_t>(2 * n - 1),
                                  std::string(static_cast<std::size_t>(2 * n - 1), '#'));
    for (std::size_t r = 0; r < rows.size(); r += 2) {
      for (std::size_t k = 0; k < rows.size(); k += 2) rows[r][k] = '.';
    }
    return rows;
  };
  // At n = 80 the entrance box (to 135.45, 165.55) reaches over the walls from (1, 1) to (2, 1)
  // and (1, 2), but not on to (3, 1) (from 168) or (1, 3) (from 168).
  const MazeWalk boxed(drawMaze(cellsOnly(80)), 80);
  EXPECT_EQ(boxed.step({1, 1}, R), (CellPos{2, 1}));
  EXPECT_EQ(boxed.step({1, 1}, D), (CellPos{1, 2}));
  EXPECT_EQ(boxed.step({2, 1}, R), std::nullopt);
  EXPECT_EQ(boxed.step({1, 2}, D), std::nullopt);
  // At n = 199 the exit square (from 5920) reaches over the walls from (199, 199) to (198, 199)
  // and (199, 198), whose inner squares start at 5917, but not to (197, 199).
  const MazeWalk corner(drawMaze(cellsOnly(199)), 199);
  EXPECT_EQ(corner.step({199, 199}, L), (CellPos{198, 199}));
  EXPECT_EQ(corner.step({199, 199}, U), (CellPos{199, 198}));
  EXPECT_EQ(corner.step({198, 199}, L), std::nullopt);
  EXPECT_EQ(corner.shortestSteps(), std::nullopt);
}

TEST(MazeWalk, RefusesSizesOutsideTheRange) {
  const DrawingList empty(static_cast<float>(kPictureExtent), 6400);
  EXPECT_THROW(MazeWalk(empty, 0), std::invalid_argument);
  EXPECT_THROW(MazeWalk(empty, 200), std::invalid_argument);
}

// On real level runs the solver's way is a chain of steps, as short as the walk's shortest; a
// wall stamped down the middle leaves neither a way nor steps to the exit.
TEST(MazeWalk, AgreesWithTheSolverOnLevelRuns) {
  using testing::RawSurface;
  using testing::Rig;
  for (const int n : {1, 2, 9, 40, 46, 60, 74, 120, 131, 199}) {
    for (const Level level : {Level::Beginner, Level::Advanced}) {
      for (const bool walled : {false, true}) {
        SCOPED_TRACE("n " + std::to_string(n) + (walled ? ", walled" : ""));
        Rig<SeededRandom> rig(static_cast<std::uint64_t>(n) * 31 + (walled ? 7 : 0));
        rig.maze.reset(n);
        if (walled && n >= 3) {
          const int unit = rig.maze.state().unit;
          rig.maze.stampStencil(
              [&](float sx, float) { return static_cast<int>(sx) / unit == n / 2; });
        }
        rig.maze.runLevel(level);
        DrawingList list(RawSurface::kWidth, RawSurface::kHeight);
        for (const DrawOp& op : rig.picture.ops) list.add(op);
        const MazeWay way = solveMaze(list, n);
        const MazeWalk walk(list, n);
        ASSERT_EQ(walk.shortestSteps().has_value(), way.found);
        if (!way.found) continue;
        EXPECT_EQ(*walk.shortestSteps(), static_cast<int>(way.cells.size()) - 1);
        for (std::size_t k = 1; k < way.cells.size(); ++k) {
          const CellPos a = way.cells[k - 1];
          const CellPos b = way.cells[k];
          const Direction d = b.x > a.x ? R : b.x < a.x ? L : b.y > a.y ? D : U;
          EXPECT_EQ(walk.step(a, d), b) << "from " << a.x << "," << a.y;
        }
      }
    }
  }
}

TEST(WalkTrail, StepsBackOverTheTrailTakeItBackAndEveryStepCounts) {
  struct Case {
    const char* what;
    std::vector<CellPos> walked;  // after the start at (1, 1)
    std::vector<CellPos> trail;
  };
  const std::vector<Case> cases{
      {"nothing walked", {}, {{1, 1}}},
      {"along a corridor", {{2, 1}, {3, 1}}, {{1, 1}, {2, 1}, {3, 1}}},
      {"one step back", {{2, 1}, {3, 1}, {2, 1}}, {{1, 1}, {2, 1}}},
      {"back to the start", {{2, 1}, {1, 1}}, {{1, 1}}},
      {"back and on another way", {{2, 1}, {3, 1}, {2, 1}, {2, 2}}, {{1, 1}, {2, 1}, {2, 2}}},
      {"round a loop onto the trail",
       {{2, 1}, {2, 2}, {1, 2}, {1, 1}},
       {{1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}}},
  };
  for (const Case& c : cases) {
    WalkTrail trail;
    for (const CellPos& p : c.walked) trail.walkTo(p);
    EXPECT_EQ(trail.cells(), c.trail) << c.what;
    EXPECT_EQ(trail.at(), c.trail.back()) << c.what;
    EXPECT_EQ(trail.steps(), static_cast<int>(c.walked.size())) << c.what;
  }
}

}  // namespace
}  // namespace velkaro
