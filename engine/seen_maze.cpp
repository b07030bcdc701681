// Reading the maze as the child sees it: the picture with the entrance box and the exit square
// open, as a lattice and as cells.
#include "engine/seen_maze.h"

#include <algorithm>
#include <stdexcept>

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

CellGeometry checkedGeometry(std::int32_t n) {
  if (!isMazeSize(n)) throw std::invalid_argument("maze size must be 1..199");
  return CellGeometry::forSize(n);
}

}  // namespace

PictureRect openedEntranceBox(const CellGeometry& cells) {
  // v, or the line before it where v cuts into a wall strip, or less than three quarters into an
  // inner square.
  const auto back = [&cells](float v) {
    float before = 0;
    for (int c = 1; c <= cells.n; ++c) {
      const auto wallFrom = static_cast<float>(c == 1 ? 0 : cells.innerEnd(c - 1));
      const auto innerFrom = static_cast<float>(cells.innerStart(c));
      const auto innerTo = static_cast<float>(cells.innerEnd(c));
      if (v < innerFrom) return wallFrom;
      if (v < innerTo) return v - innerFrom < (innerTo - innerFrom) * 3 / 4 ? innerFrom : v;
      before = innerTo;
    }
    return std::max(before, v);
  };
  return {kEntranceBox.left, kEntranceBox.top, back(kEntranceBox.right), back(kEntranceBox.bottom)};
}

std::vector<DrawOp> seenOps(const DrawingList& picture, const CellGeometry& cells) {
  std::vector<DrawOp> ops = picture.ops();
  const auto white = [&ops](float x1, float y1, float x2, float y2) {
    ops.push_back(DrawOp{DrawOp::Kind::Box, x1, y1, x2, y2, kWhite, {}});
  };
  const PictureRect box = openedEntranceBox(cells);
  if (box.right > box.left && box.bottom > box.top) white(box.left, box.top, box.right, box.bottom);
  constexpr auto kExitLo = static_cast<float>(kExitSquare.lo);
  constexpr auto kExitHi = static_cast<float>(kExitSquare.hi);
  white(kExitLo, kExitLo, kExitHi, kExitHi);
  return ops;
}

SeenMaze::SeenMaze(const DrawingList& picture, std::int32_t n)
    : lattice_(seenOps(picture, checkedGeometry(n)), n) {
  const auto cells = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
  open_.assign(cells, 0);
  ways_ = {n, std::vector<std::uint8_t>(cells), std::vector<std::uint8_t>(cells)};
  const AxisCells& columns = lattice_.columns();
  const AxisCells& rows = lattice_.rows();
  const auto openAt = [this](int i, int j) { return lattice_.isOpen(lattice_.element(i, j)); };
  for (int y = 1; y <= n; ++y) {
    for (int x = 1; x <= n; ++x) {
      const std::size_t k = index({x, y});
      const Span across = columns.inner(x);
      const Span down = rows.inner(y);
      for (int j = down.first; j < down.second && open_[k] == 0; ++j) {
        for (int i = across.first; i < across.second && open_[k] == 0; ++i) {
          open_[k] = openAt(i, j) ? 1 : 0;
        }
      }
      // From the last interval of this cell's inner square over the wall strip to the first of
      // the next cell's: the line touches both inner squares.
      if (x < n && crossing(down, across.second - 1, columns.inner(x + 1).first, openAt)) {
        ways_.right[k] = 1;
      }
      if (y < n && crossing(across, down.second - 1, rows.inner(y + 1).first,
                            [&openAt](int j, int i) { return openAt(i, j); })) {
        ways_.down[k] = 1;
      }
    }
  }
}

}  // namespace velkaro
