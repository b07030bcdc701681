// The maze as the child sees it on the sheet: its picture with the entrance arrow's white box and
// the exit square open, read as a lattice of elements and as cells joined to their neighbours.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/drawing_list.h"
#include "engine/maze_difficulty.h"
#include "engine/maze_geometry.h"
#include "engine/maze_lattice.h"
#include "engine/restart_index.h"

namespace velkaro {

// A rectangle of the picture in drawing units.
struct PictureRect {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// The entrance arrow's text box: white, over the picture's top-left corner in the window and on
// every sheet, 135 x 165 twips at the picture's 301/300 units per twip. It hides the walls under
// it, so the child sees open paper there.
inline constexpr PictureRect kEntranceBox{0, 0, static_cast<float>(135 * 301.0 / 300),
                                          static_cast<float>(165 * 301.0 / 300)};

// The one text a level run writes on the picture: the white arrow 初級 prints from (50, 10), with
// its top-left there. On paper its strokes cut white into the walls right of the entrance box.
inline constexpr std::string_view kArrowText = "→";
inline constexpr PicturePoint kArrowAt{50, 10};
// The arrow's ink as the sheets print it, in drawing units for the text at kArrowAt: the glyph in
// the picture's font, as large against the maze as in the window, read at a quarter of a unit
// and kept where at least half of a unit is white, as rows of boxes. Where its edges lie between
// two lattice lines, the readers and the paper may differ by that much; a band that narrow is no
// way for a pencil either side of it (closeSlits in seen_maze.cpp).
std::span<const PictureRect> arrowInk();

// The boxes of `picture` with the white arrow's ink in place of the arrow text (other texts are
// ignored), the entrance box and the exit square painted white over them, for a maze of
// `cells`; then black over every white slit across a wall strip narrower than half a corridor,
// but within the corner squares, which stay open all over (the joins still take a slit there as
// closed). No reader counts a way a pencil cannot take.
std::vector<DrawOp> seenOps(const DrawingList& picture, const CellGeometry& cells);

// The seen picture of an n x n maze, once as the lattice the way is searched on and once as cells.
// A cell is open where any of its inner square is white: a cell a corner square covers in part is
// open as far as it reaches. Two neighbouring cells are joined where straight
// lines of white, side by side at least half a corridor wide, cross from the one's inner square
// over the wall strip into the other's: a corridor, or a wall the box, the arrow or a corner
// square paints over. A narrower slit is no way for a pencil. A cell whose inner square the
// picture fills (a stamped character) has no joins.
class SeenMaze {
 public:
  // n must be 1..199, else std::invalid_argument.
  SeenMaze(const DrawingList& picture, std::int32_t n);

  std::int32_t size() const { return lattice_.geometry().n; }
  const MazeLattice& lattice() const { return lattice_; }

  // Cells are counted row by row from (1, 1); c must lie in the maze.
  bool open(CellPos c) const { return open_[index(c)] != 0; }
  bool joinsRight(CellPos c) const { return ways_.right[index(c)] != 0; }
  bool joinsDown(CellPos c) const { return ways_.down[index(c)] != 0; }
  // The joins of every cell, as the difficulty reads them.
  const CellWays& ways() const { return ways_; }

 private:
  std::size_t index(CellPos c) const {
    return static_cast<std::size_t>(c.y - 1) * static_cast<std::size_t>(size()) +
           static_cast<std::size_t>(c.x - 1);
  }

  MazeLattice lattice_;
  std::vector<std::uint8_t> open_;
  CellWays ways_;
};

}  // namespace velkaro
