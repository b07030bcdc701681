// The level runs' stop tests, the step command, the gap fill, the stencil, and what every run
// keeps true.
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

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

struct StopCase {
  const char* what;
  int n;
  std::vector<Command> before;
  Command run;
  int threshold;
};

// A run ends at its first stuck step whose count has reached the threshold: every stuck step
// before that one is below it.
TEST(RunsTest, LevelRunsStopAtTheFirstStuckStepPastTheThreshold) {
  const std::vector<StopCase> cases = {
      {"60 beginner", 60, {}, kBeginner, 1800},
      {"60 intermediate", 60, {}, kIntermediate, 3600},
      {"60 advanced", 60, {}, kAdvanced, 7200},
      {"61 beginner", 61, {}, kBeginner, 1861},
      {"60 intermediate after beginner", 60, {kBeginner}, kIntermediate, 3600},
      {"60 beginner clicked twice", 60, {kBeginner}, kBeginner, 1800},
      {"60 advanced clicked twice", 60, {kAdvanced}, kAdvanced, 7200},
  };
  for (const auto& c : cases) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
      SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
      Rig<TracedRandom> rig(seed);
      rig.maze.reset(c.n);
      for (const auto& b : c.before) b(rig.maze);
      const int countBefore = rig.maze.state().count;
      const std::size_t from = rig.picture.ops.size();

      c.run(rig.maze);

      const auto stuck = stuckCounts(rig.maze, rig.picture.ops, from, countBefore);
      ASSERT_FALSE(stuck.empty());
      EXPECT_GE(stuck.back(), c.threshold);
      for (std::size_t k = 0; k + 1 < stuck.size(); ++k) EXPECT_LT(stuck[k], c.threshold);
      EXPECT_EQ(rig.maze.state().count, stuck.back()) << "the run went on after its last hunt";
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
    EXPECT_EQ(rig.maze.state().cell[1][1], 1);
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
  rig.maze.setCell(7, 3, 0);
  rig.maze.setCell(7, 4, 0);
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
  EXPECT_EQ(s.cell[7][3], 1);
  EXPECT_EQ(s.cell[7][4], 1);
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
        if (stamped.cell[x][y] == 2) {
          EXPECT_EQ(s.cell[x][y], 2) << "cell " << x << "," << y;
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
      EXPECT_NE(stamped.cell[stroke->from.x][stroke->from.y], 2) << "drawing " << k;
      if (stroke->to) {
        EXPECT_NE(stamped.cell[stroke->to->x][stroke->to->y], 2) << "drawing " << k;
      }
    }
  }
}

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
          if (before.cell[x][y] != 0) {
            ASSERT_NE(s.cell[x][y], 0) << x << "," << y;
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
        if (s.cell[x][y] == 1 && !gapFilled) {
          EXPECT_TRUE(forest.joined({x, y}, {1, 1})) << x << "," << y << " is cut off";
        }
      }
    }
  }
}

}  // namespace
}  // namespace velkaro
