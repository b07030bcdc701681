// The level runs' stop tests, the step command, the gap fill, the stencil, and what every run
// keeps true.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/maze_solver.h"
#include "tests/engine/maze_fixtures.h"

namespace velkaro {
namespace {

using testing::carveAll;
using testing::Rig;
using testing::ScriptedRandom;
using testing::Stroke;
using testing::TracedRandom;

using Command = std::function<void(Maze&)>;
const Command kBeginner = [](Maze& m) { m.runLevel(Level::Beginner); };
const Command kIntermediate = [](Maze& m) { m.runLevel(Level::Intermediate); };
const Command kAdvanced = [](Maze& m) { m.runLevel(Level::Advanced); };
const Command kStep = [](Maze& m) { m.extend(); };
const Command kGap = [](Maze& m) { m.fillGaps(); };

// Union-find over the cells, for the carved graph.
struct Forest {
  std::vector<int> parent = std::vector<int>(kGridSide * kGridSide);
  Forest() { std::iota(parent.begin(), parent.end(), 0); }
  int root(int a) {
    while (parent[a] != a) a = parent[a] = parent[parent[a]];
    return a;
  }
  // False if a and b were joined already: the new edge closes a loop.
  bool join(CellPos a, CellPos b) {
    const int ra = root(a.x * kGridSide + a.y);
    const int rb = root(b.x * kGridSide + b.y);
    if (ra == rb) return false;
    parent[ra] = rb;
    return true;
  }
  bool joined(CellPos a, CellPos b) {
    return root(a.x * kGridSide + a.y) == root(b.x * kGridSide + b.y);
  }
};

// The count after each stuck step of the drawings ops[from..], given the count before them.
std::vector<int> stuckCounts(const Maze& maze, const std::vector<DrawOp>& ops, std::size_t from,
                             int countBefore) {
  std::vector<int> out;
  int count = countBefore;
  for (const Stroke& s : testing::strokes(ops, from, maze.state().unit, maze.state().margin)) {
    ++count;
    if (!s.to) out.push_back(count);
  }
  return out;
}

struct StuckStep {
  int count;        // after the step
  bool exitJoined;  // whether the walker's moves so far join (n, n) to (1, 1)
};

// The stuck steps among the drawings ops[from..], with the moves since the reset (ops[0] on)
// telling which of them find the exit joined.
std::vector<StuckStep> stuckSteps(const Maze& maze, const std::vector<DrawOp>& ops,
                                  std::size_t from, int countBefore) {
  const MazeState& s = maze.state();
  const CellPos entrance{1, 1};
  const CellPos exit{s.n, s.n};
  Forest moves;
  const std::vector<DrawOp> earlier(ops.begin(), ops.begin() + static_cast<std::ptrdiff_t>(from));
  for (const Stroke& st : testing::strokes(earlier, 0, s.unit, s.margin)) {
    if (st.to) moves.join(st.from, *st.to);
  }
  std::vector<StuckStep> out;
  int count = countBefore;
  for (const Stroke& st : testing::strokes(ops, from, s.unit, s.margin)) {
    ++count;
    if (st.to) {
      moves.join(st.from, *st.to);
    } else {
      out.push_back({count, moves.joined(entrance, exit)});
    }
  }
  return out;
}

struct StopCase {
  const char* what;
  int n;
  std::vector<Command> before;
  Command run;
  int threshold;
};

// A run ends at its first stuck step at which the count has reached the threshold and the exit
// cell is joined to the entrance: every stuck step before that one is below the threshold or
// finds the exit cut off. With no character stamped, a hunt finds a cell to carve on from as long
// as the exit is cut off, so every run here reaches it. Small beginner mazes need to go on past
// their steps for most seeds.
TEST(RunsTest, LevelRunsStopAtTheFirstStuckStepPastTheThresholdWithTheExitJoined) {
  const std::vector<StopCase> cases = {
      {.what = "60 beginner", .n = 60, .before = {}, .run = kBeginner, .threshold = 1800},
      {.what = "60 intermediate", .n = 60, .before = {}, .run = kIntermediate, .threshold = 3600},
      {.what = "60 advanced", .n = 60, .before = {}, .run = kAdvanced, .threshold = 7200},
      {.what = "61 beginner", .n = 61, .before = {}, .run = kBeginner, .threshold = 1861},
      {.what = "60 intermediate after beginner",
       .n = 60,
       .before = {kBeginner},
       .run = kIntermediate,
       .threshold = 3600},
      {.what = "60 beginner clicked twice",
       .n = 60,
       .before = {kBeginner},
       .run = kBeginner,
       .threshold = 1800},
      {.what = "60 advanced clicked twice",
       .n = 60,
       .before = {kAdvanced},
       .run = kAdvanced,
       .threshold = 7200},
      {.what = "5 beginner", .n = 5, .before = {}, .run = kBeginner, .threshold = 13},
      {.what = "10 beginner", .n = 10, .before = {}, .run = kBeginner, .threshold = 50},
      {.what = "20 beginner", .n = 20, .before = {}, .run = kBeginner, .threshold = 200},
      {.what = "5 intermediate", .n = 5, .before = {}, .run = kIntermediate, .threshold = 25},
      {.what = "5 beginner after five walks",
       .n = 5,
       .before = {kStep},
       .run = kBeginner,
       .threshold = 13},
  };
  int wentOn = 0;
  for (const auto& c : cases) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
      SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
      Rig<TracedRandom> rig(seed);
      rig.maze.reset(c.n);
      for (const auto& b : c.before) b(rig.maze);
      const int countBefore = rig.maze.state().count;
      const std::size_t from = rig.picture.ops.size();

      c.run(rig.maze);

      const auto stuck = stuckSteps(rig.maze, rig.picture.ops, from, countBefore);
      ASSERT_FALSE(stuck.empty());
      EXPECT_GE(stuck.back().count, c.threshold);
      EXPECT_TRUE(stuck.back().exitJoined);
      bool passed = false;
      for (std::size_t k = 0; k + 1 < stuck.size(); ++k) {
        EXPECT_TRUE(stuck[k].count < c.threshold || !stuck[k].exitJoined) << "stuck step " << k;
        passed = passed || stuck[k].count >= c.threshold;
      }
      wentOn += passed ? 1 : 0;
      EXPECT_EQ(rig.maze.state().count, stuck.back().count)
          << "the run went on after its last hunt";
    }
  }
  EXPECT_GT(wentOn, 0) << "no run had to go on past its steps";
}

// Whether cells that no character blocks lead from (1, 1) to (n, n).
bool openPath(const MazeState& s) {
  const int n = s.n;
  const auto open = [&](int x, int y) { return s.cell[x][y] != Cell::Stencil; };
  if (!open(1, 1)) return false;
  std::vector<std::vector<bool>> seen(n + 2, std::vector<bool>(n + 2));
  std::vector<CellPos> queue{{1, 1}};
  seen[1][1] = true;
  for (std::size_t q = 0; q < queue.size(); ++q) {
    const CellPos c = queue[q];
    if (c.x == n && c.y == n) return true;
    for (const CellPos d : {CellPos{1, 0}, CellPos{-1, 0}, CellPos{0, 1}, CellPos{0, -1}}) {
      const int x = c.x + d.x;
      const int y = c.y + d.y;
      if (x < 1 || x > n || y < 1 || y > n || seen[x][y] || !open(x, y)) continue;
      seen[x][y] = true;
      queue.push_back({x, y});
    }
  }
  return false;
}

// After a level run from a reset the picture shows a way from the entrance to the exit exactly
// when the cells left unstamped lead there. Up to 40 cells the corner squares touch no cell but
// the corner cells, so the picture joins cells only where the walker did.
TEST(RunsTest, EveryLevelRunLeavesAWayUnlessStampedCellsBarIt) {
  struct Stamp {
    const char* what;
    bool (*blocks)(int x, int y, int n);
  };
  const std::vector<Stamp> stamps = {
      {"nothing", [](int, int, int) { return false; }},
      {"a wall with a gap at the bottom",
       [](int x, int y, int n) { return x == (n + 1) / 2 && y < n; }},
      {"a wall right across", [](int x, int, int n) { return x == (n + 1) / 2; }},
      {"diagonal lines of blocks", [](int x, int y, int) { return (2 * x + 3 * y) % 5 == 1; }},
  };
  int barred = 0;
  int stampedWithAWay = 0;
  for (const Level level : {Level::Beginner, Level::Intermediate, Level::Advanced}) {
    for (int n = 1; n <= 40; ++n) {
      for (const Stamp& stamp : stamps) {
        for (std::uint64_t seed = 1; seed <= 2; ++seed) {
          SCOPED_TRACE(::testing::Message() << "level " << static_cast<int>(level) << ", n " << n
                                            << ", " << stamp.what << ", seed " << seed);
          Rig<TracedRandom> rig(seed * 1000 + static_cast<std::uint64_t>(n));
          rig.maze.reset(n);
          const int unit = rig.maze.state().unit;
          rig.maze.stampStencil([&](float sx, float sy) {
            return stamp.blocks(static_cast<int>(sx) / unit + 1, static_cast<int>(sy) / unit + 1,
                                n);
          });
          rig.maze.runLevel(level);

          const bool possible = openPath(rig.maze.state());
          DrawingList picture(testing::RawSurface::kWidth, testing::RawSurface::kHeight);
          for (const DrawOp& op : rig.picture.ops) picture.add(op);
          EXPECT_EQ(solveMaze(picture, n).found, possible);
          barred += possible ? 0 : 1;
          stampedWithAWay += possible && stamp.blocks != stamps[0].blocks ? 1 : 0;
        }
      }
    }
  }
  EXPECT_GT(barred, 0);
  EXPECT_GT(stampedWithAWay, 0);
}

// Where no way can reach the exit cell, a run goes on only while a hunt can still find a cell to
// carve on from: with the exit cell stamped over it stops at its steps, as it would have anyway;
// with a wall right across it carves every cell on the entrance's side first.
TEST(RunsTest, ARunThatCannotJoinTheExitStopsWhenNothingIsLeftToTry) {
  struct Case {
    const char* what;
    bool (*blocks)(int x, int y);
    bool carvesItsSide;
  };
  const std::vector<Case> cases = {
      {"the exit cell stamped", [](int x, int y) { return x == 10 && y == 10; }, false},
      {"a wall right across", [](int x, int) { return x == 6; }, true},
  };
  for (const Case& c : cases) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
      Rig<TracedRandom> rig(seed);
      rig.maze.reset(10);
      rig.maze.stampStencil([&c](float sx, float sy) {
        return c.blocks(static_cast<int>(sx) / 600 + 1, static_cast<int>(sy) / 600 + 1);
      });
      const std::size_t from = rig.picture.ops.size();
      rig.maze.runLevel(Level::Beginner);

      const MazeState& s = rig.maze.state();
      const auto stuck = stuckCounts(rig.maze, rig.picture.ops, from, 0);
      ASSERT_FALSE(stuck.empty());
      int freeOnItsSide = 0;
      for (int x = 1; x < 6; ++x) {
        for (int y = 1; y <= 10; ++y) freeOnItsSide += s.cell[x][y] == Cell::Free ? 1 : 0;
      }
      if (c.carvesItsSide) {
        EXPECT_EQ(freeOnItsSide, 0);
        for (int y = 1; y <= 10; ++y) EXPECT_EQ(s.cell[7][y], Cell::Free) << "beyond the wall";
      } else {
        // The first stuck step at 50 steps or more is the last.
        for (std::size_t k = 0; k + 1 < stuck.size(); ++k) EXPECT_LT(stuck[k], 50);
        EXPECT_GE(stuck.back(), 50);
      }
    }
  }
}

// With n 61 half the cells is 1860.5: a walk stuck at count 1860 must go on.
TEST(RunsTest, BeginnerAtOddSizeGoesOnPastHalfACell) {
  bool seen = false;
  for (std::uint64_t seed = 1; seed <= 400 && !seen; ++seed) {
    Rig<TracedRandom> rig(seed);
    rig.maze.reset(61);
    rig.maze.runLevel(Level::Beginner);
    const auto stuck = stuckCounts(rig.maze, rig.picture.ops, 1, 0);
    for (std::size_t k = 0; k < stuck.size(); ++k) {
      if (stuck[k] == 1860) {
        seen = true;
        EXPECT_GT(stuck.size(), k + 1) << "seed " << seed << " stopped at 1860";
      }
    }
  }
  ASSERT_TRUE(seen) << "no seed got stuck exactly at count 1860";
}

TEST(RunsTest, SizeOneRunsOneOrTwoIterations) {
  const std::vector<std::pair<Command, int>> cases = {
      {kBeginner, 1}, {kIntermediate, 1}, {kAdvanced, 2}};
  for (const auto& [run, iterations] : cases) {
    Rig<TracedRandom> rig(1U);
    rig.maze.reset(1);
    run(rig.maze);
    EXPECT_EQ(rig.maze.state().count, iterations);
    EXPECT_EQ(rig.maze.state().cell[1][1], Cell::Carved);
  }
}

// Only the level runs count as level runs, and only the reset starts the count again.
TEST(RunsTest, TheStateCountsLevelRunsSinceTheReset) {
  const Command kReset = [](Maze& m) { m.reset(20); };
  const Command kStamp = [](Maze& m) { m.stampStencil([](float x, float) { return x < 600; }); };
  const std::vector<std::pair<Command, int>> steps = {
      {kBeginner, 1}, {kStep, 1}, {kGap, 1}, {kAdvanced, 2},     {kStamp, 2}, {kBeginner, 3},
      {kReset, 0},    {kStep, 0}, {kGap, 0}, {kIntermediate, 1}, {kReset, 0}, {kAdvanced, 1},
  };
  Rig<TracedRandom> rig(7U);
  rig.maze.reset(20);
  EXPECT_EQ(rig.maze.state().levelRuns, 0);
  for (std::size_t k = 0; k < steps.size(); ++k) {
    steps[k].first(rig.maze);
    EXPECT_EQ(rig.maze.state().levelRuns, steps[k].second) << "after step " << k;
  }
}

struct ExtensionCase {
  const char* what;
  bool fullyCarved;  // otherwise a beginner maze at n 60
  Command run;
  int stuckSteps;
};

TEST(RunsTest, StepMakesFiveHuntsAndGapFillTwentyJumps) {
  const std::vector<ExtensionCase> cases = {
      {.what = "extend a beginner maze", .fullyCarved = false, .run = kStep, .stuckSteps = 5},
      {.what = "gap fill on a beginner maze", .fullyCarved = false, .run = kGap, .stuckSteps = 20},
      {.what = "extend with nothing left to carve",
       .fullyCarved = true,
       .run = kStep,
       .stuckSteps = 5},
      {.what = "gap fill with nothing left to carve",
       .fullyCarved = true,
       .run = kGap,
       .stuckSteps = 20},
  };
  for (const auto& c : cases) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
      Rig<TracedRandom> rig(seed);
      rig.maze.reset(60);
      if (c.fullyCarved) {
        carveAll(rig.maze);
        rig.maze.placeWalker(17, 23);
      } else {
        rig.maze.runLevel(Level::Beginner);
      }
      const MazeState before = rig.maze.state();
      const std::size_t from = rig.picture.ops.size();

      c.run(rig.maze);

      const auto stuck = stuckCounts(rig.maze, rig.picture.ops, from, before.count);
      ASSERT_EQ(stuck.size(), static_cast<std::size_t>(c.stuckSteps));
      EXPECT_EQ(rig.maze.state().count, stuck.back());
      EXPECT_EQ(rig.picture.ops.size() - from,
                static_cast<std::size_t>(rig.maze.state().count - before.count))
          << "one box per iteration, no entrance or exit";
      if (c.fullyCarved) {
        EXPECT_EQ(rig.maze.state().count - before.count, c.stuckSteps);
        EXPECT_TRUE(rig.maze.state().cell == before.cell);
        if (c.run.target_type() == kGap.target_type()) {
          EXPECT_EQ(std::pair(rig.maze.state().x, rig.maze.state().y),
                    std::pair(before.x, before.y));
        }
      }
    }
  }
}

TEST(RunsTest, GapFillCarvesALeftOutPairOnItsOwn) {
  Rig<ScriptedRandom> rig;  // no step here has a choice, so nothing is drawn
  rig.maze.reset(10);
  carveAll(rig.maze);
  rig.maze.setCell(7, 3, Cell::Free);
  rig.maze.setCell(7, 4, Cell::Free);
  rig.maze.placeWalker(2, 2);
  rig.picture.ops.clear();

  rig.maze.fillGaps();

  const MazeState& s = rig.maze.state();
  const auto strokes = testing::strokes(rig.picture.ops, 0, s.unit, s.margin);
  ASSERT_EQ(strokes.size(), 21U);
  EXPECT_EQ(strokes[0].from, (CellPos{2, 2}));
  EXPECT_FALSE(strokes[0].to);
  EXPECT_EQ(strokes[1].from, (CellPos{7, 3}));
  EXPECT_EQ(strokes[1].to, (CellPos{7, 4}));
  for (std::size_t k = 2; k < strokes.size(); ++k) {
    EXPECT_EQ(strokes[k].from, (CellPos{7, 4}));
    EXPECT_FALSE(strokes[k].to);
  }
  EXPECT_EQ(testing::walkerOf(rig.maze), std::pair(7, 4));
  EXPECT_EQ(s.cell[7][3], Cell::Carved);
  EXPECT_EQ(s.cell[7][4], Cell::Carved);
  EXPECT_EQ(rig.random.trail(), "");
}

TEST(RunsTest, StencilCellsAreNeverEnteredHuntedOrJumpedTo) {
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Rig<TracedRandom> rig(seed);
    rig.maze.reset(60);
    // A thick ring through the middle of the maze.
    rig.maze.stampStencil([](float sx, float sy) {
      const float dx = sx - 3000;
      const float dy = sy - 3000;
      return dx * dx + dy * dy > 1000.0F * 1000.0F && dx * dx + dy * dy < 1600.0F * 1600.0F;
    });
    const MazeState stamped = rig.maze.state();
    const std::size_t from = rig.picture.ops.size();
    ASSERT_GT(from, 1U);

    for (const auto& run : {kAdvanced, kStep, kGap, kGap, kStep}) run(rig.maze);

    const MazeState& s = rig.maze.state();
    for (int x = 1; x <= 60; ++x) {
      for (int y = 1; y <= 60; ++y) {
        if (stamped.cell[x][y] == Cell::Stencil) {
          EXPECT_EQ(s.cell[x][y], Cell::Stencil) << "cell " << x << "," << y;
        }
      }
    }
    // Every white box after the stamp is a corridor stroke between cells off the stencil, or
    // one of the corner squares.
    const DrawOp entrance{DrawOp::Kind::Box, 0, 0, 100, 100, kWhite, {}};
    const DrawOp exit{DrawOp::Kind::Box, 5920, 5920, 6020, 6020, kWhite, {}};
    for (std::size_t k = from; k < rig.picture.ops.size(); ++k) {
      const DrawOp& op = rig.picture.ops[k];
      if (op == entrance || op == exit) continue;
      const auto stroke = testing::readStroke(op, s.unit, s.margin);
      ASSERT_TRUE(stroke) << "drawing " << k << " is no corridor";
      EXPECT_NE(stamped.cell[stroke->from.x][stroke->from.y], Cell::Stencil) << "drawing " << k;
      if (stroke->to) {
        EXPECT_NE(stamped.cell[stroke->to->x][stroke->to->y], Cell::Stencil) << "drawing " << k;
      }
    }
  }
}

// Over random runs: a cell never becomes free again, each iteration counts once, and the moves
// drawn since the reset form a loop-free graph; without gap fills it joins every carved cell to
// (1, 1).
TEST(RunsTest, CarvedCellsFormATreeFromTheStartCell) {
  const std::vector<std::vector<Command>> programs = {
      {kBeginner, kIntermediate, kAdvanced},
      {kStep, kBeginner, kStep, kBeginner, kAdvanced},
      {kAdvanced, kAdvanced},
      {kIntermediate, kGap, kStep, kGap, kAdvanced},
  };
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    const int n = static_cast<int>(std::vector<int>{2, 3, 7, 20, 45, 60, 99, 137}[seed % 8]);
    const auto& program = programs[seed % programs.size()];
    SCOPED_TRACE("seed " + std::to_string(seed) + ", n " + std::to_string(n));
    Rig<TracedRandom> rig(seed);
    rig.maze.reset(n);
    Forest forest;
    bool gapFilled = false;
    for (const auto& run : program) {
      const MazeState before = rig.maze.state();
      const std::size_t from = rig.picture.ops.size();
      run(rig.maze);
      gapFilled = gapFilled || run.target_type() == kGap.target_type();
      const MazeState& s = rig.maze.state();
      const auto strokes = testing::strokes(rig.picture.ops, from, s.unit, s.margin);
      EXPECT_EQ(s.count - before.count, static_cast<int>(strokes.size()));
      for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
          if (before.cell[x][y] != Cell::Free) {
            ASSERT_NE(s.cell[x][y], Cell::Free) << x << "," << y;
          }
        }
      }
      for (const Stroke& st : strokes) {
        if (st.to) {
          EXPECT_TRUE(forest.join(st.from, *st.to))
              << "a loop closes at " << st.from.x << "," << st.from.y;
        }
      }
    }
    const MazeState& s = rig.maze.state();
    for (int x = 1; x <= n; ++x) {
      for (int y = 1; y <= n; ++y) {
        if (s.cell[x][y] == Cell::Carved && !gapFilled) {
          EXPECT_TRUE(forest.joined({x, y}, {1, 1})) << x << "," << y << " is cut off";
        }
      }
    }
  }
}

}  // namespace
}  // namespace velkaro

namespace velkaro {
namespace {

struct Box {
  float x1, y1, x2, y2;
};

struct OpeningCase {
  int n;
  std::optional<Box> entranceJoin;  // drawn right after the two squares when a square misses
  std::optional<Box> exitJoin;      // its corner cell's inner square
};

DrawOp white(Box b) { return DrawOp{DrawOp::Kind::Box, b.x1, b.y1, b.x2, b.y2, kWhite, {}}; }

// Every level run opens the corners first. The squares are fixed; where one misses the corner
// cell's inner square (or meets it at a single point), a box joins them.
TEST(RunsTest, OpeningsJoinTheCornerCellsAtEverySize) {
  const std::vector<OpeningCase> cases = {
      {.n = 1, .entranceJoin = Box{0, 0, 4500, 4500}, .exitJoin = Box{1500, 1500, 6020, 6020}},
      {.n = 2, .entranceJoin = Box{0, 0, 2250, 2250}, .exitJoin = Box{3750, 3750, 6020, 6020}},
      {.n = 14, .entranceJoin = Box{0, 0, 321, 321}, .exitJoin = Box{5671, 5671, 6020, 6020}},
      {.n = 15, .entranceJoin = Box{0, 0, 300, 300}, .exitJoin = Box{5700, 5700, 6020, 6020}},
      {.n = 20, .entranceJoin = std::nullopt, .exitJoin = std::nullopt},
      {.n = 23, .entranceJoin = std::nullopt, .exitJoin = Box{5785, 5785, 6020, 6020}},
      {.n = 24, .entranceJoin = std::nullopt, .exitJoin = std::nullopt},
      {.n = 60, .entranceJoin = std::nullopt, .exitJoin = std::nullopt},
      {.n = 66, .entranceJoin = std::nullopt, .exitJoin = Box{5872, 5872, 6020, 6020}},
      {.n = 100, .entranceJoin = std::nullopt, .exitJoin = std::nullopt},
      {.n = 131, .entranceJoin = std::nullopt, .exitJoin = Box{5861, 5861, 6020, 6020}},
      {.n = 199, .entranceJoin = std::nullopt, .exitJoin = std::nullopt},
  };
  for (const auto& c : cases) {
    for (const Level level : {Level::Beginner, Level::Advanced}) {
      SCOPED_TRACE("n " + std::to_string(c.n));
      Rig<TracedRandom> rig(static_cast<std::uint64_t>(c.n));
      rig.maze.reset(c.n);
      const std::size_t from = rig.picture.ops.size();
      rig.maze.runLevel(level);

      std::vector<DrawOp> want{white({0, 0, 100, 100}), white({5920, 5920, 6020, 6020})};
      if (c.entranceJoin) want.push_back(white(*c.entranceJoin));
      if (c.exitJoin) want.push_back(white(*c.exitJoin));
      if (level == Level::Beginner)
        want.push_back(DrawOp{DrawOp::Kind::Text, 50, 10, 0, 0, {}, "→"});
      ASSERT_GE(rig.picture.ops.size(), from + want.size());
      const std::vector<DrawOp> first(
          rig.picture.ops.begin() + static_cast<std::ptrdiff_t>(from),
          rig.picture.ops.begin() + static_cast<std::ptrdiff_t>(from + want.size()));
      EXPECT_EQ(first, want);
      // The next box is the walker's, never another join.
      const DrawOp& next = rig.picture.ops[from + want.size()];
      EXPECT_FALSE(next.x1 == 0 && next.y1 == 0) << "an extra box at the entrance";
    }
  }
}

// A character stamped over the walker holds it: the next steps there are stuck, draw nothing and
// leave the cell blocked, so no hole opens in the character.
TEST(RunsTest, AStampedCharacterKeepsNoHoleWhereTheWalkerStood) {
  for (const int n : {60, 3}) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
      SCOPED_TRACE("n " + std::to_string(n) + ", seed " + std::to_string(seed));
      Rig<TracedRandom> rig(seed);
      rig.maze.reset(n);
      rig.maze.runLevel(Level::Advanced);
      // A block of cells around where the walker stands, covering (1, 1) when n is 3.
      const MazeState walked = rig.maze.state();
      const int unit = walked.unit;
      const int wx = n == 3 ? 1 : walked.x;
      const int wy = n == 3 ? 1 : walked.y;
      rig.maze.stampStencil([&](float sx, float sy) {
        const int cx = static_cast<int>(sx) / unit + 1;
        const int cy = static_cast<int>(sy) / unit + 1;
        return std::abs(cx - wx) <= 2 && std::abs(cy - wy) <= 2;
      });
      const MazeState stamped = rig.maze.state();
      ASSERT_EQ(stamped.cell[stamped.x][stamped.y], Cell::Stencil)
          << "the walker should stand on the stamp";
      const std::size_t from = rig.picture.ops.size();

      rig.maze.runLevel(Level::Advanced);

      const MazeState& s = rig.maze.state();
      for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
          if (stamped.cell[x][y] != Cell::Stencil) continue;
          EXPECT_EQ(s.cell[x][y], Cell::Stencil) << "cell " << x << "," << y << " lost its block";
          const float cx = (static_cast<float>(x) - 0.5F) * static_cast<float>(unit);
          const float cy = (static_cast<float>(y) - 0.5F) * static_cast<float>(unit);
          for (std::size_t k = from; k < rig.picture.ops.size(); ++k) {
            const DrawOp& op = rig.picture.ops[k];
            const bool covers = op.kind == DrawOp::Kind::Box && std::min(op.x1, op.x2) < cx &&
                                cx < std::max(op.x1, op.x2) && std::min(op.y1, op.y2) < cy &&
                                cy < std::max(op.y1, op.y2);
            EXPECT_FALSE(covers) << "box " << k << " paints blocked cell " << x << "," << y;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace velkaro
