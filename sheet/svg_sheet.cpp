// A page as an SVG document. Coordinates are the design's: millimetres on the paper, and a group's
// own units (the window's sheet's logical pixels) under a transform; a maze picture is a nested
// viewport in the drawing's own units, which are whole numbers for a maze's boxes and so write
// short, and which clips the maze as the picture box does.
#include "sheet/svg_sheet.h"

#include <QIODevice>
#include <QXmlStreamWriter>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <variant>
#include <vector>

#include "engine/maze_geometry.h"
#include "engine/seen_maze.h"
#include "platform/qt/colours.h"
#include "render/wall_lines.h"
#include "sheet/page_design.h"
#include "sheet/page_layout.h"
#include "sheet/painted_area.h"
#include "sheet/sheet.h"
#include "sheet/sheet_answer.h"
#include "sheet/sheet_layout.h"

namespace velkaro {
namespace {

// A number as short as it reads: whole numbers without a point, others to three places.
QString num(double v) {
  const double rounded = std::round(v);
  if (std::abs(v - rounded) < 1e-6) return QString::number(static_cast<long long>(rounded));
  QString text = QString::number(v, 'f', 3);
  while (text.endsWith(QLatin1Char('0'))) text.chop(1);
  return text;
}

QString colourName(Rgb c) { return toQColor(c).name(); }

// Appends `v` as num() writes it, without going through a QString: a path has thousands.
void appendNumber(QByteArray& out, double v) {
  const double rounded = std::round(v);
  std::array<char, 32> text{};
  if (std::abs(v - rounded) < 1e-6) {
    const auto end =
        std::to_chars(text.data(), text.data() + text.size(), static_cast<long long>(rounded)).ptr;
    out.append(text.data(), end - text.data());
    return;
  }
  out.append(num(v).toLatin1());
}

// The area as one path of closed rectangles, each move relative to the last rectangle's start.
QString pathOf(const std::vector<AreaRect>& rects) {
  QByteArray d;
  d.reserve(static_cast<qsizetype>(rects.size()) * 24);
  double x = 0;
  double y = 0;
  bool first = true;
  for (const AreaRect& r : rects) {
    const double width = static_cast<double>(r.right) - r.left;
    d.append(first ? 'M' : 'm');
    appendNumber(d, first ? r.left : r.left - x);
    d.append(' ');
    appendNumber(d, first ? r.top : r.top - y);
    d.append('h');
    appendNumber(d, width);
    d.append('v');
    appendNumber(d, static_cast<double>(r.bottom) - r.top);
    d.append('h');
    appendNumber(d, -width);
    d.append('z');
    x = r.left;
    y = r.top;
    first = false;
  }
  return QString::fromLatin1(d);
}

// Font attributes as CSS would have the window's font: its families, size in pixels, weight.
void writeFont(QXmlStreamWriter& svg, const QFont& font, std::optional<double> size = {}) {
  QStringList families;
  for (const QString& family :
       font.families().isEmpty() ? QStringList{font.family()} : font.families()) {
    families << QStringLiteral("'%1'").arg(family);
  }
  // Where the window's fonts are missing the viewer takes the next it has; texts are never
  // clipped, so a wider stand-in only runs a little longer.
  for (const char* fallback : {"IPAPGothic", "IPAGothic", "Noto Sans CJK JP", "Noto Sans JP",
                               "Source Han Sans JP", "DejaVu Sans"}) {
    const QString name = QStringLiteral("'%1'").arg(QLatin1String(fallback));
    if (!families.contains(name)) families << name;
  }
  families << QStringLiteral("sans-serif");
  svg.writeAttribute(QStringLiteral("font-family"), families.join(QStringLiteral(", ")));
  const double pixels = size                   ? *size
                        : font.pixelSize() > 0 ? font.pixelSize()
                                               : font.pointSizeF() * kSheetDpi / 72.0;
  svg.writeAttribute(QStringLiteral("font-size"), num(pixels));
  if (font.weight() >= QFont::Bold) svg.writeAttribute(QStringLiteral("font-weight"), "bold");
}

void writeRect(QXmlStreamWriter& svg, QRectF r, const QString& fill) {
  svg.writeEmptyElement(QStringLiteral("rect"));
  if (r.x() != 0) svg.writeAttribute(QStringLiteral("x"), num(r.x()));
  if (r.y() != 0) svg.writeAttribute(QStringLiteral("y"), num(r.y()));
  svg.writeAttribute(QStringLiteral("width"), num(r.width()));
  svg.writeAttribute(QStringLiteral("height"), num(r.height()));
  svg.writeAttribute(QStringLiteral("fill"), fill);
}

// A line of text with its top-left at `topLeft`, as the painter draws it aligned to the top.
void writeText(QXmlStreamWriter& svg, QPointF topLeft, const QFont& font, const QColor& colour,
               const QString& text) {
  svg.writeStartElement(QStringLiteral("text"));
  svg.writeAttribute(QStringLiteral("x"), num(topLeft.x()));
  svg.writeAttribute(QStringLiteral("y"), num(topLeft.y() + ascentOf(font)));
  writeFont(svg, font);
  svg.writeAttribute(QStringLiteral("fill"), colour.name());
  svg.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
  svg.writeCharacters(text);
  svg.writeEndElement();
}

// A viewport at `place` that clips what is in it and shows the drawing's units in `shown`: the
// maze picture's boxes.
void startViewport(QXmlStreamWriter& svg, const QRectF& place, const QRectF& shown) {
  svg.writeStartElement(QStringLiteral("svg"));
  svg.writeAttribute(QStringLiteral("x"), num(place.x()));
  svg.writeAttribute(QStringLiteral("y"), num(place.y()));
  svg.writeAttribute(QStringLiteral("width"), num(place.width()));
  svg.writeAttribute(QStringLiteral("height"), num(place.height()));
  svg.writeAttribute(QStringLiteral("viewBox"), QStringLiteral("%1 %2 %3 %4")
                                                    .arg(num(shown.x()), num(shown.y()),
                                                         num(shown.width()), num(shown.height())));
  svg.writeAttribute(QStringLiteral("preserveAspectRatio"), QStringLiteral("none"));
  svg.writeAttribute(QStringLiteral("shape-rendering"), QStringLiteral("crispEdges"));
}

// The answer's way over the maze: one red path of its boxes, in the maze's viewport and units.
void writeWay(QXmlStreamWriter& svg, const SheetContent& content, const QRectF& place,
              const QRectF& shown) {
  startViewport(svg, place, shown);
  svg.writeEmptyElement(QStringLiteral("path"));
  svg.writeAttribute(QStringLiteral("fill"), QStringLiteral("#ff0000"));
  svg.writeAttribute(QStringLiteral("d"), pathOf(wayRects(*content.answer)));
  svg.writeEndElement();
}

// The maze in lines: white, the filled cells' tint, then every wall run as a subpath of one
// stroked path, "M x y H x" across and "M x y V y" down, in the drawing's whole units.
void writeLines(QXmlStreamWriter& svg, const DrawingList& drawing, const SvgLines& lines) {
  const WallLines walls = wallLines(drawing, lines.n);
  writeRect(svg, QRectF(0, 0, drawing.width(), drawing.height()), colourName(kWhite));
  if (!walls.filled.empty()) {
    std::vector<AreaRect> filled;
    for (const UnitBox& b : walls.filled) filled.push_back({b.left, b.top, b.right, b.bottom});
    svg.writeEmptyElement(QStringLiteral("path"));
    svg.writeAttribute(QStringLiteral("fill"), colourName(kFilledTint));
    svg.writeAttribute(QStringLiteral("d"), pathOf(filled));
  }
  // Written to three places, rounded up: never thinner than asked.
  const double width =
      std::ceil(wallLineMm(walls.pitch * lines.mmPerUnit) / lines.mmPerUnit * 1000) / 1000;
  QByteArray d;
  d.reserve(static_cast<qsizetype>(walls.runs.size()) * 20);
  for (const WallRun& run : walls.runs) {
    const WallRun r = keptInside(run, lines.edgesInside ? width / 2 : 0);
    d.append('M');
    appendNumber(d, r.x1);
    d.append(' ');
    appendNumber(d, r.y1);
    if (r.y1 == r.y2) {
      d.append('H');
      appendNumber(d, r.x2);
    } else {
      d.append('V');
      appendNumber(d, r.y2);
    }
  }
  svg.writeEmptyElement(QStringLiteral("path"));
  svg.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
  svg.writeAttribute(QStringLiteral("stroke"), colourName(kBlack));
  svg.writeAttribute(QStringLiteral("stroke-width"), num(width));
  svg.writeAttribute(QStringLiteral("stroke-linecap"), QStringLiteral("square"));
  svg.writeAttribute(QStringLiteral("d"), QString::fromLatin1(d));
}

}  // namespace

void writeSvgMaze(QXmlStreamWriter& svg, const SheetContent& content, const QRectF& place,
                  const QRectF& shown, bool entranceOpen, const std::optional<SvgLines>& lines) {
  const DrawingList& drawing = content.drawing;
  startViewport(svg, place, shown);
  if (lines) {
    writeLines(svg, drawing, *lines);
  } else {
    writeRect(svg, QRectF(0, 0, drawing.width(), drawing.height()), colourName(kBlack));
    for (const ColourArea& area : paintedAreas(drawing, kBlack)) {
      svg.writeEmptyElement(QStringLiteral("path"));
      svg.writeAttribute(QStringLiteral("fill"), colourName(area.colour));
      svg.writeAttribute(QStringLiteral("d"), pathOf(area.rects));
    }
  }
  if (entranceOpen && !lines) {
    const PictureRect& box = kEntranceBox;
    writeRect(svg, QRectF(QPointF(box.left, box.top), QPointF(box.right, box.bottom)),
              colourName(kWhite));
  }
  svg.writeEndElement();

  // The picture's own texts (the entrance arrow of a beginner's run), in its font and white, as
  // large against the maze as on the window's sheet.
  const double scale = place.width() / shown.width();
  const double unitsPerPixel = drawing.width() / static_cast<double>(mazePictureRect().width());
  const QFont font = scaledFont(mazePictureFont(), scale * unitsPerPixel);
  svg.writeStartElement(QStringLiteral("g"));
  svg.writeAttribute(QStringLiteral("transform"),
                     QStringLiteral("translate(%1 %2)").arg(num(place.x()), num(place.y())));
  // In lines the white the arrow cuts into the walls shows as those walls left out.
  for (const DrawOp& op : drawing.ops()) {
    if (op.kind != DrawOp::Kind::Text || lines) continue;
    writeText(
        svg,
        QPointF((op.x1 - shown.x()) * scale, (op.y1 - shown.y()) * place.height() / shown.height()),
        font, Qt::white, QString::fromStdString(op.text));
  }
  svg.writeEndElement();
  if (content.answer && content.answer->found) {
    writeWay(svg, content, place, shown);
  }
}

namespace {

// The document: a white page `paperMm` wide and high, in millimetres.
void startDocument(QXmlStreamWriter& svg, QSizeF paperMm, const QString& title) {
  svg.writeStartDocument();
  svg.writeStartElement(QStringLiteral("svg"));
  svg.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
  svg.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
  svg.writeAttribute(QStringLiteral("width"), num(paperMm.width()) + QStringLiteral("mm"));
  svg.writeAttribute(QStringLiteral("height"), num(paperMm.height()) + QStringLiteral("mm"));
  svg.writeAttribute(QStringLiteral("viewBox"),
                     QStringLiteral("0 0 %1 %2").arg(num(paperMm.width()), num(paperMm.height())));
  svg.writeTextElement(QStringLiteral("title"), title);
  writeRect(svg, QRectF(QPointF(0, 0), paperMm), QStringLiteral("#ffffff"));
}

// A text of a page's design in its box: hung from the box's top at its left, or centred on the
// box's middle and anchored as it is aligned.
void writePageText(QXmlStreamWriter& svg, const PageText& t) {
  if (t.clip) {
    // A viewport over the clip's own area: it clips and keeps the coordinates.
    const QRectF& c = *t.clip;
    svg.writeStartElement(QStringLiteral("svg"));
    svg.writeAttribute(QStringLiteral("x"), num(c.x()));
    svg.writeAttribute(QStringLiteral("y"), num(c.y()));
    svg.writeAttribute(QStringLiteral("width"), num(c.width()));
    svg.writeAttribute(QStringLiteral("height"), num(c.height()));
    svg.writeAttribute(
        QStringLiteral("viewBox"),
        QStringLiteral("%1 %2 %3 %4").arg(num(c.x()), num(c.y()), num(c.width()), num(c.height())));
  }
  // A turned text is written in its unturned box and turned about the box's centre.
  const QRectF box = unturnedBox(t);
  const bool turned = t.quarterTurns % 4 != 0;
  if (turned) {
    svg.writeStartElement(QStringLiteral("g"));
    svg.writeAttribute(
        QStringLiteral("transform"),
        QStringLiteral("rotate(%1 %2 %3)")
            .arg(num(90.0 * t.quarterTurns), num(box.center().x()), num(box.center().y())));
  }
  svg.writeStartElement(QStringLiteral("text"));
  double x = box.left();
  QString anchor = QStringLiteral("start");
  if (t.align & Qt::AlignHCenter) {
    x = box.center().x();
    anchor = QStringLiteral("middle");
  } else if (t.align & Qt::AlignRight) {
    x = box.right();
    anchor = QStringLiteral("end");
  }
  PageText laid = t;
  laid.box = box;
  svg.writeAttribute(QStringLiteral("x"), num(x));
  svg.writeAttribute(QStringLiteral("y"), num(textBaseline(laid)));
  if (!(t.align & Qt::AlignTop)) svg.writeAttribute(QStringLiteral("text-anchor"), anchor);
  writeFont(svg, t.font, t.height);
  svg.writeAttribute(QStringLiteral("fill"), t.colour.name());
  svg.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
  svg.writeCharacters(t.text);
  svg.writeEndElement();
  if (turned) svg.writeEndElement();
  if (t.clip) svg.writeEndElement();
}

// Writes the items of a design, the mazes from the page's sheets.
class SvgItems {
 public:
  SvgItems(QXmlStreamWriter& svg, const LayoutPage& page, QSizeF paperMm)
      : svg_(svg), page_(page), paperMm_(paperMm) {}

  void write(const std::vector<PageItem>& items) {
    for (const PageItem& item : items) {
      if (const auto* maze = std::get_if<PageMaze>(&item)) {
        const PageSheet& sheet = page_.sheets.at(maze->sheet);
        const std::int32_t n = sheet.size > 0 ? sheet.size : sheet.content.size;
        std::optional<SvgLines> lines;
        if (page_.ink == SheetInk::Lines && isMazeSize(n)) {
          lines = SvgLines{n, mmPerUnit_ * maze->place.width() / maze->shown.width(),
                           maze->from.x() >= 0 || maze->from.y() >= 0};
        }
        writeSvgMaze(svg_, sheet.content, maze->place, QRectF(maze->from, maze->shown),
                     maze->entranceOpen, lines);
      } else if (const auto* plate = std::get_if<PagePlate>(&item)) {
        writeRect(svg_, plate->place, plate->colour.name());
      } else if (const auto* text = std::get_if<PageText>(&item)) {
        writePageText(svg_, *text);
      } else if (const auto* group = std::get_if<PageGroup>(&item)) {
        writeGroup(*group);
      } else if (const auto* line = std::get_if<PageLine>(&item)) {
        writeLine(*line);
      }
    }
  }

 private:
  void writeLine(const PageLine& l) {
    svg_.writeEmptyElement(QStringLiteral("line"));
    svg_.writeAttribute(QStringLiteral("x1"), num(l.line.x1()));
    svg_.writeAttribute(QStringLiteral("y1"), num(l.line.y1()));
    svg_.writeAttribute(QStringLiteral("x2"), num(l.line.x2()));
    svg_.writeAttribute(QStringLiteral("y2"), num(l.line.y2()));
    svg_.writeAttribute(QStringLiteral("stroke"), QStringLiteral("#000000"));
    svg_.writeAttribute(QStringLiteral("stroke-width"), num(l.widthMm));
    if (l.dashed) {
      svg_.writeAttribute(QStringLiteral("stroke-dasharray"),
                          QStringLiteral("%1 %2").arg(num(kCutDash), num(kCutGap)));
    }
  }

  // A group in its own units, scaled into its place, on the page's own white.
  void writeGroup(const PageGroup& group) {
    const QRectF area =
        group.place ? *group.place : pageArea(QRectF(QPointF(0, 0), paperMm_), 25.4);
    const QRectF placed = fittedRect(group.units, area);
    svg_.writeStartElement(QStringLiteral("g"));
    svg_.writeAttribute(
        QStringLiteral("transform"),
        QStringLiteral("translate(%1 %2) scale(%3)")
            .arg(QString::number(placed.x(), 'f', 4), QString::number(placed.y(), 'f', 4),
                 QString::number(placed.width() / group.units.width(), 'g', 8)));
    const double outer = mmPerUnit_;
    mmPerUnit_ *= placed.width() / group.units.width();
    write(group.items);
    mmPerUnit_ = outer;
    svg_.writeEndElement();
  }

  QXmlStreamWriter& svg_;
  const LayoutPage& page_;
  QSizeF paperMm_;
  double mmPerUnit_ = 1;  // millimetres on paper per unit of what is being written
};

}  // namespace

bool writeLayoutSvg(QIODevice& device, const LayoutPage& page, QSizeF paperMm) {
  const PageDesign design = designPage(page, paperMm);
  QXmlStreamWriter svg(&device);
  startDocument(svg, design.paperMm, design.title);
  SvgItems(svg, page, design.paperMm).write(design.items);
  svg.writeEndElement();
  svg.writeEndDocument();
  return !svg.hasError();
}

}  // namespace velkaro
