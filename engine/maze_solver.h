// The way from the entrance to the exit and the maze's figures, read from what its picture shows.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/drawing_list.h"
#include "engine/maze_difficulty.h"
#include "engine/maze_geometry.h"
#include "engine/restart_index.h"
#include "engine/seen_maze.h"
#include "engine/way_line.h"

namespace velkaro {

// The way from the entrance to the exit as the child sees it: the cells it passes through and
// the line every drawing of it is made from.
struct MazeWay {
  bool found = false;
  // The cells the way passes through, (1, 1) first and (n, n) last, each a neighbour of the one
  // before: the cells the child walks, one more than the steps. Where white runs beside cells
  // (the entrance box, a corner square, a wall strip painted open), the way counts each cell whose
  // column or row it crosses, as a walk along that white passes them.
  std::vector<CellPos> cells;
  // Along the corridors' centre lines from the entrance square's centre to the exit square's
  // (from or to the way's first or last open place in the square where a stamped character covers
  // part of it), with a point at every turn; every piece runs along a row or a column over open
  // picture, the entrance box counted open, and a drawing of the way that keeps within each
  // piece's band stays on white. Without points where there is no way.
  WayLine line;
};

struct MazeFigures {
  std::int32_t n = 0;
  std::int32_t carvedCells = 0;  // cells whose inner square is open, in part at least
  double carvedShare = 0;        // of the n * n cells
  std::int32_t wayCells = 0;     // 0 without a way
  double wayShare = 0;           // of the carved cells
  std::int32_t deadEnds = 0;     // carved cells with one way to a neighbouring cell
  std::int32_t junctions = 0;    // carved cells with three or four
  Difficulty difficulty;         // all 0 without a way
};

// Both read the maze as the child sees it (SeenMaze): the boxes of `picture` (texts are ignored)
// as a maze of n x n cells at the geometry the engine draws with, unit = floor(6000 / n), margin
// = floor(unit / 4), white boxes opening what they cover and black ones closing it in drawing
// order, then the entrance box and the exit square open. n must be 1..199, else
// std::invalid_argument.
//
// The shortest way in cells from (1, 1) to (n, n). There is one only where white leads from the
// entrance square into (1, 1)'s inner square and from (n, n)'s into the exit square without
// crossing another cell's. Between them the way is searched over the lattice's elements: a step
// along a row costs one cell where it enters the columns of a cell's inner square from outside
// them, and a step down a column likewise for rows; every other step is free. So white of any
// shape joins what it touches, and an open area such as the entrance box costs the cells a walk
// across it passes, not one.
MazeWay solveMaze(const DrawingList& picture, std::int32_t n);
MazeWay solveMaze(const SeenMaze& maze);

// What the maze information window shows, but for the number of level runs made, which the
// maze's state keeps. Carved cells are the seen maze's open cells, and the ways between
// neighbouring cells its joins.
MazeFigures measureMaze(const DrawingList& picture, std::int32_t n);
MazeFigures measureMaze(const SeenMaze& maze);

}  // namespace velkaro
