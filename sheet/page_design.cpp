// A page's design, painted: the paper's millimetres mapped onto the painter, each group drawn in
// its own units under a scale.
#include "sheet/page_design.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QTransform>
#include <algorithm>
#include <type_traits>

#include "sheet/sheet.h"
#include "sheet/sheet_layout.h"

namespace velkaro {
namespace {

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Takes a design's units to where they lie: millimetres to the painter's coordinates, or a group's
// units to the paper's millimetres.
struct Mapping {
  QPointF origin;
  double scale = 1;
  QRectF operator()(const QRectF& r) const {
    return {origin + r.topLeft() * scale, r.size() * scale};
  }
  QLineF operator()(const QLineF& l) const {
    return {origin + l.p1() * scale, origin + l.p2() * scale};
  }
};

// Where a group lies, in the coordinates that `to` maps into, where the whole paper is `paper` at
// `dpi` units to the inch.
QRectF placeOf(const PageGroup& group, const Mapping& to, const QRectF& paper, double dpi) {
  const QRectF area = group.place ? to(*group.place) : pageArea(paper, dpi);
  return fittedRect(group.units, area);
}

// Collects the items of one kind with their places on the paper.
template <class Item>
void collect(const std::vector<PageItem>& items, const Mapping& to, QSizeF paperMm,
             std::vector<Item>& out) {
  for (const PageItem& item : items) {
    if (const auto* group = std::get_if<PageGroup>(&item)) {
      const QRectF placed = placeOf(*group, to, QRectF(QPointF(0, 0), paperMm), 25.4);
      collect(group->items, Mapping{placed.topLeft(), placed.width() / group->units.width()},
              paperMm, out);
    } else if (const auto* one = std::get_if<Item>(&item)) {
      Item mapped = *one;
      if constexpr (std::is_same_v<Item, PageText>) {
        mapped.box = to(one->box);
        mapped.height = one->height * to.scale;
      } else if constexpr (std::is_same_v<Item, PageLine>) {
        mapped.line = to(one->line);
        mapped.widthMm = one->widthMm * to.scale;
      } else {
        mapped.place = to(one->place);
      }
      out.push_back(mapped);
    }
  }
}

class DesignPainter {
 public:
  DesignPainter(QPainter& painter, const std::vector<PreparedSheet>& sheets, const QRectF& paper)
      : painter_(painter), sheets_(sheets), paper_(paper), dpi_(painter.device()->logicalDpiY()) {}

  void paint(const std::vector<PageItem>& items, const Mapping& to) {
    for (const PageItem& item : items) {
      std::visit(Overloaded{[&](const PageMaze& m) { paintMaze(m, to); },
                            [&](const PagePlate& p) { painter_.fillRect(to(p.place), p.colour); },
                            [&](const PageText& t) { paintText(t, to); },
                            [&](const PageGroup& g) { paintGroup(g, to); },
                            [&](const PageLine& l) { paintLine(l, to); }},
                 item);
    }
  }

 private:
  void paintMaze(const PageMaze& maze, const Mapping& to) {
    // The picture placed so that the part shown fills the maze's place, and clipped there.
    const QRectF place = to(maze.place);
    const PreparedSheet& sheet = sheets_.at(maze.sheet);
    const double sx = place.width() / maze.shown.width();
    const double sy = place.height() / maze.shown.height();
    const QRectF whole(place.left() - maze.from.x() * sx, place.top() - maze.from.y() * sy,
                       sheet.units().width() * sx, sheet.units().height() * sy);
    const bool edgesShown = maze.from.x() < 0 && maze.from.y() < 0;
    painter_.save();
    painter_.setClipRect(place, Qt::IntersectClip);
    sheet.paintPicture(painter_, whole, maze.entranceOpen, !edgesShown);
    painter_.restore();
  }

  void paintText(const PageText& t, const Mapping& to) {
    QFont font = t.font;
    // Point sizes count on the device's own resolution; the size asked is in painter units.
    font.setPointSizeF(t.height * to.scale * 72 / dpi_);
    painter_.save();
    if (t.clip) painter_.setClipRect(to(*t.clip), Qt::IntersectClip);
    if (t.quarterTurns % 4 != 0) {
      const QPointF centre = to(t.box).center();
      painter_.translate(centre);
      painter_.rotate(90.0 * t.quarterTurns);
      painter_.translate(-centre);
    }
    painter_.setFont(font);
    painter_.setPen(t.colour);
    painter_.drawText(to(unturnedBox(t)),
                      static_cast<int>(t.align) | Qt::TextSingleLine | Qt::TextDontClip, t.text);
    painter_.restore();
  }

  void paintLine(const PageLine& l, const Mapping& to) {
    QPen pen(Qt::black, l.widthMm * to.scale, Qt::SolidLine, Qt::FlatCap);
    // A pen's dashes count in its widths.
    if (l.dashed) pen.setDashPattern({kCutDash / l.widthMm, kCutGap / l.widthMm});
    painter_.save();
    painter_.setPen(pen);
    painter_.drawLine(to(l.line));
    painter_.restore();
  }

  void paintGroup(const PageGroup& group, const Mapping& to) {
    // The margin measured on the device, as a printer measures its own.
    const QRectF placed = placeOf(group, to, paper_, dpi_);
    painter_.save();
    painter_.translate(placed.topLeft());
    painter_.scale(placed.width() / group.units.width(), placed.height() / group.units.height());
    painter_.setRenderHint(QPainter::Antialiasing, false);
    // On white of its own, as the window's area is: a PDF viewer smooths the edges of the group's
    // outer fills against it, the same on every page.
    painter_.fillRect(QRectF(QPointF(0, 0), group.units), Qt::white);
    paint(group.items, Mapping{});
    painter_.restore();
  }

  QPainter& painter_;
  const std::vector<PreparedSheet>& sheets_;
  QRectF paper_;
  double dpi_;
};

}  // namespace

std::vector<PageMaze> PageDesign::mazes() const {
  std::vector<PageMaze> out;
  collect(items, Mapping{}, paperMm, out);
  return out;
}

std::vector<PageText> PageDesign::texts() const {
  std::vector<PageText> out;
  collect(items, Mapping{}, paperMm, out);
  return out;
}

std::vector<PageLine> PageDesign::lines() const {
  std::vector<PageLine> out;
  collect(items, Mapping{}, paperMm, out);
  return out;
}

bool PageDesign::answers() const {
  const std::vector<PageMaze> all = mazes();
  return std::any_of(all.begin(), all.end(), [](const PageMaze& m) { return m.answer; });
}

QRectF fittedRect(QSizeF size, const QRectF& area) {
  const double scale = std::min(area.width() / size.width(), area.height() / size.height());
  const QSizeF fitted = size * scale;
  return {area.center() - QPointF(fitted.width(), fitted.height()) / 2, fitted};
}

void paintDesign(QPainter& painter, const PageDesign& design,
                 const std::vector<PreparedSheet>& sheets, const QRectF& paper) {
  DesignPainter(painter, sheets, paper)
      .paint(design.items, Mapping{paper.topLeft(), paper.width() / design.paperMm.width()});
}

double textBaseline(const PageText& text) {
  if (text.align & Qt::AlignTop) {
    // Hung from its top as the window writes it: its ascent at its size on the sheet's device.
    QFont font = text.font;
    font.setPointSizeF(text.height * 72 / kSheetDpi);
    return text.box.top() + ascentOf(font);
  }
  // Centred: measured at an em of 1000 pixels, then scaled to the text's height.
  QFont font = text.font;
  font.setPixelSize(1000);
  const QFontMetricsF metrics(font, &sheetDevice());
  const double scale = text.height / 1000;
  return text.box.center().y() + (metrics.ascent() - metrics.descent()) / 2 * scale;
}

namespace {

// The font's metrics at an em of 1000 pixels on the sheet's device.
QFontMetricsF largeMetrics(QFont font) {
  font.setPixelSize(1000);
  return {font, &sheetDevice()};
}

}  // namespace

double textWidth(const QString& text, const QFont& font, double height) {
  const QFontMetricsF metrics = largeMetrics(font);
  const QRectF ink = metrics.boundingRect(text);
  const double run =
      std::max(metrics.horizontalAdvance(text), ink.right()) - std::min(0.0, ink.left());
  return run * height / 1000;
}

QRectF unturnedBox(const PageText& text) {
  if (text.quarterTurns % 2 == 0) return text.box;
  QRectF box(QPointF(0, 0), text.box.size().transposed());
  box.moveCenter(text.box.center());
  return box;
}

QRectF textExtent(const PageText& text) {
  if (text.quarterTurns % 4 != 0) {
    PageText laid = text;
    laid.box = unturnedBox(text);
    laid.quarterTurns = 0;
    const QPointF centre = text.box.center();
    return QTransform()
        .translate(centre.x(), centre.y())
        .rotate(90.0 * text.quarterTurns)
        .translate(-centre.x(), -centre.y())
        .mapRect(textExtent(laid));
  }
  const QFontMetricsF metrics = largeMetrics(text.font);
  const double scale = text.height / 1000;
  const double width = textWidth(text.text, text.font, text.height);
  const double baseline = textBaseline(text);
  const double top = baseline - metrics.ascent() * scale;
  const double height = (metrics.ascent() + metrics.descent()) * scale;
  double left = text.box.left();
  if (text.align & Qt::AlignHCenter) left = text.box.center().x() - width / 2;
  if (text.align & Qt::AlignRight) left = text.box.right() - width;
  return {left, top, width, height};
}

}  // namespace velkaro
