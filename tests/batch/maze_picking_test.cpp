// Picking a run's mazes by difficulty: the rule that judges a target out of reach, the quick
// refusal it allows, a rare target that is still met, the level's name in messages, and the gaps
// a request asks to fill.
#include "batch/maze_picking.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "batch/batch.h"
#include "batch/class_set.h"
#include "batch/maze_maker.h"
#include "engine/drawing_list.h"
#include "engine/maze.h"
#include "engine/maze_geometry.h"
#include "engine/maze_solver.h"
#include "engine/seeded_random.h"
#include "sheet/sheet_layout.h"
#include "tests/batch/seeded_maze.h"
#include "tests/support/english_session.h"

namespace velkaro {
namespace {

// The cells whose centre the drawing leaves black: the last box over it is not white.
int blackCells(const DrawingList& drawing, int n) {
  const CellGeometry cells = CellGeometry::forSize(n);
  int black = 0;
  for (int x = 1; x <= n; ++x) {
    for (int y = 1; y <= n; ++y) {
      const float cx = static_cast<float>(cells.cellStart(x)) + static_cast<float>(cells.unit) / 2;
      const float cy = static_cast<float>(cells.cellStart(y)) + static_cast<float>(cells.unit) / 2;
      bool white = false;
      for (const DrawOp& op : drawing.ops()) {
        if (op.kind != DrawOp::Kind::Box) continue;
        if (cx >= std::min(op.x1, op.x2) && cx <= std::max(op.x1, op.x2) &&
            cy >= std::min(op.y1, op.y2) && cy <= std::max(op.y1, op.y2)) {
          white = op.colour == kWhite;
        }
      }
      if (!white) ++black;
    }
  }
  return black;
}

DifficultySpread spreadOf(const std::vector<double>& difficulties) {
  DifficultySpread spread;
  for (const double d : difficulties) spread.add(d);
  return spread;
}

TEST(MazePickingTest, TheSpreadIsTheRangeAndTheSampleDeviation) {
  const DifficultySpread spread = spreadOf({30, 32, 34, 36, 38});
  EXPECT_EQ(spread.count(), 5);
  EXPECT_EQ(spread.easiest(), 30);
  EXPECT_EQ(spread.hardest(), 38);
  EXPECT_NEAR(spread.deviation(), std::sqrt(10.0), 1e-12);
  EXPECT_EQ(spreadOf({40}).deviation(), 0);
}

// 100 candidates, 50 at 39 and 50 at 41: deviation 1.005, so a band is out of reach only beyond
// 41 + 8 * 1.005 + 5 = 54.04 (above) or 39 - 13.04 = 25.96 (below).
TEST(MazePickingTest, ATargetIsOutOfReachOnlyFarBeyondEveryCandidateAfterTheSample) {
  std::vector<double> sample;
  for (int k = 0; k < 100; ++k) sample.push_back(k % 2 == 0 ? 39 : 41);
  const DifficultySpread seen = spreadOf(sample);
  ASSERT_NEAR(seen.deviation(), 1.00504, 1e-5);
  std::vector<double> fewer(sample.begin(), sample.begin() + 99);
  struct Case {
    const char* name;
    DifficultySpread spread;
    DifficultyBand band;
    bool out;
  };
  for (const Case& c : std::vector<Case>{
           {"above, last band kept", seen, {54.0, 60}, false},
           {"above, first band refused", seen, {54.1, 60}, true},
           {"below, last band kept", seen, {20, 26.0}, false},
           {"below, first band refused", seen, {20, 25.9}, true},
           {"a band over the candidates", seen, {30, 50}, false},
           {"99 candidates are too few", spreadOf(fewer), {90, 99}, false},
       }) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(outOfReach(c.spread, c.band), c.out);
  }
}

// Any maze the size and level make lies within reach of the first 100 candidates: of 1500 small
// 初級 mazes, none is a target the rule would have refused after the first 100.
TEST(MazePickingTest, NoCandidateLaterDrawnIsJudgedOutOfReach) {
  constexpr int kN = 10;
  DifficultySpread seen;
  for (int k = 0; k < 1500; ++k) {
    const double d =
        measureMaze(mazeOfSeed(1000 + static_cast<std::uint64_t>(k), kN, Level::Beginner), kN)
            .difficulty.value;
    if (k >= 100) {
      ASSERT_FALSE(outOfReach(seen, targetBand(d, 1))) << "candidate " << k << " at " << d;
    }
    if (k < 100) seen.add(d);
  }
}

// The candidates drawn before a refusal, as the refusal says them.
int drawnOf(const QString& refusal) {
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("迷路 (\\d+) 個")).match(refusal);
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

BatchRequest targetRequest(const QTemporaryDir& dir, int size, int count, double target,
                           std::optional<double> match) {
  BatchRequest request;
  request.output = dir.filePath(QStringLiteral("t.svg"));
  request.format = SheetFormat::Svg;
  request.size = size;
  request.level = Level::Beginner;
  request.count = count;
  request.seed = 5;
  request.target = target;
  request.match = match;
  request.figures = dir.filePath(QStringLiteral("t.csv"));
  return request;
}

// 初級 at size 10 lies near 20 to 40 and at size 40 near 50 to 62 (README): 99 is out of reach of
// the one and 20 of the other, and both are refused after the sample of 100, not after all
// 20 x 50 candidates.
TEST(MazePickingTest, AnUnreachableTargetIsRefusedAfterTheSampleWithTheCountDrawn) {
  struct Case {
    int size;
    double target;
  };
  for (const Case& c : {Case{10, 99}, Case{40, 20}}) {
    SCOPED_TRACE(c.target);
    QTemporaryDir dir;
    const Result<> made = makeSheets(targetRequest(dir, c.size, 50, c.target, std::nullopt));
    ASSERT_FALSE(made.ok());
    EXPECT_EQ(drawnOf(made.error()), 100) << made.error().toStdString();
    EXPECT_TRUE(made.error().contains(QStringLiteral("50 個に届きませんでした")))
        << made.error().toStdString();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
  }
}

// A count the candidates left can no longer meet stops the run as soon as that is certain: with 4
// sheets asked there are 80 candidates, and after the 77th without one in the band only 3 remain.
TEST(MazePickingTest, ARunStopsWhenTooFewCandidatesRemainForTheCount) {
  QTemporaryDir dir;
  const Result<> made = makeSheets(targetRequest(dir, 10, 4, 99, std::nullopt));
  ASSERT_FALSE(made.ok());
  EXPECT_EQ(drawnOf(made.error()), 77) << made.error().toStdString();
}

// The ten hardest of the first 200 candidates as the target's band: a tenth of the candidates
// meets it and the last of them comes near the end, so every candidate is needed.
TEST(MazePickingTest, ARareButReachableTargetIsStillMet) {
  constexpr int kN = 10;
  constexpr int kCount = 10;
  std::vector<double> exact;  // the difficulties unrounded
  for (int k = 0; k < kCandidatesPerSheet * kCount; ++k) {
    const double steps =
        measureMaze(mazeOfSeed(5 + static_cast<std::uint64_t>(k), kN, Level::Beginner), kN)
            .difficulty.walkerSteps;
    exact.push_back(1 + 15 * std::log10(1 + steps));
  }
  std::vector<double> sorted = exact;
  std::sort(sorted.rbegin(), sorted.rend());
  ASSERT_LT(sorted[kCount], sorted[kCount - 1]);
  const double low = (sorted[kCount] + sorted[kCount - 1]) / 2;
  const double high = sorted[0] + 0.5;
  const double target = (low + high) / 2;
  const double percent = (high - low) / 2 / target * 100;
  std::vector<std::uint64_t> wanted;
  for (std::size_t k = 0; k < exact.size(); ++k) {
    if (exact[k] > low) wanted.push_back(5 + k);
  }
  ASSERT_EQ(wanted.size(), static_cast<std::size_t>(kCount));
  ASSERT_GT(wanted.back(), 5U + 100U);  // the last one comes after the sample

  QTemporaryDir dir;
  const BatchRequest request = targetRequest(dir, kN, kCount, target, percent);
  const Result<> made = makeSheets(request);
  ASSERT_TRUE(made.ok()) << made.error().toStdString();
  QFile figures(request.figures);
  ASSERT_TRUE(figures.open(QIODevice::ReadOnly));
  const QList<QByteArray> rows = figures.readAll().trimmed().split('\n');
  ASSERT_EQ(rows.size(), kCount + 1);
  for (int k = 1; k <= kCount; ++k) {
    EXPECT_EQ(rows[k].split(',')[1].toULongLong(), wanted[static_cast<std::size_t>(k - 1)]);
  }
}

TEST(MazePickingTest, MessagesNameTheLevelInTheSessionsLanguageAndTheFiguresFileDoesNot) {
  struct Case {
    Level level;
    const char* japanese;
    const char* english;
  };
  for (const Case& c :
       {Case{Level::Beginner, "初級", "Easy"}, Case{Level::Intermediate, "中級", "Medium"},
        Case{Level::Advanced, "上級", "Hard"}}) {
    EXPECT_EQ(levelName(c.level), QString::fromUtf8(c.japanese));
    English translated;
    EXPECT_EQ(levelName(c.level), QString::fromUtf8(c.english));
    const QByteArray table = figuresTable({SheetFigures{1, 7, {}}}, c.level);
    EXPECT_TRUE(table.contains(QByteArray(",") + c.japanese + ',')) << table.toStdString();
  }
  English translated;
  QTemporaryDir dir;
  const Result<> made = makeSheets(targetRequest(dir, 10, 2, 99, std::nullopt));
  ASSERT_FALSE(made.ok());
  EXPECT_TRUE(made.error().contains(QStringLiteral("Easy"))) << made.error().toStdString();
  EXPECT_FALSE(made.error().contains(QStringLiteral("初級"))) << made.error().toStdString();
}

// 初級 at size 10 leaves cells black: with the gaps filled none is left, and without them the maze
// is the plain one, box for box.
TEST(MazeMakerTest, GapsFillEveryCellTheLevelLeftAndWithoutThemTheMazeIsUnchanged) {
  constexpr int kN = 10;
  for (const std::uint64_t seed : {1U, 2U, 3U}) {
    SCOPED_TRACE(seed);
    BatchRequest request;
    request.size = kN;
    request.level = Level::Beginner;
    const BatchStencils none;
    MazeMaker plain(request, none);
    const DrawingList expected = mazeOfSeed(seed, kN, Level::Beginner);
    const DrawingList& made = plain.make(seed);
    EXPECT_EQ(made.ops(), expected.ops());
    EXPECT_GT(blackCells(made, kN), 0);

    request.gaps = true;
    MazeMaker filled(request, none);
    const DrawingList& gaps = filled.make(seed);
    EXPECT_EQ(blackCells(gaps, kN), 0);
    EXPECT_TRUE(solveMaze(gaps, kN).found);
  }
}

}  // namespace
}  // namespace velkaro
