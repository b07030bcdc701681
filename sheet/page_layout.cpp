// The layouts' page designs. Places are worked out in millimetres on the paper; on a class-set
// page a maze is the window's sheet seen through a square window over its maze picture, so it
// looks as on the sheet, only larger or smaller.
#include "sheet/page_layout.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <variant>

#include "engine/maze_geometry.h"
#include "render/wall_lines.h"
#include "sheet/book_layout.h"
#include "sheet/design_fonts.h"
#include "sheet/paper_names.h"
#include "sheet/sheet_answer.h"
#include "sheet/sheet_layout.h"

namespace velkaro {

// The context of the pages' texts in the translations.
class PageTexts {
  Q_DECLARE_TR_FUNCTIONS(velkaro::PageTexts)
};

namespace {

struct LayoutName {
  const char* name;
  PageLayout layout;
  int mazes;
};
constexpr std::array<LayoutName, 5> kLayouts{{
    {"sheet", PageLayout::Sheet, 1},
    {"worksheet", PageLayout::Worksheet, 1},
    {"2up", PageLayout::TwoUp, 2},
    {"4up", PageLayout::FourUp, 4},
    {"book", PageLayout::Book, 1},
}};

// Sizes in millimetres.
constexpr double kTitleHeight = 7;   // the title's letters
constexpr double kTitleRow = 12;     // and its row
constexpr double kTwoLineTitle = 5;  // the letters of a title in two lines, which share its row
constexpr double kSmallestTitle = 9 * 25.4 / 72;  // 9 points
// Of the width between the margins, what a title's measured run may take: glyphs hinted at a
// printer's or an image's size run a little wider or narrower than measured.
constexpr double kTitleWidthShare = 0.98;
constexpr double kNameHeight = 5.5;  // the name line's letters
constexpr double kNameRow = 12;      // and its row
// On paper larger than A4 the worksheet's maze is as wide as the paper allows and leaves paper
// over below it: the name's row takes more of it, its line low in the row, so that a child has
// room to write large above the line.
constexpr double kLargeNameRow = 20;
constexpr double kA4AreaMm2 = 210.0 * 297.0;
// Larger than A4: an area over this share of A4's, so that A4 as a printer measures it is not.
constexpr double kLargerThanA4 = 1.05;
constexpr double kFooterHeight = 3.5;  // the serial line and the sheet's number
constexpr double kFooterRow = 7;
constexpr double kArrowHeight = 6;  // the arrows at the entrance and the exit
constexpr double kArrowRoom = kArrowRoomMm;
constexpr double kCellGap = 10;        // between the mazes of a 2up or 4up page
constexpr double kNumberHeight = 4.5;  // "No.3" over each maze of a 2up or 4up page
constexpr double kSerialHeight = 2.6;  // its serial line
constexpr double kSerialRow = 4;       // its row, where it goes under the number
constexpr double kHeadingGap = 2;      // at least between the number and the serial line
// A child's name in large handwriting needs a long line: at least this, at most the other.
constexpr double kNameLineShortest = 60;
constexpr double kNameLineLongest = 110;
constexpr double kDateLine = 35;  // the date's line, where the row has room for it
constexpr double kDateLineShortest = 20;
constexpr double kWritingLine = 0.3;  // how thick the lines to write on print
constexpr double kCaptionGap = 1.5;   // between a caption and its line
constexpr double kFieldGap = 5;       // between the name's line and the date's caption
constexpr double kManyUpNameRow = 8;  // a 4up maze's name row
constexpr double kCutLine = 0.25;     // the dashed lines to cut a page apart along
constexpr double kLabelHeight = 5;    // スタート and ゴール, at most
constexpr double kLabelGap = 0.8;     // between a label and its arrow
constexpr double kLabelClear = 5;     // between a label and the maze, not to be read as in it

// The part of the paper a page prints on, inside its margins.
QRectF printArea(QSizeF paperMm) { return pageArea(QRectF(QPointF(0, 0), paperMm), 25.4); }

// Where the maze square lies: as large as fits in `room` with an arrow's room either side and
// half of one under it (the exit's arrow is centred on the last row), centred.
QRectF mazeSquareIn(const QRectF& room) {
  const double height = room.height() - kArrowRoom / 2;
  const double side = std::max(0.0, std::min(room.width() - 2 * kArrowRoom, height));
  return {room.center().x() - side / 2, room.top() + (height - side) / 2, side, side};
}

// The worksheet's row for the name and the date on paper of `paperMm`.
double worksheetNameRow(QSizeF paperMm) {
  return paperMm.width() * paperMm.height() > kLargerThanA4 * kA4AreaMm2 ? kLargeNameRow : kNameRow;
}

// The worksheet's maze square: under the title's row, if any, and the name's row of `nameRow`
// millimetres, over the footer.
QRectF worksheetSquare(const QRectF& area, bool titled, double nameRow) {
  const double top = area.top() + (titled ? kTitleRow : 0) + nameRow;
  const double footer = area.bottom() - kFooterRow;
  return mazeSquareIn(QRectF(area.left(), top, area.width(), footer - top - 2));
}

// The cell of the `k`-th maze of a 2up or 4up page: one above the other, or two rows of two,
// under the title's row, if any.
QRectF manyUpCell(PageLayout layout, QRectF area, bool titled, std::size_t k) {
  if (titled) area.setTop(area.top() + kTitleRow);
  const int columns = layout == PageLayout::FourUp ? 2 : 1;
  const int rows = 2;
  const double width = (area.width() - (columns - 1) * kCellGap) / columns;
  const double height = (area.height() - (rows - 1) * kCellGap) / rows;
  const int column = static_cast<int>(k) % columns;
  const int row = static_cast<int>(k) / columns;
  return {area.left() + column * (width + kCellGap), area.top() + row * (height + kCellGap), width,
          height};
}

// The maze square of a 2up or 4up page's cell, under its heading and, on a 4up page, the name
// row. A 2up cell is wider than high and writes the name in its heading; a 4up cell is higher
// than wide, and the name's row only takes room the maze leaves over itself.
QRectF manyUpSquare(PageLayout layout, const QRectF& cell) {
  const double rows = kFooterRow + 1 + (layout == PageLayout::FourUp ? kManyUpNameRow : 0);
  return mazeSquareIn(cell.adjusted(0, rows, 0, 0));
}

// Where the maze picture lies in its square, and which part of it shows there. For a maze of known
// size, only its cells show, with what lies round them on the picture: the black beyond the last
// cells would otherwise print as a right and a bottom edge wider than a wall, growing with the
// size. Solid, a frame half a wall wide closes round them in the picture's scale, so that each
// outer edge prints as wide as a wall inside (its outer half the frame, its inner half the cells'
// margin). In lines, half a line's width shows beyond each edge, so that the outer walls print
// whole and centred on their edges, as the inner ones do, and the outer corridors as wide as the
// others. With how far along its edges the maze is open at the entrance and at the exit, in the
// picture's units.
struct FramedMaze {
  QRectF picture;
  double frame = 0;  // millimetres
  int entrance = 0;  // from the top-left corner, along the top and the left edge
  int exit = 0;      // from the bottom-right corner, along the bottom and the right edge
  QPointF from = QPointF(0, 0);  // where the part shown starts, in the picture's units
  QSizeF shown{kPictureExtent, kPictureExtent};
  double cellsEnd = kPictureExtent;  // where the cells end, in the picture's units

  double scale() const { return picture.width() / shown.width(); }
  // Where a height on the picture lies on the page.
  double yOf(double units) const { return picture.top() + (units - from.y()) * scale(); }
};
FramedMaze framedMaze(const QRectF& square, std::int32_t n, SheetInk ink,
                      double thinnestLineMm = 0) {
  if (!isMazeSize(n)) return {square, 0, kEntranceSquare.hi, kExitSquare.side()};
  const CellGeometry cells = CellGeometry::forSize(n);
  const double end = cells.cellsEnd();
  // The corner squares, or where they miss the corner cells, the boxes that join them to the
  // cells (Maze::openCorners).
  const int entrance = cells.margin >= kEntranceSquare.hi ? cells.innerEnd(1) : kEntranceSquare.hi;
  const int exit = cells.cellsEnd() -
                   (cells.innerEnd(n) <= kExitSquare.lo ? cells.innerStart(n) : kExitSquare.lo);
  FramedMaze framed{square, 0, entrance, exit, {}, {end, end}, end};
  if (ink == SheetInk::Lines) {
    // Half the line's width on paper, which depends on the scale it sets: a few rounds settle it.
    double half = 0;
    for (int round = 0; round < 4; ++round) {
      const double mmPerUnit = square.width() / (end + 2 * half);
      half = std::max(wallLineMm(cells.unit * mmPerUnit), thinnestLineMm) / mmPerUnit / 2;
    }
    framed.from = QPointF(-half, -half);
    framed.shown = QSizeF(end + 2 * half, end + 2 * half);
    return framed;
  }
  framed.frame = square.width() * cells.margin / (end + 2.0 * cells.margin);
  framed.picture = square.adjusted(framed.frame, framed.frame, -framed.frame, -framed.frame);
  return framed;
}

// The frame round a maze picture: four black bands, each reaching as far under the picture as
// it is wide so that no seam shows between them, open beside the picture's openings at the
// entrance at the top-left and the exit at the bottom-right, so that the way still leads out.
// Drawn before the picture, which covers their inner halves.
void addFrame(std::vector<PageItem>& items, const FramedMaze& maze) {
  if (maze.frame <= 0) return;
  const QRectF& p = maze.picture;
  const double scale = maze.scale();
  const double f = maze.frame;
  const double entrance = maze.entrance * scale;
  const double exit = maze.exit * scale;
  for (const QRectF& band : {
           QRectF(QPointF(p.left() + entrance, p.top() - f), QPointF(p.right() + f, p.top() + f)),
           QRectF(QPointF(p.left() - f, p.top() + entrance), QPointF(p.left() + f, p.bottom() + f)),
           QRectF(QPointF(p.right() - f, p.top() - f), QPointF(p.right() + f, p.bottom() - exit)),
           QRectF(QPointF(p.left() - f, p.bottom() - f), QPointF(p.right() - exit, p.bottom() + f)),
       }) {
    items.emplace_back(PagePlate{band, Qt::black});
  }
}

// The arrows at the entrance (left of the top-left corner) and the exit (right of the
// bottom-right corner), both pointing right, as on the window's sheet: clear of the maze's
// square, level with the picture's corner squares.
std::pair<PageText, PageText> addArrows(std::vector<PageItem>& texts, const QRectF& square,
                                        const FramedMaze& maze) {
  PageText entrance;
  entrance.text = QStringLiteral("→");
  entrance.height = std::min(kArrowHeight, square.width() / 8);
  entrance.font = pageFont(true);
  // Half a millimetre clear of the room's outer edge, one clear of the maze.
  entrance.box = QRectF(square.left() - kArrowRoom + 0.5,
                        maze.yOf(kEntranceCentre.y) - kArrowRoom / 2, kArrowRoom - 1.5, kArrowRoom);
  entrance.align = Qt::AlignRight | Qt::AlignVCenter;
  PageText exit = entrance;
  // Level with the exit's opening, which the last cells may cut short of the exit square.
  const double exitMiddle = maze.cellsEnd - std::min<double>(maze.exit, kExitSquare.side()) / 2;
  exit.box = QRectF(square.right() + 1, maze.yOf(exitMiddle) - kArrowRoom / 2, kArrowRoom - 1.5,
                    kArrowRoom);
  exit.align = Qt::AlignLeft | Qt::AlignVCenter;
  texts.emplace_back(entrance);
  texts.emplace_back(exit);
  return {entrance, exit};
}

// A label as its letters' ink runs: a box as wide as the text and as high as its ascent and
// descent, at `height`, its left at `left` and its middle at `middle`.
PageText labelAt(const QString& text, double height, double left, double middle) {
  PageText label;
  label.text = text;
  label.height = height;
  label.font = pageFont(true);
  const double inkHeight = textExtent(label).height();
  label.box = QRectF(left, middle - inkHeight / 2, textWidth(text, label.font, height), inkHeight);
  label.align = Qt::AlignLeft | Qt::AlignVCenter;
  return label;
}

// スタート by the entrance's arrow and ゴール by the exit's, for a child who does not read arrows
// yet: over and under the maze where `room` has space there, or else beside the arrows, whichever
// lets the letters be larger; always inside `room`, clear of the maze's square and the arrows.
void addLabels(std::vector<PageItem>& texts, const QRectF& room, const QRectF& square,
               const PageText& entranceArrow, const PageText& exitArrow) {
  const QRectF in = textExtent(entranceArrow);
  const QRectF out = textExtent(exitArrow);
  const QFont font = pageFont(true);
  PageText unit;
  unit.font = font;
  unit.height = 1;
  const double inkPerEm = textExtent(unit).height();
  const double start = textWidth(startLabel(), font, 1);
  const double goal = textWidth(goalLabel(), font, 1);
  // Over the entrance's arrow and under the exit's, from the arrow's outer edge along the maze.
  const double over = std::min(square.top() - kLabelClear, in.top() - kLabelGap);
  const double under = std::max(square.bottom() + kLabelClear, out.bottom() + kLabelGap);
  const double stacked =
      std::min({kLabelHeight, (over - room.top()) / inkPerEm, (room.bottom() - under) / inkPerEm,
                (room.right() - in.left()) / start, (out.right() - room.left()) / goal});
  // Before the entrance's arrow and after the exit's.
  const double before = in.left() - kLabelGap;
  const double after = out.right() + kLabelGap;
  const double beside = std::min({kLabelHeight, (before - room.left()) / start,
                                  (room.right() - after) / goal, room.height() / inkPerEm});
  const auto within = [&](double middle, double height) {
    const double half = inkPerEm * height / 2;
    return std::clamp(middle, room.top() + half, room.bottom() - half);
  };
  if (stacked >= beside) {
    texts.emplace_back(labelAt(startLabel(), stacked, in.left(), over - inkPerEm * stacked / 2));
    texts.emplace_back(labelAt(goalLabel(), stacked, out.right() - goal * stacked,
                               under + inkPerEm * stacked / 2));
  } else {
    texts.emplace_back(
        labelAt(startLabel(), beside, before - start * beside, within(in.center().y(), beside)));
    texts.emplace_back(labelAt(goalLabel(), beside, after, within(out.center().y(), beside)));
  }
}

// On an answer key, a maze without a way says so over its top, in red.
void addNoWay(std::vector<PageItem>& texts, const PageSheet& sheet, const QRectF& maze) {
  if (!sheet.content.answer || sheet.content.answer->found) return;
  PageText words;
  words.text = noWayText();
  words.box =
      QRectF(maze.left(), maze.top() + maze.height() / 20, maze.width(), maze.height() / 10);
  words.height = std::min(kTitleHeight, maze.width() / 14);
  words.font = pageFont(true);
  words.colour = QColor(255, 0, 0);
  words.align = Qt::AlignHCenter | Qt::AlignVCenter;
  texts.emplace_back(words);
}

// The serial line as a page writes it beside the sheet's number: without its own "No.", so that
// the page reads one number, the sheet's.
QString serialText(const PageSheet& sheet) {
  const QString& serial = sheet.content.serial;
  return serial.startsWith(QLatin1String("No.")) ? serial.mid(3) : serial;
}

QString numberText(const PageSheet& sheet, bool answer) {
  QString text = PageTexts::tr("No.%1").arg(sheet.number);
  if (answer) text += QStringLiteral("　") + answerMarkText();
  return text;
}

PageText line(const QRectF& box, const QString& text, double height, Qt::Alignment align,
              bool bold = false) {
  PageText t;
  t.box = box;
  t.text = text;
  t.height = height;
  t.align = align | Qt::AlignVCenter;
  t.font = pageFont(bold);
  return t;
}

}  // namespace

std::optional<std::pair<QString, QString>> splitTitle(const QString& title, const QFont& font) {
  std::vector<qsizetype> breaks;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Line, title);
  for (qsizetype at = finder.toNextBoundary(); at > 0 && at < title.size();
       at = finder.toNextBoundary()) {
    breaks.push_back(at);
  }
  if (breaks.empty()) return std::nullopt;
  const auto halves = [&](std::size_t k) {
    const auto at = breaks[k];
    return std::pair{title.left(at).trimmed(), title.mid(at).trimmed()};
  };
  const auto widths = [&](std::size_t k) {
    const auto [first, second] = halves(k);
    return std::pair{textWidth(first, font, 1), textWidth(second, font, 1)};
  };
  // The first half grows with the break and the second shrinks: the best break lies where they
  // cross, at the first break whose first half is the wider or at the one before it.
  std::size_t lo = 0;
  std::size_t hi = breaks.size() - 1;
  while (lo < hi) {
    const std::size_t mid = (lo + hi) / 2;
    const auto [first, second] = widths(mid);
    if (first >= second) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  const auto longer = [&](std::size_t k) {
    const auto [first, second] = widths(k);
    return std::max(first, second);
  };
  if (lo > 0 && longer(lo - 1) < longer(lo)) --lo;
  return halves(lo);
}

namespace {

// The title in its row at the top of `area`, fitted to the paper (or, where it does not fit, in
// one line of 9 points, as wide as it runs).
void addTitle(std::vector<PageItem>& texts, const QRectF& area, const QString& title,
              QSizeF paperMm) {
  const FittedTitle fitted =
      fitTitle(title, paperMm).value_or(FittedTitle{{title}, kSmallestTitle});
  const double row = kTitleRow / static_cast<double>(fitted.lines.size());
  for (std::size_t k = 0; k < fitted.lines.size(); ++k) {
    texts.emplace_back(
        line(QRectF(area.left(), area.top() + static_cast<double>(k) * row, area.width(), row),
             fitted.lines[k], fitted.height, Qt::AlignHCenter, true));
  }
}

// A maze on a class-set page: the window's sheet's maze picture, placed so that its top square,
// from its top-left corner to the exit's far corner, fills `picture`. It is taken from the whole
// window's sheet, texts measured and all: Qt draws large text in synthesised bold a shade
// differently after some measurements, and so every page is drawn after the same ones.
PageMaze mazeAt(const QRectF& picture, std::size_t sheet, const PageSheet& page) {
  const PageGroup window = windowSheet(page.content, sheet);
  auto maze = std::get<PageMaze>(window.items.front());
  maze.place = picture;
  maze.shown = QSizeF(kPictureExtent, kPictureExtent);
  // The arrows lie beside the maze here, so the white of the window's entrance box is painted
  // on the maze itself: the child sees the same maze on every page.
  maze.entranceOpen = true;
  return maze;
}

// `maze` in its square on a page in `ink`, framed where its size `n` is known (0: not known), with
// its arrows beside it; the arrows' texts.
std::pair<PageText, PageText> placeMaze(std::vector<PageItem>& mazes, std::vector<PageItem>& texts,
                                        const QRectF& square, PageMaze maze, std::int32_t n,
                                        SheetInk ink, double thinnestLineMm = 0) {
  // Lines drawn wider than usual (a book's) show as much beyond the edge as they are wide.
  const FramedMaze framed = framedMaze(square, n, ink, thinnestLineMm);
  addFrame(mazes, framed);
  maze.place = framed.picture;
  maze.from = framed.from;
  maze.shown = framed.shown;
  mazes.emplace_back(maze);
  return addArrows(texts, square, framed);
}

// A maze in its square on a class-set page, framed where its size is known, with its arrows and
// their labels inside `room` and, on an answer key without a way, the words that say so.
void addMaze(std::vector<PageItem>& mazes, std::vector<PageItem>& texts, const QRectF& square,
             const QRectF& room, std::size_t k, const PageSheet& sheet) {
  const auto [entrance, exit] = placeMaze(mazes, texts, square, mazeAt({}, k, sheet), sheet.size,
                                          sheet.content.ink, sheet.content.thinnestLineMm);
  addLabels(texts, room, square, entrance, exit);
  addNoWay(texts, sheet, square);
}

// A caption with a line to write on after it, on the baseline, from the caption's end to `end`.
void addField(std::vector<PageItem>& items, const QRectF& row, const QString& caption,
              double height, double end) {
  PageText text = line(row, caption, height, Qt::AlignLeft);
  text.box.setWidth(textWidth(caption, text.font, height));
  const double baseline = textBaseline(text);
  const QLineF writing(text.box.right() + kCaptionGap, baseline, end, baseline);
  items.emplace_back(text);
  items.emplace_back(PageLine{writing, kWritingLine, false});
}

// How wide a caption and the gap after it run.
double captionRun(const QString& caption, double height) {
  return textWidth(caption, pageFont(false), height) + kCaptionGap;
}

// The design of a page: its mazes, then the texts over them.
PageDesign designOf(const LayoutPage& page, QSizeF paperMm, std::vector<PageItem> mazes,
                    std::vector<PageItem> texts) {
  PageDesign design{paperMm, page.title.isEmpty() ? page.sheets.at(0).content.serial : page.title,
                    std::move(mazes)};
  design.items.insert(design.items.end(), texts.begin(), texts.end());
  return design;
}

// The window's sheet as it is, inside the page's margins.
PageDesign windowSheetPage(const LayoutPage& page, QSizeF paperMm) {
  const SheetContent& content = page.sheets.at(0).content;
  return {paperMm, content.serial, {windowSheet(content, 0)}};
}

// The worksheet's row for the child's name and the date: the name's line as long as the row
// allows up to kNameLineLongest, never shorter than kNameLineShortest; the date's after it, at the
// row's right end.
void addNameAndDate(std::vector<PageItem>& items, const QRectF& row) {
  const double name = captionRun(nameCaption(), kNameHeight);
  const double date = captionRun(dateCaption(), kNameHeight);
  const double lines = row.width() - name - kFieldGap - date;
  const double dateLine = std::clamp(lines - kNameLineShortest, kDateLineShortest, kDateLine);
  const double nameLine = std::min(kNameLineLongest, lines - dateLine);
  addField(items, row, nameCaption(), kNameHeight, row.left() + name + nameLine);
  addField(items, QRectF(row.right() - dateLine - date, row.top(), date, row.height()),
           dateCaption(), kNameHeight, row.right());
}

PageDesign worksheet(const LayoutPage& page, QSizeF paperMm) {
  const QRectF area = printArea(paperMm);
  std::vector<PageItem> mazes;
  std::vector<PageItem> texts;
  const PageSheet& sheet = page.sheets.at(0);
  const bool answer = sheet.content.answer.has_value();
  const bool titled = !page.title.isEmpty();
  double top = area.top();
  if (titled) {
    addTitle(texts, area, page.title, paperMm);
    top += kTitleRow;
  }
  // The name and the date, each on a line of its own; on the answer key "解答" in their place, so
  // the maze lies where it did. They are written at the foot of their row, which is taller on
  // large paper.
  const double nameRowHeight = worksheetNameRow(paperMm);
  const QRectF nameRow(area.left(), top + (nameRowHeight - kNameRow), area.width(), kNameRow);
  if (answer) {
    texts.emplace_back(line(nameRow, answerMarkText(), kNameHeight, Qt::AlignLeft, true));
  } else {
    addNameAndDate(texts, nameRow);
  }
  const double footer = area.bottom() - kFooterRow;
  addMaze(mazes, texts, worksheetSquare(area, titled, nameRowHeight),
          QRectF(QPointF(area.left(), nameRow.bottom()), QPointF(area.right(), footer)), 0, sheet);
  texts.emplace_back(line(QRectF(area.left(), footer, area.width() / 2, kFooterRow),
                          serialText(sheet), kFooterHeight, Qt::AlignLeft));
  QString figures = numberText(sheet, false);
  if (sheet.difficulty) {
    figures +=
        QStringLiteral("　") + PageTexts::tr("むずかしさ %1").arg(*sheet.difficulty, 0, 'f', 1);
  }
  texts.emplace_back(line(QRectF(area.center().x(), footer, area.width() / 2, kFooterRow), figures,
                          kFooterHeight, Qt::AlignRight));
  return designOf(page, paperMm, std::move(mazes), std::move(texts));
}

// The dashed lines to cut a 2up or 4up page apart along, in the middle of the gaps between the
// cells that hold mazes: one handout a maze.
void addCutLines(std::vector<PageItem>& items, PageLayout layout, const QRectF& area, bool titled,
                 std::size_t mazes) {
  const std::size_t columns = layout == PageLayout::FourUp ? 2 : 1;
  const auto cell = [&](std::size_t k) { return manyUpCell(layout, area, titled, k); };
  const auto cut = [&](QPointF from, QPointF to) {
    items.emplace_back(PageLine{QLineF(from, to), kCutLine, true});
  };
  const double middle = (cell(0).bottom() + cell(columns).top()) / 2;  // between the rows
  if (mazes > columns) cut(QPointF(area.left(), middle), QPointF(area.right(), middle));
  // Between the columns, as far down as the second column holds mazes.
  if (columns == 2 && mazes >= 2) {
    const double x = (cell(0).right() + cell(1).left()) / 2;
    const double bottom = mazes >= 4 ? cell(2).bottom() : mazes == 3 ? middle : cell(0).bottom();
    cut(QPointF(x, cell(0).top()), QPointF(x, bottom));
  }
}

// Two mazes one above the other, or four in two rows of two, each in a cell of its own with its
// number, a line for the child's name and the serial line over it, so that the page can be cut
// into handouts along the dashed lines between the cells.
PageDesign manyUp(const LayoutPage& page, QSizeF paperMm) {
  const QRectF area = printArea(paperMm);
  std::vector<PageItem> mazes;
  std::vector<PageItem> texts;
  const bool titled = !page.title.isEmpty();
  if (titled) addTitle(texts, area, page.title, paperMm);
  const bool fourUp = page.layout == PageLayout::FourUp;
  for (std::size_t k = 0; k < page.sheets.size(); ++k) {
    const PageSheet& sheet = page.sheets[k];
    const bool answer = sheet.content.answer.has_value();
    const QRectF cell = manyUpCell(page.layout, area, titled, k);
    const QRectF heading(cell.left(), cell.top(), cell.width(), kFooterRow);
    const PageText number =
        line(heading, numberText(sheet, answer), kNumberHeight, Qt::AlignLeft, true);
    PageText serial = line(heading, serialText(sheet), kSerialHeight, Qt::AlignRight);
    const auto besideSerial = [&](const PageText& text) {
      return textExtent(text).right() + kHeadingGap <= textExtent(serial).left();
    };
    // Where the number and the serial line do not fit side by side (a long number, the key's
    // mark in English, a narrow cell), the serial line goes under the number, into the room that
    // the maze square leaves over itself in a 4up cell. A 4up maze's name row follows; on its key
    // the row stays empty, so that each answer lies where its maze did.
    double rows = heading.bottom();
    if (fourUp) {
      const bool mazeSerialUnder = !besideSerial(
          line(heading, numberText(sheet, false), kNumberHeight, Qt::AlignLeft, true));
      if (!besideSerial(number)) serial.box = QRectF(cell.left(), rows, cell.width(), kSerialRow);
      const QRectF nameRow(cell.left(), rows + (mazeSerialUnder ? kSerialRow : 0), cell.width(),
                           kManyUpNameRow);
      if (!answer) addField(texts, nameRow, nameCaption(), kNumberHeight, nameRow.right());
      rows = nameRow.bottom();
    } else if (!answer) {
      // A 2up maze's name between its number and its serial line.
      addField(
          texts,
          QRectF(textExtent(number).right() + 2 * kHeadingGap, heading.top(), 0, heading.height()),
          nameCaption(), kNumberHeight, textExtent(serial).left() - 2 * kHeadingGap);
    }
    texts.emplace_back(number);
    texts.emplace_back(serial);
    // The maze as large as the cell's layout makes it (see printedWallMm), centred in what the
    // rows leave.
    const QRectF room(QPointF(cell.left(), rows + 1), cell.bottomRight());
    const QRectF placed = mazeSquareIn(room);
    const QRectF square = manyUpSquare(page.layout, cell);
    addMaze(mazes, texts, placed.width() < square.width() ? square : placed, room, k, sheet);
  }
  addCutLines(texts, page.layout, area, titled, page.sheets.size());
  return designOf(page, paperMm, std::move(mazes), std::move(texts));
}

double areaOf(QSizeF size) { return size.width() * size.height(); }

}  // namespace

std::optional<PageLayout> pageLayoutOf(const QString& name) {
  for (const LayoutName& l : kLayouts) {
    if (name.trimmed().compare(QLatin1String(l.name), Qt::CaseInsensitive) == 0) return l.layout;
  }
  return std::nullopt;
}

QString pageLayoutName(PageLayout layout) {
  for (const LayoutName& l : kLayouts) {
    if (l.layout == layout) return QLatin1String(l.name);
  }
  return {};
}

int mazesPerPage(PageLayout layout) {
  for (const LayoutName& l : kLayouts) {
    if (l.layout == layout) return l.mazes;
  }
  return 1;
}

QString nameCaption() { return PageTexts::tr("なまえ"); }

QString dateCaption() { return PageTexts::tr("ひづけ"); }

QString startLabel() { return PageTexts::tr("スタート"); }

QString goalLabel() { return PageTexts::tr("ゴール"); }

QFont pageFont(bool bold) {
  QFont font = designFont(FontRole::Large);
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  return font;
}

LayoutPage sheetPage(const SheetContent& content) {
  LayoutPage page{PageLayout::Sheet, {}, {}};
  page.sheets.push_back({content, 0, {}});
  page.ink = content.ink;
  return page;
}

PageDesign designPage(const LayoutPage& page, QSizeF paperMm) {
  if (std::any_of(page.sheets.begin(), page.sheets.end(),
                  [&page](const PageSheet& s) { return s.content.ink != page.ink; })) {
    // Each maze is placed in the page's ink: lines show beyond the edges what a frame makes up.
    LayoutPage inked = page;
    for (PageSheet& sheet : inked.sheets) sheet.content.ink = page.ink;
    return designPage(inked, paperMm);
  }
  switch (page.layout) {
    case PageLayout::Sheet:
      return windowSheetPage(page, paperMm);
    case PageLayout::Worksheet:
      return worksheet(page, paperMm);
    case PageLayout::Book:
      return designBookPage(page, paperMm);
    case PageLayout::TwoUp:
    case PageLayout::FourUp:
      return manyUp(page, paperMm);
  }
  return {};
}

std::optional<FittedTitle> fitTitle(const QString& title, QSizeF paperMm) {
  if (title.isEmpty()) return FittedTitle{};
  const double width = printArea(paperMm).width() * kTitleWidthShare;
  const QFont font = pageFont(true);
  // One line as large as fits, up to the design's size; or two, if they can be larger.
  const double run = textWidth(title, font, 1);
  FittedTitle best{{title}, std::min(kTitleHeight, width / run)};
  // Two lines that share a run of more than twice the width, and a little more for the space
  // dropped at the break, never fit: a title of thousands of letters is not cut in two.
  const bool halvesMayFit = run * kSmallestTitle <= 2.1 * width;
  if (best.height < kTwoLineTitle && halvesMayFit) {
    if (const auto halves = splitTitle(title, font)) {
      const double wider =
          std::max(textWidth(halves->first, font, 1), textWidth(halves->second, font, 1));
      const double height = std::min(kTwoLineTitle, width / wider);
      if (height > best.height) best = {{halves->first, halves->second}, height};
    }
  }
  if (best.height < kSmallestTitle) return std::nullopt;
  return best;
}

double printedWallMm(PageLayout layout, QSizeF paperMm, bool titled, std::int32_t n) {
  const QRectF area = printArea(paperMm);
  double unitMm = 0;  // one unit of the maze picture on paper
  switch (layout) {
    case PageLayout::Sheet: {
      // The window's sheet as large as fits, its maze picture's units over its place.
      const double sheetScale = fittedRect(sheetSize(), area).width() / sheetSize().width();
      unitMm = sheetScale * mazePictureRect().width() / mazePictureUnits().width();
      break;
    }
    case PageLayout::Worksheet:
      unitMm =
          framedMaze(worksheetSquare(area, titled, worksheetNameRow(paperMm)), n, SheetInk::Solid)
              .scale();
      break;
    case PageLayout::Book:  // a maze page of the thinnest book
      return bookWallMm(paperMm, 0, 0, n);
    case PageLayout::TwoUp:
    case PageLayout::FourUp:
      unitMm =
          framedMaze(manyUpSquare(layout, manyUpCell(layout, area, titled, 0)), n, SheetInk::Solid)
              .scale();
      break;
  }
  const CellGeometry cells = CellGeometry::forSize(n);
  return std::min(cells.unit - 2 * cells.margin, 2 * cells.margin) * unitMm;
}

double wallInSquareMm(double sideMm, std::int32_t n) {
  const CellGeometry cells = CellGeometry::forSize(n);
  const double unitMm = framedMaze(QRectF(0, 0, sideMm, sideMm), n, SheetInk::Solid).scale();
  return std::min(cells.unit - 2 * cells.margin, 2 * cells.margin) * unitMm;
}

Result<> checkPages(PageLayout layout, const QPageSize& paper, const QString& title,
                    std::int32_t n) {
  const QSizeF paperMm = paper.size(QPageSize::Millimeter);
  // The window's sheet has no title, and keeps its picture as the window draws it.
  if (layout == PageLayout::Sheet) return {};
  const bool titled = !title.isEmpty();
  if (!fitTitle(title, paperMm)) {
    return failure(PageTexts::tr("題名が長すぎます。%1 の紙では 9 ポイントまで小さくして 2 "
                                 "行に折り返しても、余白の内側に収まりません。")
                       .arg(nameOfPaper(paper)));
  }
  const auto prints = [&](QSizeF on, std::int32_t size) {
    return printedWallMm(layout, on, titled, size) >= kThinnestWallMm;
  };
  if (!isMazeSize(n) || prints(paperMm, n)) return {};
  // Walls do not thin evenly with the size (a cell takes whole units): the size named is the last
  // before the first that does not print, so that every size up to it prints.
  std::int32_t largest = kMinSize;
  while (largest + 1 < n && prints(paperMm, largest + 1)) ++largest;
  const double wall = std::floor(printedWallMm(layout, paperMm, titled, n) * 1000) / 1000;
  // The smallest larger paper that takes this size and title.
  QString larger;
  double largerArea = 0;
  for (const PaperName& p : kPaperNames) {
    if (p.trim()) continue;  // a book's trim is no paper for a class's sheets
    const QSizeF on = p.pageSize().size(QPageSize::Millimeter);
    const double area = areaOf(on);
    if (area > areaOf(paperMm) && (larger.isEmpty() || area < largerArea) && prints(on, n) &&
        fitTitle(title, on)) {
      larger = QLatin1String(p.name);
      largerArea = area;
    }
  }
  const QString why = PageTexts::tr(
                          "%1 の紙の %2 では、大きさ %3 の迷路の壁が %4 mm "
                          "と細すぎて印刷できません（%5 mm 以上）。")
                          .arg(nameOfPaper(paper), pageLayoutName(layout))
                          .arg(n)
                          .arg(wall, 0, 'f', 3)
                          .arg(kThinnestWallMm, 0, 'f', 2);
  if (larger.isEmpty()) {
    return failure(why + PageTexts::tr("大きさを %1 以下にしてください。").arg(largest));
  }
  return failure(
      why +
      PageTexts::tr("大きさを %1 以下にするか、%2 の紙にしてください。").arg(largest).arg(larger));
}

QRectF layoutMazeSquare(const QRectF& room) { return mazeSquareIn(room); }

void addLayoutMaze(std::vector<PageItem>& mazes, std::vector<PageItem>& texts, const QRectF& square,
                   std::size_t k, const PageSheet& sheet) {
  // The labels are the caller's: a book sets them in a row of its own.
  placeMaze(mazes, texts, square, mazeAt({}, k, sheet), sheet.size, sheet.content.ink,
            sheet.content.thinnestLineMm);
  addNoWay(texts, sheet, square);
}

PreparedPage::PreparedPage(const LayoutPage& page, QSizeF paperMm, SheetTarget target)
    : design_(designPage(page, paperMm)) {
  sheets_.reserve(page.sheets.size());
  for (const PageSheet& sheet : page.sheets) {
    sheets_.emplace_back(sheet.content, target, page.ink,
                         sheet.size > 0 ? sheet.size : sheet.content.size);
  }
}

void PreparedPage::paint(QPainter& painter, const QRectF& paper) const {
  paintDesign(painter, design_, sheets_, paper);
}

void paintLayoutPage(QPainter& painter, const LayoutPage& page, const QRectF& paper,
                     QSizeF paperMm) {
  PreparedPage(page, paperMm, targetOf(painter)).paint(painter, paper);
}

void addMazeIn(std::vector<PageItem>& mazes, std::vector<PageItem>& texts, const QRectF& room,
               std::size_t sheet, std::int32_t n) {
  PageMaze maze;
  maze.shown = QSizeF(kPictureExtent, kPictureExtent);
  maze.sheet = sheet;
  maze.entranceOpen = true;
  placeMaze(mazes, texts, mazeSquareIn(room), maze, n, SheetInk::Solid);
}

}  // namespace velkaro
