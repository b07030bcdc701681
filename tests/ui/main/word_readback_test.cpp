// Words stamped into finished mazes, read back by OCR (tesseract, as one block of text) from the
// blocked cells alone.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "batch/cell_stencils.h"
#include "engine/drawing_list.h"
#include "engine/maze.h"
#include "engine/seeded_random.h"
#include "engine/stencil_stamp.h"

namespace velkaro {
namespace {

// The blocked cells of a grid as a picture: black squares of `cellPixels` on white, with a white
// border of a few cells, as a reader of print expects.
QImage blockedCellsImage(const MazeState& maze, int cellPixels) {
  constexpr int kBorder = 4;
  const int side = (maze.n + 2 * kBorder) * cellPixels;
  QImage image(side, side, QImage::Format_Grayscale8);
  image.fill(Qt::white);
  for (int x = 1; x <= maze.n; ++x) {
    for (int y = 1; y <= maze.n; ++y) {
      if (maze.cell[x][y] != Cell::Stencil) continue;
      for (int py = 0; py < cellPixels; ++py) {
        auto* line = image.scanLine((y - 1 + kBorder) * cellPixels + py);
        std::fill_n(line + (x - 1 + kBorder) * cellPixels, cellPixels, std::uint8_t{0});
      }
    }
  }
  return image;
}

QString readBack(const QString& file, const QString& language) {
  QProcess tesseract;
  tesseract.start(QStringLiteral("tesseract"),
                  {file, QStringLiteral("stdout"), QStringLiteral("-l"), language,
                   QStringLiteral("--psm"), QStringLiteral("6")});
  if (!tesseract.waitForFinished(60000)) return QStringLiteral("(tesseract did not finish)");
  QString text = QString::fromUtf8(tesseract.readAllStandardOutput())
                     .normalized(QString::NormalizationForm_KC);
  // Spaces and stray punctuation are the reader's, not the word's.
  text.remove(QRegularExpression(QStringLiteral("[\\s\\p{P}]")));
  return text;
}

TEST(WordReadBack, AStampedWordReadsBackFromAFinishedAdvancedMaze) {
  if (QStandardPaths::findExecutable(QStringLiteral("tesseract")).isEmpty()) {
    GTEST_SKIP() << "tesseract is not installed";
  }
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Row {
    const char* word;
    const char* language;
    bool bold;
  };
  for (const int n : {60, 90}) {
    for (const Row& row : std::vector<Row>{{"ねこ", "jpn", true},
                                           {"EMMA", "eng", true},
                                           {"たろう", "jpn", true},
                                           {"迷路", "jpn", true},
                                           {"ゆうき", "jpn", false},
                                           {"ねこ\nたろう", "jpn", true}}) {
      const QString word = QString::fromUtf8(row.word);
      SCOPED_TRACE(testing::Message() << row.word << " at n " << n);
      RecordingSurface picture(6020, 6240);
      SeededRandom random(static_cast<std::uint64_t>(n));
      Maze maze(picture, random);
      maze.reset(n);
      const Result<CellMask> stencil =
          wordStencil(word, {row.bold ? WordWeight::Bold : WordWeight::Normal}, maze.state());
      ASSERT_TRUE(stencil.ok()) << stencil.error().toStdString();
      stampCells(maze, *stencil);
      maze.runLevel(Level::Advanced);
      const QString file = dir.filePath(QStringLiteral("%1-%2.png").arg(n).arg(qHash(word)));
      ASSERT_TRUE(blockedCellsImage(maze.state(), 8).save(file));
      // The reader gives the lines one after the other.
      EXPECT_EQ(readBack(file, QString::fromLatin1(row.language)).toStdString(),
                QString(word).remove('\n').toStdString());
    }
  }
}

}  // namespace
}  // namespace velkaro
