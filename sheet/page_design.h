// A page as a design: what lies where on the paper, back to front, in millimetres from the paper's
// top-left corner. Every page velkaro makes, the window's sheet as much as a worksheet, is one; a
// function for each layout makes it, and one painter and one SVG writer (svg_sheet.h) draw any.
#pragma once

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

class QPainter;

namespace velkaro {

class PreparedSheet;

// A maze picture.
struct PageMaze {
  QRectF place;           // where it lies; it is clipped there
  QSizeF shown;           // the part of the drawing, from `from`, in its units, that fills `place`
  std::size_t sheet = 0;  // which of the page's mazes
  bool answer = false;    // an answer key: the way over the maze
  // The entrance arrow's box painted white over the maze, under the way: a page that draws its
  // arrows beside the maze shows the maze as the window's sheet does under the box.
  bool entranceOpen = false;
  // Where the part shown starts. Left of and above the origin, a line drawing's walls on the
  // picture's edges lie centred on them, as every other wall on its edge; at the origin they are
  // kept inside, where the place would clip half of them.
  QPointF from = QPointF(0, 0);
};

// A filled rectangle, such as the plate under a text.
struct PagePlate {
  QRectF place;
  QColor colour;
};

// One line of text, clipped to `clip` where one is given (a window control's area).
struct PageText {
  QRectF box;
  QString text;
  QFont font;         // the family and the weight; the size is `height`
  double height = 5;  // the font's size (its em) in the design's units
  QColor colour = Qt::black;
  // Left, centred or right in the box. With Qt::AlignTop the line hangs from the box's top, as a
  // window's control writes it; otherwise it is centred on the box's middle.
  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
  std::optional<QRectF> clip;
  // Quarter turns clockwise about the box's centre, as a book's spine carries its title: the line
  // is laid out in the box turned back (its width and height swapped), then turned into `box`.
  int quarterTurns = 0;
};

// A straight black line: a line to write on, or a dashed one to cut along.
struct PageLine {
  QLineF line;
  double widthMm = 0.3;  // in the design's units, as the rest
  bool dashed = false;
};

struct PageGroup;
using PageItem = std::variant<PageMaze, PagePlate, PageText, PageGroup, PageLine>;

// A design of its own, in its own units, placed as a whole: centred in its place and as large as
// fits, its aspect kept, then drawn like a picture scaled to that size, on white, with nothing
// smoothed but its texts. Its texts are laid out at its own size and keep their run when it is
// scaled: the window's sheet is one, in the window's pixels.
struct PageGroup {
  // Where it lies in the units of what holds it. Without a place, inside the paper's margin
  // (kPageMarginMm on every side) as the device measures it.
  std::optional<QRectF> place;
  QSizeF units;  // its extent
  std::vector<PageItem> items;
};

struct PageDesign {
  QSizeF paperMm;
  QString title;  // the document's title
  std::vector<PageItem> items;

  // Every maze and every text of the page, those of its groups too, with their places and sizes
  // in millimetres on the paper.
  std::vector<PageMaze> mazes() const;
  std::vector<PageText> texts() const;
  std::vector<PageLine> lines() const;
  // Whether the page is an answer key, which shows red.
  bool answers() const;
};

// The rectangle of `size`'s aspect, as large as fits in `area` and centred in it.
QRectF fittedRect(QSizeF size, const QRectF& area);

// Paints `design` onto `paper`, the whole paper in painter coordinates; each maze from the
// prepared sheet its `sheet` names.
void paintDesign(QPainter& painter, const PageDesign& design,
                 const std::vector<PreparedSheet>& sheets, const QRectF& paper);

// A cut line's dashes and the gaps between them, in the design's units: long enough to see as a
// line to cut along, short enough not to be read as one to write on.
inline constexpr double kCutDash = 2;
inline constexpr double kCutGap = 1.5;

// Where a text's baseline lies, in its design's units.
double textBaseline(const PageText& text);

// How wide `text` runs in `font` (its family and weight) at an em of `height`, in the units of
// `height`: its advance, or its ink where that reaches further. Measured at a large size on the
// sheet's device, as the page's fonts scale on paper.
double textWidth(const QString& text, const QFont& font, double height);

// The box a text is laid out in before it is turned by its quarter turns: its own box, or that
// box turned a quarter about its centre.
QRectF unturnedBox(const PageText& text);

// Where a text's line lies in its box, as wide as it runs and from its ascent to its descent,
// placed by its alignment and turned with its text; in its design's units.
QRectF textExtent(const PageText& text);

}  // namespace velkaro
