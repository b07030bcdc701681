// A maze book: its size range, its sizes rising along the book, its order of rising difficulty,
// and the run that writes it, or writes nothing when it is cancelled or cannot be made.
#include "batch/book.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <atomic>
#include <optional>
#include <vector>

#include "sheet/book_layout.h"
#include "sheet/paper_names.h"

namespace velkaro {
namespace {

// Each text goes through sizeRangeOf, and nullopt marks a refused text. The cases fix the accepted
// sizes at 1 to 199 (0-10 and 10-200 fail), allow spaces around the text, read a lone number as a
// range of one size, and refuse any text with no number on one side or more than one dash.
TEST(BookTest, SizeRangesRiseFromAMazeSizeToALargerOne) {
  struct Case {
    const char* text;
    std::optional<std::pair<int, int>> range;
  };
  for (const Case& c : std::vector<Case>{
           {"10-60", std::pair{10, 60}},
           {"60", std::pair{60, 60}},
           {"40-40", std::pair{40, 40}},
           {"1-199", std::pair{1, 199}},
           {" 10-60 ", std::pair{10, 60}},
           // A falling range is refused rather than turned round: the book's mazes only rise.
           {"60-10", std::nullopt},
           {"0-10", std::nullopt},
           {"10-200", std::nullopt},
           {"10-", std::nullopt},
           {"-10", std::nullopt},
           {"10-20-30", std::nullopt},
           {"a-b", std::nullopt},
       }) {
    const auto range = sizeRangeOf(QString::fromUtf8(c.text));
    // ASSERT ends the test at the first mismatch, so the dereferences below never meet an empty
    // optional.
    ASSERT_EQ(range.has_value(), c.range.has_value()) << c.text;
    // Refused texts have nothing more to check, since both sides are empty here.
    if (!range) continue;
    EXPECT_EQ(range->from, c.range->first) << c.text;
    EXPECT_EQ(range->to, c.range->second) << c.text;
  }
}

TEST(BookTest, SizesRiseEvenlyFromTheFirstToTheLast) {
  EXPECT_EQ(risingSizes(10, 60, 6), (std::vector<std::int32_t>{10, 20, 30, 40, 50, 60}));
  EXPECT_EQ(risingSizes(10, 12, 5), (std::vector<std::int32_t>{10, 11, 11, 12, 12}));
  EXPECT_EQ(risingSizes(30, 30, 3), (std::vector<std::int32_t>{30, 30, 30}));
  EXPECT_EQ(risingSizes(10, 60, 1), (std::vector<std::int32_t>{10}));
}

// Steps 500, 100, 300, 100 on seeds 0 to 3 must sort to seeds 1, 3, 2, 0: lowest steps first, and
// the two mazes of 100 steps keep their first order. After sorting, sheets are renumbered from 1
// in the new order.
TEST(BookTest, MazesAreOrderedByTheirStepsAndNumberedInThatOrder) {
  std::vector<SheetFigures> mazes;
  for (const double steps : {500.0, 100.0, 300.0, 100.0}) {
    SheetFigures maze;
    // The seed records each maze's first position, so the order can be read back after sorting.
    maze.seed = mazes.size();
    maze.figures.difficulty.walkerSteps = steps;
    mazes.push_back(maze);
  }
  orderByDifficulty(mazes);
  std::vector<std::uint64_t> seeds;
  for (std::size_t k = 0; k < mazes.size(); ++k) {
    seeds.push_back(mazes[k].seed);
    EXPECT_EQ(mazes[k].sheet, static_cast<int>(k) + 1);
  }
  EXPECT_EQ(seeds, (std::vector<std::uint64_t>{1, 3, 2, 0}));
}

// Counts page objects by matching "/Type /Page" followed by something other than s, which skips
// the "/Pages" tree node. Returns -1 when the file cannot be opened.
int pdfPageCount(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  return static_cast<int>(QString::fromLatin1(file.readAll())
                              .count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

// Each test gets a fresh temporary folder. request() builds a valid book request: 6x9in paper, six
// mazes sized 8 to 20, seed 3, answers four to a page.
class BookRun : public ::testing::Test {
 protected:
  BatchRequest request() const {
    BatchRequest r;
    r.output = folder.filePath(QStringLiteral("book.pdf"));
    r.figures = folder.filePath(QStringLiteral("book.csv"));
    r.layout = PageLayout::Book;
    r.title = QStringLiteral("Mazes");
    r.paper = *paperNamed(QStringLiteral("6x9in"));
    r.size = 8;
    r.sizeTo = 20;
    r.count = 6;
    r.seed = 3;
    r.answers = true;
    r.answersPerPage = 4;
    return r;
  }
  // Hidden files are listed too, so a hidden partial file left behind still counts as output.
  QStringList files() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

  QTemporaryDir folder;
};

TEST_F(BookRun, WritesTheBookInRisingDifficultyWithItsFiguresAndSaysHowFarItIs) {
  int last = 0;
  int total = 0;
  BatchRequest asked = request();
  asked.cover = folder.filePath(QStringLiteral("cover.pdf"));
  // The progress callback checks that done strictly rises and records the last total. The null
  // third argument means no cancel flag.
  const auto made = makeBook(
      asked,
      [&](int done, int of) {
        EXPECT_GT(done, last);
        last = done;
        total = of;
      },
      nullptr);
  ASSERT_TRUE(made.ok()) << made.error().toStdString();
  EXPECT_EQ(last, total);
  // Title, its back, six mazes, two pages of answers: ten pages.
  EXPECT_EQ(pdfPageCount(folder.filePath(QStringLiteral("book.pdf"))), 10);
  EXPECT_EQ(pdfPageCount(folder.filePath(QStringLiteral("cover.pdf"))), 1);
  // Both carry the book's title as their Title, which Qt writes in UTF-16 (the title is ASCII).
  QByteArray title("/Title (\xfe\xff", 10);
  // Each ASCII letter becomes a zero high byte followed by the letter.
  for (const char ch : QByteArrayLiteral("Mazes")) title.append('\0').append(ch);
  for (const char* file : {"book.pdf", "cover.pdf"}) {
    QFile pdf(folder.filePath(QLatin1String(file)));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().contains(title + ')')) << file;
  }
  ASSERT_EQ(made->size(), 6U);
  for (std::size_t k = 0; k < made->size(); ++k) {
    EXPECT_EQ((*made)[k].sheet, static_cast<int>(k) + 1);
    if (k > 0) {
      EXPECT_LE((*made)[k - 1].figures.difficulty.walkerSteps,
                (*made)[k].figures.difficulty.walkerSteps);
    }
  }
  QFile csv(folder.filePath(QStringLiteral("book.csv")));
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  // A header row plus one row per maze gives seven rows.
  const QStringList rows = QString::fromUtf8(csv.readAll()).trimmed().split('\n');
  ASSERT_EQ(rows.size(), 7);
  // The smallest and the largest size of the range are both in the book.
  QStringList sizes;
  // The third comma-separated field of each maze row holds its size.
  for (int k = 1; k < rows.size(); ++k) sizes << rows[k].section(',', 2, 2);
  EXPECT_TRUE(sizes.contains(QStringLiteral("8")));
  EXPECT_TRUE(sizes.contains(QStringLiteral("20")));
}

TEST_F(BookRun, ACancelledOrImpossibleBookLeavesNothing) {
  // The run a window's dialog starts, cancelled while the mazes are put on their pages, and once
  // the interior is done, before the cover.
  for (const int at : {8, 18}) {
    std::atomic<bool> cancel{false};
    BatchRequest asked = request();
    asked.cover = folder.filePath(QStringLiteral("cover.pdf"));
    const Result<> cancelled = makeSheets(
        asked,
        [&](int done, int) {
          // The flag is set from inside the callback, so the run sees it at a later check. At
          // either point, no output, figures file or cover may remain.
          if (done == at) cancel = true;
        },
        &cancel);
    EXPECT_FALSE(cancelled.ok()) << at;
    EXPECT_TRUE(files().isEmpty()) << at << ": " << files().join(' ').toStdString();
  }

  // Each case breaks one field of a valid request. makeBook must then fail with a one-line error
  // and write no files.
  struct Case {
    const char* why;
    void (*change)(BatchRequest&);
  };
  for (const Case& c : std::vector<Case>{
           {"no title", [](BatchRequest& r) { r.title.clear(); }},
           {"not a PDF", [](BatchRequest& r) { r.format = SheetFormat::Png; }},
           {"three answers a page", [](BatchRequest& r) { r.answersPerPage = 3; }},
           {"a falling range", [](BatchRequest& r) { r.sizeTo = 5; }},
           {"a target with a range", [](BatchRequest& r) { r.target = 40; }},
           {"walls too thin",
            [](BatchRequest& r) {
              // Size 199 with nine answers to a page on 6x9in paper.
              r.sizeTo = 199;
              r.answersPerPage = 9;
            }},
       }) {
    BatchRequest r = request();
    c.change(r);
    const auto made = makeBook(r, {}, nullptr);
    EXPECT_FALSE(made.ok()) << c.why;
    EXPECT_FALSE(made.error().contains('\n')) << c.why;
    EXPECT_TRUE(files().isEmpty()) << c.why;
  }
}

}  // namespace
}  // namespace velkaro
