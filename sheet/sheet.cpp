// The maze sheet painted onto any painter.
#include "sheet/sheet.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/maze_geometry.h"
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

// The box every reader of the maze opens is the entrance label as it prints: the window's own
// arrow box, in the picture's units.
constexpr float labelUnits(int twips) { return static_cast<float>(twips * kMazeUnitsPerTwip); }
static_assert(kEntranceBox.left == labelUnits(designOf("arrowBox").left) &&
              kEntranceBox.top == labelUnits(designOf("arrowBox").top) &&
              kEntranceBox.right ==
                  labelUnits(designOf("arrowBox").left + designOf("arrowBox").width) &&
              kEntranceBox.bottom ==
                  labelUnits(designOf("arrowBox").top + designOf("arrowBox").height));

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

// How many millimetres of paper one unit of the painter's coordinates covers.
double mmPerUnitOn(const QPainter& painter) {
  const QTransform toDevice = painter.combinedTransform();
  return std::hypot(toDevice.m11(), toDevice.m12()) * 25.4 / painter.device()->logicalDpiX();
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
  sheets.emplace_back(content, targetOf(painter), content.ink, content.size);
  paintDesign(painter, design, sheets, area);
}

PreparedSheet::PreparedSheet(const SheetContent& content, SheetTarget target, SheetInk ink,
                             std::int32_t n)
    : units_(content.drawing.width(), content.drawing.height()),
      ground_(Qt::black),
      thinnestLine_(content.thinnestLineMm),
      mazeTexts_(content.drawing.width(), content.drawing.height()),
      target_(target) {
  const DrawingList& drawing = content.drawing;
  if (ink == SheetInk::Lines && isMazeSize(n)) {
    ground_ = Qt::white;
    lines_ = wallLines(drawing, n);
  } else if (target == SheetTarget::Vector) {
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
    if (thinnestLine_ > 0) {
      for (const AreaRect& b : wayRects(*content.answer)) {
        wayBoxes_.emplace_back(QPointF(b.left, b.top), QPointF(b.right, b.bottom));
      }
    }
  }
}

std::vector<PreparedSheet::Fill> PreparedSheet::wayOn(double mmPerUnit) const {
  const double need = thinnestLine_ / mmPerUnit;
  // A piece's box is as wide as the way and longer (it reaches across the next piece at a turn):
  // its narrower side is the way's width there. A box narrower than `need` grows on every side
  // alike, so the turns stay square.
  const auto narrow = [need](const QRectF& b) { return std::min(b.width(), b.height()) < need; };
  if (std::none_of(wayBoxes_.begin(), wayBoxes_.end(), narrow)) return way_;
  DrawingList way(static_cast<float>(units_.width()), static_cast<float>(units_.height()));
  for (const QRectF& b : wayBoxes_) {
    const double grow = std::max(0.0, (need - std::min(b.width(), b.height())) / 2);
    const QRectF g = b.adjusted(-grow, -grow, grow, grow);
    way.add({DrawOp::Kind::Box,
             static_cast<float>(g.left()),
             static_cast<float>(g.top()),
             static_cast<float>(g.right()),
             static_cast<float>(g.bottom()),
             Rgb{255, 0, 0},
             {}});
  }
  return fillsOf(paintedAreas(way, kBlack));
}

void PreparedSheet::paintLines(QPainter& painter, bool edgesInside) const {
  const WallLines& lines = *lines_;
  std::vector<QRectF> filled;
  filled.reserve(lines.filled.size());
  for (const UnitBox& b : lines.filled) {
    filled.emplace_back(QPointF(b.left, b.top), QPointF(b.right, b.bottom));
  }
  if (!filled.empty()) fillArea(painter, {toQColor(kFilledTint), filled});
  // The line as wide as its cells allow on the device's paper.
  const QTransform toDevice = painter.combinedTransform();
  const double pixelsPerUnit = std::hypot(toDevice.m11(), toDevice.m12());
  const double dpi = painter.device()->logicalDpiX();
  const double mmPerUnit = pixelsPerUnit * 25.4 / dpi;
  const double widthMm = std::max(wallLineMm(lines.pitch * mmPerUnit), thinnestLine_);
  const double half = edgesInside ? widthMm / mmPerUnit / 2 : 0;
  const auto from = [half](const WallRun& r) {
    const WallRun in = keptInside(r, half);
    return QPointF(in.x1, in.y1);
  };
  const auto to = [half](const WallRun& r) {
    const WallRun in = keptInside(r, half);
    return QPointF(in.x2, in.y2);
  };
  if (target_ == SheetTarget::Vector) {
    // One path, a subpath a run, stroked once: square ends close the corners.
    QPainterPath walls;
    for (const WallRun& r : lines.runs) {
      walls.moveTo(from(r));
      walls.lineTo(to(r));
    }
    QPen pen(Qt::black, widthMm / mmPerUnit, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.strokePath(walls, pen);
    painter.restore();
    return;
  }
  // On pixels every line is a bar of whole device pixels, as many as its width rounds to but
  // never under 0.3 mm, or under its width where that is less, starting where the line's middle
  // less half that rounds: the same edge gives the same pixels in every run, nothing is blended.
  const double pixelsPerMm = dpi / 25.4;
  const double width = std::max({1.0, std::round(widthMm * pixelsPerMm),
                                 std::ceil(std::min(widthMm, 0.3) * pixelsPerMm - 1e-6)});
  const auto start = [width](double v) { return static_cast<int>(std::lround(v - width / 2)); };
  const int w = static_cast<int>(width);
  std::vector<QRect> bars;
  bars.reserve(lines.runs.size());
  for (const WallRun& r : lines.runs) {
    const QPointF a = toDevice.map(from(r));
    const QPointF b = toDevice.map(to(r));
    const int left = start(std::min(a.x(), b.x()));
    const int top = start(std::min(a.y(), b.y()));
    bars.emplace_back(left, top, start(std::max(a.x(), b.x())) + w - left,
                      start(std::max(a.y(), b.y())) + w - top);
  }
  painter.save();
  painter.resetTransform();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawRects(bars.data(), static_cast<int>(bars.size()));
  painter.restore();
}

void PreparedSheet::paintPicture(QPainter& painter, const QRectF& target, bool entranceOpen,
                                 bool edgesInside) const {
  painter.save();
  // Walls centred on the edges reach past them, into a place the caller has clipped.
  if (edgesInside) painter.setClipRect(target, Qt::IntersectClip);
  painter.translate(target.topLeft());
  // What the boxes leave, one filled path per colour: a viewer smooths a path's outline only,
  // so corridors that meet show no seam where one box ended and the next began.
  painter.scale(target.width() / units_.width(), target.height() / units_.height());
  // One rectangle of the ground's colour, then the other colours over it.
  painter.fillRect(QRectF(QPointF(0, 0), units_), ground_);
  if (lines_) {
    // The lines open the entrance as far as the child's maze does: the box's white would cut
    // the walls beside it short.
    paintLines(painter, edgesInside);
  } else if (lattice_.isIdentity()) {
    for (const Fill& fill : maze_) fillArea(painter, fill);
  } else {
    painter.save();
    painter.setTransform(lattice_, true);
    for (const Fill& fill : maze_) fillArea(painter, fill);
    painter.restore();
  }
  if (entranceOpen && !lines_) {
    const PictureRect& box = kEntranceBox;
    fillArea(painter,
             {Qt::white, {QRectF(QPointF(box.left, box.top), QPointF(box.right, box.bottom))}});
  }
  // The picture's texts as large against the maze as in the window. In lines they are not
  // drawn: the white the arrow cuts into the walls shows as those walls left out (wallLines). A
  // book's page prints no text under the 7 pt a press takes, so there the arrow's white is laid
  // as the boxes of its ink that the readers open.
  if (!lines_ && entranceOpen && thinnestLine_ > 0) {
    Fill arrow{Qt::white, {}};
    for (const DrawOp& op : mazeTexts_.ops()) {
      if (op.kind != DrawOp::Kind::Text || op.text != kArrowText) continue;
      const double dx = op.x1 - kArrowAt.x;
      const double dy = op.y1 - kArrowAt.y;
      for (const PictureRect& r : arrowInk()) {
        arrow.boxes.emplace_back(QPointF(r.left + dx, r.top + dy),
                                 QPointF(r.right + dx, r.bottom + dy));
      }
    }
    if (!arrow.boxes.empty()) fillArea(painter, arrow);
  } else if (!lines_) {
    const double unitsPerPixel = units_.width() / mazePictureRect().width();
    replayDrawing(painter, mazeTexts_, 0, QTransform(),
                  scaledFont(fontForDevice(mazePictureFont(), painter.device()->logicalDpiY()),
                             unitsPerPixel),
                  Qt::white);
  }
  // The way of an answer sheet, in the drawing's units: over the maze, under the texts.
  if (thinnestLine_ > 0) {
    for (const Fill& fill : wayOn(mmPerUnitOn(painter))) fillArea(painter, fill);
  } else {
    for (const Fill& fill : way_) fillArea(painter, fill);
  }
  painter.restore();
}

}  // namespace velkaro
