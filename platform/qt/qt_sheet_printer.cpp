// The default printer.
#include "platform/qt/qt_sheet_printer.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace velkaro {

QString QtSheetPrinter::printPage(const std::function<void(QPainter&, const QRectF&)>& paint) {
  if (QPrinterInfo::defaultPrinter().isNull()) {
    return QStringLiteral("no printer");
  }
  QPrinter printer(QPrinter::HighResolution);
  QPainter painter;
  if (!painter.begin(&printer)) {
    return QStringLiteral("printer would not start");
  }
  paint(painter, QRectF(printer.pageRect(QPrinter::DevicePixel)));
  painter.end();
  return {};
}

}  // namespace velkaro
