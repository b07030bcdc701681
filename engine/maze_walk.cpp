// Walking a maze cell by cell as the child sees it.
#include "engine/maze_walk.h"

#include <cstddef>

namespace velkaro {

MazeWalk::MazeWalk(const DrawingList& picture, std::int32_t n) : MazeWalk(SeenMaze(picture, n)) {}

// Each cell keeps only its joins to the right and below; a step left or up reads the neighbour's
// bits instead, so each join is stored once. The search for the fewest steps runs once here, and
// shortestSteps() only returns its result.
MazeWalk::MazeWalk(const SeenMaze& maze) : geometry_(maze.lattice().geometry()) {
  const int n = maze.size();
  open_.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 0);
  for (int y = 1; y <= n; ++y) {
    for (int x = 1; x <= n; ++x) {
      // Row by row from (1, 1), the same index opens() and searchShortest() use: cell (x, y) sits
      // at (y - 1) * n + (x - 1).
      auto& bits = open_[static_cast<std::size_t>(y - 1) * static_cast<std::size_t>(n) +
                         static_cast<std::size_t>(x - 1)];
      if (maze.joinsRight({x, y})) bits |= kRight;
      if (maze.joinsDown({x, y})) bits |= kDown;
    }
  }
  shortest_ = searchShortest();
}

std::optional<CellPos> MazeWalk::step(CellPos from, Direction d) const {
  if (!inside(from)) return std::nullopt;
  switch (d) {
    case Direction::Right:
      if (opens(from) & kRight) return CellPos{from.x + 1, from.y};
      break;
    case Direction::Down:
      if (opens(from) & kDown) return CellPos{from.x, from.y + 1};
      break;
    case Direction::Left:
      // The x > 1 and y > 1 tests come before the neighbour is read, so a step left from column 1
      // or up from row 1 reads no bits outside the grid.
      if (from.x > 1 && (opens({from.x - 1, from.y}) & kRight)) return CellPos{from.x - 1, from.y};
      break;
    case Direction::Up:
      if (from.y > 1 && (opens({from.x, from.y - 1}) & kDown)) return CellPos{from.x, from.y - 1};
      break;
    case Direction::Stuck:
      break;
  }
  return std::nullopt;
}

// A breadth-first search from (1, 1). The vector serves as the queue, with q as its read position,
// and -1 marks an unreached cell. Cells leave the queue in order of distance, so the first time
// (n, n) is taken its distance is the fewest steps. For example, with (1, 1) joined right to (2,
// 1) and (2, 1) joined down to (2, 2), the distances are 0, 1 and 2, and the result is 2. For n =
// 1 it is 0.
std::optional<int> MazeWalk::searchShortest() const {
  const int n = geometry_.n;
  const auto index = [n](CellPos c) {
    return static_cast<std::size_t>(c.y - 1) * static_cast<std::size_t>(n) +
           static_cast<std::size_t>(c.x - 1);
  };
  std::vector<int> distance(open_.size(), -1);
  std::vector<CellPos> queue;
  queue.reserve(open_.size());
  distance[0] = 0;
  queue.push_back({1, 1});
  for (std::size_t q = 0; q < queue.size(); ++q) {
    const CellPos c = queue[q];
    if (c == CellPos{n, n}) return distance[index(c)];
    for (const Direction d : {Direction::Left, Direction::Right, Direction::Up, Direction::Down}) {
      const auto next = step(c, d);
      // A reached cell is never queued again, so the queue holds at most n * n cells, which the
      // reserve covers.
      if (!next || distance[index(*next)] >= 0) continue;
      distance[index(*next)] = distance[index(c)] + 1;
      queue.push_back(*next);
    }
  }
  return std::nullopt;
}

}  // namespace velkaro
