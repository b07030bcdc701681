// A book's page designs and its page plan. Places are worked out in millimetres on the trim.
#include "sheet/book_layout.h"

#include <QCoreApplication>
#include <QLineF>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/maze_geometry.h"
#include "sheet/page_layout.h"
#include "sheet/paper_names.h"
#include "sheet/sheet.h"

namespace velkaro {

// The context of a book's texts in the translations.
class BookTexts {
  Q_DECLARE_TR_FUNCTIONS(velkaro::BookTexts)
};

namespace {

constexpr double kMmPerInch = 25.4;

// Sizes in millimetres.
constexpr double kTitleHeight = 16;    // the title page's title, at most
constexpr double kSubtitleHeight = 8;  // and its subtitle, at most
constexpr double kOwnerHeight = 6;     // the owner's line's caption, at most
constexpr double kOwnerRule = 64;  // the line after it to write a name on, long for a child's hand
constexpr double kOwnerRuleWidth = 0.3;                 // how thick it prints
constexpr double kOwnerGap = 2;                         // between the caption and the line
constexpr double kSmallestText = 9 * kMmPerInch / 72;   // 9 points: the title page's texts
constexpr double kSmallestLabel = 7 * kMmPerInch / 72;  // 7 points: any other text
constexpr double kWidthShare = 0.98;  // of a line's room, what its measured run may take
constexpr double kHeadingRow = 14;    // a maze page's heading and the answers' heading
constexpr double kHeadingHeight = 7;
constexpr double kFolioRow = 8;  // the page number at the foot
constexpr double kFolioHeight = 4;
constexpr double kLabelRow = 7;  // "スタート" over the entrance's arrow, "ゴール" under the exit's
constexpr double kLabelHeight = 4.5;
constexpr double kAnswerGap = 8;  // between the rows of answers of a page
constexpr double kAnswerLabelRow = 7;
constexpr double kAnswerLabelHeight = 4;
// The arrows beside an answer are an eighth of its square high, at most this (as addLayoutMaze
// draws them), and as wide; their room beside the square is that and this much more.
constexpr double kArrowMost = 6;
constexpr double kArrowClear = 1.5;

struct AnswerGrid {
  int count;
  int columns;
  int rows;
};
constexpr std::array<AnswerGrid, 5> kAnswerGrids{{
    {1, 1, 1},
    {2, 1, 2},
    {4, 2, 2},
    {6, 2, 3},
    {9, 3, 3},
}};

AnswerGrid gridOf(int count) {
  for (const AnswerGrid& g : kAnswerGrids) {
    if (g.count == count) return g;
  }
  return kAnswerGrids.back();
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

// The largest size up to `most` at which `text` runs within `width`.
double fittedHeight(const QString& text, bool bold, double width, double most) {
  const double run = textWidth(text, pageFont(bold), 1);
  return run > 0 ? std::min(most, width * kWidthShare / run) : most;
}

// The title page's title: one line as large as fits, or two where they can be larger; none
// where even two lines of 9 points do not fit the area's width.
std::optional<FittedTitle> titleLines(const QString& title, const QRectF& area) {
  FittedTitle best{{title}, fittedHeight(title, true, area.width(), kTitleHeight)};
  if (best.height < kTitleHeight) {
    if (const auto halves = splitTitle(title, pageFont(true))) {
      const double height =
          std::min(fittedHeight(halves->first, true, area.width(), kTitleHeight),
                   fittedHeight(halves->second, true, area.width(), kTitleHeight));
      if (height > best.height) best = {{halves->first, halves->second}, height};
    }
  }
  if (best.height < kSmallestText) return std::nullopt;
  return best;
}

void titlePage(std::vector<PageItem>& texts, const LayoutPage& page, const QRectF& area) {
  double top = area.top() + area.height() * 0.25;
  double subtitleMost = kSubtitleHeight;
  if (const auto fitted = titleLines(page.title, area)) {
    const double row = fitted->height * 1.5;
    for (const QString& l : fitted->lines) {
      texts.emplace_back(line(QRectF(area.left(), top, area.width(), row), l, fitted->height,
                              Qt::AlignHCenter, true));
      top += row;
    }
    // The subtitle never outgrows three fifths of the title, down to 9 points.
    subtitleMost = std::clamp(fitted->height * 0.6, kSmallestText, kSubtitleHeight);
  }
  const QString& subtitle = page.book.subtitle;
  if (!subtitle.isEmpty()) {
    const double height = fittedHeight(subtitle, false, area.width(), subtitleMost);
    texts.emplace_back(line(QRectF(area.left(), top + height / 2, area.width(), height * 1.5),
                            subtitle, height, Qt::AlignHCenter));
  }
  // The owner's caption and, on its baseline, a rule to write a name on; the two centred.
  const QString owner = ownerLineText();
  const double height =
      std::max(kSmallestLabel,
               fittedHeight(owner, false, area.width() - kOwnerRule - kOwnerGap, kOwnerHeight));
  const double caption = textWidth(owner, pageFont(false), height);
  const double rule = std::max(
      kOwnerRule, std::min(area.width() * kWidthShare - caption - kOwnerGap, kOwnerRule + 16));
  const double left = area.center().x() - (caption + kOwnerGap + rule) / 2;
  PageText text = line(QRectF(left, area.top() + area.height() * 0.7, caption, height * 2), owner,
                       height, Qt::AlignLeft);
  const double baseline = textBaseline(text);
  texts.emplace_back(text);
  texts.emplace_back(PageLine{
      QLineF(left + caption + kOwnerGap, baseline, left + caption + kOwnerGap + rule, baseline),
      kOwnerRuleWidth, false});
}

// Where a maze page's maze lies: under the heading and the start's label, over the goal's label
// and the page number, as large as the width allows, centred in the room between.
QRectF mazePageSquare(const QRectF& area) {
  const double labels = kLabelRow + kArrowRoomMm / 2;  // each side, clear of the arrow's box
  const QRectF room(area.left(), area.top() + kHeadingRow + labels, area.width(),
                    area.height() - kHeadingRow - kFolioRow - 2 * labels);
  const double side = std::max(0.0, std::min(room.width() - 2 * kArrowRoomMm, room.height()));
  return {room.center().x() - side / 2, room.center().y() - side / 2, side, side};
}

void mazePage(std::vector<PageItem>& mazes, std::vector<PageItem>& texts, const LayoutPage& page,
              const QRectF& area) {
  if (page.sheets.empty()) return;
  const PageSheet& sheet = page.sheets.front();
  QString heading = BookTexts::tr("No.%1").arg(sheet.number);
  if (sheet.difficulty)
    heading += QStringLiteral("　") + starsText(difficultyStars(*sheet.difficulty));
  texts.emplace_back(line(QRectF(area.left(), area.top(), area.width(), kHeadingRow), heading,
                          kHeadingHeight, Qt::AlignHCenter, true));
  const QRectF square = mazePageSquare(area);
  addLayoutMaze(mazes, texts, square, 0, sheet);
  // The labels beside the arrows: the start's over the entrance's, from the arrow's room on the
  // left; the goal's under the exit's, to the arrow's room on the right.
  const double half = square.width() / 2 + kArrowRoomMm;
  texts.emplace_back(line(QRectF(square.left() - kArrowRoomMm + 0.5,
                                 square.top() - kArrowRoomMm / 2 - kLabelRow, half, kLabelRow),
                          startLabel(), kLabelHeight, Qt::AlignLeft, true));
  texts.emplace_back(
      line(QRectF(square.center().x(), square.bottom() + kArrowRoomMm / 2, half - 0.5, kLabelRow),
           goalLabel(), kLabelHeight, Qt::AlignRight, true));
}

// The `k`-th answer's maze square on an answers page whose answers start at `top`, under its
// label. Across, the squares share the rooms of their arrows: an answer's exit arrow lies level
// with its last row, its right-hand neighbour's entrance arrow with that one's first, so one room
// between two squares holds both. The rooms are as wide as the arrows need and the squares take
// the rest, so that the answers' walls print as thick as the page allows.
QRectF answerSquare(const QRectF& area, double top, int perPage, int k) {
  const AnswerGrid grid = gridOf(perPage);
  const double columns = grid.columns;
  const double rooms = columns + 1;
  double side = (area.width() - rooms * kArrowClear) / (columns + rooms / 8);
  if (side / 8 > kArrowMost) side = (area.width() - rooms * (kArrowMost + kArrowClear)) / columns;
  // Each row, with the gap under it, and the half of an arrow's room under its square.
  const double row = (area.bottom() - kFolioRow - top + kAnswerGap) / grid.rows;
  side = std::max(0.0, std::min(side, row - kAnswerGap - kAnswerLabelRow - kArrowRoomMm / 2));
  const double room = (area.width() - columns * side) / rooms;
  return {area.left() + room + (k % grid.columns) * (side + room),
          top + (k / grid.columns) * row + kAnswerLabelRow, side, side};
}

double answersTop(const QRectF& area, bool opens) { return area.top() + (opens ? kHeadingRow : 0); }

void answersPage(std::vector<PageItem>& mazes, std::vector<PageItem>& texts, const LayoutPage& page,
                 const QRectF& area) {
  const BookPlace& place = page.book;
  if (place.opensAnswers) {
    texts.emplace_back(line(QRectF(area.left(), area.top(), area.width(), kHeadingRow),
                            answersHeadingText(), kHeadingHeight, Qt::AlignHCenter, true));
  }
  const double top = answersTop(area, place.opensAnswers);
  for (std::size_t k = 0; k < page.sheets.size(); ++k) {
    const PageSheet& sheet = page.sheets[k];
    const QRectF square = answerSquare(area, top, place.answersPerPage, static_cast<int>(k));
    // The label over its square, from the middle of the room on its left to that on its right.
    const double room = answerSquare(area, top, place.answersPerPage, 0).left() - area.left();
    const QRectF row(square.left() - room / 2, square.top() - kAnswerLabelRow,
                     square.width() + room, kAnswerLabelRow);
    const QString label = answerLabelText(sheet.number);
    texts.emplace_back(
        line(row, label,
             std::max(kSmallestLabel, fittedHeight(label, true, row.width(), kAnswerLabelHeight)),
             Qt::AlignLeft, true));
    addLayoutMaze(mazes, texts, square, k, sheet);
  }
}

}  // namespace

BookPlan planBook(int mazes, int answersPerPage) {
  BookPlan plan{mazes, answersPerPage, 0, 0};
  if (answersPerPage > 0) plan.answerPages = (mazes + answersPerPage - 1) / answersPerPage;
  plan.pages = kFirstMazePage - 1 + mazes + plan.answerPages;
  plan.pages += plan.pages % 2;
  return plan;
}

BookPart partOf(const BookPlan& plan, int page) {
  if (page == 1) return BookPart::Title;
  const int firstAnswers = pageOfMaze(plan.mazes + 1);
  if (page < kFirstMazePage) return BookPart::Blank;
  if (page < firstAnswers) return BookPart::Maze;
  if (page < firstAnswers + plan.answerPages) return BookPart::Answers;
  return BookPart::Blank;
}

bool isAnswersPerPage(int count) {
  return std::any_of(kAnswerGrids.begin(), kAnswerGrids.end(),
                     [count](const AnswerGrid& g) { return g.count == count; });
}

double gutterInches(int pages) {
  struct Step {
    int upTo;
    double inches;
  };
  constexpr std::array<Step, 4> kSteps{{{150, 0.375}, {300, 0.5}, {500, 0.625}, {700, 0.75}}};
  for (const Step& s : kSteps) {
    if (pages <= s.upTo) return s.inches;
  }
  return 0.875;
}

QMarginsF bookMarginsMm(int page, int pages) {
  // The binding takes paper from the inside edge: it is never narrower than the outside one.
  const double inside = std::max(gutterInches(pages), kBookEdgeInches) * kMmPerInch;
  const double edge = kBookEdgeInches * kMmPerInch;
  const bool rightHand = page % 2 == 1;
  return {rightHand ? inside : edge, edge, rightHand ? edge : inside, edge};
}

QRectF bookArea(QSizeF paperMm, int page, int pages) {
  return QRectF(QPointF(0, 0), paperMm).marginsRemoved(bookMarginsMm(page, pages));
}

int difficultyStars(double difficulty) {
  constexpr std::array<double, 4> kFrom{40, 50, 60, 70};  // two stars, three, four, five
  return 1 + static_cast<int>(std::count_if(kFrom.begin(), kFrom.end(),
                                            [difficulty](double d) { return difficulty >= d; }));
}

QString starsText(int stars) {
  constexpr int kStars = 5;
  stars = std::clamp(stars, 0, kStars);
  return QString(stars, QChar(0x2605)) + QString(kStars - stars, QChar(0x2606));
}

PageDesign designBookPage(const LayoutPage& page, QSizeF paperMm) {
  const BookPlace& place = page.book;
  const QRectF area = bookArea(paperMm, place.page, place.pages);
  std::vector<PageItem> mazes;
  std::vector<PageItem> texts;
  switch (place.part) {
    case BookPart::Title:
      titlePage(texts, page, area);
      break;
    case BookPart::Maze:
      mazePage(mazes, texts, page, area);
      break;
    case BookPart::Answers:
      answersPage(mazes, texts, page, area);
      break;
    case BookPart::Blank:
      break;
  }
  if (place.part == BookPart::Maze || place.part == BookPart::Answers) {
    texts.emplace_back(line(QRectF(area.left(), area.bottom() - kFolioRow, area.width(), kFolioRow),
                            QString::number(place.page), kFolioHeight, Qt::AlignHCenter));
  }
  PageDesign design{paperMm, page.title, std::move(mazes)};
  design.items.insert(design.items.end(), texts.begin(), texts.end());
  return design;
}

double bookWallMm(QSizeF paperMm, int answersPerPage, int pages, std::int32_t n) {
  const QRectF area = bookArea(paperMm, 1, pages);
  const QRectF square = answersPerPage > 0
                            ? answerSquare(area, answersTop(area, true), answersPerPage, 0)
                            : mazePageSquare(area);
  return wallInSquareMm(square.width(), n);
}

std::int32_t largestBookSize(QSizeF paperMm, const BookPlan& plan) {
  const auto prints = [&](std::int32_t n) {
    return bookWallMm(paperMm, 0, plan.pages, n) >= kBookThinnestLineMm &&
           bookWallMm(paperMm, plan.answersPerPage, plan.pages, n) >= kBookThinnestLineMm;
  };
  // The walls do not thin evenly with the size (each size takes whole units a cell), so a size
  // can print where a smaller one does not: the size named is the last before the first that
  // does not, so that every size up to it prints.
  std::int32_t n = kMinSize;
  while (n < kMaxSize && prints(n + 1)) ++n;
  return n;
}

Result<> checkBook(const QPageSize& paper, const QString& title, const QString& subtitle,
                   std::int32_t largest, const BookPlan& plan) {
  const QSizeF paperMm = paper.size(QPageSize::Millimeter);
  const QRectF area = bookArea(paperMm, 1, plan.pages);
  if (title.trimmed().isEmpty()) return failure(BookTexts::tr("本には題 (--title) が要ります。"));
  if (!titleLines(title, area)) {
    return failure(BookTexts::tr("題が長すぎます。%1 の本では 9 ポイントまで小さくして 2 "
                                 "行に折り返しても、余白の内側に収まりません。")
                       .arg(nameOfPaper(paper)));
  }
  if (!subtitle.isEmpty() &&
      fittedHeight(subtitle, false, area.width(), kSubtitleHeight) < kSmallestText) {
    return failure(BookTexts::tr("副題が長すぎます。%1 の本では 9 ポイントでも 1 "
                                 "行に収まりません。")
                       .arg(nameOfPaper(paper)));
  }
  for (const int perPage : {0, plan.answersPerPage}) {
    const double wall = bookWallMm(paperMm, perPage, plan.pages, largest);
    if (wall >= kBookThinnestLineMm) continue;
    const QString where = perPage == 0
                              ? BookTexts::tr("迷路のページ")
                              : BookTexts::tr("解答のページ (1 ページに %1 つ)").arg(perPage);
    return failure(BookTexts::tr("%1 の本の%2では、大きさ %3 の迷路の壁と道が %4 mm "
                                 "と細すぎて印刷所で刷れません（0.75 ポイント、%5 mm 以上）。"
                                 "大きさを %6 以下にしてください。")
                       .arg(nameOfPaper(paper), where)
                       .arg(largest)
                       .arg(std::floor(wall * 1000) / 1000, 0, 'f', 3)
                       .arg(kBookThinnestLineMm, 0, 'f', 4)
                       .arg(largestBookSize(paperMm, plan)));
  }
  return {};
}

QString ownerLineText() { return BookTexts::tr("このほんの もちぬし"); }
QString answersHeadingText() { return BookTexts::tr("こたえ"); }
QString answerLabelText(int number) {
  return BookTexts::tr("No.%1（%2ページ）").arg(number).arg(pageOfMaze(number));
}

}  // namespace velkaro
