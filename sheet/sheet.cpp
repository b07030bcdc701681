// The maze sheet painted onto any painter.
#include "sheet/sheet.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <vector>

#include "platform/qt/colours.h"
#include "platform/qt/replay_drawing.h"
#include "platform/qt/twips.h"
#include "sheet/main_window_layout.h"
#include "sheet/painted_area.h"
#include "sheet/sheet_layout.h"

namespace velkaro {
namespace {

// Rectangles filled as one area: a PDF gets them as one path of rectangles and a single fill,
// which fills their union by winding, so overlapping ones (the way's boxes) do not cancel.
void fillArea(QPainter& painter, const std::vector<AreaRect>& rects, const QColor& colour) {
  std::vector<QRectF> boxes;
  boxes.reserve(rects.size());
  for (const AreaRect& r : rects)
    boxes.emplace_back(QPointF(r.left, r.top), QPointF(r.right, r.bottom));
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawRects(boxes.data(), static_cast<int>(boxes.size()));
  painter.restore();
}

}  // namespace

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

QRectF pageArea(const QRectF& paper, double dpi) {
  const double margin = kPageMarginMm / 25.4 * dpi;
  return paper.adjusted(margin, margin, -margin, -margin);
}

void paintSheet(QPainter& painter, const SheetContent& content, const QRectF& paper) {
  paintSheetInto(painter, content, pageArea(paper, painter.device()->logicalDpiY()));
}

void paintMazePicture(QPainter& painter, const SheetContent& content, const QRectF& target) {
  painter.save();
  painter.setClipRect(target, Qt::IntersectClip);
  painter.translate(target.topLeft());
  // What the boxes leave, one filled path per colour: a viewer smooths a path's outline only,
  // so corridors that meet show no seam where one box ended and the next began.
  const DrawingList& drawing = content.drawing;
  painter.scale(target.width() / drawing.width(), target.height() / drawing.height());
  // The picture black, then each other colour's area over it: the white corridors as one path
  // whose rectangles only meet, never overlap, so no edge between two of them can show.
  painter.fillRect(QRectF(0, 0, drawing.width(), drawing.height()), toQColor(kBlack));
  for (const ColourArea& painted : paintedAreas(drawing, kBlack)) {
    fillArea(painter, painted.rects, toQColor(painted.colour));
  }
  // The picture's texts as large against the maze as in the window.
  const double unitsPerPixel = drawing.width() / static_cast<double>(mazePictureRect().width());
  DrawingList texts(drawing.width(), drawing.height());
  for (const DrawOp& op : drawing.ops()) {
    if (op.kind == DrawOp::Kind::Text) texts.add(op);
  }
  replayDrawing(
      painter, texts, 0, QTransform(),
      scaledFont(fontForDevice(mazePictureFont(), painter.device()->logicalDpiY()), unitsPerPixel),
      Qt::white);
  // The way of an answer sheet, in the drawing's units: over the maze, under the texts.
  if (content.answer) {
    // The way's boxes overlap where it turns; their union as disjoint rectangles keeps the path
    // simple for every viewer.
    DrawingList way(drawing.width(), drawing.height());
    for (const UnitBox& b : wayBoxes(content.answer->way)) {
      way.add({DrawOp::Kind::Box, b.left, b.top, b.right, b.bottom, Rgb{255, 0, 0}, {}});
    }
    for (const ColourArea& painted : paintedAreas(way, kBlack)) {
      fillArea(painter, painted.rects, toQColor(painted.colour));
    }
  }
  painter.restore();
}

void paintSheetInto(QPainter& painter, const SheetContent& content, const QRectF& area) {
  const QRectF placed = sheetRect(area);
  const double dpi = painter.device()->logicalDpiY();
  painter.save();
  painter.translate(placed.topLeft());
  painter.scale(placed.width() / sheetSize().width(), placed.height() / sheetSize().height());
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(QRectF(QPointF(0, 0), sheetSize()), Qt::white);

  paintMazePicture(painter, content, QRectF(mazePictureRect()));

  for (const SheetText& t : sheetTexts(content)) {
    painter.save();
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
