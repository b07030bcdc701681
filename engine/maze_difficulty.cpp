// How hard a maze is to solve.
#include "engine/maze_difficulty.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/walker_steps.h"

namespace velkaro {

double difficultyOfSteps(double steps) {
  const double figure = 1 + kDifficultyPerTenfold * std::log10(1 + std::max(steps, 0.0));
  return std::min(std::round(figure * 10) / 10, kMaxDifficulty);
}

double stepsOfDifficulty(double difficulty) {
  return std::pow(10.0, (difficulty - 1) / kDifficultyPerTenfold) - 1;
}

// An empty way gives the all-zero Difficulty without reading `ways`.
Difficulty measureDifficulty(const CellWays& ways, const std::vector<CellPos>& way) {
  Difficulty d;
  if (way.empty()) return d;
  const int n = ways.n;
  const auto side = static_cast<std::size_t>(n);
  // Maps a 1-based cell (x, y) to its row-major index, e.g. (2, 3) in a 5-cell side is 2 * 5 + 1 =
  // 11.
  const auto id = [side](CellPos c) {
    return static_cast<std::size_t>(c.y - 1) * side + static_cast<std::size_t>(c.x - 1);
  };

  // Joins the way makes that the neighbours' ways do not show.
  std::vector<std::pair<std::size_t, std::size_t>> extra;
  // A neighbour step counts as joined when the way on the upper or left cell of the pair is open:
  // a=(3, 2) to b=(2, 2) has dx = -1, so right[id(2, 2)] is read. Steps between non-neighbours or
  // through a closed wall go to `extra`.
  for (std::size_t k = 1; k < way.size(); ++k) {
    const CellPos a = way[k - 1];
    const CellPos b = way[k];
    const int dx = b.x - a.x;
    const int dy = b.y - a.y;
    bool joined = false;
    if (std::abs(dx) + std::abs(dy) == 1) {
      const CellPos first = (dx < 0 || dy < 0) ? b : a;
      joined = dx != 0 ? ways.right[id(first)] != 0 : ways.down[id(first)] != 0;
    }
    if (!joined) extra.emplace_back(id(a), id(b));
  }
  // Left and up ways are read only after the bounds test, so no index goes below 0. Each pair in
  // `extra` is visited from both ends, and a pair listed twice is visited twice.
  const auto joinsOf = [&](std::size_t k, auto&& visit) {
    const int x = static_cast<int>(k % side) + 1;
    const int y = static_cast<int>(k / side) + 1;
    if (x < n && ways.right[k] != 0) visit(k + 1);
    if (x > 1 && ways.right[k - 1] != 0) visit(k - 1);
    if (y < n && ways.down[k] != 0) visit(k + side);
    if (y > 1 && ways.down[k - side] != 0) visit(k - side);
    for (const auto& [a, b] : extra) {
      if (a == k) visit(b);
      if (b == k) visit(a);
    }
  };

  d.wayCells = static_cast<std::int32_t>(way.size());
  // The last cell is skipped. For example, a middle cell with three joins has two ways on, so it
  // counts one decision.
  for (std::size_t k = 0; k + 1 < way.size(); ++k) {
    int joins = 0;
    joinsOf(id(way[k]), [&](std::size_t) { ++joins; });
    const int on = k == 0 ? joins : joins - 1;
    d.decisions += on > 1 ? 1 : 0;
  }

  // Everything reachable from the way; the way itself is not a side branch.
  std::vector<std::uint8_t> seen(side * side);
  std::vector<std::size_t> queue;
  queue.reserve(seen.size());
  // The seeds are the way's distinct cells, since the way may pass one cell twice, so onWay counts
  // those alone.
  for (const CellPos c : way) {
    if (seen[id(c)] == 0) {
      seen[id(c)] = 1;
      queue.push_back(id(c));
    }
  }
  const std::size_t onWay = queue.size();
  // The queue grows while it is read, a breadth-first pass.
  for (std::size_t q = 0; q < queue.size(); ++q) {
    joinsOf(queue[q], [&](std::size_t v) {
      if (seen[v] == 0) {
        seen[v] = 1;
        queue.push_back(v);
      }
    });
  }
  d.sideCells = static_cast<std::int32_t>(queue.size() - onWay);
  std::vector<CellJoin> joins;
  joins.reserve(extra.size());
  for (const auto& [a, b] : extra) {
    joins.push_back({static_cast<std::int32_t>(a), static_cast<std::int32_t>(b)});
  }
  // With no value from expectedWalkerSteps, walkerSteps is 0 and value becomes
  // difficultyOfSteps(0) = 1.
  d.walkerSteps = expectedWalkerSteps(ways, joins).value_or(0.0);
  d.value = difficultyOfSteps(d.walkerSteps);
  return d;
}

}  // namespace velkaro
