// The glyph stencil's sampling: which cells the glyph picture blocks.
#pragma once

namespace velkaro {

class Maze;
class RasterPicture;

// Blocks every cell of the current grid whose centre lies on an exactly black pixel of `glyph`,
// painting the cell's square black on the maze picture.
void stampGlyph(const RasterPicture& glyph, Maze& maze);

}  // namespace velkaro
