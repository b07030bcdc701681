// The default printer, any printer the user chose, and PDF documents written into any device.
#pragma once

#include <QDateTime>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <memory>
#include <optional>
#include <vector>

#include "platform/qt/sheet_printer.h"

class QIODevice;
class QPrinter;

namespace velkaro {

// Paints one page on `printer` and sends it, or says why it could not, in words for the user.
Result<> printOn(QPrinter& printer, const SheetPrinter::PaintSheet& paint);
// The same with a page for each of `pages`, in one job.
Result<> printOn(QPrinter& printer, const std::vector<SheetPrinter::PaintSheet>& pages);

// Sends the page to the system's default printer at the printer's resolution.
class QtSheetPrinter final : public SheetPrinter {
 public:
  Result<> printPage(const PaintSheet& paint) override;
};

// The page of a sheet file: the paper upright and whole; the page keeps its own margins.
QPageLayout sheetFileLayout(const QPageSize& paper);

// A PDF document written into an open device: vector pages at 1200 dpi, one `paint` per page.
class PdfPages {
 public:
  // With `createdAt` (UTC), the document says it was made then rather than now, so the same
  // pages give the same bytes. `title` is the document's title (a book's); empty: the program's
  // name.
  PdfPages(QIODevice& device, const QPageSize& paper, std::optional<QDateTime> createdAt = {},
           const QString& title = {});
  ~PdfPages();
  PdfPages(const PdfPages&) = delete;
  PdfPages& operator=(const PdfPages&) = delete;

  // Starts a new page and paints it; false when the document cannot be started.
  bool add(const SheetPrinter::PaintSheet& paint);
  // Ends the document; false when it could not be finished.
  bool finish();

 private:
  std::unique_ptr<QIODevice> dated_;  // between the writer and `device` when a date is given
  QPdfWriter writer_;
  QPainter painter_;
  bool started_ = false;
};

}  // namespace velkaro
