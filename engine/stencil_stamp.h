// Putting a stencil's cells into the maze: the cells it cuts off, whether a way is left, and the
// stamp itself.
#pragma once

#include "engine/cell_mask.h"
#include "engine/maze.h"

namespace velkaro {

enum class StencilRefusal {
  None,
  NothingToStamp,  // the stencil blocks no cell at all
  NoWay,           // with the stencil, no way leads from the entrance cell to the exit cell
};

struct StencilPlan {
  // The cells to block now, none of them blocked already. A light area that the stencil alone
  // closes in (the counter of A, the boxes of 猫) keeps its cells and gets a door: the fewest
  // stencil cells on a way to the entrance's side are left free. An area closed in together with
  // cells blocked before is blocked with the stencil. So no light island is left without a way in
  // from the entrance (1, 1). A refused plan still lists what it would block, for a preview.
  CellMask cells;
  StencilRefusal refusal = StencilRefusal::None;
  bool refused() const { return refusal != StencilRefusal::None; }
};

// Plans `stencil` (from stencilCells at the maze's size) over the cells `maze` has blocked
// already. A way means four-neighbour steps through cells that are not blocked, as the next
// level run sees them. Throws std::invalid_argument when the sizes differ.
StencilPlan planStencil(const CellMask& stencil, const MazeState& maze);

// Blocks `cells` in the maze exactly as the glyph stencil blocks its cells: each cell's full
// square painted black and its value set to 2. Throws std::invalid_argument when the sizes differ.
void stampCells(Maze& maze, const CellMask& cells);

}  // namespace velkaro
