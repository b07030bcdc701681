// The layouts' page designs. Places are worked out in millimetres on the paper; on a class-set
// page a maze is the window's sheet seen through a square window over its maze picture, so it
// looks as on the sheet, only larger or smaller.
#include "sheet/page_layout.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <array>
#include <utility>
#include <variant>

#include "engine/maze_geometry.h"
#include "sheet/design_fonts.h"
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
constexpr std::array<LayoutName, 4> kLayouts{{
    {"sheet", PageLayout::Sheet, 1},
    {"worksheet", PageLayout::Worksheet, 1},
    {"2up", PageLayout::TwoUp, 2},
    {"4up", PageLayout::FourUp, 4},
}};

// Sizes in millimetres.
constexpr double kTitleHeight = 7;     // the title's letters
constexpr double kTitleRow = 12;       // and its row
constexpr double kNameHeight = 5.5;    // the name line's letters
constexpr double kNameRow = 12;        // and its row
constexpr double kFooterHeight = 3.5;  // the serial line and the sheet's number
constexpr double kFooterRow = 7;
constexpr double kArrowHeight = 6;     // the arrows at the entrance and the exit
constexpr double kArrowRoom = 9;       // beside the maze on either side, for an arrow
constexpr double kCellGap = 10;        // between the mazes of a 2up or 4up page
constexpr double kNumberHeight = 4.5;  // "No.3" over each maze of a 2up or 4up page
constexpr double kSerialHeight = 2.6;  // its serial line

// Where the maze square lies: as large as fits in `room` with an arrow's room either side and
// half of one under it (the exit's arrow is centred on the last row), centred.
QRectF mazeSquareIn(const QRectF& room) {
  const double height = room.height() - kArrowRoom / 2;
  const double side = std::max(0.0, std::min(room.width() - 2 * kArrowRoom, height));
  return {room.center().x() - side / 2, room.top() + (height - side) / 2, side, side};
}

// The arrows at the entrance (left of the top-left corner) and the exit (right of the
// bottom-right corner), both pointing right, as on the window's sheet.
void addArrows(std::vector<PageItem>& texts, const QRectF& maze) {
  const double scale = maze.width() / kPictureExtent;
  PageText entrance;
  entrance.text = QStringLiteral("→");
  entrance.height = std::min(kArrowHeight, maze.width() / 8);
  entrance.font = pageFont(true);
  // Half a millimetre clear of the room's outer edge, one clear of the maze.
  entrance.box =
      QRectF(maze.left() - kArrowRoom + 0.5,
             maze.top() + kEntranceCentre.y * scale - kArrowRoom / 2, kArrowRoom - 1.5, kArrowRoom);
  entrance.align = Qt::AlignRight | Qt::AlignVCenter;
  PageText exit = entrance;
  exit.box = QRectF(maze.right() + 1, maze.top() + kExitCentre.y * scale - kArrowRoom / 2,
                    kArrowRoom - 1.5, kArrowRoom);
  exit.align = Qt::AlignLeft | Qt::AlignVCenter;
  texts.emplace_back(entrance);
  texts.emplace_back(exit);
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

// A maze on a class-set page: the window's sheet's maze picture, placed so that its top square,
// from its top-left corner to the exit's far corner, fills `square`. It is taken from the whole
// window's sheet, texts measured and all: Qt draws large text in synthesised bold a shade
// differently after some measurements, and so every page is drawn after the same ones.
PageMaze mazeAt(const QRectF& square, std::size_t sheet, const PageSheet& page) {
  const PageGroup window = windowSheet(page.content, sheet);
  auto maze = std::get<PageMaze>(window.items.front());
  maze.place = square;
  maze.shown = QSizeF(kPictureExtent, kPictureExtent);
  // The arrows lie beside the maze here, so the white of the window's entrance box is painted
  // on the maze itself: the child sees the same maze on every page.
  maze.entranceOpen = true;
  return maze;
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

PageDesign worksheet(const LayoutPage& page, QSizeF paperMm) {
  const QRectF area = pageArea(QRectF(QPointF(0, 0), paperMm), 25.4);
  std::vector<PageItem> texts;
  const PageSheet& sheet = page.sheets.at(0);
  const bool answer = sheet.content.answer.has_value();
  double top = area.top();
  if (!page.title.isEmpty()) {
    texts.emplace_back(line(QRectF(area.left(), top, area.width(), kTitleRow), page.title,
                            kTitleHeight, Qt::AlignHCenter, true));
    top += kTitleRow;
  }
  // The name line; on the answer key "解答" in its place, so the maze lies where it did.
  texts.emplace_back(line(QRectF(area.left(), top, area.width(), kNameRow),
                          answer ? answerMarkText() : nameLineText(), kNameHeight, Qt::AlignLeft,
                          answer));
  top += kNameRow;
  const double footer = area.bottom() - kFooterRow;
  const QRectF maze = mazeSquareIn(QRectF(area.left(), top, area.width(), footer - top - 2));
  addArrows(texts, maze);
  addNoWay(texts, sheet, maze);
  texts.emplace_back(line(QRectF(area.left(), footer, area.width() / 2, kFooterRow),
                          sheet.content.serial, kFooterHeight, Qt::AlignLeft));
  QString figures = numberText(sheet, false);
  if (sheet.difficulty) {
    figures += QStringLiteral("　") + PageTexts::tr("むずかしさ %1").arg(*sheet.difficulty);
  }
  texts.emplace_back(line(QRectF(area.center().x(), footer, area.width() / 2, kFooterRow), figures,
                          kFooterHeight, Qt::AlignRight));
  return designOf(page, paperMm, {mazeAt(maze, 0, sheet)}, std::move(texts));
}

// Two mazes one above the other, or four in two rows of two, each in a cell of its own with its
// number and serial line over it.
PageDesign manyUp(const LayoutPage& page, QSizeF paperMm) {
  QRectF area = pageArea(QRectF(QPointF(0, 0), paperMm), 25.4);
  std::vector<PageItem> mazes;
  std::vector<PageItem> texts;
  if (!page.title.isEmpty()) {
    texts.emplace_back(line(QRectF(area.left(), area.top(), area.width(), kTitleRow), page.title,
                            kTitleHeight, Qt::AlignHCenter, true));
    area.setTop(area.top() + kTitleRow);
  }
  const int columns = page.layout == PageLayout::FourUp ? 2 : 1;
  const int rows = 2;
  const double width = (area.width() - (columns - 1) * kCellGap) / columns;
  const double height = (area.height() - (rows - 1) * kCellGap) / rows;
  for (std::size_t k = 0; k < page.sheets.size(); ++k) {
    const PageSheet& sheet = page.sheets[k];
    const int column = static_cast<int>(k) % columns;
    const int row = static_cast<int>(k) / columns;
    const QRectF cell(area.left() + column * (width + kCellGap),
                      area.top() + row * (height + kCellGap), width, height);
    const QRectF heading(cell.left(), cell.top(), cell.width(), kFooterRow);
    texts.emplace_back(line(heading, numberText(sheet, sheet.content.answer.has_value()),
                            kNumberHeight, Qt::AlignLeft, true));
    texts.emplace_back(line(heading, sheet.content.serial, kSerialHeight, Qt::AlignRight));
    const QRectF maze = mazeSquareIn(cell.adjusted(0, kFooterRow + 1, 0, 0));
    mazes.emplace_back(mazeAt(maze, k, sheet));
    addArrows(texts, maze);
    addNoWay(texts, sheet, maze);
  }
  return designOf(page, paperMm, std::move(mazes), std::move(texts));
}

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

QString nameLineText() { return PageTexts::tr("なまえ ________　ひづけ ________"); }

QFont pageFont(bool bold) {
  QFont font = designFont(FontRole::Large);
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  return font;
}

LayoutPage sheetPage(const SheetContent& content) {
  LayoutPage page{PageLayout::Sheet, {}, {}};
  page.sheets.push_back({content, 0, {}});
  return page;
}

PageDesign designPage(const LayoutPage& page, QSizeF paperMm) {
  switch (page.layout) {
    case PageLayout::Sheet:
      return windowSheetPage(page, paperMm);
    case PageLayout::Worksheet:
      return worksheet(page, paperMm);
    case PageLayout::TwoUp:
    case PageLayout::FourUp:
      return manyUp(page, paperMm);
  }
  return {};
}

PreparedPage::PreparedPage(const LayoutPage& page, QSizeF paperMm, SheetTarget target)
    : design_(designPage(page, paperMm)) {
  sheets_.reserve(page.sheets.size());
  for (const PageSheet& sheet : page.sheets) sheets_.emplace_back(sheet.content, target);
}

void PreparedPage::paint(QPainter& painter, const QRectF& paper) const {
  paintDesign(painter, design_, sheets_, paper);
}

void paintLayoutPage(QPainter& painter, const LayoutPage& page, const QRectF& paper,
                     QSizeF paperMm) {
  PreparedPage(page, paperMm, targetOf(painter)).paint(painter, paper);
}

}  // namespace velkaro
