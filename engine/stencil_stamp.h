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
  // The cells to block now: the stencil's own and every free cell it cuts off from the entrance
  // (1, 1), so no light island without a way in is left; none of them is blocked already. A
  // refused plan still lists what it would block, for a preview.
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
