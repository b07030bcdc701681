// The default printer, and a PDF file as a printer.
#pragma once

#include "platform/qt/sheet_printer.h"

namespace velkaro {

// Sends the page to the system's default printer at the printer's resolution.
class QtSheetPrinter final : public SheetPrinter {
 public:
  QString printPage(const PaintSheet& paint) override;
};

// Writes the page as a one-page A4 PDF file.
class PdfSheetWriter final : public SheetPrinter {
 public:
  explicit PdfSheetWriter(QString path) : path_(std::move(path)) {}
  QString printPage(const PaintSheet& paint) override;

 private:
  QString path_;
};

}  // namespace velkaro
