// The default printer, and a PDF file as a printer.
#include "platform/qt/qt_sheet_printer.h"

#include <dlfcn.h>

#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace velkaro {
namespace {

const QString kDocumentName = QStringLiteral("velkaro");

// Qt hands the finished page to the print system when the painter ends and drops the answer, so a
// queue that refuses the job would pass for a print. The print system's library is already loaded
// by Qt's print support; its last answer on this thread tells whether the job was taken.
QString printSystemRefusal() {
  void* library = dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
  if (library == nullptr) {
    return {};
  }
  using LastError = int (*)();
  using LastErrorString = const char* (*)();
  const auto lastError = reinterpret_cast<LastError>(dlsym(library, "cupsLastError"));
  const auto lastErrorString =
      reinterpret_cast<LastErrorString>(dlsym(library, "cupsLastErrorString"));
  QString refusal;
  // Status codes from 0x0400 up are errors; below are successes and redirections.
  constexpr int kFirstErrorStatus = 0x0400;
  if (lastError != nullptr && lastError() >= kFirstErrorStatus) {
    const char* text = lastErrorString != nullptr ? lastErrorString() : nullptr;
    refusal = text != nullptr && *text != '\0' ? QString::fromLocal8Bit(text)
                                               : QStringLiteral("0x%1").arg(lastError(), 4, 16);
  }
  dlclose(library);
  return refusal;
}

}  // namespace

QString QtSheetPrinter::printPage(const PaintSheet& paint) {
  const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
  if (defaultPrinter.isNull()) {
    return QPrinterInfo::availablePrinterNames().isEmpty()
               ? QStringLiteral("プリンターが見つかりません。")
               : QStringLiteral("通常使うプリンターが決まっていません。");
  }
  QPrinter printer(defaultPrinter, QPrinter::HighResolution);
  printer.setDocName(kDocumentName);
  QPainter painter;
  if (!painter.begin(&printer)) {
    return QStringLiteral("プリンター「%1」で印刷を始められませんでした。")
        .arg(defaultPrinter.printerName());
  }
  // The painter's origin is the printable area's top-left corner, not the paper's.
  paint(painter, QRectF(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size()));
  if (!painter.end() || printer.printerState() == QPrinter::Error) {
    return QStringLiteral("プリンター「%1」への送信に失敗しました。")
        .arg(defaultPrinter.printerName());
  }
  if (const QString refusal = printSystemRefusal(); !refusal.isEmpty()) {
    return QStringLiteral("プリンター「%1」が印刷を受け付けませんでした (%2)。")
        .arg(defaultPrinter.printerName(), refusal);
  }
  return {};
}

QString PdfSheetWriter::printPage(const PaintSheet& paint) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path_);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setDocName(kDocumentName);
  QPainter painter;
  if (!painter.begin(&printer)) {
    return QStringLiteral("ファイル「%1」に書き込めません。").arg(path_);
  }
  // The painter's origin is the printable area's top-left corner, not the paper's.
  paint(painter, QRectF(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size()));
  if (!painter.end() || QFileInfo(path_).size() == 0) {
    return QStringLiteral("ファイル「%1」を書き終えられませんでした。").arg(path_);
  }
  return {};
}

}  // namespace velkaro
