// Reading a maze's picture as a lattice of elements.
#include "engine/maze_lattice.h"

#include <algorithm>
#include <stdexcept>

namespace velkaro {
namespace {

// The lattice spans 0 to the picture's 6020 units on both axes, taking in the exit square.
constexpr auto kEdge = static_cast<float>(kPictureExtent);

// geometry_ is declared before grid_, so a bad size throws before the grid is built.
CellGeometry checkedGeometry(std::int32_t n) {
  if (!isMazeSize(n)) {
    throw std::invalid_argument("maze size must be 1..199");
  }
  return CellGeometry::forSize(n);
}

// Interval i, or the inner square's intervals that hold it where `open` holds all across them.
template <class Open>
Band middle(const GridAxis& axis, const AxisCells& cells, int i, Open open) {
  // Example: a corner square's edge splits an inner square into two intervals; if `open` holds for
  // both, the band covers the whole inner square and its middle is the corridor's centre.
  // Otherwise the band is interval i alone, as it also is for wall intervals (cellOf 0).
  if (const int c = cells.cellOf(i); c != 0) {
    const auto [first, last] = cells.inner(c);
    bool across = true;
    for (int k = first; k < last; ++k) across = across && open(k);
    if (across) return Band::of(axis.line(first), axis.line(last));
  }
  return Band::of(axis.line(i), axis.line(i + 1));
}

}  // namespace

// cell_ starts at 0 for every interval, so walls and the band beyond the cells stay 0. inner_ and
// wall_ are indexed by cell 1..n; entry 0 and wall_[n] stay {0, 0}.
AxisCells::AxisCells(const GridAxis& axis, const CellGeometry& cells)
    : cell_(static_cast<std::size_t>(axis.intervals()), 0),
      inner_(static_cast<std::size_t>(cells.n) + 1, {0, 0}),
      wall_(static_cast<std::size_t>(cells.n) + 1, {0, 0}) {
  const auto at = [&axis](int v) { return axis.lineAt(static_cast<float>(v)); };
  for (int c = 1; c <= cells.n; ++c) {
    // lineAt must find a line at each inner edge; MazeLattice cuts these lines before building its
    // AxisCells.
    const Span span{at(cells.innerStart(c)), at(cells.innerEnd(c))};
    inner_[static_cast<std::size_t>(c)] = span;
    if (c < cells.n)
      wall_[static_cast<std::size_t>(c)] = {span.second, at(cells.innerStart(c + 1))};
    for (int i = span.first; i < span.second; ++i) cell_[static_cast<std::size_t>(i)] = c;
  }
}

// The order matters: the cuts come first, then the painting, then AxisCells, which needs the final
// lines, then the marks that use AxisCells.
MazeLattice::MazeLattice(const std::vector<DrawOp>& ops, std::int32_t n)
    : geometry_(checkedGeometry(n)), grid_(kEdge, kEdge) {
  // The lines every level run draws on: the cells' inner squares and the corner squares (their
  // joins run along inner squares' edges). Most pictures need no others.
  for (int c = 1; c <= n; ++c) {
    for (GridAxis* axis : {&grid_.xs, &grid_.ys}) {
      axis->cut(static_cast<float>(geometry_.innerStart(c)));
      axis->cut(static_cast<float>(geometry_.innerEnd(c)));
    }
  }
  for (GridAxis* axis : {&grid_.xs, &grid_.ys}) {
    for (const CornerSquare& square : {kEntranceSquare, kExitSquare}) {
      axis->cut(static_cast<float>(square.lo));
      axis->cut(static_cast<float>(square.hi));
    }
  }
  // White is the palette's second colour, so an open element holds kOpen.
  grid_.paint(ops, {kBlack, kWhite});
  // These are built after painting because the boxes' own edges are lattice lines too, and they
  // change the intervals.
  columns_ = AxisCells(grid_.xs, geometry_);
  rows_ = AxisCells(grid_.ys, geometry_);

  const int across = grid_.xs.intervals();
  const int down = grid_.ys.intervals();
  for (int j = 0; j < down; ++j) {
    for (int i = 0; i < across; ++i) {
      // An element's column and row bits are set independently: a wall element beside a corridor
      // can be in a column and not in any row.
      const auto inColumn = static_cast<std::uint8_t>(columns_.cellOf(i) != 0 ? kInColumn : 0);
      const auto inRow = static_cast<std::uint8_t>(rows_.cellOf(j) != 0 ? kInRow : 0);
      grid_.mark(element(i, j), static_cast<std::uint8_t>(inColumn | inRow));
    }
  }
  for (int y = 1; y <= n; ++y) {
    for (int x = 1; x <= n; ++x) {
      // For n = 1 the single cell is both first and last.
      auto mark = kInner;
      if (x == 1 && y == 1) mark |= kFirst;
      if (x == n && y == n) mark |= kLast;
      for (int j = rows_.inner(y).first; j < rows_.inner(y).second; ++j) {
        for (int i = columns_.inner(x).first; i < columns_.inner(x).second; ++i) {
          grid_.mark(element(i, j), mark);
        }
      }
    }
  }
}

bool MazeLattice::allOpen(Span x, Span y) const {
  if (x.second - x.first == 1 && y.second - y.first == 1) {
    return isOpen(element(x.first, y.first));  // the common case
  }
  // An empty span on either axis skips the loops and gives true.
  for (int j = y.first; j < y.second; ++j) {
    for (int i = x.first; i < x.second; ++i) {
      if (!isOpen(element(i, j))) return false;
    }
  }
  return true;
}

// The result lists the elements row by row, top row first.
std::vector<int> MazeLattice::openUnder(CornerSquare square) const {
  const auto lo = static_cast<float>(square.lo);
  const auto hi = static_cast<float>(square.hi);
  const auto [i0, i1] = xs().overlapping(lo, hi);
  const auto [j0, j1] = ys().overlapping(lo, hi);
  std::vector<int> out;
  for (int j = j0; j < j1; ++j) {
    for (int i = i0; i < i1; ++i) {
      const int e = element(i, j);
      if (isOpen(e)) out.push_back(e);
    }
  }
  return out;
}

bool MazeLattice::allOpenUnder(CornerSquare square) const {
  const auto lo = static_cast<float>(square.lo);
  const auto hi = static_cast<float>(square.hi);
  return allOpen(xs().overlapping(lo, hi), ys().overlapping(lo, hi));
}

// a and b share a row or a column. Along a row, the band runs across y, and each row interval of
// the inner square holding row j0 must be open over columns i0..i1.
Band MazeLattice::across(int a, int b, bool alongRow) const {
  const int i0 = std::min(column(a), column(b));
  const int i1 = std::max(column(a), column(b));
  const int j0 = std::min(row(a), row(b));
  const int j1 = std::max(row(a), row(b));
  return alongRow ? middle(ys(), rows_, j0,
                           [&](int j) {
                             return allOpen({i0, i1 + 1}, {j, j + 1});
                           })
                  : middle(xs(), columns_, i0, [&](int i) {
                      return allOpen({i, i + 1}, {j0, j1 + 1});
                    });
}

// The result is the midpoint between the element's two bounding lines on each axis.
PicturePoint MazeLattice::centreOf(int e) const {
  return {(xs().line(column(e)) + xs().line(column(e) + 1)) / 2,
          (ys().line(row(e)) + ys().line(row(e) + 1)) / 2};
}

Band MazeLattice::bandOf(int e, bool alongRow) const {
  return alongRow ? Band::of(ys().line(row(e)), ys().line(row(e) + 1))
                  : Band::of(xs().line(column(e)), xs().line(column(e) + 1));
}

}  // namespace velkaro
