// The glyph stencil's sampling: which cells the glyph picture blocks.
#pragma once

class QString;

namespace velkaro {

class Maze;
class RasterPicture;

// Blocks every cell of the current grid whose centre lies on an exactly black pixel of `glyph`,
// painting the cell's square black on the maze picture.
void stampGlyph(const RasterPicture& glyph, Maze& maze);

// The 描字 command: draws `text` afresh on the glyph picture (its scale 6000 x 6000 units, the
// text's top-left at 800, 800) and stamps it into the maze.
void stampText(RasterPicture& glyph, const QString& text, Maze& maze);

}  // namespace velkaro
