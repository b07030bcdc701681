// The engine against the reference implementation: same draws, same state, same boxes.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/maze.h"
#include "tests/engine/reference_maze.h"
#include "tests/engine/test_support.h"

namespace velkaro {
namespace {

using reference::ReferenceMaze;
using testing::RawSurface;
using testing::TracedRandom;

// Every difference between two states, by field name; empty when they are equal.
std::string stateDifferences(const MazeState& a, const MazeState& b) {
  // Each scalar field is cast to int before printing, so narrow integer fields show as numbers
  // rather than characters.
  std::ostringstream out;
#define VELKARO_FIELD(f)                                                                       \
  if (a.f != b.f)                                                                              \
    out << #f << ": fast " << static_cast<int>(a.f) << ", reference " << static_cast<int>(b.f) \
        << "\n";
  // Only the fields listed here are compared; a new state field stays unchecked until it is added
  // to this list.
  VELKARO_FIELD(count)
  VELKARO_FIELD(unit)
  VELKARO_FIELD(margin)
  VELKARO_FIELD(x)
  VELKARO_FIELD(y)
  VELKARO_FIELD(px)
  VELKARO_FIELD(py)
  VELKARO_FIELD(dir)
  VELKARO_FIELD(neighbours)
  VELKARO_FIELD(n)
  VELKARO_FIELD(levelRuns)
#undef VELKARO_FIELD
  for (int x = 0; x < kGridSide; ++x) {
    // The scan covers the whole kGridSide square, so cells past the current n, the border among
    // them, must agree too.
    for (int y = 0; y < kGridSide; ++y) {
      if (a.cell[x][y] != b.cell[x][y]) {
        out << "cell(" << x << ", " << y << "): fast " << static_cast<int>(a.cell[x][y])
            << ", reference " << static_cast<int>(b.cell[x][y]) << "\n";
        // One differing cell is usually followed by many, so the report stops there to stay
        // readable.
        return out.str();  // the first differing cell is enough
      }
    }
  }
  return out.str();
}

// One line per drawing for failure messages; only the red channel of the colour is printed.
std::string describe(const DrawOp& op) {
  std::ostringstream out;
  out << (op.kind == DrawOp::Kind::Box ? "box " : "text ") << op.x1 << "," << op.y1 << " " << op.x2
      << "," << op.y2 << " rgb " << int{op.colour.r} << " '" << op.text << "'";
  return out.str();
}

// A glyph-like sample: a ring around the middle of the picture, or a blocky hashed pattern.
bool ringSample(float sx, float sy) {
  // A ring centred at (3000, 2800) in picture units, between radii 1400 and 2100; both comparisons
  // are strict, so points exactly on either circle are outside.
  const float dx = sx - 3000;
  const float dy = sy - 2800;
  const float d2 = dx * dx + dy * dy;
  return d2 > 1400.0F * 1400.0F && d2 < 2100.0F * 2100.0F;
}
bool blockSample(float sx, float sy) {
  // Squares 430 units a side; the unsigned products wrap without harm, and the remainder keeps
  // about one square in five.
  const auto bx = static_cast<unsigned>(sx / 430);
  const auto by = static_cast<unsigned>(sy / 430);
  return ((bx * 2654435761U) ^ (by * 40503U)) % 5U == 0;
}

// The fast engine and the reference side by side, each with its own but identical random stream.
struct Twin {
  // Members are built in declaration order, not list order: both random sources and both surfaces
  // exist before either maze takes references to them.
  explicit Twin(std::uint64_t seed)
      : fastRandom(seed),
        refRandom(seed),
        fast(fastSurface, fastRandom),
        ref(refSurface, refRandom) {}

  // The fast maze runs first, but each side draws from its own stream, so the order cannot change
  // what the other sees.
  template <class FastCommand, class ReferenceCommand>
  void both(FastCommand onFast, ReferenceCommand onReference) {
    onFast(fast);
    onReference(ref);
  }

  // Both sides log every point they sample, so the check covers the order and count of samples as
  // well as the cells they stamp.
  void stamp(bool (*sample)(float, float)) {
    std::vector<std::pair<float, float>> fastAsked;
    std::vector<std::pair<float, float>> refAsked;
    fast.stampStencil([&](float sx, float sy) {
      fastAsked.emplace_back(sx, sy);
      return sample(sx, sy);
    });
    ref.stamp([&](float sx, float sy) {
      refAsked.emplace_back(sx, sy);
      return sample(sx, sy);
    });
    EXPECT_EQ(fastAsked, refAsked) << "stamp samples differ";
  }

  // The reference grid is written directly as int16, the same value the fast maze stores through
  // its own setter.
  void setCell(int x, int y, Cell v) {
    fast.setCell(x, y, v);
    ref.s.cell[x][y] = static_cast<std::int16_t>(v);
  }

  // Returns false on the first difference, having reported it.
  bool same(const std::string& after) {
    // After each command the check covers the observed state, the reseed and draw counts, the full
    // draw trail and every drawing.
    const std::string diff = stateDifferences(fast.state(), ref.s.observed());
    EXPECT_EQ(diff, "") << "after " << after;
    EXPECT_EQ(fastRandom.reseeds(), refRandom.reseeds()) << "after " << after;
    EXPECT_EQ(fastRandom.draws(), refRandom.draws()) << "after " << after;
    EXPECT_EQ(fastRandom.trail(), refRandom.trail()) << "after " << after;
    const auto& a = fastSurface.ops;
    const auto& b = refSurface.ops;
    EXPECT_EQ(a.size(), b.size()) << "drawing count after " << after;
    // Only the shared length is walked, since a size mismatch is already reported above; the first
    // differing drawing ends the loop.
    for (std::size_t k = 0; k < std::min(a.size(), b.size()); ++k) {
      if (!(a[k] == b[k])) {
        ADD_FAILURE() << "drawing " << k << " after " << after << ": fast " << describe(a[k])
                      << ", reference " << describe(b[k]);
        break;
      }
    }
    // HasFailure looks at the whole current test, so once any scenario has failed, every later
    // scenario in the same test stops after its reset.
    return !::testing::Test::HasFailure();
  }

  TracedRandom fastRandom;
  TracedRandom refRandom;
  RawSurface fastSurface;
  RawSurface refSurface;
  Maze fast;
  ReferenceMaze ref;
};

enum class Cmd { Beginner, Intermediate, Advanced, Step, Gap, Ring, Blocks, Stencil, Hold, Hunt };

// The label shown in "after …" messages; the default branch stands for Hunt.
const char* name(Cmd c) {
  switch (c) {
    case Cmd::Beginner:
      return "beginner run";
    case Cmd::Intermediate:
      return "intermediate run";
    case Cmd::Advanced:
      return "advanced run";
    case Cmd::Step:
      return "extend";
    case Cmd::Gap:
      return "gap fill";
    case Cmd::Ring:
      return "stamp ring";
    case Cmd::Blocks:
      return "stamp blocks";
    case Cmd::Stencil:
      return "stencil cells";
    case Cmd::Hold:
      return "stencil under the walker";
    default:
      return "restart hunt";
  }
}

// Each command pairs the fast maze's method with the reference method the twin must match; stamps
// and cell writes go through Twin so both grids see the same input.
void apply(Twin& t, Cmd c, std::mt19937_64& gen) {
  switch (c) {
    case Cmd::Beginner:
      t.both([](Maze& m) { m.runLevel(Level::Beginner); }, [](ReferenceMaze& m) { m.hajime(); });
      break;
    case Cmd::Intermediate:
      t.both([](Maze& m) { m.runLevel(Level::Intermediate); },
             [](ReferenceMaze& m) { m.hajimeb(); });
      break;
    case Cmd::Advanced:
      t.both([](Maze& m) { m.runLevel(Level::Advanced); }, [](ReferenceMaze& m) { m.hajimec(); });
      break;
    case Cmd::Step:
      t.both([](Maze& m) { m.extend(); }, [](ReferenceMaze& m) { m.step(); });
      break;
    case Cmd::Gap:
      t.both([](Maze& m) { m.fillGaps(); }, [](ReferenceMaze& m) { m.siage(); });
      break;
    case Cmd::Ring:
      t.stamp(ringSample);
      break;
    case Cmd::Blocks:
      t.stamp(blockSample);
      break;
    case Cmd::Stencil: {
      // Scattered stencil cells, as a glyph drawn before or after a run would leave them.
      const int n = t.fast.state().n;
      std::uniform_int_distribution<int> pos(1, n);
      for (int k = 0; k < n * n / 12 + 1; ++k) {
        t.setCell(pos(gen), pos(gen), Cell::Stencil);
      }
      break;
    }
    case Cmd::Hold: {
      // The walker's cell is read from the fast side only; the last check passed, so the reference
      // walker stands on the same cell.
      const MazeState& s = t.fast.state();
      t.setCell(s.x, s.y, Cell::Stencil);
      break;
    }
    case Cmd::Hunt:
      t.both([](Maze& m) { m.huntRestart(); }, [](ReferenceMaze& m) { m.checkcheck(); });
      break;
  }
}

// One scenario: a reset to n, then the commands, compared after each.
void runScenario(std::uint64_t seed, int n, const std::vector<Cmd>& commands) {
  std::ostringstream trace;
  trace << "seed " << seed << ", n " << n;
  SCOPED_TRACE(trace.str());
  Twin t(seed);
  // The same seed as the twin but a separate generator, used only by the Stencil command.
  std::mt19937_64 gen(seed);
  const auto reset = [n](Twin& twin) {
    twin.both([n](Maze& m) { m.reset(n); }, [n](ReferenceMaze& m) { m.kesuyo(n); });
  };
  reset(t);
  // Once the states differ, every later comparison would differ too, so the scenario stops at its
  // first mismatch.
  if (!t.same("reset")) return;
  for (const Cmd c : commands) {
    apply(t, c, gen);
    if (!t.same(name(c))) return;
  }
  // A second reset after all that must give the same fresh grid too.
  reset(t);
  // After all the commands, a reset must clear everything, giving the same fresh grid, counters
  // and draw trail.
  t.same("second reset");
}

using enum Cmd;

TEST(EquivalenceTest, LevelRunsInSequenceOverTheListedSizes) {
  for (const int n : {1, 2, 3, 7, 60, 61, 100, 198, 199}) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      // The seed carries both the round and the size, e.g. round 2 at n = 7 gives 2007, so every
      // scenario draws a different stream.
      const auto s = seed * 1000 + static_cast<std::uint64_t>(n);
      // Above 100 the sequence is shorter and has no advanced run, for the reason given at the
      // next test.
      if (n <= 100) {
        runScenario(s, n, {Beginner, Intermediate, Advanced, Beginner, Advanced});
      } else {
        runScenario(s, n, {Beginner, Beginner, Intermediate});
      }
    }
  }
}

// Past 128 columns the restart cells sit in the index's third word. (The reference needs seconds
// for an advanced run at 199, so the sequence above stops at the intermediate level there.)
TEST(EquivalenceTest, AdvancedRunPastTheIndexWordBoundaries) {
  // 131 is the first listed size past the 128 columns named above.
  runScenario(77, 131, {Advanced, Step, Gap});
}

TEST(EquivalenceTest, ExtensionsStampsAndStencilsOverRandomSizes) {
  // A fixed seed, so every run of the test picks the same 40 sizes.
  std::mt19937_64 pickSize(20240601);
  for (std::uint64_t seed = 100; seed < 140; ++seed) {
    const int n = std::uniform_int_distribution<int>(1, 100)(pickSize);
    const std::vector<std::vector<Cmd>> mixes = {
        {Step, Step, Gap, Beginner, Gap, Step, Hunt},
        {Stencil, Beginner, Step, Gap, Intermediate, Gap},
        {Ring, Intermediate, Blocks, Step, Gap, Gap, Advanced},
        {Blocks, Gap, Gap, Gap, Step, Advanced, Ring, Step, Gap},
        {Beginner, Ring, Stencil, Hunt, Hunt, Step, Beginner, Gap},
        {Intermediate, Hold, Step, Hold, Gap, Hold, Advanced, Hold, Beginner},
    };
    // The seed picks the mix in turn: seed 100 gives 100 % 6 = 4, the mix that starts with
    // Beginner, Ring.
    runScenario(seed, n, mixes[seed % mixes.size()]);
  }
}

TEST(EquivalenceTest, StencilBeforeRunsAtLargeSizes) {
  for (const int n : {150, 199}) {
    // Seeds 650 and 750 at n = 150, 699 and 799 at n = 199.
    runScenario(500 + static_cast<std::uint64_t>(n), n, {Ring, Beginner, Blocks, Step, Gap});
    runScenario(600 + static_cast<std::uint64_t>(n), n, {Stencil, Gap, Gap, Beginner});
  }
}

}  // namespace
}  // namespace velkaro
