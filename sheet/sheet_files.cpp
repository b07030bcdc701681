// The maze sheet as a file: PDF, PNG or SVG.
#include "sheet/sheet_files.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/qt/qt_sheet_printer.h"
#include "platform/qt/whole_writes.h"
#include "sheet/sheet.h"
#include "sheet/svg_sheet.h"

namespace velkaro {
namespace {

constexpr std::array kFormats{SheetFormat::Pdf, SheetFormat::Png, SheetFormat::Svg};
constexpr double kPointsPerInch = 72;
constexpr double kMillimetresPerPoint = 25.4 / kPointsPerInch;

// A PDF with one page for each sheet.
bool writePdf(QIODevice& device, const std::vector<const SheetContent*>& sheets,
              const QPageSize& paper) {
  PdfPages pdf(device, paper);
  for (const SheetContent* sheet : sheets) {
    if (!pdf.add([sheet](QPainter& painter, const QRectF& printable) {
          paintSheet(painter, *sheet, printable);
        })) {
      return false;
    }
  }
  return pdf.finish();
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
    case SheetFormat::Pdf:
      return writePdf(device, {&content}, paper);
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

namespace {

// One file of a save: a PDF with a page for each sheet, or an image of one sheet.
struct SheetFile {
  QString path;
  std::vector<const SheetContent*> sheets;
};

bool writeSheets(QIODevice& device, SheetFormat format,
                 const std::vector<const SheetContent*>& sheets, const QPageSize& paper) {
  if (format == SheetFormat::Pdf) return writePdf(device, sheets, paper);
  return sheets.size() == 1 && writeSheet(device, format, *sheets.front(), paper);
}

// Writes every file through a temporary file beside it; none replaces a file on the disk unless
// all were written in full.
QString saveFiles(const std::vector<SheetFile>& files, SheetFormat format, const QPageSize& paper) {
  std::vector<std::unique_ptr<QSaveFile>> written;
  for (const SheetFile& f : files) {
    auto& file = written.emplace_back(std::make_unique<QSaveFile>(f.path));
    if (!file->open(QIODevice::WriteOnly)) {
      return QCoreApplication::translate("velkaro::SheetFiles", "「%1」を作れません: %2")
          .arg(f.path, file->errorString());
    }
    WholeWrites device(*file);
    if (!writeSheets(device, format, f.sheets, paper) || !device.finish() ||
        file->error() != QFileDevice::NoError) {
      const QString reason =
          file->error() != QFileDevice::NoError
              ? file->errorString()
              : QCoreApplication::translate("velkaro::SheetFiles", "書き込みが途中で止まりました");
      return QCoreApplication::translate("velkaro::SheetFiles", "「%1」に書き込めません: %2")
          .arg(f.path, reason);
    }
  }
  for (std::size_t k = 0; k < files.size(); ++k) {
    if (!written[k]->commit()) {
      return QCoreApplication::translate("velkaro::SheetFiles", "「%1」に書き込めません: %2")
          .arg(files[k].path, written[k]->errorString());
    }
  }
  return {};
}

}  // namespace

QString answerFileName(const QString& path) {
  const QString suffix = QFileInfo(path).suffix();
  if (suffix.isEmpty()) return path + QStringLiteral("-answer");
  return path.left(path.size() - suffix.size() - 1) + QStringLiteral("-answer.") + suffix;
}

QString saveSheet(const QString& path, SheetFormat format, const SheetContent& content,
                  const QPageSize& paper) {
  return saveFiles({{path, {&content}}}, format, paper);
}

QString saveSheetWithAnswer(const QString& path, SheetFormat format, const SheetContent& sheet,
                            const SheetContent& answer, const QPageSize& paper) {
  if (format == SheetFormat::Pdf) return saveFiles({{path, {&sheet, &answer}}}, format, paper);
  return saveFiles({{path, {&sheet}}, {answerFileName(path), {&answer}}}, format, paper);
}

}  // namespace velkaro
