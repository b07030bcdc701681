// Cell graphs for the walker's figures: mazes laid along given paths, and seeded random spanning
// trees with walls opened at random, for the tests and the benchmarks alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

#include "engine/maze_difficulty.h"
#include "engine/restart_index.h"
#include "engine/seeded_random.h"

namespace velkaro::testing {

// An n x n maze whose ways run along the given paths of neighbouring cells.
inline CellWays waysAlong(int n, const std::vector<std::vector<CellPos>>& paths) {
  const auto cells = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
  CellWays ways{n, std::vector<std::uint8_t>(cells), std::vector<std::uint8_t>(cells)};
  for (const auto& path : paths) {
    for (std::size_t k = 1; k < path.size(); ++k) {
      CellPos a = path[k - 1];
      CellPos b = path[k];
      if (b.x < a.x || b.y < a.y) std::swap(a, b);
      const auto first = static_cast<std::size_t>((a.y - 1) * n + (a.x - 1));
      (b.x != a.x ? ways.right : ways.down)[first] = 1;
    }
  }
  return ways;
}

// Every wall between two neighbouring cells, as (table, index): table 0 is `right`, 1 `down`.
inline std::vector<std::pair<int, std::size_t>> wallsOf(int n) {
  std::vector<std::pair<int, std::size_t>> walls;
  for (int k = 0; k < n * n; ++k) {
    if (k % n + 1 < n) walls.emplace_back(0, static_cast<std::size_t>(k));
    if (k + n < n * n) walls.emplace_back(1, static_cast<std::size_t>(k));
  }
  return walls;
}

template <class T>
void shuffle(std::vector<T>& items, SeededRandom& random) {
  for (std::size_t k = items.size(); k > 1; --k) {
    const auto j = static_cast<std::size_t>(random.draw() * static_cast<double>(k));
    std::swap(items[k - 1], items[j]);
  }
}

// A spanning tree of the n x n cells, its walls opened in a random order where they join two
// parts not yet joined. The same seed gives the same tree.
inline CellWays randomSpanningTree(int n, std::uint64_t seed) {
  SeededRandom random(seed);
  auto walls = wallsOf(n);
  shuffle(walls, random);
  std::vector<int> root(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
  std::iota(root.begin(), root.end(), 0);
  const auto find = [&](int v) {
    while (root[static_cast<std::size_t>(v)] != v) {
      int& next = root[static_cast<std::size_t>(v)];
      next = root[static_cast<std::size_t>(next)];  // halves the path as it goes
      v = next;
    }
    return v;
  };
  CellWays ways{n, std::vector<std::uint8_t>(root.size()), std::vector<std::uint8_t>(root.size())};
  for (const auto& [table, k] : walls) {
    const int a = static_cast<int>(k);
    const int b = table == 0 ? a + 1 : a + n;
    const int ra = find(a);
    const int rb = find(b);
    if (ra == rb) continue;
    root[static_cast<std::size_t>(ra)] = rb;
    (table == 0 ? ways.right : ways.down)[k] = 1;
  }
  return ways;
}

// Opens `count` more walls between neighbouring cells, chosen at random among the closed ones
// (fewer if there are not that many).
inline void openRandomWalls(CellWays& ways, int count, std::uint64_t seed) {
  SeededRandom random(seed);
  std::vector<std::pair<int, std::size_t>> closed;
  for (const auto& [table, k] : wallsOf(ways.n)) {
    if ((table == 0 ? ways.right : ways.down)[k] == 0) closed.emplace_back(table, k);
  }
  shuffle(closed, random);
  for (std::size_t j = 0; j < closed.size() && static_cast<int>(j) < count; ++j) {
    (closed[j].first == 0 ? ways.right : ways.down)[closed[j].second] = 1;
  }
}

}  // namespace velkaro::testing
