// Reading the command line into a request, in the test's own process: every argument that is
// refused and why, what good arguments ask for, and the help and version texts.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "tests/support/english_session.h"
#include "tests/support/window_doubles.h"

namespace velkaro {
namespace {

using Kind = CommandLineRequest::Kind;

// Puts a program name in front of the arguments, since parseBatchRequest reads a whole command
// line with the name first; each case then lists only the options it tests.
Result<CommandLineRequest> parse(const QStringList& arguments) {
  return parseBatchRequest(QStringList{QStringLiteral("velkaro")} + arguments);
}

// Every case must fail with a non-blank error of exactly one line that contains `named`: the bad
// value itself where the value is at fault, or the option's name where the option is missing,
// empty, repeated or given with the wrong layout.
TEST(BatchRequest, EachBadArgumentIsRefusedInOneLineThatNamesIt) {
  struct Case {
    QStringList arguments;
    QString named;  // the error line names the problem with this
  };
  // The cases cover each range's ends (size 0 and 200, count 0 and 10001, match 0 and 101, target
  // 0.9 and 100.1), number forms the parser refuses (a fraction, a sign, a word, a seed one past
  // the largest 64-bit value), unknown names, outputs without a known suffix, and options given
  // twice, even with the same value or in two spellings.
  for (const Case& c : std::vector<Case>{
           {{"-o", "x.pdf", "--size", "200"}, "200"},
           {{"-o", "x.pdf", "--size", "0"}, "0"},
           {{"-o", "x.pdf", "--size", "ten"}, "ten"},
           {{"-o", "x.pdf", "--size", "12.5"}, "12.5"},
           {{"-o", "x.pdf", "--level", "expert"}, "expert"},
           {{"-o", "x.pdf", "--level", "4"}, "4"},
           {{"-o", "x.pdf", "--count", "0"}, "0"},
           {{"-o", "x.pdf", "--count", "10001"}, "10001"},
           {{"-o", "x.pdf", "--count", "many"}, "many"},
           {{"-o", "x.pdf", "--count", "-3"}, "-3"},
           {{"-o", "x.pdf", "--seed", "-1"}, "-1"},
           {{"-o", "x.pdf", "--seed", "+5"}, "+5"},
           {{"-o", "x.pdf", "--seed", "abc"}, "abc"},
           {{"-o", "x.pdf", "--seed", "18446744073709551616"}, "18446744073709551616"},
           {{"-o", "x.pdf", "--paper", "A6"}, "A6"},
           {{"-o", "x.txt"}, "x.txt"},
           {{"-o", "x"}, "x"},
           {{"-o", "x.pdf", "--colour", "red"}, "colour"},
           {{"-o", "x.pdf", "extra"}, "extra"},
           {{"--size", "20"}, "--output"},
           {{"-o", ""}, "--output"},
           {{"-o"}, "o"},
           {{"-o", "x.pdf", "--word", ""}, "--word"},
           {{"-o", "x.pdf", "--word", " \\n "}, "--word"},
           {{"-o", "x.pdf", "--picture", ""}, "--picture"},
           {{"-o", "x.pdf", "--picture", "no-such-picture.png"}, "no-such-picture.png"},
           // Given twice, whichever spelling: the second would silently win.
           {{"-o", "a.pdf", "-o", "b.pdf"}, "--output"},
           {{"-o", "a.pdf", "--output=b.pdf"}, "--output"},
           {{"-o", "x.pdf", "--size", "10", "--size", "20"}, "--size"},
           {{"-o", "x.pdf", "--size", "10", "--size", "10"}, "--size"},
           {{"-o", "x.pdf", "--answers", "--answers"}, "--answers"},
           {{"-o", "x.pdf", "--glyph", "a", "--glyph=b"}, "--glyph"},
           {{"-o", "x.pdf", "--match", "0"}, "0"},
           {{"-o", "x.pdf", "--match", "-5"}, "-5"},
           {{"-o", "x.pdf", "--match", "101"}, "101"},
           {{"-o", "x.pdf", "--match", "ten"}, "ten"},
           {{"-o", "x.pdf", "--target", "0.9"}, "0.9"},
           {{"-o", "x.pdf", "--target", "100.1"}, "100.1"},
           {{"-o", "x.pdf", "--target", "hard"}, "hard"},
           {{"-o", "x.pdf", "--figures", "set.txt"}, "set.txt"},
           {{"-o", "x.pdf", "--layout", "3up"}, "3up"},
           {{"-o", "x.pdf", "--ink", "dotted"}, "dotted"},
           {{"-o", "x.pdf", "--ink", "lines", "--ink", "solid"}, "--ink"},
           {{"-o", "x.pdf", "--layout", "2up", "--layout", "4up"}, "--layout"},
           // A title the window's sheet has no room for would be lost without a word.
           {{"-o", "x.pdf", "--title", "3ねん1くみ"}, "--title"},
           {{"-o", "x.pdf", "--layout", "sheet", "--title", "3ねん1くみ"}, "--title"},
           // The share of a cell that blocks it is a whole percentage from 1 to 99, for a word
           // or a picture; the weight is one of three, for a word.
           {{"-o", "x.pdf", "--word", "ねこ", "--threshold", "0"}, "0"},
           {{"-o", "x.pdf", "--word", "ねこ", "--threshold", "100"}, "100"},
           {{"-o", "x.pdf", "--word", "ねこ", "--threshold", "-1"}, "-1"},
           {{"-o", "x.pdf", "--word", "ねこ", "--threshold", "50.5"}, "50.5"},
           {{"-o", "x.pdf", "--word", "ねこ", "--threshold", "half"}, "half"},
           {{"-o", "x.pdf", "--threshold", "50"}, "--threshold"},
           {{"-o", "x.pdf", "--word", "ねこ", "--weight", "heavy"}, "heavy"},
           {{"-o", "x.pdf", "--word", "ねこ", "--weight", ""}, "normal"},
           {{"-o", "x.pdf", "--weight", "bold"}, "--weight"},
           {{"-o", "x.pdf", "--word", "ねこ", "--weight", "bold", "--weight", "black"}, "--weight"},
       }) {
    // The trace shows the arguments joined with spaces, so a failing case can be told apart from
    // the others run in the same loop.
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const Result<CommandLineRequest> asked = parse(c.arguments);
    EXPECT_FALSE(asked.ok());
    EXPECT_FALSE(asked.error().trimmed().isEmpty());
    // A refusal is a single line; a message that wraps onto a second line fails here even when it
    // names the right thing.
    EXPECT_FALSE(asked.error().contains('\n')) << asked.error().toStdString();
    // The check is a substring match, so `named` is text the message holds somewhere, not its
    // whole wording.
    EXPECT_TRUE(asked.error().contains(c.named)) << asked.error().toStdString();
  }
}

// Each case pins every field of the request it checks; the first gives only the output and so
// records the defaults: size 60, Level::Advanced, count 1, A4, no seed, no glyph, no answers.
TEST(BatchRequest, GoodArgumentsAskForWhatTheySay) {
  struct Case {
    QStringList arguments;
    QString output;
    SheetFormat format;
    int size;
    Level level;
    int count;
    QPageSize::PageSizeId paper;
    std::optional<std::uint64_t> seed;
    QString glyph;
    bool answers;
  };
  // The cases show the spellings that are taken: "-o" joined to its value, "--output=" and
  // "--count=", the level as a Japanese word, an English word in any case or a digit, paper names
  // in any case, "B5" as JIS B5 and "iso-b5" as ISO B5, values with spaces around them, a
  // full-width "１２" read as 12, an output suffix in capitals, and the largest 64-bit seed.
  for (const Case& c : std::vector<Case>{
           // What is not given: size 60, 上級, one A4 sheet, the clock's seed, no glyph.
           {{"-o", "x.pdf"},
            "x.pdf",
            SheetFormat::Pdf,
            60,
            Level::Advanced,
            1,
            QPageSize::A4,
            std::nullopt,
            "",
            false},
           {{"--output=three.pdf", "--count", "3", "--size", "20", "--level", "初級", "--paper",
             "A5", "--seed", "9"},
            "three.pdf",
            SheetFormat::Pdf,
            20,
            Level::Beginner,
            3,
            QPageSize::A5,
            9,
            "",
            false},
           {{"-otwenty.pdf", "--count=20", "--size=5", "--paper", "legal", "--level", "3"},
            "twenty.pdf",
            SheetFormat::Pdf,
            5,
            Level::Advanced,
            20,
            QPageSize::Legal,
            std::nullopt,
            "",
            false},
           {{"-o", "Upper.PDF", "--level", "intermediate", "--glyph", "字", "--paper", "B5"},
            "Upper.PDF",
            SheetFormat::Pdf,
            60,
            Level::Intermediate,
            1,
            QPageSize::JisB5,
            std::nullopt,
            "字",
            false},
           {{"-o", "iso.pdf", "--paper", "iso-b5"},
            "iso.pdf",
            SheetFormat::Pdf,
            60,
            Level::Advanced,
            1,
            QPageSize::B5,
            std::nullopt,
            "",
            false},
           {{"-o", "pics.png", "--count", " 10000 ", "--size", "199", "--level", "Beginner",
             "--seed", "18446744073709551615", "--answers"},
            "pics.png",
            SheetFormat::Png,
            199,
            Level::Beginner,
            10000,
            QPageSize::A4,
            18446744073709551615ULL,
            "",
            true},
           {{"-o", "one.svg", "--level", "2", "--size", "１２", "--paper", "letter", "--seed", "0"},
            "one.svg",
            SheetFormat::Svg,
            12,
            Level::Intermediate,
            1,
            QPageSize::Letter,
            0,
            "",
            false},
       }) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const Result<CommandLineRequest> asked = parse(c.arguments);
    // Stops this case when the parse fails, printing its error, so the fields below are read only
    // from a parse that succeeded.
    ASSERT_TRUE(asked.ok()) << asked.error().toStdString();
    // Only a Sheets request carries the request checked below; help and version come back as other
    // kinds.
    ASSERT_EQ(asked->kind, Kind::Sheets);
    const BatchRequest& r = asked->request;
    EXPECT_EQ(r.output, c.output);
    EXPECT_EQ(r.format, c.format);
    EXPECT_EQ(r.size, c.size);
    EXPECT_EQ(r.level, c.level);
    EXPECT_EQ(r.count, c.count);
    // The paper is compared by its page size id, so "B5" and "iso-b5" must land on different ids,
    // JisB5 and B5.
    EXPECT_EQ(r.paper.id(), c.paper);
    // An absent seed stays std::nullopt rather than 0, because "--seed 0" is a seed of its own in
    // the last case.
    EXPECT_EQ(r.seed, c.seed);
    EXPECT_EQ(r.glyph, c.glyph);
    EXPECT_EQ(r.answers, c.answers);
  }
}

TEST(BatchRequest, AWordTakesItsLineBreaksAndAPictureMustBeAFileThatCanBeRead) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString picture = folder.filePath(QStringLiteral("cat.png"));
  QFile file(picture);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // An empty file is enough: the parse only checks that the path can be read, not what the file
  // holds.
  file.close();

  // The two characters "\n" start a new line; the picture is only looked at when the run plans.
  const Result<CommandLineRequest> asked =
      parse({"-o", "x.pdf", "--word", "ね\\nこ", "--picture", picture, "--glyph", "字"});
  ASSERT_TRUE(asked.ok()) << asked.error().toStdString();
  ASSERT_EQ(asked->kind, Kind::Sheets);
  // The two characters backslash and n in the argument become one real line break in the word.
  EXPECT_EQ(asked->request.word, QStringLiteral("ね\nこ"));
  EXPECT_EQ(asked->request.picture, picture);
  EXPECT_EQ(asked->request.glyph, QStringLiteral("字"));
  // Without --word or --picture both stay empty strings.
  const Result<CommandLineRequest> plain = parse({"-o", "x.pdf"});
  ASSERT_TRUE(plain.ok()) << plain.error().toStdString();
  EXPECT_TRUE(plain->request.word.isEmpty());
  EXPECT_TRUE(plain->request.picture.isEmpty());

  // A folder, or a file that may not be read, is no picture.
  QFile::setPermissions(picture, QFileDevice::WriteOwner);
  // Under root the permissions do not stop reading, so the second refused path falls back to the
  // folder and that case is run twice instead of failing.
  const bool unreadable = !QFileInfo(picture).isReadable();  // root reads anything
  // Each refusal must name the very path it refused.
  for (const QString& refused : {folder.path(), unreadable ? picture : folder.path()}) {
    const Result<CommandLineRequest> no = parse({"-o", "x.pdf", "--picture", refused});
    EXPECT_FALSE(no.ok()) << refused.toStdString();
    EXPECT_TRUE(no.error().contains(refused)) << no.error().toStdString();
  }
}

TEST(BatchRequest, WeightAndThresholdAreTakenForAWordOrAPicture) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString picture = folder.filePath(QStringLiteral("cat.png"));
  QFile file(picture);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  // Not given: bold letters, a cell blocked where half of it is dark.
  const Result<CommandLineRequest> plain = parse({"-o", "x.pdf", "--word", "ねこ"});
  ASSERT_TRUE(plain.ok()) << plain.error().toStdString();
  // These defaults hold when only --word is given, with neither --weight nor --threshold.
  EXPECT_EQ(plain->request.weight, WordWeight::Bold);
  EXPECT_EQ(plain->request.darkPercent, 50);
  struct Case {
    QStringList arguments;
    WordWeight weight;
    int darkPercent;
  };
  // The cases take the threshold's two ends, 1 and 99, a weight and a threshold with spaces and
  // capitals, "--weight=" joined to its value, and a threshold for a picture with no word, where
  // the weight keeps its default Bold.
  for (const Case& c : std::vector<Case>{
           {{"--word", "ねこ", "--weight", "normal", "--threshold", "1"}, WordWeight::Normal, 1},
           {{"--word", "ねこ", "--weight", " Black ", "--threshold", " 99 "},
            WordWeight::Black,
            99},
           {{"--word", "ねこ", "--weight=bold"}, WordWeight::Bold, 50},
           {{"--picture", picture, "--threshold", "30"}, WordWeight::Bold, 30},
       }) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const Result<CommandLineRequest> asked = parse(QStringList{"-o", "x.pdf"} + c.arguments);
    ASSERT_TRUE(asked.ok()) << asked.error().toStdString();
    EXPECT_EQ(asked->request.weight, c.weight);
    EXPECT_EQ(asked->request.darkPercent, c.darkPercent);
  }
  // wantsCommandLine takes a count and an argument array as a program's main receives them; each
  // of these options alone must be enough to choose the command over the window.
  EXPECT_TRUE(
      wantsCommandLine(3, std::array<const char*, 3>{"velkaro", "--weight", "bold"}.data()));
  EXPECT_TRUE(wantsCommandLine(2, std::array<const char*, 2>{"velkaro", "--threshold=5"}.data()));
}

TEST(BatchRequest, MatchAndFiguresAreTaken) {
  const Result<CommandLineRequest> plain = parse({"-o", "x.pdf"});
  ASSERT_TRUE(plain.ok()) << plain.error().toStdString();
  // With no --match the value is absent rather than zero, and no figure file is named.
  EXPECT_FALSE(plain->request.match.has_value());
  EXPECT_TRUE(plain->request.figures.isEmpty());
  const Result<CommandLineRequest> asked =
      parse({"-o", "x.pdf", "--count", "30", "--match", "7.5", "--figures", "set.CSV"});
  ASSERT_TRUE(asked.ok()) << asked.error().toStdString();
  ASSERT_EQ(asked->kind, Kind::Sheets);
  // A fractional match such as 7.5 is taken, while 0, -5, 101 and words are refused in the first
  // test.
  EXPECT_EQ(asked->request.match, 7.5);
  // The figure file's name is kept as given, suffix case included; "set.txt" is refused in the
  // first test while "set.CSV" is taken here.
  EXPECT_EQ(asked->request.figures, QStringLiteral("set.CSV"));
  // --match leaves the target empty: the two are separate optional values.
  EXPECT_FALSE(asked->request.target.has_value());
  // The ends of the difficulty's scale are targets; past them is refused above.
  for (const double target : {1.0, 100.0}) {
    const Result<CommandLineRequest> aimed =
        parse({"-o", "x.pdf", "--target", QString::number(target)});
    ASSERT_TRUE(aimed.ok()) << aimed.error().toStdString();
    EXPECT_EQ(aimed->request.target, target);
  }
  EXPECT_TRUE(wantsCommandLine(3, std::array<const char*, 3>{"velkaro", "--match", "5"}.data()));
  EXPECT_TRUE(wantsCommandLine(2, std::array<const char*, 2>{"velkaro", "--figures=a.csv"}.data()));
}

TEST(BatchRequest, LayoutAndTitleAreTaken) {
  // With no --layout the request is a single sheet.
  EXPECT_EQ(parse({"-o", "x.pdf"})->request.layout, PageLayout::Sheet);
  struct Case {
    const char* name;
    PageLayout layout;
  };
  // Layout names are taken in any case and with spaces around them, as "Worksheet" and " 4UP "
  // show.
  for (const Case& c : {Case{"sheet", PageLayout::Sheet}, Case{"Worksheet", PageLayout::Worksheet},
                        Case{"2up", PageLayout::TwoUp}, Case{" 4UP ", PageLayout::FourUp}}) {
    const Result<CommandLineRequest> asked = parse({"-o", "x.pdf", "--layout", c.name});
    ASSERT_TRUE(asked.ok()) << c.name << ": " << asked.error().toStdString();
    ASSERT_EQ(asked->kind, Kind::Sheets) << c.name;
    EXPECT_EQ(asked->request.layout, c.layout) << c.name;
  }
  // The title is trimmed and taken on a 4up layout, where the first test refuses the same title on
  // a plain sheet.
  const Result<CommandLineRequest> titled =
      parse({"-o", "x.pdf", "--layout", "4up", "--title", " 3ねん1くみ "});
  ASSERT_TRUE(titled.ok()) << titled.error().toStdString();
  ASSERT_EQ(titled->kind, Kind::Sheets);
  EXPECT_EQ(titled->request.title, QStringLiteral("3ねん1くみ"));
  EXPECT_TRUE(wantsCommandLine(3, std::array<const char*, 3>{"velkaro", "--layout", "2up"}.data()));
  EXPECT_TRUE(wantsCommandLine(2, std::array<const char*, 2>{"velkaro", "--title=A"}.data()));
}

TEST(BatchRequest, ABookTakesItsOwnOptionsAndRefusesTheOthersInOneLine) {
  // Holds the output, layout and title that every book case needs; a book without --title is
  // refused further on.
  const QStringList book{"-o", "b.pdf", "--layout", "book", "--title", "Mazes"};
  const Result<CommandLineRequest> asked = parse(
      book + QStringList{"--size", "10-60", "--subtitle", " Book 1 ", "--answers",
                         "--answers-per-page", "9", "--cover", "c.pdf", "--paper-stock", "Cream"});
  ASSERT_TRUE(asked.ok()) << asked.error().toStdString();
  const BatchRequest& r = asked->request;
  EXPECT_EQ(r.layout, PageLayout::Book);
  EXPECT_EQ(r.size, 10);
  EXPECT_EQ(r.sizeTo, 60);
  EXPECT_EQ(r.subtitle, QStringLiteral("Book 1"));
  EXPECT_EQ(r.answersPerPage, 9);
  EXPECT_EQ(r.cover, QStringLiteral("c.pdf"));
  EXPECT_EQ(r.paperStock, PaperStock::Cream);
  // The defaults: one size, four answers a page, white paper, no cover.
  const Result<CommandLineRequest> plain = parse(book + QStringList{"--size", "30-30"});
  ASSERT_TRUE(plain.ok()) << plain.error().toStdString();
  EXPECT_EQ(plain->request.size, 30);
  EXPECT_FALSE(plain->request.sizeTo.has_value());
  EXPECT_EQ(plain->request.answersPerPage, 4);
  EXPECT_EQ(plain->request.paperStock, PaperStock::White);
  EXPECT_TRUE(plain->request.cover.isEmpty());

  struct Case {
    QStringList arguments;
    QString named;
  };
  // Refused: a book not written as PDF, a book without a title, a range reversed, starting at 0,
  // ending past the largest size or open at its end, a range outside a book, three or ten answers
  // a page, answers a page without --answers, book-only options with another layout, a cover that
  // is not a PDF and an unknown paper stock.
  for (const Case& c : std::vector<Case>{
           {{"-o", "b.png", "--layout", "book", "--title", "M"}, "PDF"},
           {{"-o", "b.pdf", "--layout", "book"}, "--title"},
           {book + QStringList{"--size", "60-10"}, "60-10"},
           {book + QStringList{"--size", "0-10"}, "0-10"},
           {book + QStringList{"--size", "10-200"}, "10-200"},
           {book + QStringList{"--size", "10-"}, "10-"},
           {{"-o", "x.pdf", "--size", "10-60", "--layout", "worksheet"}, "--size"},
           {{"-o", "x.pdf", "--size", "10-60"}, "--size"},
           {book + QStringList{"--answers", "--answers-per-page", "3"}, "3"},
           {book + QStringList{"--answers", "--answers-per-page", "10"}, "10"},
           {book + QStringList{"--answers-per-page", "4"}, "--answers"},
           {{"-o", "x.pdf", "--layout", "4up", "--answers", "--answers-per-page", "4"},
            "--layout book"},
           {{"-o", "x.pdf", "--layout", "worksheet", "--subtitle", "S"}, "--layout book"},
           {{"-o", "x.pdf", "--layout", "worksheet", "--cover", "c.pdf"}, "--layout book"},
           {book + QStringList{"--cover", "c.png"}, "c.png"},
           {book + QStringList{"--paper-stock", "grey"}, "grey"},
           {{"-o", "x.pdf", "--paper-stock", "white"}, "--layout book"},
       }) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const Result<CommandLineRequest> refused = parse(c.arguments);
    ASSERT_FALSE(refused.ok());
    EXPECT_FALSE(refused.error().contains('\n')) << refused.error().toStdString();
    EXPECT_TRUE(refused.error().contains(c.named)) << refused.error().toStdString();
  }
}

TEST(BatchRequest, InkIsTaken) {
  // Solid ink is taken when --ink is not given.
  EXPECT_EQ(parse({"-o", "x.pdf"})->request.ink, SheetInk::Solid);
  struct Case {
    const char* name;
    SheetInk ink;
  };
  // The ink's name is taken in any case and with spaces around it.
  for (const Case& c : {Case{"lines", SheetInk::Lines}, Case{" LINES ", SheetInk::Lines},
                        Case{"solid", SheetInk::Solid}}) {
    const Result<CommandLineRequest> asked = parse({"-o", "x.pdf", "--ink", c.name});
    ASSERT_TRUE(asked.ok()) << c.name << ": " << asked.error().toStdString();
    EXPECT_EQ(asked->request.ink, c.ink) << c.name;
  }
  EXPECT_TRUE(wantsCommandLine(3, std::array<const char*, 3>{"velkaro", "--ink", "lines"}.data()));
}

// Every spelling is taken in both languages: a script written in one session runs in the other.
TEST(BatchRequest, TheLevelIsTakenInEverySpellingInEitherLanguage) {
  struct Case {
    const char* given;
    std::optional<Level> level;  // none: refused
  };
  // The same cases are run in each session language: a word of either language is taken in both,
  // and 0, 4, "med", "difficult" and the empty word are refused.
  const std::vector<Case> cases{
      {"初級", Level::Beginner},
      {"中級", Level::Intermediate},
      {"上級", Level::Advanced},
      {"easy", Level::Beginner},
      {"medium", Level::Intermediate},
      {"hard", Level::Advanced},
      {"EASY", Level::Beginner},
      {" Medium ", Level::Intermediate},
      {"Hard", Level::Advanced},
      {"beginner", Level::Beginner},
      {"intermediate", Level::Intermediate},
      {"advanced", Level::Advanced},
      {"1", Level::Beginner},
      {"2", Level::Intermediate},
      {"3", Level::Advanced},
      {"0", std::nullopt},
      {"4", std::nullopt},
      {"med", std::nullopt},
      {"difficult", std::nullopt},
      {"", std::nullopt},
  };
  for (const bool english : {false, true}) {
    // The session is English while `translated` holds an English, which is what the English error
    // checks below expect.
    std::optional<English> translated;
    if (english) translated.emplace();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(english ? "en: " : "ja: ") + c.given);
      const Result<CommandLineRequest> asked = parse({"-o", "x.pdf", "--level", c.given});
      // A case with no level must be refused and any other taken; asserting this first keeps the
      // request from being read off a refusal, and the error off a success.
      ASSERT_EQ(asked.ok(), c.level.has_value());
      if (c.level) {
        EXPECT_EQ(asked->request.level, *c.level);
        continue;
      }
      const QString error = asked.error();
      EXPECT_FALSE(error.contains('\n'));
      // The refusal names the words to use, in the session's language.
      if (english) {
        EXPECT_TRUE(error.contains(QStringLiteral("easy, medium or hard"))) << error.toStdString();
      } else {
        EXPECT_TRUE(error.contains(QStringLiteral("初級、中級、上級"))) << error.toStdString();
      }
    }
    // Without --level the run is 上級 whatever the help calls it.
    EXPECT_EQ(parse({"-o", "x.pdf"})->request.level, Level::Advanced);
  }
}

TEST(BatchRequest, TheHelpNamesTheLevelsInTheSessionsLanguage) {
  // Cuts the help from "--level" up to where "--gaps" starts, so the checks look only at the level
  // option's own lines.
  const auto levelLines = [] {
    const Result<CommandLineRequest> asked = parse({"--help"});
    EXPECT_TRUE(asked.ok());
    const QString help = asked.ok() ? asked->text : QString();
    const qsizetype at = help.indexOf(QStringLiteral("--level"));
    return help.mid(at, help.indexOf(QStringLiteral("--gaps")) - at);
  };
  const QString japanese = levelLines();
  EXPECT_TRUE(japanese.contains(QStringLiteral("初級、中級、上級"))) << japanese.toStdString();
  // Made after the Japanese text is taken, so the second call reads the help in English.
  English translated;
  const QString english = levelLines();
  EXPECT_TRUE(english.contains(QStringLiteral("easy, medium or hard"))) << english.toStdString();
  // The English help names easy, medium and hard, though the parser still takes "beginner" as a
  // spelling.
  EXPECT_FALSE(english.contains(QStringLiteral("Beginner"), Qt::CaseInsensitive));
}

TEST(BatchRequest, GapsIsASwitch) {
  EXPECT_FALSE(parse({"-o", "x.pdf"})->request.gaps);
  EXPECT_TRUE(parse({"-o", "x.pdf", "--gaps"})->request.gaps);
  // --gaps takes no value: "--gaps=yes" is refused rather than read as on.
  EXPECT_FALSE(parse({"-o", "x.pdf", "--gaps=yes"}).ok());
  EXPECT_TRUE(wantsCommandLine(2, std::array<const char*, 2>{"velkaro", "--gaps"}.data()));
}

TEST(BatchRequest, HelpAndVersionAreTextsToShowWhateverElseIsGiven) {
  // The version text is built from the application's name and version, so both are set before
  // parsing.
  QCoreApplication::setApplicationName(QStringLiteral("velkaro"));
  QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7"));
  // The third list also holds a bad size; the help is still returned as text, so --help is
  // answered before that error.
  for (const QStringList& arguments : {QStringList{"--help"}, QStringList{"-h"},
                                       QStringList{"-o", "x.pdf", "--size", "200", "--help"}}) {
    const Result<CommandLineRequest> asked = parse(arguments);
    ASSERT_TRUE(asked.ok()) << asked.error().toStdString();
    ASSERT_EQ(asked->kind, Kind::Text) << arguments.join(' ').toStdString();
    for (const char* option : {"--output", "--size", "--level", "--glyph", "--word", "--picture",
                               "--count", "--paper", "--seed", "--answers", "--version"}) {
      EXPECT_TRUE(asked->text.contains(QLatin1String(option))) << option;
    }
  }
  // --help-all gives the FullHelp kind rather than Text, even when an output is also given.
  for (const QStringList& arguments :
       {QStringList{"--help-all"}, QStringList{"-o", "x.pdf", "--help-all"}}) {
    const Result<CommandLineRequest> asked = parse(arguments);
    ASSERT_TRUE(asked.ok()) << asked.error().toStdString();
    EXPECT_EQ(asked->kind, Kind::FullHelp) << arguments.join(' ').toStdString();
  }
  const Result<CommandLineRequest> version = parse({"--version"});
  ASSERT_TRUE(version.ok()) << version.error().toStdString();
  ASSERT_EQ(version->kind, Kind::Text);
  // The version text is the name, a space, the version and a line break.
  EXPECT_EQ(version->text, QStringLiteral("velkaro 9.8.7\n"));
}

TEST(BatchRequest, EveryOptionTheHelpListsTurnsTheProgramIntoACommand) {
  // The program decides between window and command before it reads its options; an option the
  // parser knows but that decision does not would open a window and drop the option.
  const Result<CommandLineRequest> help = parse({"--help"});
  ASSERT_TRUE(help.ok()) << help.error().toStdString();
  ASSERT_EQ(help->kind, Kind::Text);
  QStringList options;
  // Finds long options of at least two lower-case letters or hyphens after "--", and one-letter
  // short options, each at the text's start or after white space or a comma; the first group holds
  // the option's name.
  const QRegularExpression option(QStringLiteral("(?:^|[\\s,])(--[a-z][a-z-]+|-[a-z])\\b"));
  for (auto match = option.globalMatch(help->text); match.hasNext();) {
    const QString name = match.next().captured(1);
    if (!options.contains(name)) options << name;
  }
  // These known options must be among those found, so a help text the pattern stops matching fails
  // here instead of leaving the loop below with nothing to check.
  for (const char* known : {"-o", "--output", "--match", "--layout", "--title", "--help-all"}) {
    EXPECT_TRUE(options.contains(QLatin1String(known)))
        << known << " in " << options.join(' ').toStdString();
  }
  for (const QString& name : options) {
    const std::string argument = name.toStdString();
    // Each listed option alone, without its value, must make wantsCommandLine choose the command.
    const std::array<const char*, 2> argv{"velkaro", argument.c_str()};
    EXPECT_TRUE(wantsCommandLine(2, argv.data())) << argument;
  }
}

TEST(BatchRequest, SourceDateEpochIsTheMomentTheSheetsSayTheyWereMade) {
  struct Case {
    const char* value;  // nullptr: unset
    bool refused;
    std::optional<qint64> seconds;
  };
  // Unset and empty both mean no fixed moment; 0 and a number with spaces around it are taken as
  // seconds; a sign, a fraction, trailing letters and a value past the year 9999 are refused.
  for (const Case& c : std::vector<Case>{
           {nullptr, false, std::nullopt},
           {"", false, std::nullopt},
           {"0", false, 0},
           {"1700000000", false, 1700000000},
           {" 1700000000 ", false, 1700000000},
           {"-1", true, std::nullopt},
           {"+5", true, std::nullopt},
           {"12abc", true, std::nullopt},
           {"1.5", true, std::nullopt},
           {"253402300800", true, std::nullopt},  // past the year 9999
       }) {
    SCOPED_TRACE(c.value ? c.value : "unset");
    if (c.value) {
      // The variable is read from the environment during the parse, so it is set just before and
      // removed right after, leaving nothing for the next case or test to see.
      qputenv("SOURCE_DATE_EPOCH", c.value);
    } else {
      qunsetenv("SOURCE_DATE_EPOCH");
    }
    const Result<CommandLineRequest> asked = parse({"-o", "x.pdf"});
    qunsetenv("SOURCE_DATE_EPOCH");
    if (c.refused) {
      ASSERT_FALSE(asked.ok());
      EXPECT_TRUE(asked.error().contains(QStringLiteral("SOURCE_DATE_EPOCH")));
      EXPECT_FALSE(asked.error().contains('\n'));
      continue;
    }
    ASSERT_TRUE(asked.ok()) << asked.error().toStdString();
    ASSERT_EQ(asked->kind, Kind::Sheets);
    ASSERT_EQ(asked->request.madeAt.has_value(), c.seconds.has_value());
    if (c.seconds) {
      EXPECT_EQ(asked->request.madeAt->toSecsSinceEpoch(), *c.seconds);
      // The moment is in UTC, with an offset of zero.
      EXPECT_EQ(asked->request.madeAt->offsetFromUtc(), 0);
    }
  }
}

TEST(BatchRequest, AWindowNeedsADisplayOrAPlatformThatNeedsNone) {
  struct Case {
    const char* display;
    const char* wayland;
    const char* platform;
    bool lacks;
  };
  // A non-empty DISPLAY or WAYLAND_DISPLAY counts as a display, as does a platform such as
  // offscreen or vnc; xcb and the wayland platforms alone do not, and an empty value is the same
  // as unset.
  for (const Case& c : std::vector<Case>{
           {nullptr, nullptr, nullptr, true},
           {"", "", "", true},
           {nullptr, nullptr, "xcb", true},
           {nullptr, nullptr, "wayland", true},
           {nullptr, nullptr, "wayland-egl", true},
           {":0", nullptr, nullptr, false},
           {nullptr, "wayland-0", nullptr, false},
           {":0", nullptr, "xcb", false},
           {nullptr, nullptr, "offscreen", false},
           {nullptr, nullptr, "vnc", false},
       }) {
    // Writes "-" for each unset variable, so every case's trace shows all three.
    SCOPED_TRACE(testing::Message()
                 << (c.display ? c.display : "-") << " " << (c.wayland ? c.wayland : "-") << " "
                 << (c.platform ? c.platform : "-"));
    EXPECT_EQ(lacksDisplay(c.display, c.wayland, c.platform), c.lacks);
  }
}

}  // namespace
}  // namespace velkaro
