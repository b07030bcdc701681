// The glyph stencil: which pixel of the glyph picture each cell reads, what counts as black, and
// what the stamp does to a new grid and to a finished maze.
#include "ui/main/glyph_stencil.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <set>
#include <utility>
#include <vector>

#include "engine/drawing_list.h"
#include "engine/maze.h"
#include "platform/qt/picture_widget.h"
#include "tests/support/print_doubles.h"
#include "ui/main/main_window.h"

namespace velkaro {
namespace {

using Cells = std::set<std::pair<int, int>>;

Cells blockedCells(const Maze& maze) {
  Cells blocked;
  for (int x = 0; x < kGridSide; ++x) {
    for (int y = 0; y < kGridSide; ++y) {
      if (maze.state().cell[x][y] == Cell::Stencil) blocked.insert({x, y});
    }
  }
  return blocked;
}

// The glyph picture's inner raster in the window is 15 x 15 pixels (255 twips less its border).
constexpr int kGlyphPixels = 15;

class GlyphSamplingTest : public ::testing::Test {
 protected:
  // A white fixture with the given pixels painted in `colour`.
  void paint(const std::vector<std::pair<int, int>>& pixels, QColor colour = Qt::black) {
    glyph = QImage(kGlyphPixels, kGlyphPixels, QImage::Format_RGB32);
    glyph.fill(Qt::white);
    for (const auto& [x, y] : pixels) glyph.setPixelColor(x, y, colour);
  }

  QImage glyph;
  RecordingSurface surface{6020, 6240};
  SeededRandom random{1};
  Maze maze{surface, random};
};

TEST_F(GlyphSamplingTest, EachCellReadsThePixelUnderItsCentre) {
  // One black pixel blocks exactly the cells whose centres fall on it: at n = 60 (unit 100) a
  // block of four by four, at n = 7 (unit 857) one cell for an odd pixel and none for an even one,
  // and the last column and row of pixels (beyond 7 * 857 = 5999 units ... 13.9 pixels) never.
  struct Row {
    int n;
    int px, py;
    int firstColumn, lastColumn, firstRow, lastRow;  // empty when last < first
  };
  for (const Row& row : std::vector<Row>{
           {60, 0, 0, 1, 4, 1, 4},
           {60, 1, 0, 5, 8, 1, 4},
           {60, 3, 10, 13, 16, 41, 44},  // column and row are not swapped
           {60, 14, 14, 57, 60, 57, 60},
           {7, 1, 1, 1, 1, 1, 1},
           {7, 7, 13, 4, 4, 7, 7},
           {7, 13, 3, 7, 7, 2, 2},
           {7, 0, 0, 1, 0, 1, 0},
           {7, 14, 14, 1, 0, 1, 0},
           {7, 8, 9, 1, 0, 1, 0},
       }) {
    SCOPED_TRACE(testing::Message() << "n " << row.n << " pixel " << row.px << "," << row.py);
    maze.reset(row.n);
    paint({{row.px, row.py}});
    stampGlyph(glyph, maze);
    Cells expected;
    for (int x = row.firstColumn; x <= row.lastColumn; ++x) {
      for (int y = row.firstRow; y <= row.lastRow; ++y) expected.insert({x, y});
    }
    EXPECT_EQ(blockedCells(maze), expected);
  }
}

TEST_F(GlyphSamplingTest, OnlyExactBlackBlocksAndPaintsTheFullCellBlack) {
  maze.reset(60);
  for (const QColor& notBlack :
       {QColor(1, 0, 0), QColor(0, 0, 1), QColor(64, 64, 64), QColor(128, 128, 128)}) {
    paint({{2, 2}}, notBlack);
    stampGlyph(glyph, maze);
    EXPECT_TRUE(blockedCells(maze).empty()) << notBlack.name().toStdString();
  }
  const std::size_t before = surface.list().ops().size();
  paint({{2, 2}});
  stampGlyph(glyph, maze);
  ASSERT_EQ(blockedCells(maze).size(), 16U);
  // One black box per blocked cell over the cell's full square, not only its inner square.
  const auto& ops = surface.list().ops();
  ASSERT_EQ(ops.size(), before + 16);
  EXPECT_EQ(ops[before], (DrawOp{DrawOp::Kind::Box, 800, 800, 900, 900, kBlack, {}}));
  EXPECT_EQ(ops.back(), (DrawOp{DrawOp::Kind::Box, 1100, 1100, 1200, 1200, kBlack, {}}));
}

TEST_F(GlyphSamplingTest, MarksOfTwoRunsAddUp) {
  maze.reset(7);
  paint({{1, 1}});
  stampGlyph(glyph, maze);
  paint({{13, 3}});  // the first pixel is white again: its cell stays blocked
  stampGlyph(glyph, maze);
  EXPECT_EQ(blockedCells(maze), (Cells{{1, 1}, {7, 2}}));
}

class GlyphCommandTest : public ::testing::Test {
 protected:
  void click(const char* name) {
    QTest::mouseClick(form.findChild<QPushButton*>(name), Qt::LeftButton);
  }
  QLineEdit* glyphBox() { return form.findChild<QLineEdit*>("glyphBox"); }
  const RasterPicture& glyphPicture() { return *form.findChild<RasterPicture*>("glyphPicture"); }

  FixedClock clock;
  FakeDialogs dialogs;
  SeededRandom random{20261212};
  MainWindow form{MainWindowServices{.random = &random, .clock = &clock, .dialogs = &dialogs}};
};

TEST_F(GlyphCommandTest, TheInitialCharacterDrawsExactBlackAndBlocksASolidShape) {
  ASSERT_EQ(glyphBox()->text(), QStringLiteral("字"));
  click("stampButton");
  ASSERT_EQ(glyphPicture().image().size(), QSize(kGlyphPixels, kGlyphPixels));
  // Drawn without smoothing: every pixel of the glyph is black or white, and there are strokes.
  int black = 0;
  const QImage& shown = glyphPicture().image();
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const QRgb p = shown.pixel(x, y);
      EXPECT_TRUE(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255)) << x << "," << y;
      black += p == qRgb(0, 0, 0) ? 1 : 0;
    }
  }
  EXPECT_GE(black, 15);
  // Each black pixel blocks a four-by-four block of cells at n = 60; the start cell stays free.
  const Cells blocked = blockedCells(form.maze());
  EXPECT_EQ(static_cast<int>(blocked.size()), black * 16);
  EXPECT_FALSE(blocked.contains({1, 1}));
}

TEST_F(GlyphCommandTest, AnEmptyGlyphBoxClearsThePictureAndBlocksNothing) {
  click("stampButton");
  ASSERT_FALSE(blockedCells(form.maze()).empty());
  click("eraseButton");
  const std::size_t opsAfterReset = form.mazePicture().drawing().ops().size();
  glyphBox()->clear();
  click("stampButton");
  EXPECT_TRUE(blockedCells(form.maze()).empty());
  EXPECT_EQ(form.mazePicture().drawing().ops().size(), opsAfterReset);
  const QImage& shown = glyphPicture().image();
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) ASSERT_EQ(shown.pixel(x, y), qRgb(255, 255, 255));
  }
}

TEST_F(GlyphCommandTest, ASecondCharacterAddsToTheFirst) {
  glyphBox()->setText(QStringLiteral("一"));
  click("stampButton");
  const Cells first = blockedCells(form.maze());
  click("eraseButton");
  glyphBox()->setText(QStringLiteral("川"));
  click("stampButton");
  const Cells second = blockedCells(form.maze());
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  ASSERT_NE(first, second);

  click("eraseButton");
  glyphBox()->setText(QStringLiteral("一"));
  click("stampButton");
  glyphBox()->setText(QStringLiteral("川"));
  click("stampButton");
  Cells both = first;
  both.insert(second.begin(), second.end());
  EXPECT_EQ(blockedCells(form.maze()), both);
}

TEST_F(GlyphCommandTest, OnAFinishedMazeTheGlyphBlacksOutCorridorsThatLaterRunsAvoid) {
  click("advancedButton");
  const MazeState carved = form.maze().state();
  click("stampButton");
  const Cells blocked = blockedCells(form.maze());
  ASSERT_FALSE(blocked.empty());
  int wereCarved = 0;
  for (const auto& [x, y] : blocked) wereCarved += carved.cell[x][y] == Cell::Carved ? 1 : 0;
  EXPECT_GT(wereCarved, 0) << "the glyph should lie over corridors of the finished maze";
  EXPECT_EQ(form.maze().state().count, carved.count);
  EXPECT_EQ(std::make_pair(form.maze().state().x, form.maze().state().y),
            std::make_pair(carved.x, carved.y));

  // Every blocked cell shows black on the screen, right after the stamp and after more runs.
  const int unit = form.maze().state().unit;
  const auto allBlack = [&](const Cells& cells, const char* when) {
    const QImage shown = form.mazePicture().snapshot();
    const QTransform toPixels = form.mazePicture().unitsToPixels();
    for (const auto& [x, y] : cells) {
      // The pixels well inside the cell's square.
      const QRect square =
          toPixels.mapRect(QRectF((x - 1) * unit, (y - 1) * unit, unit, unit)).toRect();
      for (int py = square.top() + 1; py < square.bottom(); ++py) {
        for (int px = square.left() + 1; px < square.right(); ++px) {
          ASSERT_EQ(shown.pixel(px, py), qRgb(0, 0, 0))
              << when << ": cell " << x << "," << y << " pixel " << px << "," << py;
        }
      }
    }
  };
  allBlack(blocked, "after the stamp");

  // The stamp leaves the walker where it stands, even on a cell it blocks. There it is held: on a
  // finished maze the step command and the gap fill find nowhere to go and draw nothing, and
  // every blocked cell, the walker's included, stays blocked and black.
  const std::vector<DrawOp> before = form.mazePicture().drawing().ops();
  click("extendButton");
  click("gapsButton");
  EXPECT_EQ(form.mazePicture().drawing().ops(), before);
  EXPECT_EQ(blockedCells(form.maze()), blocked);
  allBlack(blocked, "after step and gap fill");
}

}  // namespace
}  // namespace velkaro
