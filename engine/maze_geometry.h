// The maze picture's geometry in drawing units: the maze square, the picture's extent, the
// entrance and exit squares, the sizes a maze can have and where each size puts its cells.
#pragma once

#include <cstdint>

namespace velkaro {

// The maze square runs from 0 to kMazeSide on both axes. The glyph picture has the same scale,
// so a cell covers the same numbers in both.
inline constexpr int kMazeSide = 6000;
// The maze picture spans this many units across: 300/301 twip each over its 6000 twips.
inline constexpr int kPictureExtent = 6020;

// A square on the picture's diagonal, from (lo, lo) to (hi, hi).
struct CornerSquare {
  int lo = 0;
  int hi = 0;
  constexpr int side() const { return hi - lo; }
  constexpr float centre() const { return static_cast<float>(lo + hi) / 2; }
};

// The white squares every level run paints at fixed places whatever the size: the entrance at
// the top-left corner, and the exit at the bottom-right, reaching 20 units beyond the maze square
// to the picture's edge.
inline constexpr CornerSquare kEntranceSquare{0, 100};
inline constexpr CornerSquare kExitSquare{kPictureExtent - 100, kPictureExtent};

// A point in the picture's drawing units.
struct PicturePoint {
  float x = 0;
  float y = 0;
  friend bool operator==(const PicturePoint&, const PicturePoint&) = default;
};

inline constexpr PicturePoint kEntranceCentre{kEntranceSquare.centre(), kEntranceSquare.centre()};
inline constexpr PicturePoint kExitCentre{kExitSquare.centre(), kExitSquare.centre()};

// A maze has 1 to 199 cells a side: the walker's neighbours and the hunt's stay inside the
// 201-cell grid, border included.
inline constexpr std::int32_t kMinSize = 1;
inline constexpr std::int32_t kMaxSize = 199;
constexpr bool isMazeSize(std::int32_t n) { return n >= kMinSize && n <= kMaxSize; }

// The cells of one size. On each axis cell c (1..n) spans cellStart(c) to cellStart(c + 1); its
// inner square, where corridors run, lies `margin` inside that on every side, so a corridor is
// unit - 2 * margin wide and a wall between two corridors 2 * margin.
struct CellGeometry {
  std::int32_t n = 0;
  int unit = 0;    // a cell's side: the floor of 6000 / n
  int margin = 0;  // a quarter of the unit, rounded down

  // n must be a maze size (isMazeSize).
  static constexpr CellGeometry forSize(std::int32_t size) {
    const int unit = kMazeSide / size;
    return {size, unit, unit / 4};
  }

  constexpr int cellStart(int c) const { return (c - 1) * unit; }
  constexpr int innerStart(int c) const { return (c - 1) * unit + margin; }
  constexpr int innerEnd(int c) const { return c * unit - margin; }
  // Where the cells end: n * unit, short of the maze square's side where n does not divide it.
  constexpr int cellsEnd() const { return n * unit; }

  friend bool operator==(const CellGeometry&, const CellGeometry&) = default;
};

}  // namespace velkaro
