// The way from the entrance to the exit and the maze's figures, read from the picture's lattice.
#include "engine/maze_solver.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/maze_difficulty.h"
#include "engine/maze_lattice.h"
#include "engine/way_line.h"
#include "engine/zero_one_search.h"

namespace velkaro {
namespace {

// The entrance square to cell (1, 1), then the fewest cells to (n, n), then on to the exit
// square. Getting into (1, 1) and out of (n, n) may cross no other cell's inner square.
MazeWay solve(const MazeLattice& lattice) {
  MazeWay way;
  ZeroOneSearch search(lattice.size(), lattice.stride());
  // Open, and no inner square but `cell`'s.
  const auto within = [&lattice](std::uint8_t cell) {
    return [&lattice, cell](int, int v) {
      const std::uint8_t to = lattice.at(v);
      const bool open =
          (to & MazeLattice::kOpen) != 0 && ((to & MazeLattice::kInner) == 0 || (to & cell) != 0);
      return open ? 0 : -1;
    };
  };
  const auto in = [&lattice](std::uint8_t cell) {
    return [&lattice, cell](int e) { return (lattice.at(e) & cell) != 0; };
  };

  std::vector<int> starts = lattice.openUnder(kEntranceSquare);
  std::erase_if(starts, [&](int e) { return within(MazeLattice::kFirst)(e, e) < 0; });
  const std::vector<int> head =
      search.run(starts, within(MazeLattice::kFirst), in(MazeLattice::kFirst));
  if (head.empty()) return way;

  // Stepping into an inner square from outside it costs one: inner squares of different cells
  // never meet. Walls and corner squares cost nothing.
  const std::vector<int> body = search.run(
      {head.back()},
      [&lattice](int u, int v) {
        const std::uint8_t to = lattice.at(v);
        if ((to & MazeLattice::kOpen) == 0) return -1;
        return (to & ~lattice.at(u) & MazeLattice::kInner) != 0 ? 1 : 0;
      },
      in(MazeLattice::kLast),
      [&lattice](int v, std::uint8_t move) { return lattice.isCorridor(v, move); });
  if (body.empty()) return way;

  constexpr auto kExitLo = static_cast<float>(kExitSquare.lo);
  constexpr auto kExitHi = static_cast<float>(kExitSquare.hi);
  const Span xs = lattice.xs().overlapping(kExitLo, kExitHi);
  const Span ys = lattice.ys().overlapping(kExitLo, kExitHi);
  const std::vector<int> tail = search.run({body.back()}, within(MazeLattice::kLast), [&](int e) {
    const int i = lattice.column(e);
    const int j = lattice.row(e);
    return i >= xs.first && i < xs.second && j >= ys.first && j < ys.second;
  });
  if (tail.empty()) return way;

  way.found = true;
  for (const int e : body) {
    const CellPos cell = lattice.cellOf(e);
    if (cell.x != 0 && cell.y != 0 && (way.cells.empty() || way.cells.back() != cell)) {
      way.cells.push_back(cell);
    }
  }
  std::vector<int> path = head;
  path.insert(path.end(), body.begin() + 1, body.end());
  path.insert(path.end(), tail.begin() + 1, tail.end());
  way.line = wayLine(lattice, path);
  return way;
}

}  // namespace

MazeWay solveMaze(const DrawingList& picture, std::int32_t n) {
  return solve(MazeLattice(picture, n));
}

MazeFigures measureMaze(const DrawingList& picture, std::int32_t n) {
  const MazeLattice lattice(picture, n);
  const MazeWay way = solve(lattice);

  // Row by row, as the lattice is laid out.
  const auto side = static_cast<std::size_t>(n);
  const auto index = [side](int x, int y) {
    return static_cast<std::size_t>(y - 1) * side + static_cast<std::size_t>(x - 1);
  };
  std::vector<std::uint8_t> carved(side * side);
  std::vector<std::uint8_t> ways(carved.size());
  CellWays joins{n, std::vector<std::uint8_t>(carved.size()),
                 std::vector<std::uint8_t>(carved.size())};
  MazeFigures f;
  f.n = n;
  for (int y = 1; y <= n; ++y) {
    for (int x = 1; x <= n; ++x) {
      carved[index(x, y)] =
          lattice.allOpen(lattice.columns().inner(x), lattice.rows().inner(y)) ? 1 : 0;
      f.carvedCells += carved[index(x, y)];
    }
  }
  // Which walls are open is the maze's own randomness: counted without branching on it.
  for (int y = 1; y <= n; ++y) {
    for (int x = 1; x <= n; ++x) {
      const std::uint8_t here = carved[index(x, y)];
      if (x < n) {
        const auto right =
            static_cast<std::uint8_t>(here & carved[index(x + 1, y)] &
                                      static_cast<std::uint8_t>(lattice.allOpen(
                                          lattice.columns().wall(x), lattice.rows().inner(y))));
        joins.right[index(x, y)] = right;
        ways[index(x, y)] = static_cast<std::uint8_t>(ways[index(x, y)] + right);
        ways[index(x + 1, y)] = static_cast<std::uint8_t>(ways[index(x + 1, y)] + right);
      }
      if (y < n) {
        const auto down =
            static_cast<std::uint8_t>(here & carved[index(x, y + 1)] &
                                      static_cast<std::uint8_t>(lattice.allOpen(
                                          lattice.columns().inner(x), lattice.rows().wall(y))));
        joins.down[index(x, y)] = down;
        ways[index(x, y)] = static_cast<std::uint8_t>(ways[index(x, y)] + down);
        ways[index(x, y + 1)] = static_cast<std::uint8_t>(ways[index(x, y + 1)] + down);
      }
    }
  }
  for (std::size_t k = 0; k < carved.size(); ++k) {
    f.deadEnds += carved[k] & static_cast<int>(ways[k] == 1);
    f.junctions += carved[k] & static_cast<int>(ways[k] >= 3);
  }
  f.carvedShare = static_cast<double>(f.carvedCells) / static_cast<double>(n * n);
  f.wayCells = way.found ? static_cast<std::int32_t>(way.cells.size()) : 0;
  f.wayShare =
      f.carvedCells > 0 ? static_cast<double>(f.wayCells) / static_cast<double>(f.carvedCells) : 0;
  if (way.found) f.difficulty = measureDifficulty(joins, way.cells);
  return f;
}

}  // namespace velkaro
