// The maze sheet painted onto any painter.
#include "sheet/sheet.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <vector>

#include "engine/seen_maze.h"
#include "platform/qt/colours.h"
#include "platform/qt/replay_drawing.h"
#include "platform/qt/twips.h"
#include "sheet/main_window_layout.h"
#include "sheet/page_design.h"
#include "sheet/page_layout.h"
#include "sheet/painted_area.h"
#include "sheet/sheet_answer.h"
#include "sheet/sheet_layout.h"

namespace velkaro {
namespace {

// Areas ready to fill.
std::vector<PreparedSheet::Fill> fillsOf(const std::vector<ColourArea>& areas) {
  std::vector<PreparedSheet::Fill> fills;
  for (const ColourArea& area : areas) {
    PreparedSheet::Fill& fill = fills.emplace_back();
    fill.colour = toQColor(area.colour);
    fill.boxes.reserve(area.rects.size());
    for (const AreaRect& r : area.rects)
      fill.boxes.emplace_back(QPointF(r.left, r.top), QPointF(r.right, r.bottom));
  }
  return fills;
}

// Rectangles filled as one area: a PDF gets them as one path of rectangles and a single fill,
// which fills their union by winding, so overlapping ones (a vector page's maze) do not cancel.
void fillArea(QPainter& painter, const PreparedSheet::Fill& fill) {
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill.colour);
  painter.drawRects(fill.boxes.data(), static_cast<int>(fill.boxes.size()));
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

QRectF sheetRect(const QRectF& area) { return fittedRect(sheetSize(), area); }

QRectF pageArea(const QRectF& paper, double dpi) {
  const double margin = kPageMarginMm / 25.4 * dpi;
  return paper.adjusted(margin, margin, -margin, -margin);
}

SheetTarget targetOf(const QPainter& painter) {
  const QPaintEngine* engine = painter.paintEngine();
  return engine != nullptr && engine->type() == QPaintEngine::Pdf ? SheetTarget::Vector
                                                                  : SheetTarget::Pixels;
}

void paintSheet(QPainter& painter, const SheetContent& content, const QRectF& paper) {
  // The paper's size in millimetres as the device measures it; the sheet keeps its margin there.
  const QSizeF paperMm = paper.size() * 25.4 / painter.device()->logicalDpiY();
  paintLayoutPage(painter, sheetPage(content), paper, paperMm);
}

void paintSheetInto(QPainter& painter, const SheetContent& content, const QRectF& area) {
  // A page as large as the area, its units the painter's, with the sheet placed over all of it.
  const QRectF whole(QPointF(0, 0), area.size());
  const PageDesign design{area.size(), content.serial, {windowSheet(content, 0, whole)}};
  std::vector<PreparedSheet> sheets;
  sheets.emplace_back(content, targetOf(painter));
  paintDesign(painter, design, sheets, area);
}

PreparedSheet::PreparedSheet(const SheetContent& content, SheetTarget target)
    : units_(content.drawing.width(), content.drawing.height()),
      ground_(Qt::black),
      mazeTexts_(content.drawing.width(), content.drawing.height()) {
  const DrawingList& drawing = content.drawing;
  if (target == SheetTarget::Vector) {
    const CoveredPicture covered = coveredPicture(drawing, kBlack);
    ground_ = toQColor(covered.ground);
    lattice_ = QTransform::fromTranslate(covered.originX, covered.originY)
                   .scale(covered.step, covered.step);
    maze_ = fillsOf(covered.areas);
  } else {
    maze_ = fillsOf(paintedAreas(drawing, kBlack));
  }
  for (const DrawOp& op : drawing.ops()) {
    if (op.kind == DrawOp::Kind::Text) mazeTexts_.add(op);
  }
  if (content.answer) {
    // The way's boxes overlap where it turns; their union as disjoint rectangles keeps the path
    // simple for every viewer.
    DrawingList way(drawing.width(), drawing.height());
    for (const AreaRect& b : wayRects(*content.answer)) {
      way.add({DrawOp::Kind::Box, b.left, b.top, b.right, b.bottom, Rgb{255, 0, 0}, {}});
    }
    way_ = fillsOf(paintedAreas(way, kBlack));
  }
}

void PreparedSheet::paintPicture(QPainter& painter, const QRectF& target, bool entranceOpen) const {
  painter.save();
  painter.setClipRect(target, Qt::IntersectClip);
  painter.translate(target.topLeft());
  // What the boxes leave, one filled path per colour: a viewer smooths a path's outline only,
  // so corridors that meet show no seam where one box ended and the next began.
  painter.scale(target.width() / units_.width(), target.height() / units_.height());
  // One rectangle of the ground's colour, then the other colours over it.
  painter.fillRect(QRectF(QPointF(0, 0), units_), ground_);
  if (lattice_.isIdentity()) {
    for (const Fill& fill : maze_) fillArea(painter, fill);
  } else {
    painter.save();
    painter.setTransform(lattice_, true);
    for (const Fill& fill : maze_) fillArea(painter, fill);
    painter.restore();
  }
  if (entranceOpen) {
    const PictureRect& box = kEntranceBox;
    fillArea(painter,
             {Qt::white, {QRectF(QPointF(box.left, box.top), QPointF(box.right, box.bottom))}});
  }
  // The picture's texts as large against the maze as in the window.
  const double unitsPerPixel = units_.width() / mazePictureRect().width();
  replayDrawing(
      painter, mazeTexts_, 0, QTransform(),
      scaledFont(fontForDevice(mazePictureFont(), painter.device()->logicalDpiY()), unitsPerPixel),
      Qt::white);
  // The way of an answer sheet, in the drawing's units: over the maze, under the texts.
  for (const Fill& fill : way_) fillArea(painter, fill);
  painter.restore();
}

}  // namespace velkaro
