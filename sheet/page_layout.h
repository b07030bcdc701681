// The layouts of pages: the window's sheet, a worksheet with a title and a name line, or two or
// four smaller mazes on a page, each with its own name line, to cut apart; each made as a page
// design. Every layout keeps the page's margin on every side.
#pragma once

#include <QFont>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/result.h"
#include "sheet/book_layout.h"
#include "sheet/page_design.h"
#include "sheet/sheet.h"

class QPainter;

namespace velkaro {

enum class PageLayout {
  Sheet,      // the window's sheet, one maze a page
  Worksheet,  // one maze as large as the page allows, a title, a name line, number and difficulty
  TwoUp,      // two mazes a page, each with its arrows, number and name line, to cut apart
  FourUp,     // four
  Book,       // a book: a title page, one maze a page, the answers at the back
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
  std::optional<double> difficulty;
  // Its cells a side. On the layouts other than the sheet only the cells then show, and their
  // outer edges print as wide as a wall inside: solid, a frame as wide as half a wall closes round
  // them, open at the entrance and the exit; in lines, half a line shows beyond each edge.
  // 0: not known, the whole picture, no frame.
  std::int32_t size = 0;
};

// A page of a layout: one to mazesPerPage(layout) mazes, answers or not.
struct LayoutPage {
  PageLayout layout = PageLayout::Sheet;
  QString title;  // for the layouts other than the sheet; empty for none
  std::vector<PageSheet> sheets;
  SheetInk ink = SheetInk::Solid;
  BookPlace book{};  // the book layout's: where the page lies in its book
};

// The window's sheet for `content` as a page of the sheet layout.
LayoutPage sheetPage(const SheetContent& content);

// The design of a page of its layout on paper of `paperMm`; everything lies at least
// kPageMarginMm inside the paper's edges. One function a layout makes it.
PageDesign designPage(const LayoutPage& page, QSizeF paperMm);

// A page whose mazes are worked out once and then painted any number of times, as a page painted
// in bands of rows paints it once a band. Holds copies: the page may go first.
class PreparedPage {
 public:
  // `target` as the page will be painted onto (see SheetTarget).
  PreparedPage(const LayoutPage& page, QSizeF paperMm, SheetTarget target = SheetTarget::Pixels);
  const PageDesign& design() const { return design_; }
  // Paints the page onto `paper`, the whole paper in painter coordinates.
  void paint(QPainter& painter, const QRectF& paper) const;

 private:
  PageDesign design_;
  std::vector<PreparedSheet> sheets_;
};

// Beside a maze's square on a page of a layout, on either side, the room its arrows take.
inline constexpr double kArrowRoomMm = 9;
// The largest maze square that fits in `room` with an arrow's room either side and half of one
// under it, centred across and to the top.
QRectF layoutMazeSquare(const QRectF& room);
// The page's `k`-th maze in `square` as every layout but the sheet draws it: framed where its
// size is known, its arrows beside it and, on an answer key without a way, the words that say so;
// without the labels of its arrows.
void addLayoutMaze(std::vector<PageItem>& mazes, std::vector<PageItem>& texts, const QRectF& square,
                   std::size_t k, const PageSheet& sheet);

// Paints the page onto `paper`, the whole paper in painter coordinates, its mazes prepared for
// the painter's device.
void paintLayoutPage(QPainter& painter, const LayoutPage& page, const QRectF& paper,
                     QSizeF paperMm);

// A title as it is set over a page's mazes: one line, or two that share the title's row, at the
// largest size from the design's down to 9 points at which it fits between the page's margins.
struct FittedTitle {
  std::vector<QString> lines;
  double height = 0;  // the letters' size (em), in millimetres
};
// The title fitted on paper of `paperMm`, or none where it does not fit even in two lines of 9
// points. An empty title has no lines.
std::optional<FittedTitle> fitTitle(const QString& title, QSizeF paperMm);
// A title cut in two where a line may break, the longer half as short as it can be in `font`;
// none where the title has no place to break.
std::optional<std::pair<QString, QString>> splitTitle(const QString& title, const QFont& font);

// A maze placed in `room` as a class-set page places one: as large as fits with its arrows beside
// it, framed where its size `n` is known (0: not known), the picture of the page's maze `sheet`
// seen from its top-left corner. Its frame and picture go to `mazes`, its arrows to `texts`.
void addMazeIn(std::vector<PageItem>& mazes, std::vector<PageItem>& texts, const QRectF& room,
               std::size_t sheet, std::int32_t n);

// Walls and corridors thinner than this on paper vanish on many printers.
inline constexpr double kThinnestWallMm = 0.15;
// How thick the thinnest walls and corridors of a maze of `n` cells a side print on a page of
// `layout` on paper of `paperMm`, with a title or not, in millimetres.
double printedWallMm(PageLayout layout, QSizeF paperMm, bool titled, std::int32_t n);

// The same for a maze drawn in a square of `sideMm` by addLayoutMaze().
double wallInSquareMm(double sideMm, std::int32_t n);

// Whether pages of `layout` on `paper` with `title` over mazes of `n` cells a side can be made:
// the title fits and the walls print. If not, why, in one line.
Result<> checkPages(PageLayout layout, const QPageSize& paper, const QString& title,
                    std::int32_t n);

// The font of a class-set page's texts, without a size.
QFont pageFont(bool bold);

// The captions of the lines a child writes its name and the date on: "なまえ", "ひづけ".
QString nameCaption();
QString dateCaption();

// The words by a maze's entrance and exit arrows, for a child who does not read arrows yet:
// "スタート", "ゴール".
QString startLabel();
QString goalLabel();

}  // namespace velkaro
