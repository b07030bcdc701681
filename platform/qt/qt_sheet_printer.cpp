// The default printer, any printer the user chose, and PDF documents written into any device.
#include "platform/qt/qt_sheet_printer.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

namespace velkaro {
namespace {

const QString kDocumentName = QStringLiteral("velkaro");

// Passes every byte on to `target` but the creation date's digits, which Qt writes from the clock
// in one piece, "/CreationDate (D:" and fourteen digits: they become `digits`. The length stays,
// so the offsets Qt counts for the document's index stay right.
class DatedDevice final : public QIODevice {
 public:
  DatedDevice(QIODevice& target, QByteArray digits) : target_(target), digits_(std::move(digits)) {
    open(QIODevice::WriteOnly);
  }

 protected:
  qint64 readData(char* /*data*/, qint64 /*size*/) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    static const QByteArray kKey = QByteArrayLiteral("/CreationDate (D:");
    QByteArray piece(data, static_cast<qsizetype>(size));
    const qsizetype at = piece.indexOf(kKey);
    if (at >= 0 && at + kKey.size() + digits_.size() <= piece.size()) {
      piece.replace(at + kKey.size(), digits_.size(), digits_);
    }
    return target_.write(piece);
  }

 private:
  QIODevice& target_;
  QByteArray digits_;
};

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

Result<> printOn(QPrinter& printer, const SheetPrinter::PaintSheet& paint) {
  return printOn(printer, std::vector<SheetPrinter::PaintSheet>{paint});
}

Result<> printOn(QPrinter& printer, const std::vector<SheetPrinter::PaintSheet>& pages) {
  if (printer.docName().isEmpty()) {
    printer.setDocName(kDocumentName);
  }
  const bool toPrintSystem = printer.outputFormat() == QPrinter::NativeFormat;
  const QString name =
      toPrintSystem ? printer.printerName() : QFileInfo(printer.outputFileName()).fileName();
  printer.setFullPage(true);
  QPainter painter;
  if (!painter.begin(&printer)) {
    return failure(QCoreApplication::translate("velkaro::Printer",
                                               "プリンター「%1」で印刷を始められませんでした。")
                       .arg(name));
  }
  // The painter's origin is the paper's top-left corner, and each page gets the whole paper: the
  // page keeps its own margins, the same on paper as in a file.
  bool sent = true;
  for (std::size_t k = 0; k < pages.size() && sent; ++k) {
    sent = k == 0 || printer.newPage();
    if (sent)
      pages[k](painter, QRectF(QPointF(0, 0), printer.paperRect(QPrinter::DevicePixel).size()));
  }
  if (!painter.end() || !sent || printer.printerState() == QPrinter::Error) {
    return failure(
        QCoreApplication::translate("velkaro::Printer", "プリンター「%1」への送信に失敗しました。")
            .arg(name));
  }
  // A file printed to never meets the print system, whose last answer may be an older one.
  if (const QString refusal = toPrintSystem ? printSystemRefusal() : QString();
      !refusal.isEmpty()) {
    return failure(QCoreApplication::translate(
                       "velkaro::Printer", "プリンター「%1」が印刷を受け付けませんでした (%2)。")
                       .arg(name, refusal));
  }
  return {};
}

Result<> QtSheetPrinter::printPage(const PaintSheet& paint) {
  const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
  if (defaultPrinter.isNull()) {
    return failure(
        QPrinterInfo::availablePrinterNames().isEmpty()
            ? QCoreApplication::translate("velkaro::Printer", "プリンターが見つかりません。")
            : QCoreApplication::translate("velkaro::Printer",
                                          "通常使うプリンターが決まっていません。"));
  }
  QPrinter printer(defaultPrinter, QPrinter::HighResolution);
  return printOn(printer, paint);
}

QPageLayout sheetFileLayout(const QPageSize& paper) {
  return QPageLayout(paper, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

PdfPages::PdfPages(QIODevice& device, const QPageSize& paper, std::optional<QDateTime> createdAt,
                   const QString& title)
    : dated_(createdAt
                 ? std::make_unique<DatedDevice>(
                       device,
                       createdAt->toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1())
                 : nullptr),
      writer_(dated_ ? dated_.get() : &device) {
  writer_.setResolution(1200);
  writer_.setPageLayout(sheetFileLayout(paper));
  writer_.setTitle(title.isEmpty() ? kDocumentName : title);
  writer_.setCreator(kDocumentName);
}

PdfPages::~PdfPages() {
  if (painter_.isActive()) {
    painter_.end();
  }
}

bool PdfPages::add(const SheetPrinter::PaintSheet& paint) {
  if (!started_) {
    if (!painter_.begin(&writer_)) {
      return false;
    }
    started_ = true;
  } else if (!writer_.newPage()) {
    return false;
  }
  // As on a printer, the painter's origin is the paper's top-left corner.
  paint(painter_,
        QRectF(QPointF(0, 0), writer_.pageLayout().fullRectPixels(writer_.resolution()).size()));
  return true;
}

bool PdfPages::finish() { return painter_.isActive() && painter_.end(); }

}  // namespace velkaro
