// Walking a maze cell by cell as its picture shows it.
#include "engine/maze_walk.h"

#include <cstddef>

#include "engine/maze_lattice.h"

namespace velkaro {
namespace {

// Whether some line of elements across `across` (intervals of the other axis) is open all along
// [from, to] on this axis. `open(a, k)` says whether the element at interval a along and k across
// is open.
template <class Open>
bool crossing(Span across, int from, int to, Open open) {
  if (from > to) return false;
  for (int k = across.first; k < across.second; ++k) {
    bool all = true;
    for (int a = from; a <= to && all; ++a) all = open(a, k);
    if (all) return true;
  }
  return false;
}

}  // namespace

MazeWalk::MazeWalk(const DrawingList& picture, std::int32_t n) {
  const MazeLattice lattice(picture, n);
  geometry_ = lattice.geometry();
  open_.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 0);
  const AxisCells& columns = lattice.columns();
  const AxisCells& rows = lattice.rows();
  const auto openAt = [&lattice](int i, int j) { return lattice.isOpen(lattice.element(i, j)); };
  for (int y = 1; y <= n; ++y) {
    for (int x = 1; x <= n; ++x) {
      auto& bits = open_[static_cast<std::size_t>(y - 1) * static_cast<std::size_t>(n) +
                         static_cast<std::size_t>(x - 1)];
      // From the last interval of this cell's inner square over the wall strip to the first of
      // the next cell's: the line has to touch both inner squares.
      if (x < n && columns.inner(x).second > columns.inner(x).first &&
          crossing(rows.inner(y), columns.inner(x).second - 1, columns.inner(x + 1).first,
                   openAt)) {
        bits |= kRight;
      }
      if (y < n && rows.inner(y).second > rows.inner(y).first &&
          crossing(columns.inner(x), rows.inner(y).second - 1, rows.inner(y + 1).first,
                   [&openAt](int j, int i) { return openAt(i, j); })) {
        bits |= kDown;
      }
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
      if (!next || distance[index(*next)] >= 0) continue;
      distance[index(*next)] = distance[index(c)] + 1;
      queue.push_back(*next);
    }
  }
  return std::nullopt;
}

}  // namespace velkaro
