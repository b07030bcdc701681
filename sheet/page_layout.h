// Pages for a class set: the window's sheet, a worksheet with a title and a name line, or two or
// four smaller mazes on a page. Every layout keeps the page's margin on every side.
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "sheet/sheet.h"

class QPainter;

namespace velkaro {

enum class PageLayout {
  Sheet,      // the window's sheet, one maze a page
  Worksheet,  // one maze as large as the page allows, a title, a name line, number and difficulty
  TwoUp,      // two mazes a page, each with its arrows and number
  FourUp,     // four
};

// The layout a name asks for: sheet, worksheet, 2up or 4up (case does not matter).
std::optional<PageLayout> pageLayoutOf(const QString& name);
// The name the command line takes for a layout.
QString pageLayoutName(PageLayout layout);
// How many mazes one page of the layout holds.
int mazesPerPage(PageLayout layout);

// One maze on a page, with what is written beside it.
struct PageSheet {
  SheetContent content;  // its answer, when set, is drawn over the maze
  int number = 0;        // the sheet's number in its set
  std::optional<std::int32_t> difficulty;
};

// A page of a layout: one to mazesPerPage(layout) mazes, answers or not.
struct LayoutPage {
  PageLayout layout = PageLayout::Sheet;
  QString title;  // for the layouts other than the sheet; empty for none
  std::vector<PageSheet> sheets;
};

// A line of text on a page, in millimetres from the paper's top-left corner.
struct PageText {
  QRectF box;
  QString text;
  double height = 5;  // the font's size (its em) in millimetres
  bool bold = false;
  QColor colour = Qt::black;
  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
};

// A maze on a page: the square of the drawing from its top-left corner to the exit's far corner
// (kPictureExtent units each way), in millimetres.
struct PageMaze {
  QRectF place;
  std::size_t sheet = 0;  // which of the page's sheets
};

struct PageDesign {
  std::vector<PageMaze> mazes;
  std::vector<PageText> texts;
};

// Where a page of the worksheet, 2up or 4up layout puts its mazes and texts on paper of
// `paperMm`; everything lies at least kPageMarginMm inside the paper's edges. Empty for the sheet
// layout, which is the window's sheet as it is.
PageDesign designPage(const LayoutPage& page, QSizeF paperMm);

// A page whose mazes are worked out once and then painted any number of times, as a page painted
// in bands of rows paints it once a band. Holds copies: the page may go first.
class PreparedPage {
 public:
  PreparedPage(const LayoutPage& page, QSizeF paperMm);
  // Paints the page onto `paper`, the whole paper in painter coordinates.
  void paint(QPainter& painter, const QRectF& paper) const;

 private:
  PageLayout layout_;
  QSizeF paperMm_;
  PageDesign design_;
  std::vector<PreparedSheet> sheets_;
};

// Paints the page onto `paper`, the whole paper in painter coordinates. The sheet layout paints
// the window's sheet (paintSheet).
void paintLayoutPage(QPainter& painter, const LayoutPage& page, const QRectF& paper,
                     QSizeF paperMm);

// The font of a page's texts, without a size.
QFont pageFont(bool bold);
// Where a page text's baseline lies (mm) so that its line is centred on the box's middle.
double pageTextBaseline(const PageText& text);

// The line a child writes its name and the date on: "なまえ ________　ひづけ ________".
QString nameLineText();

}  // namespace velkaro
