// A class set of equally hard mazes: the pick among candidates, the run that makes it with its
// figures file, the run that finds no set, and a cancelled run.
#include "batch/class_set.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "batch/batch.h"
#include "engine/drawing_list.h"
#include "engine/maze.h"
#include "engine/maze_solver.h"
#include "engine/maze_walk.h"
#include "engine/seeded_random.h"
#include "sheet/sheet_layout.h"
#include "tests/batch/seeded_maze.h"

namespace velkaro {
namespace {

// medianOf sorts its input before choosing: {9, 1, 5} becomes 1, 5, 9 and gives 5, while {10, 1,
// 4, 6} has the two middles 4 and 6 and gives 5, halfway between them. An empty list gives 0.
TEST(ClassSetTest, MedianIsTheMiddleOrHalfwayBetweenTheTwoMiddles) {
  EXPECT_EQ(medianOf({}), 0);
  EXPECT_EQ(medianOf({7}), 7);
  EXPECT_EQ(medianOf({9, 1, 5}), 5);
  EXPECT_EQ(medianOf({10, 1, 4, 6}), 5);
}

// Each case lists efforts in drawing order, the number of sheets wanted, the tolerance in percent
// and the indices expected back. An empty list means no set was found.
TEST(ClassSetTest, PicksTheTightestSetThatHoldsAroundItsMedian) {
  struct Case {
    std::string name;
    std::vector<double> efforts;
    int count;
    double percent;
    std::vector<std::size_t> picked;
  };
  // Take the case "the tighter of two groups". The set 200, 202, 199 has median 200, and all three
  // lie within ±20 of it. Around 100, the value 130 is 30 % off. So only indices 1, 3 and 5 hold.
  // For 90, 100, 110 the edge of ±10 is inclusive, and 89 falls 11 % short.
  for (const Case& c : std::vector<Case>{
           {"all within", {100, 105, 95}, 3, 10, {0, 1, 2}},
           {"one far off is left out", {100, 300, 105, 95}, 3, 10, {0, 2, 3}},
           {"the tighter of two groups", {100, 200, 130, 202, 90, 199}, 3, 10, {1, 3, 5}},
           {"just at the edge holds", {90, 100, 110}, 3, 10, {0, 1, 2}},
           {"just past the edge does not", {89, 100, 110}, 3, 10, {}},
           {"no way is never picked", {0, 0, 100}, 2, 50, {}},
           {"fewer candidates than sheets", {100}, 2, 10, {}},
           {"kept in drawing order", {120, 100, 110, 500}, 3, 10, {0, 1, 2}},
       }) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(matchedSet(c.efforts, c.count, c.percent), c.picked);
  }
  // 100, 105 and 95 sit within 10 % of 100, which makes three. The 300 and 310 pair makes only
  // two. Efforts of 0 mean the maze has no way, and they count as none.
  EXPECT_EQ(mostMatched({100, 105, 300, 95, 310}, 10), 3);
  EXPECT_EQ(mostMatched({0, 0}, 10), 0);
}

// The first maze of --size 60 --level 上級 --seed 20. Read with the walls under the entrance box,
// its way was 239 cells; the child cuts across the box and walks 213, and so does play.
TEST(ClassSetTest, TheFiguresCountTheWayTheChildWalksAcrossTheEntranceBox) {
  const DrawingList maze = mazeOfSeed(20, 60, Level::Advanced);
  // The 213 cells of the way take 212 steps between them, so the figures and the walker agree on
  // the same route.
  EXPECT_EQ(measureMaze(maze, 60).wayCells, 213);
  EXPECT_EQ(MazeWalk(maze, 60).shortestSteps(), 212);
}

// Splits the figures file at every newline and skips empty lines, so a trailing newline adds no
// row. Each line is split at every comma, with no quoting. If the file cannot be opened, the test
// fails and an empty list comes back.
std::vector<QList<QByteArray>> rowsOf(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  std::vector<QList<QByteArray>> rows;
  for (const QByteArray& line : file.readAll().split('\n')) {
    if (!line.isEmpty()) rows.push_back(line.split(','));
  }
  return rows;
}

// Asks for 12 sheets with answers, drawn so that every walker effort lies within ±5 % of the set's
// median.
TEST(ClassSetTest, MatchedSetHoldsItsToleranceAndItsFiguresAreThePictures) {
  QTemporaryDir dir;
  BatchRequest request;
  request.output = dir.filePath(QStringLiteral("set.pdf"));
  request.size = 30;
  request.level = Level::Intermediate;
  request.count = 12;
  request.seed = 5;
  request.answers = true;
  request.match = 5;
  request.figures = dir.filePath(QStringLiteral("set.csv"));
  int reported = 0;
  const Result<> made = makeSheets(request, [&](int done, int total) {
    // Each sheet with answers reports progress twice, so 12 sheets count to 24 steps in all.
    EXPECT_EQ(total, 24);
    reported = done;
  });
  ASSERT_TRUE(made.ok()) << made.error().toStdString();
  EXPECT_EQ(reported, 24);

  const auto rows = rowsOf(request.figures);
  // One header row and then one row per sheet.
  ASSERT_EQ(rows.size(), 13U);
  EXPECT_EQ(rows[0].join(','),
            "sheet,seed,size,level,way_cells,decisions,side_cells,dead_ends,"
            "difficulty,walker_steps");
  std::vector<double> efforts;
  // Column 9 is walker_steps. The ±5 % bound of the set is checked against the median of this
  // column, not against the difficulty in column 8.
  for (std::size_t k = 1; k < rows.size(); ++k) efforts.push_back(rows[k][9].toDouble());
  const double median = medianOf(efforts);
  bool drawnPast = false;
  for (std::size_t k = 1; k < rows.size(); ++k) {
    const auto& row = rows[k];
    SCOPED_TRACE("sheet " + row[0].toStdString());
    ASSERT_EQ(row.size(), 10);
    EXPECT_EQ(row[0].toInt(), static_cast<int>(k));
    EXPECT_EQ(row[2], "30");
    EXPECT_EQ(QString::fromUtf8(row[3]), QStringLiteral("中級"));
    EXPECT_LE(std::abs(row[9].toDouble() - median), median * 0.05);
    const std::uint64_t seed = row[1].toULongLong();
    // Seeds start at 5. Any picked seed of 17 or more shows that the run drew candidates beyond
    // the first 12.
    drawnPast = drawnPast || seed >= 5 + 12;
    // Each row is checked against a maze redrawn from its own seed, so the file must describe the
    // very maze that was printed.
    const DrawingList maze = mazeOfSeed(seed, 30, Level::Intermediate);
    const MazeWay way = solveMaze(maze, 30);
    ASSERT_TRUE(way.found);
    EXPECT_EQ(row[4].toInt(), static_cast<int>(way.cells.size()));
    const MazeFigures f = measureMaze(maze, 30);
    EXPECT_EQ(row[5].toInt(), f.difficulty.decisions);
    EXPECT_EQ(row[6].toInt(), f.difficulty.sideCells);
    EXPECT_EQ(row[7].toInt(), f.deadEnds);
    // The difficulty is written with exactly one decimal, so it is compared as text.
    EXPECT_EQ(row[8], QByteArray::number(f.difficulty.value, 'f', 1));
    // Walker steps are read back from text, so they are compared within 0.05 rather than exactly.
    EXPECT_NEAR(row[9].toDouble(), f.difficulty.walkerSteps, 0.05);
  }
  EXPECT_TRUE(drawnPast) << "a 5 % set of 12 took no more than the first 12 candidates";

  // The same seed, the same set.
  QTemporaryDir again;
  // The first run's figures are read before the paths are changed. If the file cannot be opened,
  // the bytes are empty and the comparison below fails.
  const QByteArray first = [&] {
    QFile f(request.figures);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  request.output = again.filePath(QStringLiteral("set.pdf"));
  request.figures = again.filePath(QStringLiteral("set.csv"));
  // The run also works with no progress callback.
  const Result<> remade = makeSheets(request);
  ASSERT_TRUE(remade.ok()) << remade.error().toStdString();
  QFile second(request.figures);
  ASSERT_TRUE(second.open(QIODevice::ReadOnly));
  // Byte-for-byte equal figures show that the pick depends only on the request and its seed.
  EXPECT_EQ(second.readAll(), first);
}

TEST(ClassSetTest, WithoutMatchTheFiguresFollowTheSheetsSeedBySeed) {
  QTemporaryDir dir;
  BatchRequest request;
  request.output = dir.filePath(QStringLiteral("m.svg"));
  request.format = SheetFormat::Svg;
  request.size = 12;
  request.level = Level::Beginner;
  request.count = 3;
  request.seed = 40;
  request.figures = dir.filePath(QStringLiteral("m.csv"));
  const Result<> made = makeSheets(request);
  ASSERT_TRUE(made.ok()) << made.error().toStdString();
  const auto rows = rowsOf(request.figures);
  ASSERT_EQ(rows.size(), 4U);
  for (std::size_t k = 1; k < rows.size(); ++k) {
    // Without match, no candidates are weighed: sheet k takes seed 40 + k − 1 in turn.
    EXPECT_EQ(rows[k][1].toULongLong(), 40 + k - 1);
    const MazeFigures f = measureMaze(mazeOfSeed(40 + k - 1, 12, Level::Beginner), 12);
    EXPECT_EQ(rows[k][8], QByteArray::number(f.difficulty.value, 'f', 1));
    EXPECT_NEAR(rows[k][9].toDouble(), f.difficulty.walkerSteps, 0.05);
  }
  // Three SVG sheets and the figures file make four files.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 4);
}

// How many of the first `candidates` 初級 mazes from `seed` lie in effort within ±percent % of one
// of them.
int mostMatchedOfFirst(int candidates, std::uint64_t seed, int n, double percent) {
  // Measures walker steps for consecutive seeds, the same effort the class set is picked by.
  std::vector<double> efforts;
  for (int k = 0; k < candidates; ++k) {
    efforts.push_back(
        measureMaze(mazeOfSeed(seed + static_cast<std::uint64_t>(k), n, Level::Beginner), n)
            .difficulty.walkerSteps);
  }
  return mostMatched(efforts, percent);
}

// A tolerance of 0.01 % for ten sheets cannot be met. The refusal must name how many candidates
// were tried and how many of them matched at best. It must write no file, hidden ones included.
TEST(ClassSetTest, ASetTheBoundCannotMeetSaysSoAndWritesNothing) {
  QTemporaryDir dir;
  BatchRequest request;
  request.output = dir.filePath(QStringLiteral("set.pdf"));
  // Ten 初級 mazes whose efforts lie within 0.01 % of each other: 200 candidates hold fewer.
  request.size = 40;
  request.level = Level::Beginner;
  request.count = 10;
  request.seed = 1;
  request.match = 0.01;
  request.figures = dir.filePath(QStringLiteral("set.csv"));
  const Result<> made = makeSheets(request);
  EXPECT_FALSE(made.ok());
  const QString error = made.error();
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(error.contains('\n'));
  EXPECT_TRUE(error.contains(QString::number(kCandidatesPerSheet * 10))) << error.toStdString();
  EXPECT_TRUE(error.contains(QString::number(mostMatchedOfFirst(200, 1, 40, 0.01))))
      << error.toStdString();
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A target keeps every maze of the run within ±match % of it, or names the difficulties the size
// and level reach and writes nothing. 20 x 20 初級 mazes lie near 38 to 47, 10 x 10 ones near 26 to
// 36 (README).
TEST(ClassSetTest, ATargetIsMetByEveryMazeOrTheRunSaysWhatTheSizeReaches) {
  // made says whether the run should succeed. match left empty takes the default.
  struct Case {
    const char* name;
    int size;
    double target;
    std::optional<double> match;
    bool made;
  };
  for (const Case& c : std::vector<Case>{
           {"reachable, 5 %", 20, 44, 5.0, true},
           {"reachable, the 10 % default", 20, 44, std::nullopt, true},
           {"too hard for the size", 10, 44, 5.0, false},
           {"too easy for the size", 20, 20, 10.0, false},
       }) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    BatchRequest request;
    request.output = dir.filePath(QStringLiteral("t.svg"));
    request.format = SheetFormat::Svg;
    request.size = c.size;
    request.level = Level::Beginner;
    request.count = 4;
    request.seed = 8;
    request.target = c.target;
    request.match = c.match;
    request.figures = dir.filePath(QStringLiteral("t.csv"));
    const Result<> made = makeSheets(request);
    ASSERT_EQ(made.ok(), c.made) << (made.ok() ? "" : made.error().toStdString());
    if (!c.made) {
      EXPECT_FALSE(made.error().contains('\n'));
      // A refusal gives the range of difficulties the size and level reach, written with 〜.
      EXPECT_TRUE(made.error().contains(QStringLiteral("〜"))) << made.error().toStdString();
      EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
      continue;
    }
    // This is the 10 % default the case name expects when match is unset.
    const double percent = c.match.value_or(10);
    const auto rows = rowsOf(request.figures);
    ASSERT_EQ(rows.size(), 5U);
    for (std::size_t k = 1; k < rows.size(); ++k) {
      const MazeFigures f =
          measureMaze(mazeOfSeed(rows[k][1].toULongLong(), c.size, Level::Beginner), c.size);
      // A target of 44 at 5 % allows 41.8 to 46.2, and at 10 % it allows 39.6 to 48.4. Each bound
      // gets 0.05 of slack on top.
      EXPECT_LE(std::abs(f.difficulty.value - c.target), c.target * percent / 100 + 0.05);
    }
  }
}

// A run cancelled partway must fail and remove what it had already written.
TEST(ClassSetTest, ACancelledRunLeavesNothing) {
  for (const bool answers : {false, true}) {
    SCOPED_TRACE(answers ? "with answers" : "without");
    QTemporaryDir dir;
    BatchRequest request;
    request.output = dir.filePath(QStringLiteral("c.png"));
    request.format = SheetFormat::Png;
    request.size = 10;
    request.count = 4;
    request.seed = 2;
    request.answers = answers;
    request.figures = dir.filePath(QStringLiteral("c.csv"));
    std::atomic<bool> cancel = false;
    const Result<> made = makeSheets(
        request, [&](int done, int) { cancel = done >= (answers ? 6 : 2); }, &cancel);
    EXPECT_FALSE(made.ok());
    EXPECT_FALSE(made.error().isEmpty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
  }
}

// Page limits are checked before anything is written. A refused run names what would help, in one
// line of fewer than 120 characters, and leaves the directory empty.
TEST(ClassSetTest, PagesThatCannotPrintAreRefusedBeforeAnyFileIsMade) {
  struct Case {
    const char* name;
    PageLayout layout;
    QPageSize::PageSizeId paper;
    std::int32_t size;
    QString title;
    const char* says;  // in the refusal; none: the pages are made
  };
  const QString endless(10000, QChar(0x8FF7));  // 迷
  for (const Case& c : {
           // The refusal names 136, and the next case shows that 4up on A5 at size 136 is taken.
           Case{"4up A5 at 199: walls of 0.095 mm",
                PageLayout::FourUp,
                QPageSize::A5,
                199,
                {},
                "136"},
           Case{"4up A5 at 136", PageLayout::FourUp, QPageSize::A5, 136, {}, nullptr},
           Case{"4up A4 at 199: walls of 0.167 mm",
                PageLayout::FourUp,
                QPageSize::A4,
                199,
                {},
                nullptr},
           Case{"a title of 10000 letters", PageLayout::Worksheet, QPageSize::A4, 40, endless,
                "A4"},
       }) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    BatchRequest request;
    request.output = dir.filePath(QStringLiteral("set.pdf"));
    request.size = c.size;
    request.count = 4;
    request.seed = 3;
    request.answers = true;
    request.layout = c.layout;
    request.paper = QPageSize(c.paper);
    request.title = c.title;
    request.figures = dir.filePath(QStringLiteral("set.csv"));
    const Result<> made = makeSheets(request);
    const QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    if (c.says == nullptr) {
      EXPECT_TRUE(made.ok()) << made.error().toStdString();
      // A run that is taken leaves exactly two files.
      EXPECT_EQ(files.size(), 2);
      continue;
    }
    ASSERT_FALSE(made.ok());
    EXPECT_TRUE(made.error().contains(QLatin1String(c.says))) << made.error().toStdString();
    EXPECT_FALSE(made.error().contains('\n'));
    EXPECT_LT(made.error().size(), 120);
    EXPECT_TRUE(files.isEmpty());
  }
  // The class-set dialog's run says the same.
  QTemporaryDir dir;
  // All other choices stay at their defaults. The cancel flag is never raised, so the failure
  // comes from the title alone.
  ClassSetChoice choice;
  choice.file = dir.filePath(QStringLiteral("set.pdf"));
  choice.title = endless;
  std::atomic<bool> cancel = false;
  const Result<ClassSetMade> made = makeClassSet(choice, {}, cancel);
  EXPECT_FALSE(made.ok());
  EXPECT_FALSE(made.error().isEmpty());
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

}  // namespace
}  // namespace velkaro
