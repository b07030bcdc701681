// The maze sheet as a file: PDF, PNG or SVG.
#include "sheet/sheet_files.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <array>
#include <cmath>

#include "platform/qt/qt_sheet_printer.h"
#include "sheet/sheet.h"
#include "sheet/svg_sheet.h"

namespace velkaro {
namespace {

constexpr std::array kFormats{SheetFormat::Pdf, SheetFormat::Png, SheetFormat::Svg};
constexpr double kPointsPerInch = 72;
constexpr double kMillimetresPerPoint = 25.4 / kPointsPerInch;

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
  return sheetRect(sheetFileLayout(paper).paintRect(QPageLayout::Point)).size();
}

QImage sheetImage(const SheetContent& content, const QPageSize& paper, int dpi) {
  const QSize size = (sheetSizeOnPaper(paper) * dpi / kPointsPerInch).toSize();
  QImage image(size, QImage::Format_RGB32);
  const int dotsPerMeter = qRound(dpi / 0.0254);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(Qt::white);
  QPainter painter(&image);
  paintSheet(painter, content, QRectF(image.rect()));
  return image;
}

bool writeSheet(QIODevice& device, SheetFormat format, const SheetContent& content,
                const QPageSize& paper) {
  switch (format) {
    case SheetFormat::Pdf: {
      PdfPages pdf(device, paper);
      return pdf.add([&content](QPainter& painter, const QRectF& printable) {
        paintSheet(painter, content, printable);
      }) && pdf.finish();
    }
    case SheetFormat::Png: {
      // Encoded in memory first: Qt's PNG writer leaks its row table when a write to the file
      // fails halfway, and a full disk must not cost memory.
      QByteArray png;
      QBuffer buffer(&png);
      return sheetImage(content, paper).save(&buffer, "PNG") && device.write(png) == png.size();
    }
    case SheetFormat::Svg:
      return writeSvgSheet(device, content, sheetSizeOnPaper(paper) * kMillimetresPerPoint);
  }
  return false;
}

QString answerFileName(const QString& path) {
  const QString suffix = QFileInfo(path).suffix();
  if (suffix.isEmpty()) return path + QStringLiteral("-answer");
  return path.left(path.size() - suffix.size() - 1) + QStringLiteral("-answer.") + suffix;
}

}  // namespace velkaro
