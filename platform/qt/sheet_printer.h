// Printing one sheet, behind an interface so tests can stand in for the printer.
#pragma once

#include <QRectF>
#include <QString>
#include <functional>

#include "platform/result.h"

class QPainter;

namespace velkaro {

class SheetPrinter {
 public:
  // Draws the sheet with the painter; the rectangle is the whole paper in the painter's
  // coordinates.
  using PaintSheet = std::function<void(QPainter&, const QRectF&)>;

  virtual ~SheetPrinter() = default;
  // Prints one page, or says why it could not, in words for the user.
  virtual Result<> printPage(const PaintSheet& paint) = 0;
};

}  // namespace velkaro
