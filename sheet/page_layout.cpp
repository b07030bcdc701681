// Pages for a class set. Places are worked out in millimetres on the paper, then painted or
// written; a maze is the window's sheet seen through a square window over its maze picture, so
// it looks as on the sheet, only larger or smaller.
#include "sheet/page_layout.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <array>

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
void addArrows(PageDesign& design, const QRectF& maze) {
  const double scale = maze.width() / kPictureExtent;
  PageText entrance;
  entrance.text = QStringLiteral("→");
  entrance.height = std::min(kArrowHeight, maze.width() / 8);
  entrance.bold = true;
  // Half a millimetre clear of the room's outer edge, one clear of the maze.
  entrance.box =
      QRectF(maze.left() - kArrowRoom + 0.5,
             maze.top() + kEntranceCentre.y * scale - kArrowRoom / 2, kArrowRoom - 1.5, kArrowRoom);
  entrance.align = Qt::AlignRight | Qt::AlignVCenter;
  PageText exit = entrance;
  exit.box = QRectF(maze.right() + 1, maze.top() + kExitCentre.y * scale - kArrowRoom / 2,
                    kArrowRoom - 1.5, kArrowRoom);
  exit.align = Qt::AlignLeft | Qt::AlignVCenter;
  design.texts.push_back(entrance);
  design.texts.push_back(exit);
}

// On an answer key, a maze without a way says so over its top, in red.
void addNoWay(PageDesign& design, const PageSheet& sheet, const QRectF& maze) {
  if (!sheet.content.answer || sheet.content.answer->found) return;
  PageText words;
  words.text = noWayText();
  words.box =
      QRectF(maze.left(), maze.top() + maze.height() / 20, maze.width(), maze.height() / 10);
  words.height = std::min(kTitleHeight, maze.width() / 14);
  words.bold = true;
  words.colour = QColor(255, 0, 0);
  words.align = Qt::AlignHCenter | Qt::AlignVCenter;
  design.texts.push_back(words);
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
  t.bold = bold;
  return t;
}

PageDesign worksheet(const LayoutPage& page, const QRectF& area) {
  PageDesign design;
  const PageSheet& sheet = page.sheets.at(0);
  const bool answer = sheet.content.answer.has_value();
  double top = area.top();
  if (!page.title.isEmpty()) {
    design.texts.push_back(line(QRectF(area.left(), top, area.width(), kTitleRow), page.title,
                                kTitleHeight, Qt::AlignHCenter, true));
    top += kTitleRow;
  }
  // The name line; on the answer key "解答" in its place, so the maze lies where it did.
  design.texts.push_back(line(QRectF(area.left(), top, area.width(), kNameRow),
                              answer ? answerMarkText() : nameLineText(), kNameHeight,
                              Qt::AlignLeft, answer));
  top += kNameRow;
  const double footer = area.bottom() - kFooterRow;
  const QRectF maze = mazeSquareIn(QRectF(area.left(), top, area.width(), footer - top - 2));
  design.mazes.push_back({maze, 0});
  addArrows(design, maze);
  addNoWay(design, sheet, maze);
  design.texts.push_back(line(QRectF(area.left(), footer, area.width() / 2, kFooterRow),
                              sheet.content.serial, kFooterHeight, Qt::AlignLeft));
  QString figures = numberText(sheet, false);
  if (sheet.difficulty) {
    figures += QStringLiteral("　") + PageTexts::tr("むずかしさ %1").arg(*sheet.difficulty);
  }
  design.texts.push_back(line(QRectF(area.center().x(), footer, area.width() / 2, kFooterRow),
                              figures, kFooterHeight, Qt::AlignRight));
  return design;
}

// Two mazes one above the other, or four in two rows of two, each in a cell of its own with its
// number and serial line over it.
PageDesign manyUp(const LayoutPage& page, QRectF area) {
  PageDesign design;
  if (!page.title.isEmpty()) {
    design.texts.push_back(line(QRectF(area.left(), area.top(), area.width(), kTitleRow),
                                page.title, kTitleHeight, Qt::AlignHCenter, true));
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
    design.texts.push_back(line(heading, numberText(sheet, sheet.content.answer.has_value()),
                                kNumberHeight, Qt::AlignLeft, true));
    design.texts.push_back(line(heading, sheet.content.serial, kSerialHeight, Qt::AlignRight));
    const QRectF maze = mazeSquareIn(cell.adjusted(0, kFooterRow + 1, 0, 0));
    design.mazes.push_back({maze, k});
    addArrows(design, maze);
    addNoWay(design, sheet, maze);
  }
  return design;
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

double pageTextBaseline(const PageText& text) {
  // Measured at an em of 1000 pixels, then scaled to the text's height.
  QFont font = pageFont(text.bold);
  font.setPixelSize(1000);
  const QFontMetricsF metrics(font, &sheetDevice());
  const double scale = text.height / 1000;
  return text.box.center().y() + (metrics.ascent() - metrics.descent()) / 2 * scale;
}

PageDesign designPage(const LayoutPage& page, QSizeF paperMm) {
  const QRectF area = pageArea(QRectF(QPointF(0, 0), paperMm), 25.4);
  switch (page.layout) {
    case PageLayout::Worksheet:
      return worksheet(page, area);
    case PageLayout::TwoUp:
    case PageLayout::FourUp:
      return manyUp(page, area);
    case PageLayout::Sheet:
      break;
  }
  return {};  // the window's sheet is painted as it is (paintSheet)
}

PreparedPage::PreparedPage(const LayoutPage& page, QSizeF paperMm)
    : layout_(page.layout), paperMm_(paperMm), design_(designPage(page, paperMm)) {
  sheets_.reserve(page.sheets.size());
  for (const PageSheet& sheet : page.sheets) sheets_.emplace_back(sheet.content);
}

void PreparedPage::paint(QPainter& painter, const QRectF& paper) const {
  if (layout_ == PageLayout::Sheet) {
    sheets_.at(0).paint(painter, paper);
    return;
  }
  const double units = paper.width() / paperMm_.width();  // painter units in a millimetre
  const auto toPainter = [&](const QRectF& mm) {
    return QRectF(paper.topLeft() + mm.topLeft() * units, mm.size() * units);
  };
  for (const PageMaze& maze : design_.mazes) {
    // The maze picture placed so that its top square, from its top-left corner to the exit's far
    // corner, fills the maze's place, and clipped there.
    const QRectF square = toPainter(maze.place);
    const double scale = square.width() / kPictureExtent;
    painter.save();
    painter.setClipRect(square, Qt::IntersectClip);
    sheets_.at(maze.sheet)
        .paintPicture(painter, QRectF(square.topLeft(), mazePictureUnits() * scale));
    painter.restore();
  }
  const double dpi = painter.device()->logicalDpiY();
  for (const PageText& t : design_.texts) {
    QFont font = pageFont(t.bold);
    // Point sizes count on the device's own resolution; the size asked is in painter units.
    font.setPointSizeF(t.height * units * 72 / dpi);
    painter.save();
    painter.setFont(font);
    painter.setPen(t.colour);
    painter.drawText(toPainter(t.box),
                     static_cast<int>(t.align) | Qt::TextSingleLine | Qt::TextDontClip, t.text);
    painter.restore();
  }
}

void paintLayoutPage(QPainter& painter, const LayoutPage& page, const QRectF& paper,
                     QSizeF paperMm) {
  PreparedPage(page, paperMm).paint(painter, paper);
}

}  // namespace velkaro
