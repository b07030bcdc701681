// The glyph stencil: the glyph box's text, drawn on the glyph picture, blocks the cells under it.
#include "ui/main/glyph_stencil.h"

#include "engine/maze.h"
#include "engine/maze_geometry.h"
#include "platform/qt/picture_widget.h"

namespace velkaro {

void stampGlyph(const RasterPicture& glyph, Maze& maze) {
  // Only black itself counts: a grey edge pixel, or a text colour that is not pure black, does not.
  maze.stampStencil(
      [&glyph](float sx, float sy) { return glyph.point(sx, sy).rgb() == qRgb(0, 0, 0); });
}

void stampText(RasterPicture& glyph, const QString& text, Maze& maze) {
  glyph.setScale(kMazeSide, kMazeSide);
  glyph.clear();
  glyph.printText(800, 800, text);
  stampGlyph(glyph, maze);
}

}  // namespace velkaro
