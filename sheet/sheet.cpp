// The maze sheet painted onto any painter.
#include "sheet/sheet.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTransform>
#include <algorithm>

#include "platform/qt/replay_drawing.h"
#include "platform/qt/twips.h"
#include "sheet/main_window_layout.h"
#include "sheet/painted_area.h"
#include "sheet/sheet_layout.h"

namespace velkaro {

QString serialLine(const std::string& date, const std::string& time) {
  return QStringLiteral("No.") + QString::fromStdString(date) + QStringLiteral("-") +
         QString::fromStdString(time);
}

QSizeF sheetSize() {
  return {static_cast<double>(twipsToPixels(kClientWidthTwips)),
          static_cast<double>(twipsToPixels(kClientHeightTwips))};
}

QRectF sheetRect(const QRectF& area) {
  const QSizeF size = sheetSize();
  const double scale = std::min(area.width() / size.width(), area.height() / size.height());
  const QSizeF fitted = size * scale;
  return {area.center() - QPointF(fitted.width(), fitted.height()) / 2, fitted};
}

void paintSheet(QPainter& painter, const SheetContent& content, const QRectF& area) {
  const QRectF placed = sheetRect(area);
  const double dpi = painter.device()->logicalDpiY();
  painter.save();
  painter.translate(placed.topLeft());
  painter.scale(placed.width() / sheetSize().width(), placed.height() / sheetSize().height());
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(QRectF(QPointF(0, 0), sheetSize()), Qt::white);

  const QRect picture = mazePictureRect();
  painter.save();
  painter.setClipRect(picture);
  painter.translate(picture.topLeft());
  painter.fillRect(QRect(QPoint(0, 0), picture.size()), Qt::black);
  // The boxes merged into the area they leave: the same picture in a third of the boxes. The
  // painter works in the drawing's own units, whole numbers for a maze, so a PDF page writes each
  // box in a few digits; a large maze's page stays small and quick to make and to show.
  const DrawingList drawing = mergedDrawing(content.drawing, kBlack);
  const double unitsPerPixel = drawing.width() / static_cast<double>(picture.width());
  painter.scale(1 / unitsPerPixel, picture.height() / static_cast<double>(drawing.height()));
  replayDrawing(painter, drawing, 0, QTransform(),
                scaledFont(fontForDevice(mazePictureFont(), dpi), unitsPerPixel), Qt::white);
  // The way of an answer sheet, in the drawing's units: over the maze, under the texts.
  if (content.answer) {
    for (const UnitBox& b : wayBoxes(content.answer->way)) {
      painter.fillRect(QRectF(QPointF(b.left, b.top), QPointF(b.right, b.bottom)),
                       QColor(255, 0, 0));
    }
  }
  painter.restore();

  for (const SheetText& t : sheetTexts(content)) {
    painter.save();
    painter.setClipRect(t.place);
    painter.fillRect(t.place, t.background);
    painter.setPen(t.colour);
    painter.setFont(fontForDevice(t.font, dpi));
    painter.drawText(t.line, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                     t.text);
    painter.restore();
  }
  painter.restore();
}

}  // namespace velkaro
