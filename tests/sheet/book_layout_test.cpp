// A book's pages: the page plan, the gutter by page count, the mirrored margins, the stars, and
// pages painted with nothing in their margins.
#include "sheet/book_layout.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPageSize>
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
    double inches;
  };
  for (const Case& c : {Case{2, 0.375}, Case{24, 0.375}, Case{150, 0.375}, Case{151, 0.5},
                        Case{300, 0.5}, Case{301, 0.625}, Case{500, 0.625}, Case{501, 0.75},
                        Case{700, 0.75}, Case{701, 0.875}, Case{2000, 0.875}}) {
    EXPECT_DOUBLE_EQ(gutterInches(c.pages), c.inches) << c.pages;
    // The inside edge takes it: the left of an odd page, the right of an even one; every other
    // edge half an inch.
    const QMarginsF odd = bookMarginsMm(3, c.pages);
    const QMarginsF even = bookMarginsMm(4, c.pages);
    EXPECT_NEAR(odd.left(), c.inches * kInch, 1e-9) << c.pages;
    EXPECT_NEAR(even.right(), c.inches * kInch, 1e-9) << c.pages;
    for (const double edge :
         {odd.top(), odd.right(), odd.bottom(), even.left(), even.top(), even.bottom()}) {
      EXPECT_NEAR(edge, 0.5 * kInch, 1e-9) << c.pages;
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

TEST(BookCheck, WallsThatWouldNotPrintAreRefused) {
  struct Case {
    const char* trim;
    std::int32_t largest;
    int perPage;
    bool made;
  };
  for (const Case& c : {Case{"8.5x11in", 60, 9, true}, Case{"8.5x11in", 199, 9, false},
                        Case{"8.5x11in", 199, 1, true}, Case{"6x9in", 199, 0, true},
                        Case{"6x9in", 120, 9, false}}) {
    const BookPlan plan = planBook(40, c.perPage);
    const Result<> checked =
        checkBook(*paperNamed(QLatin1String(c.trim)), QStringLiteral("Mazes"), {}, c.largest, plan);
    EXPECT_EQ(checked.ok(), c.made) << c.trim << " " << c.largest << " by " << c.perPage;
    const double wall = bookWallMm(paperNamed(QLatin1String(c.trim))->size(QPageSize::Millimeter),
                                   c.perPage, plan.pages, c.largest);
    EXPECT_EQ(wall >= kThinnestWallMm, c.made) << c.trim << " " << c.largest;
  }
  EXPECT_FALSE(checkBook(QPageSize(QPageSize::A4), QString(), {}, 20, planBook(4, 0)).ok());
}

}  // namespace
}  // namespace velkaro
