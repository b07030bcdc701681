// From a text or a picture file to the cells to stamp or the reason to refuse, as the menu's
// commands and the command line ask for them.
#include "batch/cell_stencils.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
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

// A maze of size n, fresh from its reset.
class FreshMaze {
 public:
  explicit FreshMaze(int n) { maze.reset(n); }
  const MazeState& state() const { return maze.state(); }
  RecordingSurface surface{6020, 6240};
  SeededRandom random{1};
  Maze maze{surface, random};
};

TEST(WordChecks, ACharacterNoInstalledFontDrawsIsRefusedByItsCodePoint) {
  FreshMaze fresh(80);
  struct Row {
    const char* what;
    QString word;
    const char* named;  // nullptr: accepted
  };
  for (const Row& row : std::vector<Row>{
           {"kana", QStringLiteral("ねこ"), nullptr},
           {"kanji", QStringLiteral("迷路"), nullptr},
           {"katakana and a long vowel", QStringLiteral("ケーキ"), nullptr},
           {"Latin", QStringLiteral("Emma"), nullptr},
           {"a space between", QStringLiteral("ね こ"), nullptr},
           {"private use alone", QString(QChar(0xE000)), "U+E000"},
           {"private use after a letter", QStringLiteral("ね") + QChar(0xE000), "U+E000"},
           {"private use on a second line", QStringLiteral("ね\n") + QChar(0xF8FF), "U+F8FF"},
           {"an emoji none of the fonts has", QString::fromUcs4(U"\U0001F9A9"), "U+1F9A9"},
           {"the last private use plane", QString::fromUcs4(U"\U0010FFFD"), "U+10FFFD"},
       }) {
    SCOPED_TRACE(row.what);
    const Result<CellMask> word = wordStencil(row.word, {}, fresh.state());
    if (row.named == nullptr) {
      EXPECT_TRUE(word.ok()) << word.error().toStdString();
      continue;
    }
    ASSERT_FALSE(word.ok());
    EXPECT_TRUE(word.error().contains(QLatin1String(row.named))) << word.error().toStdString();
    EXPECT_FALSE(word.error().contains('\n'));
  }
}

// Letters must stand as tall as their kind reads: kanji 20 cells, kana 18, digits 28, Latin with
// diacritics 13, plain Latin 11, anything else 7; a word of several kinds the tallest of them. The
// table gives, for each word, the largest size at which it is refused and the smallest at which it
// is taken.
TEST(WordChecks, LettersShorterThanTheirKindReadsAreRefusedWithWhatWouldFit) {
  struct Row {
    QString word;
    int leastCells;
    int lastRefused;
  };
  for (const Row& row : std::vector<Row>{{QStringLiteral("ゆうき"), 18, 45},
                                         {QStringLiteral("ひまわり"), 18, 63},
                                         {QStringLiteral("ね\nこ"), 18, 36},
                                         {QStringLiteral("森"), 20, 21},
                                         {QStringLiteral("花火"), 20, 40},
                                         {QStringLiteral("2026"), 28, 70},
                                         {QStringLiteral("ÉLODIE"), 13, 47},
                                         {QStringLiteral("E\u0301LODIE"), 13, 47},
                                         {QStringLiteral("EMMA"), 11, 35},
                                         {QStringLiteral("ねこ2026"), 28, 121},
                                         {QStringLiteral("森のEMMA"), 20, 101},
                                         {QStringLiteral("ねこ\nたろう\nゆうき"), 18, 56}}) {
    SCOPED_TRACE(row.word.toStdString());
    const Result<CellMask> refused = wordStencil(row.word, {}, FreshMaze(row.lastRefused).state());
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error().contains(QStringLiteral("(%1 マス以上").arg(row.leastCells)))
        << refused.error().toStdString();
    // The size it names is the one that takes it.
    EXPECT_TRUE(
        refused.error().contains(QStringLiteral("大きさを %1 以上").arg(row.lastRefused + 1)))
        << refused.error().toStdString();
    const Result<CellMask> taken =
        wordStencil(row.word, {}, FreshMaze(row.lastRefused + 1).state());
    EXPECT_TRUE(taken.ok()) << taken.error().toStdString();
  }
}

TEST(WordChecks, EachCharacterHasItsKind) {
  struct Row {
    char32_t c;
    LetterKind kind;
  };
  for (const Row& row : std::vector<Row>{{U'森', LetterKind::Kanji},
                                         {U'ね', LetterKind::Kana},
                                         {U'ア', LetterKind::Kana},
                                         {U'ー', LetterKind::Kana},
                                         {U'ｱ', LetterKind::Kana},
                                         {U'2', LetterKind::Digit},
                                         {U'７', LetterKind::Digit},
                                         {U'É', LetterKind::MarkedLatin},
                                         {U'ë', LetterKind::MarkedLatin},
                                         {0x0301, LetterKind::MarkedLatin},
                                         {U'E', LetterKind::Latin},
                                         {U'ø', LetterKind::Latin},
                                         {U'★', LetterKind::Other},
                                         {U'!', LetterKind::Other}}) {
    EXPECT_EQ(letterKindOf(row.c), row.kind) << static_cast<uint>(row.c);
  }
}

TEST(WordChecks, ARefusedWordIsToldWhatWouldFit) {
  // At n = 10 ゆうき stands 3.2 cells tall; no letter fits; 46 takes all three.
  const Result<CellMask> small = wordStencil(QStringLiteral("ゆうき"), {}, FreshMaze(10).state());
  ASSERT_FALSE(small.ok());
  EXPECT_EQ(small.error(),
            QStringLiteral("文字の高さが 3.2 マスしかありません (18 マス以上がいります)。大きさ 10 "
                           "では 1 文字も入りません。大きさを 46 以上にするか、文字を減らしてくだ"
                           "さい。"));
  // Below 9 not even one letter fits; at 199 nothing larger is left to offer.
  const Result<CellMask> tiny = wordStencil(QStringLiteral("字"), {}, FreshMaze(8).state());
  ASSERT_FALSE(tiny.ok());
  EXPECT_TRUE(tiny.error().contains(QStringLiteral("1 文字も入りません")))
      << tiny.error().toStdString();
  // At 199 forty letters are too many for any size; the letters a line may have are named, and
  // that many are taken where one more is not.
  const QString letters = QString(40, QChar(0x3042));
  const Result<CellMask> endless = wordStencil(letters, {}, FreshMaze(199).state());
  ASSERT_FALSE(endless.ok());
  EXPECT_FALSE(endless.error().contains(QStringLiteral("以上に"))) << endless.error().toStdString();
  const QRegularExpressionMatch named =
      QRegularExpression(QStringLiteral("1 行 (\\d+) 文字まで")).match(endless.error());
  ASSERT_TRUE(named.hasMatch()) << endless.error().toStdString();
  const int most = named.captured(1).toInt();
  EXPECT_TRUE(wordStencil(letters.left(most), {}, FreshMaze(199).state()).ok());
  EXPECT_FALSE(wordStencil(letters.left(most + 1), {}, FreshMaze(199).state()).ok());
}

TEST(WordChecks, AWordMayBlockSixtyPercentOfTheCellsButNoMore) {
  struct Row {
    int n;
    int blocked;
    bool taken;
  };
  // 60 % of 100 cells is 60; of 121 it is 72.6, so 72 are taken and 73 are not.
  for (const Row& row : std::vector<Row>{{10, 60, true},
                                         {10, 61, false},
                                         {11, 72, true},
                                         {11, 73, false},
                                         {199, 23760, true},
                                         {199, 23761, false}}) {
    SCOPED_TRACE(testing::Message() << row.blocked << " of n " << row.n);
    CellMask cells(row.n);
    for (int k = 0; k < row.blocked; ++k) cells.set(k % row.n + 1, k / row.n + 1, true);
    const Result<> share = checkWordShare(cells, row.n);
    EXPECT_EQ(share.ok(), row.taken) << share.error().toStdString();
    EXPECT_FALSE(share.error().contains('\n'));
  }
  // A real stamp on either side: 田 in bold blocks 60.3 % of a 40 x 40 maze where half a cell
  // blocks it, and no more than 60 % where 60 % of a cell is needed.
  const FreshMaze fresh(40);
  const Result<CellMask> over =
      wordStencil(QStringLiteral("田"), {WordWeight::Bold, 50}, fresh.state());
  ASSERT_FALSE(over.ok());
  EXPECT_TRUE(over.error().contains(QStringLiteral("1600 マスのうち 964 マス (60.3 %)")))
      << over.error().toStdString();
  EXPECT_TRUE(over.error().contains(QStringLiteral("(960 マス) まで")))
      << over.error().toStdString();
  const Result<CellMask> under =
      wordStencil(QStringLiteral("田"), {WordWeight::Bold, 60}, fresh.state());
  ASSERT_TRUE(under.ok()) << under.error().toStdString();
  EXPECT_LE(under->count(), 960);
  EXPECT_GT(under->count(), 900);
}

TEST(WordChecks, AWordThatBlocksTooMuchIsToldOnlyWhatWouldHelp) {
  const QRegularExpression named(QStringLiteral("ふさぐ暗さ \\(--threshold\\) を (\\d+) % 以上"));
  struct Row {
    QString word;
    WordStyle style;
    int n;
  };
  for (const Row& row : std::vector<Row>{{QStringLiteral("."), {WordWeight::Bold, 50}, 40},
                                         {QStringLiteral("."), {WordWeight::Normal, 99}, 40},
                                         {QStringLiteral("田"), {WordWeight::Bold, 50}, 40},
                                         {QStringLiteral("田"), {WordWeight::Black, 50}, 40}}) {
    SCOPED_TRACE(row.word.toStdString() + " weight " +
                 wordWeightName(row.style.weight).toStdString() + " at " +
                 std::to_string(row.style.darkPercent));
    const FreshMaze fresh(row.n);
    const Result<CellMask> refused = wordStencil(row.word, row.style, fresh.state());
    ASSERT_FALSE(refused.ok());
    const QString said = refused.error();
    ASSERT_TRUE(said.contains(QStringLiteral("ふさげるのは 60 %"))) << said.toStdString();
    // A lighter weight is named exactly when the lightest one is taken.
    const bool lighter =
        wordStencil(row.word, {WordWeight::Normal, row.style.darkPercent}, fresh.state()).ok();
    EXPECT_EQ(said.contains(QStringLiteral("細い太さ")), lighter) << said.toStdString();
    // A threshold is named exactly when one is taken, and it is the least that is.
    const QRegularExpressionMatch threshold = named.match(said);
    const bool higher = wordStencil(row.word, {row.style.weight, 99}, fresh.state()).ok();
    EXPECT_EQ(threshold.hasMatch(), higher) << said.toStdString();
    if (threshold.hasMatch()) {
      const int least = threshold.captured(1).toInt();
      EXPECT_TRUE(wordStencil(row.word, {row.style.weight, least}, fresh.state()).ok());
      EXPECT_FALSE(wordStencil(row.word, {row.style.weight, least - 1}, fresh.state()).ok());
    }
    // Where neither helps, other letters are asked for.
    EXPECT_EQ(said.contains(QStringLiteral("ほかの文字")), !lighter && !higher)
        << said.toStdString();
    EXPECT_FALSE(said.contains('\n'));
  }
}

TEST(WordChecks, APictureThatWouldCoverTheWordIsRefused) {
  CellMask word(10);
  word.set(5, 5, true);
  CellMask beside(10);
  beside.set(5, 6, true);
  beside.set(6, 5, true);
  EXPECT_TRUE(checkApart(word, beside).ok());
  beside.set(5, 5, true);
  const Result<> over = checkApart(word, beside);
  ASSERT_FALSE(over.ok());
  EXPECT_TRUE(over.error().contains(QStringLiteral(" 1 マス"))) << over.error().toStdString();

  // 一 lies across the middle of the maze; a bar along the top clears it, a full square does not.
  QTemporaryDir dir;
  const auto picture = [&](const char* name, QRect dark) {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).fillRect(dark, Qt::black);
    const QString path = dir.filePath(QString::fromLatin1(name));
    EXPECT_TRUE(image.save(path));
    return path;
  };
  FreshMaze fresh(40);
  const Result<CellMask> line = wordStencil(QStringLiteral("一"), {}, fresh.state());
  ASSERT_TRUE(line.ok()) << line.error().toStdString();
  stampCells(fresh.maze, *line);
  const QString bar = picture("bar.png", QRect(0, 0, 40, 6));
  const QString square = picture("square.png", QRect(0, 0, 40, 40));
  EXPECT_TRUE(pictureStencil(bar, 128, fresh.state(), 50, *line).ok());
  const Result<CellMask> hidden = pictureStencil(square, 128, fresh.state(), 50, *line);
  ASSERT_FALSE(hidden.ok());
  EXPECT_TRUE(hidden.error().contains(QString::number(line->count())))
      << hidden.error().toStdString();
}

TEST(WordStyles, HeavierWeightsAndALowerDarkPercentBlockMoreCells) {
  const FreshMaze fresh(60);
  const auto cells = [&](WordWeight weight, int percent) {
    const Result<CellMask> word =
        wordStencil(QStringLiteral("ねこ"), {weight, percent}, fresh.state());
    EXPECT_TRUE(word.ok()) << word.error().toStdString();
    return word.ok() ? word->count() : 0;
  };
  // Nothing chosen is bold at half a cell, as the stamp has always been drawn.
  EXPECT_EQ(*wordStencil(QStringLiteral("ねこ"), {}, fresh.state()),
            planStencil(stencilCells(*textStencilImage(QStringLiteral("ねこ"), wordStencilFont(),
                                                       QFont::Bold, 60),
                                     60),
                        fresh.state())
                .cells);
  EXPECT_LT(cells(WordWeight::Normal, 50), cells(WordWeight::Bold, 50));
  EXPECT_LT(cells(WordWeight::Bold, 50), cells(WordWeight::Black, 50));
  EXPECT_GT(cells(WordWeight::Bold, 1), cells(WordWeight::Bold, 50));
  EXPECT_LT(cells(WordWeight::Bold, 99), cells(WordWeight::Bold, 50));
  for (const WordWeight weight : {WordWeight::Normal, WordWeight::Bold, WordWeight::Black}) {
    EXPECT_EQ(wordWeightNamed(wordWeightName(weight)), weight);
  }
  EXPECT_EQ(fontWeightOf(WordWeight::Black), QFont::Black);
  EXPECT_FALSE(wordWeightNamed(QStringLiteral("heavy")).has_value());
}

// A cell is blocked where the chosen share of it is dark: a strip over 30 % of the cells of
// column 5, beside a block that covers columns 2 to 4 whole, blocks them at 30 % and not at 31 %.
TEST(PictureStyles, TheDarkPercentIsTheShareOfACellThatBlocksIt) {
  QImage image(80, 80, QImage::Format_RGB32);  // 10 pixels a cell in a 10 x 10 maze
  image.fill(Qt::white);
  QPainter(&image).fillRect(QRect(0, 0, 33, 30), Qt::black);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("strip.png"));
  ASSERT_TRUE(image.save(path));
  const FreshMaze fresh(10);
  for (const auto& [percent, blocked] : std::vector<std::pair<int, bool>>{
           {1, true}, {30, true}, {31, false}, {50, false}, {99, false}}) {
    SCOPED_TRACE(percent);
    const Result<CellMask> cells = pictureStencil(path, 128, fresh.state(), percent);
    ASSERT_TRUE(cells.ok()) << cells.error().toStdString();
    for (int y = 2; y <= 4; ++y) {
      EXPECT_TRUE(cells->contains(4, y));
      EXPECT_EQ(cells->contains(5, y), blocked) << y;
      EXPECT_FALSE(cells->contains(6, y)) << y;
    }
  }
}

TEST(CommandLineWords, BackslashNStartsANewLine) {
  EXPECT_EQ(lineBreaksFromCommandLine(QStringLiteral("ね\\nこ")), QStringLiteral("ね\nこ"));
  EXPECT_EQ(lineBreaksFromCommandLine(QStringLiteral("a\\nb\\nc")), QStringLiteral("a\nb\nc"));
  EXPECT_EQ(lineBreaksFromCommandLine(QStringLiteral("EMMA")), QStringLiteral("EMMA"));
}

}  // namespace
}  // namespace velkaro
