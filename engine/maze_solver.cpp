// The way from the entrance to the exit and the maze's figures, read from the maze as the child
// sees it.
#include "engine/maze_solver.h"

#include <cstddef>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/maze_difficulty.h"
#include "engine/maze_lattice.h"
#include "engine/way_line.h"
#include "engine/zero_one_search.h"

namespace velkaro {
namespace {

// The cells a path of elements from (1, 1)'s inner square walks: a step that enters the columns
// of a cell's inner square from outside them moves to that column, and likewise for rows, so
// each cell is a neighbour of the one before.
std::vector<CellPos> cellsWalked(const MazeLattice& lattice, const std::vector<int>& path) {
  std::vector<CellPos> cells{{1, 1}};
  CellPos at{1, 1};
  for (std::size_t k = 1; k < path.size(); ++k) {
    const int u = path[k - 1];
    const int v = path[k];
    const bool alongRow = std::abs(v - u) == 1;
    const std::uint8_t axis = alongRow ? MazeLattice::kInColumn : MazeLattice::kInRow;
    if ((lattice.at(v) & ~lattice.at(u) & axis) == 0) continue;
    const CellPos next = alongRow ? CellPos{lattice.columns().cellOf(lattice.column(v)), at.y}
                                  : CellPos{at.x, lattice.rows().cellOf(lattice.row(v))};
    if (next == at) continue;  // back into the cell it left
    at = next;
    cells.push_back(at);
  }
  return cells;
}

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

  // A step along a row into the columns of a cell's inner square from outside them costs one,
  // and a step down a column into its rows: the cells a walk passes, whether through their inner
  // squares or beside them over open white.
  const std::vector<int> body = search.run(
      {head.back()},
      [&lattice](int u, int v) {
        const std::uint8_t to = lattice.at(v);
        if ((to & MazeLattice::kOpen) == 0) return -1;
        const std::uint8_t axis =
            std::abs(v - u) == 1 ? MazeLattice::kInColumn : MazeLattice::kInRow;
        return (to & ~lattice.at(u) & axis) != 0 ? 1 : 0;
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
  way.cells = cellsWalked(lattice, body);
  std::vector<int> path = head;
  path.insert(path.end(), body.begin() + 1, body.end());
  path.insert(path.end(), tail.begin() + 1, tail.end());
  way.line = wayLine(lattice, path);
  return way;
}

}  // namespace

MazeWay solveMaze(const DrawingList& picture, std::int32_t n) {
  return solveMaze(SeenMaze(picture, n));
}

MazeWay solveMaze(const SeenMaze& maze) { return solve(maze.lattice()); }

MazeFigures measureMaze(const DrawingList& picture, std::int32_t n) {
  return measureMaze(SeenMaze(picture, n));
}

MazeFigures measureMaze(const SeenMaze& maze) {
  const int n = maze.size();
  const MazeWay way = solve(maze.lattice());
  const CellWays& joins = maze.ways();

  // Row by row, as the seen maze keeps its cells.
  const auto side = static_cast<std::size_t>(n);
  std::vector<std::uint8_t> carved(side * side);
  std::vector<std::uint8_t> ways(carved.size());
  MazeFigures f;
  f.n = n;
  for (int y = 1; y <= n; ++y) {
    for (int x = 1; x <= n; ++x) {
      const std::size_t k =
          static_cast<std::size_t>(y - 1) * side + static_cast<std::size_t>(x - 1);
      carved[k] = maze.open({x, y}) ? 1 : 0;
      f.carvedCells += carved[k];
      // Which walls are open is the maze's own randomness: counted without branching on it.
      const std::uint8_t right = joins.right[k];
      const std::uint8_t down = joins.down[k];
      ways[k] = static_cast<std::uint8_t>(ways[k] + right + down);
      if (x < n) ways[k + 1] = static_cast<std::uint8_t>(ways[k + 1] + right);
      if (y < n) ways[k + side] = static_cast<std::uint8_t>(ways[k + side] + down);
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
