// The glyph stencil: the glyph box's text, drawn on the glyph picture, blocks the cells under it.
#include "batch/glyph_stencil.h"

#include <QPainter>
#include <QString>

#include "engine/maze.h"
#include "platform/qt/picture_widget.h"
#include "platform/qt/twips.h"
#include "sheet/main_window_layout.h"

namespace velkaro {
namespace {

// The glyph picture's scale: the same numbers as the maze square, so a cell's centre in the maze
// is the point it reads in the glyph.
constexpr float kGlyphScale = 6000;
// Where the text starts, in that scale.
constexpr double kTextAt = 800;

}  // namespace

QImage drawGlyph(const QString& text, const QFont& font, const QPalette& palette) {
  const QSize inner = twipsRect(designOf("glyphPicture"))
                          .adjusted(RasterPicture::kBorder, RasterPicture::kBorder,
                                    -RasterPicture::kBorder, -RasterPicture::kBorder)
                          .size();
  QImage image(inner, QImage::Format_RGB32);
  image.fill(palette.color(QPalette::Base));
  if (text.isEmpty()) return image;

  QFont unsmoothed = font;
  unsmoothed.setStyleStrategy(QFont::NoAntialias);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setFont(unsmoothed);
  painter.setPen(palette.color(QPalette::Text));
  const QPointF at(kTextAt * image.width() / kGlyphScale, kTextAt * image.height() / kGlyphScale);
  painter.drawText(QRectF(at, QSizeF(10000, 10000)),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
  return image;
}

void stampGlyph(const QImage& glyph, Maze& maze) {
  // Only black itself counts: a grey edge pixel, or a text colour that is not pure black, does not.
  // A point outside the raster reads the picture's white.
  maze.stampStencil([&glyph](float sx, float sy) {
    const int px = static_cast<int>(sx * static_cast<float>(glyph.width()) / kGlyphScale);
    const int py = static_cast<int>(sy * static_cast<float>(glyph.height()) / kGlyphScale);
    return glyph.valid(px, py) && glyph.pixelColor(px, py).rgb() == qRgb(0, 0, 0);
  });
}

}  // namespace velkaro
