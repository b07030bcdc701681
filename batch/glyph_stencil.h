// The glyph stencil: the glyph box's text drawn as the glyph picture's raster, and the cells it
// blocks.
#pragma once

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>

class QString;

namespace velkaro {

class Maze;

// The glyph picture's raster as 描字 draws it: the picture's inner area (its box less the border)
// in its background colour, with `text` in its text colour and in `font` without smoothing, the
// text's top-left at (800, 800) of the picture's 6000 x 6000 scale. The window and the command
// line both draw it here, so a text blocks the same cells in both.
QImage drawGlyph(const QString& text, const QFont& font = QGuiApplication::font(),
                 const QPalette& palette = QGuiApplication::palette());

// Blocks every cell of the current grid whose centre lies on an exactly black pixel of `glyph`,
// read in the glyph picture's 6000 x 6000 scale, painting the cell's square black on the maze
// picture.
void stampGlyph(const QImage& glyph, Maze& maze);

}  // namespace velkaro
