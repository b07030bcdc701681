// Texts drawn as outlines and picture files read, both made grey for the cell stencils.
#include "platform/qt/stencil_images.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

namespace velkaro {

// The context of the pictures' texts in the translations.
class StencilImages {
  Q_DECLARE_TR_FUNCTIONS(velkaro::StencilImages)
};

namespace {

// The size the text's outlines are laid out at before they are scaled to the maze.
constexpr int kLayoutPixels = 200;
// A bold outline's pen, as a part of the font's size.
constexpr double kBoldPen = 1.0 / 16.0;
// Raster pictures larger than this many pixels a cell are reduced first.
constexpr int kMostPixelsPerCell = 16;

// The room a picture is fitted into, in cells along each side.
int roomOf(int n) { return std::max(1, n - 2); }

// The grey of `picture` laid over white paper: transparent parts are white, half-transparent
// ones their colour blended with white, opaque ones the grey of their colour.
GreyImage greyOfPicture(const QImage& picture) {
  QImage paper(picture.size(), QImage::Format_RGB32);
  if (picture.hasAlphaChannel()) {
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.drawImage(0, 0, picture);
  } else {
    paper = picture.convertToFormat(QImage::Format_RGB32);
  }
  GreyImage image{paper.width(), paper.height(), {}};
  image.bytes.resize(static_cast<std::size_t>(image.width) *
                     static_cast<std::size_t>(image.height));
  std::uint8_t* grey = image.bytes.data();
  for (int y = 0; y < paper.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(paper.constScanLine(y));
    for (int x = 0; x < paper.width(); ++x) *grey++ = static_cast<std::uint8_t>(qGray(line[x]));
  }
  return image;
}

// A size with the longer side `longSide` pixels, in the proportions of `size`.
QSize withLongSide(QSizeF size, int longSide) {
  const double scale = longSide / std::max(size.width(), size.height());
  return {std::max(1, static_cast<int>(std::lround(size.width() * scale))),
          std::max(1, static_cast<int>(std::lround(size.height() * scale)))};
}

StencilImage svgPicture(const QString& path, int n) {
  QSvgRenderer renderer(path);
  const QSizeF size = renderer.viewBoxF().size();
  if (!renderer.isValid() || size.isEmpty()) {
    return {{}, StencilImages::tr("絵を読めません: %1").arg(QFileInfo(path).fileName())};
  }
  QImage image(withLongSide(size, roomOf(n) * kStencilPixelsPerCell),
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), image.size()));
  painter.end();
  return {greyOfPicture(image), {}};
}

}  // namespace

StencilImage textStencilImage(const QString& text, const QFont& font, bool bold, int n) {
  QStringList lines =
      QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split('\n');
  while (!lines.isEmpty() && lines.back().trimmed().isEmpty()) lines.removeLast();
  if (lines.size() > kStencilLines) {
    return {{}, StencilImages::tr("文字は %1 行までです。").arg(kStencilLines)};
  }
  QFont layoutFont(font);
  layoutFont.setPixelSize(kLayoutPixels);
  const QFontMetricsF metrics(layoutFont);
  double widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  QPainterPath outlines;
  outlines.setFillRule(Qt::WindingFill);  // strokes of a glyph may overlap
  for (int i = 0; i < lines.size(); ++i) {
    const double x = (widest - metrics.horizontalAdvance(lines[i])) / 2.0;
    outlines.addText(x, metrics.ascent() + i * metrics.lineSpacing(), layoutFont, lines[i]);
  }
  const double pen = bold ? kBoldPen * kLayoutPixels : 0.0;
  const QRectF ink = outlines.boundingRect().adjusted(-pen / 2, -pen / 2, pen / 2, pen / 2);
  if (outlines.isEmpty() || ink.isEmpty()) {
    return {{}, StencilImages::tr("文字を入れてください。")};
  }
  const QSize size = withLongSide(ink.size(), roomOf(n) * kStencilPixelsPerCell);
  // Pixels are in or out by their centres, with no smoothing: the cells count whole pixels
  // anyway, and smoothing the outlines would cost several times the rest of the stamp.
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(size.width() / ink.width(), size.height() / ink.height());
  painter.translate(-ink.topLeft());
  painter.fillPath(outlines, Qt::black);
  if (bold) {
    painter.strokePath(outlines, QPen(Qt::black, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  }
  painter.end();
  return {greyOfPicture(image), {}};
}

StencilImage pictureStencilImage(const QString& path, int n) {
  const QFileInfo info(path);
  if (!info.isFile()) {
    return {{}, StencilImages::tr("ファイルが見つかりません: %1").arg(path)};
  }
  const QByteArray format = QImageReader::imageFormat(path);
  const QString suffix = info.suffix().toLower();
  if (format == "svg" || format == "svgz" || suffix == QLatin1String("svg") ||
      suffix == QLatin1String("svgz")) {
    return svgPicture(path, n);
  }
  QImageReader reader(path);
  reader.setAutoTransform(true);  // a photo's own orientation
  QImage picture = reader.read();
  if (picture.isNull()) {
    return {{}, StencilImages::tr("絵を読めません: %1").arg(info.fileName())};
  }
  const int most = roomOf(n) * kMostPixelsPerCell;
  if (std::max(picture.width(), picture.height()) > most) {
    picture = picture.convertToFormat(QImage::Format_ARGB32)
                  .scaled(withLongSide(picture.size(), most), Qt::IgnoreAspectRatio,
                          Qt::SmoothTransformation);
  }
  return {greyOfPicture(picture), {}};
}

}  // namespace velkaro
