// The walker's expected steps: hand-worked mazes, and random mazes against a plain solve of every
// (came from, cell) state.
#include "engine/walker_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/seeded_random.h"
#include "tests/engine/cell_ways_fixtures.h"

namespace velkaro {
namespace {

using testing::openRandomWalls;
using testing::randomSpanningTree;
using testing::waysAlong;

// The reference: one equation per (came from, cell) state of the cells the entrance reaches, and
// one for the start, E(s) = 1 + average of E over the next states (0 at the exit), solved by
// Gaussian elimination with partial pivoting on a dense matrix. Nothing is reduced first.
std::optional<double> plainExpectedSteps(const CellWays& ways, const std::vector<CellJoin>& joins) {
  const int n = ways.n;
  const int cells = n * n;
  const int exit = cells - 1;
  std::vector<std::set<int>> next(static_cast<std::size_t>(cells));
  const auto join = [&](int a, int b) {
    if (a == b) return;
    next[static_cast<std::size_t>(a)].insert(b);
    next[static_cast<std::size_t>(b)].insert(a);
  };
  for (int k = 0; k < cells; ++k) {
    if (k % n + 1 < n && ways.right[static_cast<std::size_t>(k)] != 0) join(k, k + 1);
    if (k + n < cells && ways.down[static_cast<std::size_t>(k)] != 0) join(k, k + n);
  }
  for (const CellJoin& j : joins) join(j.a, j.b);

  std::vector<bool> seen(static_cast<std::size_t>(cells));
  std::vector<int> queue{0};
  seen[0] = true;
  for (std::size_t q = 0; q < queue.size(); ++q) {
    for (const int v : next[static_cast<std::size_t>(queue[q])]) {
      if (!seen[static_cast<std::size_t>(v)]) {
        seen[static_cast<std::size_t>(v)] = true;
        queue.push_back(v);
      }
    }
  }
  if (!seen[static_cast<std::size_t>(exit)]) return std::nullopt;
  if (exit == 0) return 0.0;

  std::map<std::pair<int, int>, int> stateOf;  // (came from, cell)
  std::vector<std::pair<int, int>> states;
  for (int u = 0; u < cells; ++u) {
    if (!seen[static_cast<std::size_t>(u)] || u == exit) continue;
    for (const int p : next[static_cast<std::size_t>(u)]) {
      stateOf[{p, u}] = static_cast<int>(states.size());
      states.emplace_back(p, u);
    }
  }
  states.emplace_back(-1, 0);  // the start: no cell to come from
  const std::size_t size = states.size();

  std::vector<std::vector<double>> a(size, std::vector<double>(size));
  std::vector<double> b(size);
  std::vector<std::size_t> last(size);  // the row's last column that is not zero
  for (std::size_t s = 0; s < size; ++s) {
    const auto [from, u] = states[s];
    std::vector<int> options;
    for (const int o : next[static_cast<std::size_t>(u)]) {
      if (o != from) options.push_back(o);
    }
    if (options.empty()) options.push_back(from);
    a[s][s] = 1;
    last[s] = s;
    b[s] = 1;
    for (const int o : options) {
      if (o == exit) continue;
      const auto t = static_cast<std::size_t>(stateOf.at({u, o}));
      a[s][t] -= 1.0 / static_cast<double>(options.size());
      last[s] = std::max(last[s], t);
    }
  }
  for (std::size_t k = 0; k < size; ++k) {
    std::size_t pivot = k;
    for (std::size_t i = k + 1; i < size; ++i) {
      if (std::abs(a[i][k]) > std::abs(a[pivot][k])) pivot = i;
    }
    std::swap(a[k], a[pivot]);
    std::swap(b[k], b[pivot]);
    std::swap(last[k], last[pivot]);
    for (std::size_t i = k + 1; i < size; ++i) {
      if (a[i][k] == 0) continue;
      const double f = a[i][k] / a[k][k];
      for (std::size_t j = k; j <= last[k]; ++j) a[i][j] -= f * a[k][j];
      b[i] -= f * b[k];
      last[i] = std::max(last[i], last[k]);
    }
  }
  std::vector<double> x(size);
  for (std::size_t i = size; i-- > 0;) {
    double sum = b[i];
    for (std::size_t j = i + 1; j <= last[i]; ++j) sum -= a[i][j] * x[j];
    x[i] = sum / a[i][i];
  }
  return x[size - 1];
}

struct Case {
  std::string name;
  int n;
  std::vector<std::vector<CellPos>> paths;
  std::vector<CellJoin> joins;
  std::optional<double> steps;
};

// Worked by hand, with E(from -> cell) the expected steps still to go:
// - A corridor of L edges takes L steps: there is never a choice.
// - A dead-end branch of k edges at the j-th cell of a way of L edges (0 < j < L): every other
//   cell of the way costs its one step on. At the branch cell, having come along the way, the
//   walker goes on or into the branch, 1/2 each; back from the branch (2k steps) it goes on or
//   back along the way, 1/2 each; back from there (2j steps: the entrance is a dead end) it goes
//   on or into the branch again. With X and Y the extra steps from those two states:
//   X = 1/2 (2k + Y), Y = 1/2 (2j + X), so X = 4k/3 + 2j/3 and the whole is L + (4k + 2j) / 3.
// - A dead-end branch of k edges at the entrance, a way of L edges: the first step goes into the
//   branch half the time, comes back after 2k steps and then can only go on: L + k.
// - A ring of four cells, entrance and exit opposite: either first step leads on to the exit, the
//   walker never turning back where it has a choice: 2.
// - The same ring with the exit 3 edges beyond the cell B right of the entrance A, the ring being
//   A B C D: arriving at B from A, the walker leaves for the exit (3 steps) or goes round C, D, A
//   back to B from A (4 steps), 1/2 each: X = 1/2 * 3 + 1/2 (4 + X), X = 7. Arriving at B from C
//   is the same the other way round: 7. The start goes A -> B (1 + 7) or A -> D -> C -> B (3 + 7):
//   9.
// - A branch whose far end is a ring costs twice its edges all the same: the ring of four cells
//   and the one edge to it are 5 edges, at j = 1 of a way of 4: 4 + (20 + 2) / 3.
TEST(WalkerStepsTest, HandWorkedMazes) {
  const std::vector<Case> cases{
      {"one cell: the entrance is the exit", 1, {}, {}, 0.0},
      {"one cell joined to itself", 1, {}, {{0, 0}}, 0.0},
      {"a corridor of 2", 2, {{{1, 1}, {2, 1}, {2, 2}}}, {}, 2.0},
      {"a corridor of 8 through every cell",
       3,
       {{{1, 1}, {2, 1}, {3, 1}, {3, 2}, {2, 2}, {1, 2}, {1, 3}, {2, 3}, {3, 3}}},
       {},
       8.0},
      {"a branch of 4 at the first cell after the entrance: 4 + (16 + 2) / 3",
       3,
       {{{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}}, {{2, 1}, {2, 2}, {2, 3}, {1, 3}, {1, 2}}},
       {},
       10.0},
      {"a branch of 1 at the first cell after the entrance: 4 + (4 + 2) / 3",
       3,
       {{{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}}, {{2, 1}, {2, 2}}},
       {},
       6.0},
      {"a branch of 3 at the second cell of a way of 6: 6 + (12 + 4) / 3",
       4,
       {{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}, {4, 4}}, {{3, 1}, {3, 2}, {3, 3}, {3, 4}}},
       {},
       6.0 + 16.0 / 3.0},
      {"a T at the entrance: a branch of 1, a way of 2",
       2,
       {{{1, 2}, {1, 1}, {2, 1}, {2, 2}}},
       {},
       3.0},
      {"a T at the entrance: a branch of 4, a way of 4",
       3,
       {{{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}}, {{1, 1}, {1, 2}, {1, 3}, {2, 3}, {2, 2}}},
       {},
       8.0},
      {"a ring of four, entrance and exit opposite",
       2,
       {{{1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}}},
       {},
       2.0},
      {"a ring of four with the exit 3 beyond it",
       3,
       {{{1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}}, {{2, 1}, {3, 1}, {3, 2}, {3, 3}}},
       {},
       9.0},
      {"a branch ending in a ring costs twice its 5 edges",
       3,
       {{{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}}, {{2, 1}, {2, 2}, {2, 3}, {1, 3}, {1, 2}, {2, 2}}},
       {},
       4.0 + 22.0 / 3.0},
      {"a corner square joins the entrance to the exit past a wall, beside a dead end of 1",
       2,
       {{{1, 1}, {1, 2}}},
       {{0, 3}},
       2.0},
      {"a join the ways already show counts once",
       2,
       {{{1, 1}, {2, 1}, {2, 2}}},
       {{0, 1}, {1, 0}, {3, 1}},
       2.0},
      {"cells the entrance does not reach play no part",
       3,
       {{{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}}, {{1, 2}, {2, 2}, {2, 3}, {1, 3}, {1, 2}}},
       {},
       4.0},
      {"no way to the exit", 2, {{{1, 1}, {2, 1}}}, {}, std::nullopt},
      {"the exit joined only to cells the entrance does not reach",
       3,
       {{{1, 1}, {2, 1}, {3, 1}}, {{1, 3}, {2, 3}, {3, 3}}},
       {},
       std::nullopt},
      {"a walled-in entrance", 2, {{{2, 1}, {2, 2}}}, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CellWays ways = waysAlong(c.n, c.paths);
    const std::optional<double> steps = expectedWalkerSteps(ways, c.joins);
    ASSERT_EQ(steps.has_value(), c.steps.has_value());
    if (!c.steps) continue;
    EXPECT_NEAR(*steps, *c.steps, 1e-9);
    // The reference agrees on the hand-worked figures too, so the two checks check each other.
    EXPECT_NEAR(*plainExpectedSteps(ways, c.joins), *c.steps, 1e-9);
  }
}

TEST(WalkerStepsTest, RefusesMalformedInput) {
  const CellWays two = waysAlong(2, {{{1, 1}, {2, 1}, {2, 2}}});
  // Sizes are 1..199: both ends accepted, the first past either end refused.
  for (const int n : {0, 1, 199, 200}) {
    SCOPED_TRACE(n);
    const auto cells = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
    const CellWays closed{n, std::vector<std::uint8_t>(cells), std::vector<std::uint8_t>(cells)};
    if (n == 1 || n == 199) {
      EXPECT_EQ(expectedWalkerSteps(closed).has_value(), n == 1);
    } else {
      EXPECT_THROW((void)expectedWalkerSteps(closed), std::invalid_argument);
    }
  }
  EXPECT_THROW((void)expectedWalkerSteps(CellWays{2, two.right, {0, 0, 0}}), std::invalid_argument);
  // Cells are 0..3: the last accepted, the first past either end refused.
  EXPECT_TRUE(expectedWalkerSteps(two, {{0, 3}}).has_value());
  EXPECT_THROW((void)expectedWalkerSteps(two, {{0, 4}}), std::invalid_argument);
  EXPECT_THROW((void)expectedWalkerSteps(two, {{-1, 2}}), std::invalid_argument);
}

constexpr std::uint64_t kSeed = 20261213;

// Relative: the figures of a 30 x 30 maze run to tens of thousands of steps.
void expectSameSteps(const std::optional<double>& steps, const std::optional<double>& reference) {
  ASSERT_EQ(steps.has_value(), reference.has_value());
  if (steps) {
    EXPECT_NEAR(*steps, *reference, 1e-6 * std::max(1.0, *reference));
  }
}

// A spanning tree is solved along its way alone, by the closed form.
TEST(WalkerStepsTest, TreesMatchThePlainSolve) {
  std::printf("seed %llu\n", static_cast<unsigned long long>(kSeed));
  for (const int n : {5, 8, 13, 21, 30}) {
    for (std::uint64_t round = 0; round < 3; ++round) {
      const std::uint64_t seed = kSeed + 100 * static_cast<std::uint64_t>(n) + round;
      SCOPED_TRACE("n " + std::to_string(n) + ", seed " + std::to_string(seed));
      const CellWays tree = randomSpanningTree(n, seed);
      expectSameSteps(expectedWalkerSteps(tree), plainExpectedSteps(tree, {}));
    }
  }
}

// Opened walls and joins past walls make loops, on the way and off it; closed ways leave parts of
// the maze, and sometimes the exit, out of reach.
TEST(WalkerStepsTest, LoopsMatchThePlainSolve) {
  std::printf("seed %llu\n", static_cast<unsigned long long>(kSeed));
  for (const int n : {5, 8, 13, 21, 30}) {
    for (const int loops : {1, 3, 8, 60}) {
      for (const bool cut : {false, true}) {
        const std::uint64_t seed = kSeed + 1000 * static_cast<std::uint64_t>(n) +
                                   10 * static_cast<std::uint64_t>(loops) + (cut ? 1 : 0);
        SCOPED_TRACE("n " + std::to_string(n) + ", loops " + std::to_string(loops) + ", cut " +
                     std::to_string(cut) + ", seed " + std::to_string(seed));
        CellWays ways = randomSpanningTree(n, seed);
        openRandomWalls(ways, loops, seed);
        SeededRandom random(seed);
        const auto cell = [&] { return static_cast<std::int32_t>(random.draw() * n * n); };
        // A corner square's join across a diagonal, and one between any two cells.
        const std::int32_t corner = cell() % (n * n - n);
        std::vector<CellJoin> joins{{corner, corner + n + (corner % n + 1 < n ? 1 : -1)}};
        joins.push_back({cell(), cell()});
        if (cut) {
          for (int k = 0; k < n; ++k) {
            ways.right[static_cast<std::size_t>(cell())] = 0;
            ways.down[static_cast<std::size_t>(cell())] = 0;
          }
        }
        expectSameSteps(expectedWalkerSteps(ways, joins), plainExpectedSteps(ways, joins));
      }
    }
  }
}

}  // namespace
}  // namespace velkaro
