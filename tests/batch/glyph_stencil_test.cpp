// The glyph stencil: which pixel of the glyph picture each cell reads, what counts as black, and
// what the stamps of two runs make together. What 描字 does in the window is in
// tests/ui/main/glyph_command_test.cpp.
#include "batch/glyph_stencil.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <set>
#include <utility>
#include <vector>

#include "engine/drawing_list.h"
#include "engine/maze.h"
#include "engine/seeded_random.h"
#include "tests/support/stamped_cells.h"

namespace velkaro {
namespace {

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

}  // namespace
}  // namespace velkaro
