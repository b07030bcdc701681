// 描字 in the window: the glyph box's text drawn on the glyph picture and stamped into a new grid
// and into a finished maze. How the stamp reads the picture is in
// tests/batch/glyph_stencil_test.cpp.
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
#include "tests/support/stamped_cells.h"
#include "ui/main/main_window.h"

namespace velkaro {
namespace {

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
