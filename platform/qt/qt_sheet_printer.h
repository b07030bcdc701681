// The default printer.
#pragma once

#include "platform/qt/sheet_printer.h"

namespace velkaro {

class QtSheetPrinter final : public SheetPrinter {
 public:
  QString printPage(const std::function<void(QPainter&, const QRectF&)>& paint) override;
};

}  // namespace velkaro
