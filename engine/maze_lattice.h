// A maze's picture read as a lattice of elements: open where it is white, and known by the cell
// whose inner square holds it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/drawing_list.h"
#include "engine/maze_geometry.h"
#include "engine/painted_grid.h"
#include "engine/restart_index.h"

namespace velkaro {

// A stretch of one axis in drawing units, open across a line that runs in its middle.
struct Band {
  float middle = 0;
  float width = 0;
  static Band of(float lo, float hi) { return {(lo + hi) / 2, hi - lo}; }
};

// Which cell each interval of one axis lies in, and each cell's inner square and wall strip.
class AxisCells {
 public:
  AxisCells() = default;
  AxisCells(const GridAxis& axis, const CellGeometry& cells);

  // The cell whose inner square holds interval i; 0 for walls and the band beyond the cells.
  int cellOf(int i) const { return cell_[static_cast<std::size_t>(i)]; }
  // The intervals of cell c's inner square, and of the wall strip between c and c + 1.
  Span inner(int c) const { return inner_[static_cast<std::size_t>(c)]; }
  Span wall(int c) const { return wall_[static_cast<std::size_t>(c)]; }

 private:
  std::vector<int> cell_;
  std::vector<Span> inner_;
  std::vector<Span> wall_;
};

// The lattice lines are every box edge, every edge of a cell's inner square and of the corner
// squares, so painting the boxes in drawing order leaves each element with the colour the picture
// shows there (PaintedGrid): a white corner square opens exactly the walls it paints over, and a
// black stencil square cuts a corridor as far as it reaches. Elements meet where they share an
// edge; touching at a corner joins nothing. The lattice spans the maze and the band beyond it up
// to the exit square's far edge; below that the picture holds only texts.
class MazeLattice {
 public:
  // An element's code: open or not, and whether it lies in a cell's inner square, in (1, 1)'s or
  // in (n, n)'s. The frame round the lattice is closed.
  static constexpr std::uint8_t kOpen = 1;
  static constexpr std::uint8_t kInner = 2;
  static constexpr std::uint8_t kFirst = 4;
  static constexpr std::uint8_t kLast = 8;
  // Whether the element's column, or its row, lies in some cell's inner square: a step along a
  // row that enters such a column from outside it enters that column's cell, and likewise down a
  // column. kInner is both.
  static constexpr std::uint8_t kInColumn = 16;
  static constexpr std::uint8_t kInRow = 32;

  // The boxes of `picture` (texts are ignored), white opening what they cover and any other
  // colour closing it, as a maze of n x n cells. n must be 1..199, else std::invalid_argument.
  MazeLattice(const DrawingList& picture, std::int32_t n) : MazeLattice(picture.ops(), n) {}
  MazeLattice(const std::vector<DrawOp>& ops, std::int32_t n);

  const CellGeometry& geometry() const { return geometry_; }
  const GridAxis& xs() const { return grid_.xs; }
  const GridAxis& ys() const { return grid_.ys; }
  const AxisCells& columns() const { return columns_; }
  const AxisCells& rows() const { return rows_; }

  std::size_t size() const { return grid_.size(); }
  int stride() const { return grid_.stride(); }
  int element(int i, int j) const { return grid_.element(i, j); }
  int column(int e) const { return grid_.column(e); }
  int row(int e) const { return grid_.row(e); }
  std::uint8_t at(int e) const { return grid_.at(e); }
  bool isOpen(int e) const { return (at(e) & kOpen) != 0; }
  // Whether every element of the intervals [x.first, x.second) x [y.first, y.second) is open.
  bool allOpen(Span x, Span y) const;
  // The open elements that overlap a corner square, and whether all that overlap it are open.
  std::vector<int> openUnder(CornerSquare square) const;
  bool allOpenUnder(CornerSquare square) const;

  // Whether e, entered by `move` (0, 1: along a row; 2, 3: along a column), is a wall element
  // closed on both sides across that move: it only leads on.
  bool isCorridor(int e, std::uint8_t move) const {
    const int side = move < 2 ? stride() : 1;
    return (at(e) & kInner) == 0 && !isOpen(e + side) && !isOpen(e - side);
  }
  // The cell whose inner square holds an element, or {0, 0}.
  CellPos cellOf(int e) const { return {columns_.cellOf(column(e)), rows_.cellOf(row(e))}; }

  // The band the way's line keeps to along the straight stretch of elements from a to b, all in
  // one row (alongRow) or one column: across a row its middle is the line's y, down a column its
  // x. Where the stretch is open across a whole inner square, the band is that square's, so the
  // line keeps to a corridor's middle even where a corner square's edge splits it.
  Band across(int a, int b, bool alongRow) const;
  // The element's own middle, and its own interval across a row (alongRow) or down a column.
  PicturePoint centreOf(int e) const;
  Band bandOf(int e, bool alongRow) const;

 private:
  CellGeometry geometry_;
  PaintedGrid grid_;
  AxisCells columns_;
  AxisCells rows_;
};

}  // namespace velkaro
