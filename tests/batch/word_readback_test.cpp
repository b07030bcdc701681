// Words stamped at the smallest size the program takes for them, read back by OCR (tesseract, as
// one block of text) from the blocked cells alone.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <vector>

#include "batch/cell_stencils.h"
#include "engine/drawing_list.h"
#include "engine/maze.h"
#include "engine/seeded_random.h"

namespace velkaro {
namespace {

// The cells of `cells` as a picture: black squares of `cellPixels` on white, with a white border
// of a few cells, as a reader of print expects.
QImage cellsImage(const CellMask& cells, int n, int cellPixels) {
  constexpr int kBorder = 4;
  const int side = (n + 2 * kBorder) * cellPixels;
  QImage image(side, side, QImage::Format_Grayscale8);
  image.fill(Qt::white);
  for (int x = 1; x <= n; ++x) {
    for (int y = 1; y <= n; ++y) {
      if (!cells.contains(x, y)) continue;
      for (int py = 0; py < cellPixels; ++py) {
        auto* line = image.scanLine((y - 1 + kBorder) * cellPixels + py);
        std::fill_n(line + (x - 1 + kBorder) * cellPixels, cellPixels, std::uint8_t{0});
      }
    }
  }
  return image;
}

// A word of one character is read as a single word: read as a block of text, 森 comes back as 株
// or 条 at any size.
QString readBack(const QString& file, const QString& language, bool oneCharacter) {
  QProcess tesseract;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
  tesseract.setProcessEnvironment(environment);
  tesseract.start(
      QStringLiteral("tesseract"),
      {file, QStringLiteral("stdout"), QStringLiteral("-l"), language, QStringLiteral("--psm"),
       oneCharacter ? QStringLiteral("8") : QStringLiteral("6")});
  if (!tesseract.waitForFinished(60000)) return QStringLiteral("(tesseract did not finish)");
  QString text = QString::fromUtf8(tesseract.readAllStandardOutput())
                     .normalized(QString::NormalizationForm_KC);
  // Spaces and stray punctuation are the reader's, not the word's.
  text.remove(QRegularExpression(QStringLiteral("[\\s\\p{P}]")));
  return text;
}

// `text` without its diacritics: É as E.
QString withoutMarks(const QString& text) {
  QString bare = text.normalized(QString::NormalizationForm_D);
  bare.remove(QRegularExpression(QStringLiteral("\\p{M}")));
  return bare;
}

// A maze of size n, fresh from its reset.
class FreshMaze {
 public:
  explicit FreshMaze(int n) { maze.reset(n); }
  const MazeState& state() const { return maze.state(); }
  RecordingSurface surface{6020, 6240};
  SeededRandom random{1};
  Maze maze{surface, random};
};

// Each word is stamped at the least size taken for it (the size below is refused) and read back.
// The English reader gives no accented capitals even from clean print (ÉLODIE comes back as
// ELODIE), so the accent is checked by the cells instead: it stands above the capitals, over the
// first of the six letters.
TEST(WordReadBack, EachWordReadsBackAtTheLeastSizeTakenForIt) {
  if (QStandardPaths::findExecutable(QStringLiteral("tesseract")).isEmpty()) {
    GTEST_SKIP() << "tesseract is not installed";
  }
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Row {
    const char* word;
    const char* language;
  };
  for (const Row& row : std::vector<Row>{{"ひまわり", "jpn"},
                                         {"森", "jpn"},
                                         {"花火", "jpn"},
                                         {"ÉLODIE", "eng"},
                                         {"2026", "eng"}}) {
    const QString word = QString::fromUtf8(row.word);
    SCOPED_TRACE(row.word);
    int least = 2;
    while (least < 199 && !wordStencil(word, {}, FreshMaze(least).state()).ok()) ++least;
    SCOPED_TRACE(testing::Message() << "at size " << least);
    const Result<CellMask> stencil = wordStencil(word, {}, FreshMaze(least).state());
    ASSERT_TRUE(stencil.ok()) << stencil.error().toStdString();
    const QString file = dir.filePath(QStringLiteral("%1.png").arg(least));
    ASSERT_TRUE(cellsImage(*stencil, least, 8).save(file));
    const QString read = readBack(file, QString::fromLatin1(row.language), word.size() == 1);
    EXPECT_EQ(read.toStdString(), withoutMarks(word).toStdString());
    if (withoutMarks(word) == word) continue;
    int left = least;
    int right = 1;
    int top = least;
    for (int x = 1; x <= least; ++x) {
      for (int y = 1; y <= least; ++y) {
        if (!stencil->contains(x, y)) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
      }
    }
    // The capitals' top: the highest cell right of the first letter.
    int capitals = least;
    for (int x = left + (right - left) / 6 + 1; x <= right; ++x) {
      for (int y = 1; y <= least; ++y) {
        if (stencil->contains(x, y)) capitals = std::min(capitals, y);
      }
    }
    EXPECT_LE(top + 2, capitals) << "no accent stands above the capitals";
  }
}

}  // namespace
}  // namespace velkaro
