// From a text or a picture file to the cells to stamp or the reason to refuse, as the menu's
// commands and the command line ask for them.
#include "batch/cell_stencils.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "engine/drawing_list.h"
#include "engine/seeded_random.h"

namespace velkaro {
namespace {

class CellStencils : public ::testing::Test {
 protected:
  CellStencils() { maze.reset(40); }

  QString picture(const char* name, QColor colour) {
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.filePath(QString::fromLatin1(name));
    EXPECT_TRUE(image.save(path));
    return path;
  }

  RecordingSurface surface{6020, 6240};
  SeededRandom random{5};
  Maze maze{surface, random};
  QTemporaryDir dir;
};

TEST_F(CellStencils, AGoodWordOrPictureGivesThePlannedCells) {
  const Result<CellMask> word =
      wordStencil(QStringLiteral("ねこ"), {WordWeight::Bold}, maze.state());
  ASSERT_TRUE(word.ok()) << word.error().toStdString();
  EXPECT_EQ(*word, planStencil(stencilCells(*textStencilImage(QStringLiteral("ねこ"),
                                                              wordStencilFont(), QFont::Bold, 40),
                                            40),
                               maze.state())
                       .cells);

  // A black picture twice as wide as high lands on rows 10.5 .. 29.5: rows 11 and 30 are half
  // covered, which blocks them too.
  const Result<CellMask> black = pictureStencil(picture("black.png", Qt::black), 128, maze.state());
  ASSERT_TRUE(black.ok()) << black.error().toStdString();
  EXPECT_EQ(black->count(), 38 * 20);
  EXPECT_TRUE(black->contains(2, 11));
  EXPECT_TRUE(black->contains(39, 30));
  EXPECT_FALSE(black->contains(2, 10));
  EXPECT_TRUE(black->contains(20, 20));
  EXPECT_FALSE(black->contains(20, 5));
}

TEST_F(CellStencils, RefusalsComeAsTextWithNoCells) {
  struct Row {
    const char* what;
    Result<CellMask> stencil;  // a refusal has no cells at all
  };
  // Cells blocked before wall off the exit's corner, so any stencil leaves no way.
  Maze walled{surface, random};
  walled.reset(40);
  for (int i = 30; i <= 40; ++i) {
    walled.setCell(30, i, Cell::Stencil);
    walled.setCell(i, 30, Cell::Stencil);
  }
  const std::vector<Row> rows{
      {"empty text", wordStencil(QString(), {WordWeight::Bold}, maze.state())},
      {"only spaces", wordStencil(QStringLiteral("  \n "), {WordWeight::Normal}, maze.state())},
      {"four lines", wordStencil(QStringLiteral("a\nb\nc\nd"), {WordWeight::Bold}, maze.state())},
      {"no way left", wordStencil(QStringLiteral("字"), {WordWeight::Bold}, walled.state())},
      {"too small to hold anything", wordStencil(QStringLiteral("字"), {WordWeight::Bold},
                                                 [] {
                                                   MazeState tiny;
                                                   tiny.n = 3;
                                                   return tiny;
                                                 }())},
      {"missing file", pictureStencil(dir.filePath("missing.png"), 128, maze.state())},
      {"nothing dark", pictureStencil(picture("white.png", Qt::white), 128, maze.state())},
      {"grey above the threshold",
       pictureStencil(picture("grey.png", QColor(100, 100, 100)), 100, maze.state())},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_FALSE(row.stencil.ok());
    EXPECT_FALSE(row.stencil.error().isEmpty());
  }
  EXPECT_EQ(rows[3].stencil.error(), refusalText(StencilRefusal::NoWay));
  EXPECT_EQ(rows[6].stencil.error(), refusalText(StencilRefusal::NothingToStamp));
}

TEST(CommandLineWords, BackslashNStartsANewLine) {
  EXPECT_EQ(lineBreaksFromCommandLine(QStringLiteral("ね\\nこ")), QStringLiteral("ね\nこ"));
  EXPECT_EQ(lineBreaksFromCommandLine(QStringLiteral("a\\nb\\nc")), QStringLiteral("a\nb\nc"));
  EXPECT_EQ(lineBreaksFromCommandLine(QStringLiteral("EMMA")), QStringLiteral("EMMA"));
}

}  // namespace
}  // namespace velkaro
