// A stand-in for the print dialog in sheet command tests, and readers for the files the sheet
// commands and the command line write.
#pragma once

#include <sys/resource.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRectF>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <csignal>
#include <map>
#include <optional>
#include <vector>

#include "platform/qt/dialogs.h"
#include "platform/qt/print_dialog.h"
#include "sheet/sheet.h"
#include "tests/support/print_doubles.h"

namespace velkaro {

// Accepts the print dialog with the printer set to write a PDF file, or cancels it.
class AnsweringPrintDialog final : public PrintDialog {
 public:
  bool choose(QWidget*, QPrinter& printer) override {
    ++shown;
    if (!accept) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(outputFile);
    return true;
  }
  // Offered the page's layout: keeps the offer, then chooses `layout` and types `pageTitle`
  // where they are set.
  bool chooseWithPage(QWidget* parent, QPrinter& printer, PageOffer& page) override {
    pageOffered = page;
    if (!layout.isEmpty()) page.chosen = layout;
    if (pageTitle) page.title = *pageTitle;
    return choose(parent, printer);
  }

  bool accept = true;
  QString layout;
  std::optional<QString> pageTitle;
  std::optional<PageOffer> pageOffered;
  QString outputFile;
  int shown = 0;
};

// The files in a folder, hidden ones included.
inline QStringList filesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Everything in a folder and below it, hidden entries included: each file with its contents, each
// folder as "<folder>".
inline std::map<QString, QByteArray> folderContents(const QString& folder) {
  std::map<QString, QByteArray> found;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile file(path);
    found[QDir(folder).relativeFilePath(path)] = it.fileInfo().isDir() ? QByteArray("<folder>")
                                                 : file.open(QIODevice::ReadOnly)
                                                     ? file.readAll()
                                                     : QByteArray("<unreadable>");
  }
  return found;
}

// A file size limit makes every write past it fail, as a full disk would, for root too.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

// The sheet alone, cut from the image of its whole page at `dpi`.
inline QImage sheetOfPage(const QImage& page, double dpi) {
  return page.copy(sheetRect(pageArea(QRectF(page.rect()), dpi)).toAlignedRect());
}

// Page `page` of a PDF rasterised at `dpi`, and its text.
inline QImage pdfPage(const QString& pdf, int page, int dpi, const QTemporaryDir& scratch) {
  const QString stem = scratch.filePath(QStringLiteral("page-%1").arg(page));
  runTool(QStringLiteral("pdftoppm"),
          {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
           QStringLiteral("-singlefile"), QStringLiteral("-f"), QString::number(page),
           QStringLiteral("-l"), QString::number(page), pdf, stem});
  return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

inline QString pdfPageText(const QString& pdf, int page) {
  return runTool(QStringLiteral("pdftotext"),
                 {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                  QString::number(page), pdf, QStringLiteral("-")});
}

// Red as a PDF renderer draws it, edges blended, and as a sheet image has it, unblended.
inline bool reddish(QRgb p) { return qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80; }
inline bool pureRed(QRgb p) { return (p & 0xffffffU) == 0xff0000U; }

// The pixels of `image` that `is` picks, but those inside `outside`.
inline long long countPixels(const QImage& image, bool (*is)(QRgb), const QRect& outside = {}) {
  long long found = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      found += is(image.pixel(x, y)) && !outside.contains(x, y) ? 1 : 0;
    }
  }
  return found;
}

inline QByteArray contentsOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The rectangles of a path written as "M x y h w v h h -w z" and "m dx dy h w v h h -w z" runs,
// as the sheet's SVG writes its maze.
inline std::vector<QRectF> rectsOfPath(const QString& d) {
  std::vector<QRectF> rects;
  QPointF start;
  QPointF at;
  double width = 0;
  int step = 0;
  qsizetype k = 0;
  const auto number = [&] {
    qsizetype end = k;
    while (end < d.size() && (d[end].isDigit() || d[end] == '.' || d[end] == '-')) ++end;
    const double v = d.mid(k, end - k).toDouble();
    k = end;
    return v;
  };
  while (k < d.size()) {
    const QChar c = d[k++];
    if (c == 'M' || c == 'm') {
      const double x = number();
      ++k;  // the blank between the coordinates
      const double y = number();
      start = c == 'M' ? QPointF(x, y) : start + QPointF(x, y);
      at = start;
      step = 0;
    } else if (c == 'h') {
      const double v = number();
      if (step++ == 0) width = v;
      at.rx() += v;
    } else if (c == 'v') {
      const double v = number();
      rects.emplace_back(start, QSizeF(width, v));
      at.ry() += v;
    }
  }
  return rects;
}

}  // namespace velkaro
