// A book's pages: the page plan, the gutter by page count, the mirrored margins, the stars, and
// pages painted with nothing in their margins.
#include "sheet/book_layout.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <algorithm>

#include "engine/maze.h"
#include "engine/seeded_random.h"
#include "sheet/page_layout.h"
#include "sheet/paper_names.h"
#include "sheet/sheet_answer.h"
#include "sheet/sheet_layout.h"
#include "tests/support/painted_page.h"

namespace velkaro {
namespace {

constexpr double kInch = 25.4;

TEST(BookPlan, PagesAreEvenAndInTheirOrder) {
  struct Case {
    int mazes;
    int perPage;  // 0: no answers
    int answerPages;
    int pages;
  };
  for (const Case& c :
       {Case{40, 6, 7, 50}, Case{40, 0, 0, 42}, Case{160, 9, 18, 180}, Case{5, 0, 0, 8},
        Case{1, 1, 1, 4}, Case{9, 9, 1, 12}, Case{10, 9, 2, 14}}) {
    const BookPlan plan = planBook(c.mazes, c.perPage);
    EXPECT_EQ(plan.answerPages, c.answerPages) << c.mazes << " by " << c.perPage;
    EXPECT_EQ(plan.pages, c.pages) << c.mazes << " by " << c.perPage;
  }
  // Five mazes with their answers four to a page: title, its back, the mazes, two pages of
  // answers, and a blank page that makes the count even.
  const BookPlan plan = planBook(5, 4);
  std::vector<BookPart> parts;
  for (int page = 1; page <= plan.pages; ++page) parts.push_back(partOf(plan, page));
  using P = BookPart;
  EXPECT_EQ(parts, (std::vector<BookPart>{P::Title, P::Blank, P::Maze, P::Maze, P::Maze, P::Maze,
                                          P::Maze, P::Answers, P::Answers, P::Blank}));
  EXPECT_EQ(pageOfMaze(1), 3);
  EXPECT_EQ(pageOfMaze(5), 7);
}

TEST(BookPlan, GutterFollowsThePageCountOnBothSidesOfEachStep) {
  struct Case {
    int pages;
    double gutter;
    double inside;  // never narrower than the outside edge's half inch
  };
  for (const Case& c : {Case{2, 0.375, 0.5}, Case{24, 0.375, 0.5}, Case{150, 0.375, 0.5},
                        Case{151, 0.5, 0.5}, Case{300, 0.5, 0.5}, Case{301, 0.625, 0.625},
                        Case{500, 0.625, 0.625}, Case{501, 0.75, 0.75}, Case{700, 0.75, 0.75},
                        Case{701, 0.875, 0.875}, Case{2000, 0.875, 0.875}}) {
    EXPECT_DOUBLE_EQ(gutterInches(c.pages), c.gutter) << c.pages;
    // The inside edge takes it: the left of an odd page, the right of an even one; every other
    // edge half an inch.
    const QMarginsF odd = bookMarginsMm(3, c.pages);
    const QMarginsF even = bookMarginsMm(4, c.pages);
    EXPECT_NEAR(odd.left(), c.inside * kInch, 1e-9) << c.pages;
    EXPECT_NEAR(even.right(), c.inside * kInch, 1e-9) << c.pages;
    EXPECT_GE(odd.left(), odd.right()) << c.pages;
    EXPECT_GE(even.right(), even.left()) << c.pages;
    for (const double edge :
         {odd.top(), odd.right(), odd.bottom(), even.left(), even.top(), even.bottom()}) {
      EXPECT_NEAR(edge, 0.5 * kInch, 1e-9) << c.pages;
    }
  }
}

// Blank pages come one at a time: the title page's back, and the last page where the count
// would be odd; never three in a row, whatever the mazes and answers.
TEST(BookPlan, NeverMoreThanTwoBlankPagesInARow) {
  for (int mazes = 1; mazes <= 40; ++mazes) {
    for (const int perPage : {0, 1, 2, 4, 6, 9}) {
      const BookPlan plan = planBook(mazes, perPage);
      int run = 0;
      int longest = 0;
      for (int page = 1; page <= plan.pages; ++page) {
        run = partOf(plan, page) == BookPart::Blank ? run + 1 : 0;
        longest = std::max(longest, run);
      }
      EXPECT_LE(longest, 2) << mazes << " by " << perPage;
    }
  }
}

TEST(BookPlan, AnswersPerPageAndStars) {
  for (int n = 0; n <= 10; ++n) {
    EXPECT_EQ(isAnswersPerPage(n), n == 1 || n == 2 || n == 4 || n == 6 || n == 9) << n;
  }
  struct Case {
    double difficulty;
    int stars;
  };
  for (const Case& c : {Case{1, 1}, Case{39.9, 1}, Case{40, 2}, Case{49.9, 2}, Case{50, 3},
                        Case{59.9, 3}, Case{60, 4}, Case{69.9, 4}, Case{70, 5}, Case{100, 5}}) {
    EXPECT_EQ(difficultyStars(c.difficulty), c.stars) << c.difficulty;
  }
  EXPECT_EQ(starsText(3), QStringLiteral("★★★☆☆"));
  EXPECT_EQ(answerLabelText(7), QStringLiteral("No.7（9ページ）"));
}

class BookPages : public ::testing::Test {
 protected:
  BookPages() {
    for (int k = 0; k < 9; ++k) {
      SeededRandom random(static_cast<std::uint64_t>(k) + 1);
      RecordingSurface picture(static_cast<float>(mazePictureUnits().width()),
                               static_cast<float>(mazePictureUnits().height()));
      Maze maze(picture, random);
      maze.reset(kSize);
      maze.runLevel(Level::Advanced);
      drawings_.push_back(picture.list());
    }
  }

  // Page `page` of a book of `pages` pages: a maze page, or an answers page of `count` answers.
  LayoutPage page(BookPart part, int page, int pages, int count = 1) const {
    LayoutPage laidOut{PageLayout::Book,
                       QStringLiteral("The Longest Maze Book Title That Still Fits On The Page"),
                       {}};
    laidOut.book = {part, page, pages, count, part == BookPart::Answers, QStringLiteral("Book 2")};
    for (int k = 0; k < (part == BookPart::Title || part == BookPart::Blank ? 0 : count); ++k) {
      const SheetContent sheet(drawings_[static_cast<std::size_t>(k)], QString());
      laidOut.sheets.push_back(
          {part == BookPart::Answers ? withAnswer(sheet, kSize) : sheet, k + 1, 55.0, kSize});
    }
    return laidOut;
  }

  static constexpr std::int32_t kSize = 25;
  std::vector<DrawingList> drawings_;
};

// Painted at 72 dpi, every pixel outside the page's area (less a pixel for the edge's smoothing)
// is white, and some inside is not.
TEST_F(BookPages, NothingIsDrawnInTheMargins) {
  struct Case {
    BookPart part;
    int page;
    int pages;
    int count;
  };
  for (const char* trim : {"8.5x11in", "6x9in"}) {
    const QPageSize paper = *paperNamed(QLatin1String(trim));
    const QSizeF paperMm = paper.size(QPageSize::Millimeter);
    for (const Case& c : {Case{BookPart::Title, 1, 160, 0}, Case{BookPart::Maze, 3, 160, 1},
                          Case{BookPart::Maze, 4, 160, 1}, Case{BookPart::Answers, 163, 180, 9},
                          Case{BookPart::Answers, 164, 180, 2}, Case{BookPart::Maze, 4, 720, 1}}) {
      const QImage image = painted(page(c.part, c.page, c.pages, c.count), paper, 72);
      const QRectF area = bookArea(paperMm, c.page, c.pages);
      const double scale = image.width() / paperMm.width();
      const QRect inside(QPoint(static_cast<int>(area.left() * scale) - 1,
                                static_cast<int>(area.top() * scale) - 1),
                         QPoint(static_cast<int>(area.right() * scale) + 1,
                                static_cast<int>(area.bottom() * scale) + 1));
      int marked = 0;
      int inked = 0;
      for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
          if (row[x] == qRgb(255, 255, 255)) continue;
          ++(inside.contains(x, y) ? inked : marked);
        }
      }
      EXPECT_EQ(marked, 0) << trim << " page " << c.page << " of " << c.pages;
      EXPECT_GT(inked, 0) << trim << " page " << c.page << " of " << c.pages;
    }
  }
}

TEST_F(BookPages, MazeAndAnswerPagesShowTheirNumberTheTitlePageAndBlanksNone) {
  const QSizeF paperMm = paperNamed(QStringLiteral("8.5x11in"))->size(QPageSize::Millimeter);
  const auto texts = [&](const LayoutPage& laidOut) {
    std::vector<QString> all;
    for (const PageText& t : designPage(laidOut, paperMm).texts()) all.push_back(t.text);
    return all;
  };
  const auto has = [](const std::vector<QString>& all, const QString& text) {
    return std::find(all.begin(), all.end(), text) != all.end();
  };
  const auto maze = texts(page(BookPart::Maze, 7, 50));
  EXPECT_TRUE(has(maze, QStringLiteral("7")));
  EXPECT_TRUE(has(maze, QStringLiteral("No.1　★★★☆☆")));
  EXPECT_TRUE(has(maze, startLabel()));
  EXPECT_TRUE(has(maze, goalLabel()));
  const auto answers = texts(page(BookPart::Answers, 43, 50, 6));
  EXPECT_TRUE(has(answers, QStringLiteral("43")));
  EXPECT_TRUE(has(answers, answersHeadingText()));
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(has(answers, answerLabelText(k))) << k;
  const auto title = texts(page(BookPart::Title, 1, 50));
  EXPECT_TRUE(has(title, ownerLineText()));
  EXPECT_TRUE(has(title, QStringLiteral("Book 2")));
  EXPECT_FALSE(has(title, QStringLiteral("1")));
  EXPECT_TRUE(texts(page(BookPart::Blank, 2, 50)).empty());
}

// A press prints no line under 0.75 pt: the largest size a book takes keeps its walls and
// corridors at 0.2646 mm at least on the maze pages and the answer pages, the next is refused in
// one line that names it. On 6x9in the answers of nine a page keep size 62 on either side of the
// gutter's steps (150 / 151 and 300 / 301 pages): the wider margin takes no more than a
// size's step.
// On every trim, the owner's line is a rule of 60 mm at least, and every text of the title page,
// a maze page and the pages of nine answers and of one is 7 pt or larger, every rule 0.75 pt.
TEST_F(BookPages, TheOwnersRuleIsLongAndNoTextOrRuleIsTooSmall) {
  constexpr double kSevenPoints = 7 * kInch / 72;
  for (const PaperName& trim : kPaperNames) {
    if (!trim.trim()) continue;
    const QSizeF paperMm = trim.pageSize().size(QPageSize::Millimeter);
    SCOPED_TRACE(trim.name);
    double longestRule = 0;
    for (const LayoutPage& laidOut :
         {page(BookPart::Title, 1, 40), page(BookPart::Maze, 3, 40),
          page(BookPart::Answers, 43, 50, 9), page(BookPart::Answers, 44, 50, 1)}) {
      const PageDesign design = designPage(laidOut, paperMm);
      for (const PageText& t : design.texts())
        EXPECT_GE(t.height, kSevenPoints) << t.text.toStdString();
      for (const PageItem& item : design.items) {
        if (const auto* rule = std::get_if<PageLine>(&item)) {
          EXPECT_GE(rule->widthMm, 0.2646);
          if (laidOut.book.part == BookPart::Title)
            longestRule = std::max(longestRule, rule->line.length());
        }
      }
    }
    EXPECT_GE(longestRule, 60);
  }
}

// The shortest run of pixels that `is` picks, across or down, not touching the image's edge.
template <typename Pick>
int thinnestRun(const QImage& image, Pick is) {
  int thinnest = image.width() + image.height();
  const auto scan = [&](int lines, int along, auto at) {
    for (int l = 0; l < lines; ++l) {
      int from = -1;
      for (int k = 0; k <= along; ++k) {
        const bool on = k < along && is(at(l, k));
        if (on && from < 0) from = k;
        if (!on && from >= 0) {
          if (from > 0 && k < along) thinnest = std::min(thinnest, k - from);
          from = -1;
        }
      }
    }
  };
  scan(image.height(), image.width(), [&](int y, int x) { return image.pixel(x, y); });
  scan(image.width(), image.height(), [&](int x, int y) { return image.pixel(x, y); });
  return thinnest;
}

// A book's answer page of nine on 6x9in, painted at 1200 dpi as a press's proof would: the lines
// of a size 60 maze and its red way are 0.2646 mm (12.5 pixels) wide at least, where the same
// maze without the book's bound prints thinner.
TEST(BookLines, WallsAndTheWayPrintThreeQuartersOfAPointAtLeast) {
  SeededRandom random(3);
  RecordingSurface picture(static_cast<float>(mazePictureUnits().width()),
                           static_cast<float>(mazePictureUnits().height()));
  Maze maze(picture, random);
  constexpr std::int32_t kSize = 60;
  maze.reset(kSize);
  maze.runLevel(Level::Advanced);
  const DrawingList drawing = picture.list();
  const QPageSize paper = *paperNamed(QStringLiteral("6x9in"));
  const QSizeF paperMm = paper.size(QPageSize::Millimeter);
  constexpr int kDpi = 1200;
  const double pixelsPerMm = kDpi / kInch;
  struct Case {
    double thinnestMm;
    bool wide;  // whether the walls and the way are 12 pixels (0.254 mm) or more
  };
  for (const Case& c : {Case{0, false}, Case{kBookThinnestLineMm, true}}) {
    LayoutPage laidOut{PageLayout::Book, QStringLiteral("Brave Explorers"), {}, SheetInk::Lines};
    laidOut.book = {BookPart::Answers, 41, 44, 9, true, {}};
    SheetContent content(drawing, QString());
    content.thinnestLineMm = c.thinnestMm;
    laidOut.sheets.push_back({withAnswer(content, kSize), 1, 70.0, kSize});
    // Only the maze's square, a little inside it, is painted.
    QRectF place;
    for (const PageItem& item : designPage(laidOut, paperMm).items) {
      if (const auto* m = std::get_if<PageMaze>(&item)) place = m->place;
    }
    ASSERT_FALSE(place.isEmpty());
    const QRect square = QRectF(place.topLeft() * pixelsPerMm, place.size() * pixelsPerMm)
                             .toAlignedRect()
                             .adjusted(4, 4, -4, -4);
    QImage image(square.size(), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(kDpi / 0.0254));
    image.setDotsPerMeterY(qRound(kDpi / 0.0254));
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      painter.translate(-square.topLeft());
      paintLayoutPage(painter, laidOut, QRectF(QPointF(0, 0), paperMm * pixelsPerMm), paperMm);
    }
    // Ink is the walls and the way alike: where the way meets a wall the two make one line.
    const int black = thinnestRun(image, [](QRgb p) { return qGray(p) < 128; });
    const int red = thinnestRun(image, [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 100; });
    SCOPED_TRACE(testing::Message()
                 << "bound " << c.thinnestMm << ": walls " << black << " px, way " << red << " px");
    EXPECT_EQ(black >= 12, c.wide);
    EXPECT_EQ(red >= 12, c.wide);
    EXPECT_LT(black, 20);  // the walls were found
  }
}

TEST(BookCheck, WallsUnderThreeQuartersOfAPointAreRefusedNamingTheLargestSize) {
  EXPECT_NEAR(kBookThinnestLineMm, 0.2646, 1e-4);
  struct Case {
    const char* trim;
    int mazes;
    int perPage;  // 0: no answers
    std::int32_t largest;
  };
  for (const Case& c : {
           Case{"6x9in", 36, 9, 62},
           Case{"6x9in", 36, 4, 93},
           Case{"6x9in", 36, 0, 187},
           Case{"6x9in", 133, 9, 62},  // 150 pages
           Case{"6x9in", 135, 9, 62},  // 152: the gutter widens, the inside margin stays
           Case{"6x9in", 268, 9, 62},  // 300
           Case{"6x9in", 270, 9, 62},  // 302: the gutter and the margin widen
           Case{"8.5x11in", 40, 9, 100},
           Case{"8.5x11in", 40, 1, 199},
           Case{"7x10in", 40, 6, 93},
       }) {
    const QPageSize paper = *paperNamed(QLatin1String(c.trim));
    const QSizeF paperMm = paper.size(QPageSize::Millimeter);
    const BookPlan plan = planBook(c.mazes, c.perPage);
    SCOPED_TRACE(testing::Message()
                 << c.trim << ", " << plan.pages << " pages, " << c.perPage << " answers a page");
    EXPECT_EQ(largestBookSize(paperMm, plan), c.largest);
    EXPECT_TRUE(checkBook(paper, QStringLiteral("Mazes"), {}, c.largest, plan).ok());
    for (const int perPage : {0, c.perPage}) {
      EXPECT_GE(bookWallMm(paperMm, perPage, plan.pages, c.largest), 0.2646);
    }
    if (c.largest == 199) continue;
    const Result<> refused = checkBook(paper, QStringLiteral("Mazes"), {}, c.largest + 1, plan);
    ASSERT_FALSE(refused.ok());
    EXPECT_FALSE(refused.error().contains(QLatin1Char('\n')));
    EXPECT_TRUE(refused.error().contains(QString::number(c.largest)))
        << refused.error().toStdString();
    EXPECT_LT(std::min(bookWallMm(paperMm, 0, plan.pages, c.largest + 1),
                       bookWallMm(paperMm, c.perPage, plan.pages, c.largest + 1)),
              0.2646);
  }
  EXPECT_FALSE(checkBook(QPageSize(QPageSize::A4), QString(), {}, 20, planBook(4, 0)).ok());
}

}  // namespace
}  // namespace velkaro
