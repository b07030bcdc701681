// A stand-in for the printer in print tests, and the tools that read a PDF back (pdfinfo,
// pdftotext, pdftoppm).
#pragma once

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/seeded_random.h"
#include "platform/qt/qt_sheet_printer.h"
#include "platform/qt/sheet_printer.h"
#include "tests/support/window_doubles.h"

namespace velkaro {

// The eleven controls the print hides, by object name, in the order the print hides them and in
// the order it shows them again.
inline const QStringList kHideOrder{"beginnerButton", "intermediateButton", "advancedButton",
                                    "stampButton",    "glyphPicture",       "glyphBox",
                                    "gapsButton",     "eraseButton",        "extendButton",
                                    "sizeBox",        "printButton"};
inline const QStringList kShowOrder{"beginnerButton", "intermediateButton", "advancedButton",
                                    "eraseButton",    "extendButton",       "sizeBox",
                                    "printButton",    "stampButton",        "glyphPicture",
                                    "glyphBox",       "gapsButton"};

// A printer that notes which controls of the window are visible when the page is printed, paints
// the page onto an image of a sheet of paper, and fails with `failure` if one is set.
class RecordingPrinter final : public SheetPrinter {
 public:
  explicit RecordingPrinter(const QWidget& window) : window_(window) {}

  Result<> printPage(const PaintSheet& paint) override {
    ++pages;
    std::map<QString, bool> seen;
    for (const QString& name : kHideOrder) {
      seen[name] = window_.findChild<QWidget*>(name)->isVisible();
    }
    visibleWhilePrinting.push_back(seen);
    if (!failure.isEmpty()) {
      return velkaro::failure(failure);
    }
    page = QImage(850, 1100, QImage::Format_RGB32);  // a letter sheet at 100 dpi
    page.setDotsPerMeterX(3937);
    page.setDotsPerMeterY(3937);
    page.fill(Qt::white);
    QPainter painter(&page);
    paint(painter, QRectF(0, 0, 850, 1100));
    return {};
  }

  QString failure;
  int pages = 0;
  std::vector<std::map<QString, bool>> visibleWhilePrinting;
  QImage page;

 private:
  const QWidget& window_;
};

// Runs a poppler tool and returns its standard output; a tool that fails yields "".
inline QString runTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

inline int pdfPages(const QString& pdf) {
  const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
  for (const QString& line : info.split('\n')) {
    if (line.startsWith(QStringLiteral("Pages:"))) {
      return line.mid(6).trimmed().toInt();
    }
  }
  return -1;
}

// The first page's size in points as pdfinfo gives it, as "612 x 792"; empty when it gives none.
inline QString pdfPageSize(const QString& pdf) {
  static const QRegularExpression size(QStringLiteral("Page size: +([0-9.]+ x [0-9.]+) pts"));
  return size.match(runTool(QStringLiteral("pdfinfo"), {pdf})).captured(1);
}

inline QString pdfText(const QString& pdf) {
  return runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
}

// Lists the images embedded in the PDF (pdfimages -list prints two header lines).
inline int pdfImageCount(const QString& pdf) {
  const QString listing = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
  return static_cast<int>(listing.split('\n', Qt::SkipEmptyParts).size()) - 2;
}

// The first page rasterised at `dpi`.
inline QImage pdfRaster(const QString& pdf, int dpi, const QTemporaryDir& scratch) {
  const QString stem = scratch.filePath(QStringLiteral("page"));
  runTool(QStringLiteral("pdftoppm"),
          {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
           QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"), pdf, stem});
  return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

}  // namespace velkaro
