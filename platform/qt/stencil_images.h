// The pictures behind the stencils at cell resolution: a text or a picture file made grey, at
// about the resolution the maze's cells need.
#pragma once

#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include "engine/grey_image.h"
#include "platform/result.h"

namespace velkaro {

// How many lines a word stencil takes.
inline constexpr int kStencilLines = 3;
// Pixels per cell along the fitted picture's longer side.
inline constexpr int kStencilPixelsPerCell = 4;

// Up to three lines of `text` ("\n" between lines), each centred under the one above, in `font`
// (whose size does not matter), laid out once as outlines and drawn at any maze's size.
class TextStencil {
 public:
  // Refuses a text without ink or with more lines. `weight` thickens the outlines beyond
  // QFont::Normal, by a sixteenth of the font's size at QFont::Bold and in proportion beyond,
  // since the Japanese fonts have no bold face to switch to.
  static Result<TextStencil> layOut(const QString& text, const QFont& font, QFont::Weight weight);

  // The text black on white and cropped to the ink, drawn so that it fills an n x n maze's room at
  // about kStencilPixelsPerCell pixels a cell.
  GreyImage image(int n) const;
  // How tall the letters stand in an n x n maze once image(n) is fitted into it, in cells: the
  // font's size, the box a full-width character fills.
  double letterCells(int n) const;

 private:
  TextStencil(const QPainterPath& outlines, QRectF ink, double pen)
      : outlines_(outlines), ink_(ink), pen_(pen) {}
  QSize pictureSize(int n) const;

  QPainterPath outlines_;  // at kLayoutPixels to the font's size
  QRectF ink_;             // the outlines' box, with the pen
  double pen_;
};

// TextStencil::layOut(text, font, weight)->image(n), or the refusal.
Result<GreyImage> textStencilImage(const QString& text, const QFont& font, QFont::Weight weight,
                                   int n);

// The largest picture file read, in bytes: 32 MiB, ample for a photo, and read whole.
inline constexpr qint64 kMebibyte = qint64{1024} * 1024;
inline constexpr qint64 kMostPictureBytes = 32 * kMebibyte;
// The most pixels a PNG or JPEG may declare: 32 million, 128 MB when decoded at four bytes a
// pixel, within Qt's own limit of 128 MiB for one decoded picture.
inline constexpr qint64 kMostPicturePixels = 32'000'000;

// A PNG, JPEG or SVG file as grey: the picture laid over white paper, so transparent parts are
// white and half-transparent ones their colour blended with white, then the grey of its colours.
// SVG is drawn at kStencilPixelsPerCell pixels a cell of the room; larger raster pictures are
// reduced to 16 pixels a cell.
//
// A picture is untrusted: only a regular file of at most kMostPictureBytes is opened (a FIFO,
// device or folder is refused before it is opened), the format is read from the bytes and must be
// PNG, JPEG or SVG, a PNG or JPEG must declare at most kMostPicturePixels before it is decoded,
// and an SVG is drawn from its bytes only after it is found to refer to nothing outside itself
// (hrefs other than #fragments and data: URIs, style sheets, @import and url() of anything but a
// #fragment, fonts by URI, DOCTYPEs that declare entities). The image and SVG libraries' own
// warnings are kept off the terminal while a picture is read; the refusal, in one line, carries
// the reader's reason.
Result<GreyImage> pictureStencilImage(const QString& path, int n);

// Refuses, with the reason, a picture file that pictureStencilImage would not open: one missing,
// one that is not a regular file (a folder, a device, a FIFO, also behind a symbolic link), one
// larger than kMostPictureBytes or one that may not be read. The picture itself is not read.
Result<> checkPictureFile(const QString& path);

}  // namespace velkaro
