// The maze sheet as a file: PDF, PNG or SVG.
#include "sheet/sheet_files.h"

#include <QFileInfo>
#include <QList>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "platform/qt/qt_sheet_printer.h"
#include "sheet/page_layout.h"
#include "sheet/png_encoder.h"
#include "sheet/sheet.h"
#include "sheet/svg_sheet.h"

namespace velkaro {
namespace {

// Paints a whole page onto a painter, given the paper in painter coordinates.
using PagePainter = std::function<void(QPainter&, const QRectF&)>;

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

namespace {

// The same greys on every page, sheet or answer: each grey as the palette's nearest.
std::array<uchar, 256> pageGreys() {
  std::array<uchar, 256> greys{};
  const QList<QRgb> palette = pagePalette();
  for (int v = 0; v < 256; ++v) {
    greys[static_cast<std::size_t>(v)] =
        static_cast<uchar>(qRed(palette[paletteIndex(qRgb(v, v, v))]));
  }
  return greys;
}

// Quantises a row of greys in place. Black and white stay as they are, so eight of them at a
// time are passed over: a word whose bytes are each 0x00 or 0xff equals its top bits spread out.
void quantiseGreys(uchar* row, int width, const std::array<uchar, 256>& greys) {
  constexpr std::uint64_t kLow = 0x0101010101010101U;
  int x = 0;
  for (; x + 8 <= width; x += 8) {
    std::uint64_t word;
    std::memcpy(&word, row + x, sizeof word);
    if (word == ((word >> 7) & kLow) * 0xff) continue;
    for (int k = x; k < x + 8; ++k) row[k] = greys[row[k]];
  }
  for (; x < width; ++x) row[x] = greys[row[x]];
}

// A row of the answer page as palette indices; the maze's black and white and the way's red are
// nearly every pixel.
void indexRow(const QRgb* from, uchar* to, int width) {
  constexpr uchar kWhite = kGreys - 1;
  constexpr uchar kRed = kGreys;  // full red, nothing of white
  for (int x = 0; x < width; ++x) {
    switch (from[x]) {
      case 0xffffffffU:
        to[x] = kWhite;
        break;
      case 0xff000000U:
        to[x] = 0;
        break;
      case 0xffff0000U:
        to[x] = kRed;
        break;
      default:
        to[x] = paletteIndex(from[x]);
    }
  }
}

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx"))) void clearUpperVectorHalves() { _mm256_zeroupper(); }
#endif

// Qt's wide fills leave the upper halves of the AVX registers in use, and until they are cleared
// every SSE instruction after them runs several times slower on some processors: zlib's took
// twice as long as the whole page's painting.
void afterPainting() {
#if defined(__x86_64__) || defined(__i386__)
  static const bool avx = __builtin_cpu_supports("avx");
  if (avx) clearUpperVectorHalves();
#endif
}

// The page of `size` pixels at `dpi`, painted by `paint` (given the whole page) in bands of rows;
// each row goes to `take(y, row)` in one byte a pixel as soon as its band is painted: greys, or
// when `coloured` indices into pagePalette(). `paint` is called once a band, so it paints what
// was worked out beforehand. Stops as soon as `take` returns false; true when every row was taken.
bool paintPageRows(const PagePainter& paint, bool coloured, QSize size, int dpi,
                   const std::function<bool(int, const uchar*)>& take) {
  // A grey page is painted straight in greys; red needs the full colours.
  constexpr int kBandRows = 256;
  QImage band(size.width(), kBandRows, coloured ? QImage::Format_RGB32 : QImage::Format_Grayscale8);
  const int dotsPerMeter = qRound(dpi / 0.0254);
  band.setDotsPerMeterX(dotsPerMeter);
  band.setDotsPerMeterY(dotsPerMeter);
  const QRectF whole(QPointF(0, 0), QSizeF(size));
  const std::array<uchar, 256> greys = pageGreys();
  std::vector<uchar> indices(coloured ? static_cast<std::size_t>(size.width()) : 0);
  for (int top = 0; top < size.height(); top += kBandRows) {
    std::memset(band.bits(), 0xff, static_cast<std::size_t>(band.sizeInBytes()));  // white
    {
      QPainter painter(&band);
      painter.translate(0, -top);
      paint(painter, whole);
    }
    afterPainting();
    const int rows = std::min(kBandRows, size.height() - top);
    for (int y = 0; y < rows; ++y) {
      uchar* line = band.scanLine(y);
      const uchar* row = line;
      if (coloured) {
        indexRow(reinterpret_cast<const QRgb*>(line), indices.data(), size.width());
        row = indices.data();
      } else {
        quantiseGreys(line, size.width(), greys);
      }
      if (!take(top + y, row)) return false;
    }
  }
  return true;
}

// The page as a PNG image written into `device` row by row as it is painted: the page is never
// held whole, and a refused write ends it there.
bool writePngPage(QIODevice& device, const PagePainter& paint, bool coloured,
                  const QPageSize& paper) {
  constexpr int kDpi = 300;
  const QSize size = paper.sizePixels(kDpi);
  PngEncoder png(device, size, kDpi, coloured ? pagePalette() : QList<QRgb>());
  return paintPageRows(paint, coloured, size, kDpi,
                       [&png](int, const uchar* row) { return png.addRow(row); }) &&
         png.finish();
}

}  // namespace

QImage pageImage(const SheetContent& content, const QPageSize& paper, int dpi) {
  const QSize size = paper.sizePixels(dpi);
  const PreparedPage prepared(sheetPage(content), paper.size(QPageSize::Millimeter));
  const bool coloured = prepared.design().answers();
  QImage page(size, coloured ? QImage::Format_Indexed8 : QImage::Format_Grayscale8);
  if (coloured) page.setColorTable(pagePalette());
  const int dotsPerMeter = qRound(dpi / 0.0254);
  page.setDotsPerMeterX(dotsPerMeter);
  page.setDotsPerMeterY(dotsPerMeter);
  const auto paint = [&prepared](QPainter& painter, const QRectF& whole) {
    prepared.paint(painter, whole);
  };
  paintPageRows(paint, coloured, size, dpi, [&page](int y, const uchar* row) {
    std::memcpy(page.scanLine(y), row, static_cast<std::size_t>(page.width()));
    return true;
  });
  return page;
}

bool writeSheet(QIODevice& device, SheetFormat format, const SheetContent& content,
                const QPageSize& paper) {
  return writeLayoutPage(device, format, sheetPage(content), paper);
}

bool writeLayoutPage(QIODevice& device, SheetFormat format, const LayoutPage& page,
                     const QPageSize& paper) {
  const QSizeF paperMm = paper.size(QPageSize::Millimeter);
  if (format == SheetFormat::Svg) return writeLayoutSvg(device, page, paperMm);
  const PreparedPage prepared(
      page, paperMm, format == SheetFormat::Pdf ? SheetTarget::Vector : SheetTarget::Pixels);
  const PagePainter paint = [&prepared](QPainter& painter, const QRectF& whole) {
    prepared.paint(painter, whole);
  };
  if (format == SheetFormat::Png) {
    // Each row encoded as soon as it is painted, straight into the device: the page is never
    // held whole, and a refused write ends the page there.
    return writePngPage(device, paint, prepared.design().answers(), paper);
  }
  PdfPages pdf(device, paper);
  return pdf.add(paint) && pdf.finish();
}

QString answerFileName(const QString& path) {
  const QString suffix = QFileInfo(path).suffix();
  if (suffix.isEmpty()) return path + QStringLiteral("-answer");
  return path.left(path.size() - suffix.size() - 1) + QStringLiteral("-answer.") + suffix;
}

}  // namespace velkaro
