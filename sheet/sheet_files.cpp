// The maze sheet as a file: PDF, PNG or SVG.
#include "sheet/sheet_files.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QList>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "platform/qt/qt_sheet_printer.h"
#include "sheet/page_layout.h"
#include "sheet/sheet.h"
#include "sheet/svg_sheet.h"

namespace velkaro {
namespace {

constexpr std::array kFormats{SheetFormat::Pdf, SheetFormat::Png, SheetFormat::Svg};
constexpr double kPointsPerInch = 72;

// The page's colours in one byte: greys from black to white for the texts' smoothed edges, red
// fading to white and to black for red texts, pure black, white and red among them.
constexpr int kGreys = 128;
constexpr int kReds = 64;

QList<QRgb> pagePalette() {
  QList<QRgb> palette;
  for (int k = 0; k < kGreys; ++k) {
    const int v = qRound(k * 255.0 / (kGreys - 1));
    palette.push_back(qRgb(v, v, v));
  }
  for (int k = 0; k < kReds; ++k) {  // red to white
    const int v = qRound(k * 255.0 / (kReds - 1));
    palette.push_back(qRgb(255, v, v));
  }
  for (int k = 0; k < kReds; ++k) {  // black to red
    palette.push_back(qRgb(qRound(k * 255.0 / (kReds - 1)), 0, 0));
  }
  return palette;
}

uchar paletteIndex(QRgb c) {
  const int r = qRed(c);
  const int g = qGreen(c);
  const int b = qBlue(c);
  if (r == g && g == b) return static_cast<uchar>(qRound(r * (kGreys - 1) / 255.0));
  if (r > (g + b) / 2 + 8) {
    // A red: towards white when its red is full, towards black otherwise.
    if (r >= 250) return static_cast<uchar>(kGreys + qRound((g + b) / 2 * (kReds - 1) / 255.0));
    return static_cast<uchar>(kGreys + kReds + qRound(r * (kReds - 1) / 255.0));
  }
  return static_cast<uchar>(qRound(qGray(c) * (kGreys - 1) / 255.0));
}

}  // namespace

QString suffixOf(SheetFormat format) {
  switch (format) {
    case SheetFormat::Pdf:
      return QStringLiteral("pdf");
    case SheetFormat::Png:
      return QStringLiteral("png");
    case SheetFormat::Svg:
      return QStringLiteral("svg");
  }
  return {};
}

std::optional<SheetFormat> sheetFormatOf(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  for (SheetFormat format : kFormats) {
    if (suffix == suffixOf(format)) return format;
  }
  return std::nullopt;
}

QString withSuffix(const QString& path, SheetFormat format) {
  return sheetFormatOf(path) ? path : path + QLatin1Char('.') + suffixOf(format);
}

QSizeF sheetSizeOnPaper(const QPageSize& paper) {
  return sheetRect(pageArea(QRectF(QPointF(0, 0), paper.size(QPageSize::Point)), kPointsPerInch))
      .size();
}

QImage sheetImage(const SheetContent& content, const QPageSize& paper, int dpi) {
  const QSize size = (sheetSizeOnPaper(paper) * dpi / kPointsPerInch).toSize();
  QImage image(size, QImage::Format_RGB32);
  const int dotsPerMeter = qRound(dpi / 0.0254);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(Qt::white);
  QPainter painter(&image);
  paintSheetInto(painter, content, QRectF(image.rect()));
  return image;
}

QImage pageImage(const SheetContent& content, const QPageSize& paper, int dpi) {
  const QSize size = paper.sizePixels(dpi);
  // Painted in bands and kept as one byte a pixel: a page at 300 dpi never needs four.
  const bool coloured = content.answer.has_value();
  QImage page(size, coloured ? QImage::Format_Indexed8 : QImage::Format_Grayscale8);
  if (coloured) page.setColorTable(pagePalette());
  const int dotsPerMeter = qRound(dpi / 0.0254);
  page.setDotsPerMeterX(dotsPerMeter);
  page.setDotsPerMeterY(dotsPerMeter);
  constexpr int kBandRows = 256;
  QImage band(size.width(), kBandRows, QImage::Format_RGB32);
  band.setDotsPerMeterX(dotsPerMeter);
  band.setDotsPerMeterY(dotsPerMeter);
  const QRectF whole(QPointF(0, 0), QSizeF(size));
  // The same greys as the palette's, so that a sheet and its answer differ only by the way.
  std::array<uchar, 256> greys{};
  const QList<QRgb> palette = pagePalette();
  for (int v = 0; v < 256; ++v) {
    greys[static_cast<std::size_t>(v)] =
        static_cast<uchar>(qRed(palette[paletteIndex(qRgb(v, v, v))]));
  }
  for (int top = 0; top < size.height(); top += kBandRows) {
    band.fill(Qt::white);
    {
      QPainter painter(&band);
      painter.translate(0, -top);
      paintSheet(painter, content, whole);
    }
    const int rows = std::min(kBandRows, size.height() - top);
    for (int y = 0; y < rows; ++y) {
      const auto* from = reinterpret_cast<const QRgb*>(band.constScanLine(y));
      uchar* to = page.scanLine(top + y);
      for (int x = 0; x < size.width(); ++x) {
        to[x] = coloured ? paletteIndex(from[x]) : greys[static_cast<std::size_t>(qGray(from[x]))];
      }
    }
  }
  return page;
}

// A page of a layout at 300 dpi, one byte a pixel as pageImage() makes it.
static QImage layoutPageImage(const LayoutPage& page, const QPageSize& paper, bool coloured) {
  constexpr int kDpi = 300;
  QImage image(paper.sizePixels(kDpi), QImage::Format_RGB32);
  const int dotsPerMeter = qRound(kDpi / 0.0254);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    paintLayoutPage(painter, page, QRectF(image.rect()), paper.size(QPageSize::Millimeter));
  }
  if (!coloured) return image.convertToFormat(QImage::Format_Grayscale8);
  return image.convertToFormat(QImage::Format_Indexed8, pagePalette(),
                               Qt::ThresholdDither | Qt::AvoidDither);
}

QByteArray pngOf(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  QImageWriter writer(&buffer, "png");
  // Fast deflate: a page is mostly long runs of one byte, which even the fastest level packs well.
  writer.setQuality(89);  // deflate level 1 (quality maps onto the levels 9 to 0)
  if (!writer.write(image)) return {};
  return png;
}

bool writeSheet(QIODevice& device, SheetFormat format, const SheetContent& content,
                const QPageSize& paper) {
  switch (format) {
    case SheetFormat::Pdf: {
      PdfPages pdf(device, paper);
      return pdf.add([&content](QPainter& painter, const QRectF& whole) {
        paintSheet(painter, content, whole);
      }) && pdf.finish();
    }
    case SheetFormat::Png: {
      // Encoded in memory first: Qt's PNG writer leaks its row table when a write to the file
      // fails halfway, and a full disk must not cost memory.
      const QByteArray png = pngOf(pageImage(content, paper));
      return !png.isEmpty() && device.write(png) == png.size();
    }
    case SheetFormat::Svg:
      return writeSvgSheet(device, content, paper.size(QPageSize::Millimeter));
  }
  return false;
}

bool writeLayoutPage(QIODevice& device, SheetFormat format, const LayoutPage& page,
                     const QPageSize& paper) {
  const QSizeF paperMm = paper.size(QPageSize::Millimeter);
  switch (format) {
    case SheetFormat::Pdf: {
      PdfPages pdf(device, paper);
      return pdf.add([&](QPainter& painter, const QRectF& whole) {
        paintLayoutPage(painter, page, whole, paperMm);
      }) && pdf.finish();
    }
    case SheetFormat::Png: {
      const bool coloured =
          std::any_of(page.sheets.begin(), page.sheets.end(),
                      [](const PageSheet& s) { return s.content.answer.has_value(); });
      const QByteArray png = pngOf(layoutPageImage(page, paper, coloured));
      return !png.isEmpty() && device.write(png) == png.size();
    }
    case SheetFormat::Svg:
      return writeLayoutSvg(device, page, paperMm);
  }
  return false;
}

QString answerFileName(const QString& path) {
  const QString suffix = QFileInfo(path).suffix();
  if (suffix.isEmpty()) return path + QStringLiteral("-answer");
  return path.left(path.size() - suffix.size() - 1) + QStringLiteral("-answer.") + suffix;
}

}  // namespace velkaro
