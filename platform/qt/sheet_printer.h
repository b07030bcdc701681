// Printing one sheet on the default printer, behind an interface so tests can stand in for it.
#pragma once

#include <QRectF>
#include <QString>
#include <functional>

class QPainter;

namespace velkaro {

class SheetPrinter {
 public:
  virtual ~SheetPrinter() = default;
  // Prints one page; `paint` draws the sheet with the painter and the page's printable rectangle
  // in the painter's coordinates. Returns an empty text on success, otherwise why it failed.
  virtual QString printPage(const std::function<void(QPainter&, const QRectF&)>& paint) = 0;
};

}  // namespace velkaro
