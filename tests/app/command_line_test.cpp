// The program run from the command line, as a user would: with no display, good and bad argument
// sets, what it writes and what it says.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "tests/support/compiled_locales.h"
#include "tests/support/print_doubles.h"
#include "tests/support/sheet_doubles.h"
#include "tests/support/window_doubles.h"

namespace velkaro {
namespace {

// What a finished run left: its exit code and both output streams. A status of -1 with empty texts
// means the run did not end normally in time, because the runner returns this default untouched
// then, so any test expecting 0 or 2 fails on the status.
struct Outcome {
  int status = -1;
  QString out;
  QString err;
};

// Runs the program in `folder` with no display and no platform chosen, in the session's language
// or in `locale`'s; `unset` names variables taken out of its environment besides, and `set` holds
// "NAME=value" pairs put in.
Outcome velkaro(const QStringList& arguments, const QString& folder, const QString& locale = {},
                const QStringList& unset = {}, const QStringList& set = {}) {
  // Starts from the test's own environment so PATH, HOME and the like carry over. It then removes
  // the three variables Qt reads to find a display or choose a platform plugin, so the program
  // always starts with no display.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(QLatin1String(name));
  }
  // An empty locale leaves the session's language variables as they are. Otherwise all four are
  // set to the same value, so none of the session's settings can outrank the requested one.
  if (!locale.isEmpty()) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
      environment.insert(QLatin1String(name), locale);
    }
  }
  // Without it Qt warns on every start as root, which is not the program speaking.
  if (!environment.contains(QStringLiteral("XDG_RUNTIME_DIR"))) {
    // The folder under the temp path is shared by every run, and mkpath succeeds when it already
    // exists. Its permissions are set each time to owner read, write and search only, mode 0700.
    QDir(QDir::tempPath()).mkpath(QStringLiteral("velkaro-runtime"));
    QFile::setPermissions(QDir::temp().filePath(QStringLiteral("velkaro-runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Only filled in when the environment lacks the variable, so a session's own runtime folder is
    // kept.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                       QDir::temp().filePath(QStringLiteral("velkaro-runtime")));
  }
  // Removal comes after the runtime folder was added, so naming XDG_RUNTIME_DIR here takes it out
  // again; that is how a test runs the program with no runtime folder at all.
  for (const QString& name : unset) environment.remove(name);
  for (const QString& pair : set) {
    // The name is the text before the first '=' and the value is everything after it, so a value
    // may hold '=' itself: "TZ=Asia/Tokyo" gives TZ and Asia/Tokyo. Additions come after removals,
    // so a name in both lists ends up set.
    environment.insert(pair.section('=', 0, 0), pair.section('=', 1));
  }
  QProcess process;
  process.setProcessEnvironment(environment);
  // Relative output names such as "one.pdf" land in this folder, which is why tests look for their
  // files there.
  process.setWorkingDirectory(folder);
  process.start(QStringLiteral(VELKARO_PROGRAM), arguments);
  Outcome run;
  // Waits at most 120000 ms, two minutes. A timeout, a failed start or a crash all leave status -1
  // and empty output.
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
    return run;
  }
  run.status = process.exitCode();
  // Both streams are read only after the process has ended. The checks count newlines in stderr,
  // so nothing is trimmed here.
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

// Returns the d attribute of the first path element in document order. It returns an empty string
// when there is none or when parsing stops on an error first. Tests use it as a fingerprint: equal
// strings mean the same maze drawing.
QString mazePath(const QString& svgFile) {
  QXmlStreamReader svg(contentsOf(svgFile));
  while (!svg.atEnd()) {
    if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() == QLatin1String("path")) {
      return svg.attributes().value("d").toString();
    }
  }
  return {};
}

// The locale given to runs whose pages or messages are read for Japanese words.
const QString kJapanese = QStringLiteral("ja_JP.UTF-8");

class CommandLineTest : public ::testing::Test {
 protected:
  // gtest makes a fresh fixture for every test, so each test gets its own empty folder, which
  // QTemporaryDir removes with its contents afterwards.
  QTemporaryDir folder;
};

TEST_F(CommandLineTest, GoodArgumentsMakeTheirFilesAndSayNothing) {
  struct Case {
    QStringList arguments;
    QStringList files;
    int pages;      // of the PDF among the files
    QString paper;  // the PDF's page size in points
  };
  // The cases mix short and long options and values joined by '=' or attached to -o. Levels are
  // given as a Japanese word, an English word and a number, paper names in either case, and one
  // size in full-width digits. The expected sizes are A5 420 x 595, legal 612 x 1008, and B5 516 x
  // 729 against ISO-B5 499 x 709, so plain B5 is the JIS size. Two PNG sheets become the numbered
  // files pics-001 and pics-002.
  for (const Case& c : std::vector<Case>{
           {{"-o", "one.pdf"}, {"one.pdf"}, 1, "595 x 842"},
           {{"--output=three.pdf", "--count", "3", "--size", "20", "--level", "初級", "--paper",
             "A5", "--seed", "9"},
            {"three.pdf"},
            3,
            "420 x 595"},
           {{"-otwenty.pdf", "--count=20", "--size=5", "--paper", "legal", "--level", "3"},
            {"twenty.pdf"},
            20,
            "612 x 1008"},
           {{"-o", "Upper.PDF", "--level", "intermediate", "--glyph", "字", "--paper", "B5"},
            {"Upper.PDF"},
            1,
            "516 x 729"},
           {{"-o", "iso.pdf", "--paper", "ISO-B5"}, {"iso.pdf"}, 1, "499 x 709"},
           {{"-o", "pics.png", "--count", "2", "--size", "10", "--level", "beginner"},
            {"pics-001.png", "pics-002.png"},
            0,
            {}},
           {{"-o", "one.svg", "--level", "2", "--size", "１２"}, {"one.svg"}, 0, {}},
       }) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    // Each case writes into its own folder, so the file list compared below holds only that case's
    // output.
    QTemporaryDir here;
    const Outcome run = velkaro(c.arguments, here.path());
    EXPECT_EQ(run.status, 0);
    // A good run writes nothing on either stream, not even a warning.
    EXPECT_EQ(run.err, QString());
    EXPECT_EQ(run.out, QString());
    // The lists are exact, so no extra or temporary file may remain beside the output.
    EXPECT_EQ(filesIn(here.path()), c.files);
    for (const QString& name : c.files) {
      const QString path = here.filePath(name);
      if (name.endsWith(QStringLiteral(".png"))) {
        EXPECT_EQ(QImage(path).size(), QSize(2479, 3508)) << name.toStdString();  // A4 at 300 dpi
      } else if (name.endsWith(QStringLiteral(".svg"))) {
        // An SVG only has to hold a path with a non-empty d attribute.
        EXPECT_FALSE(mazePath(path).isEmpty());
      } else {
        EXPECT_EQ(pdfPages(path), c.pages);
        // The PDF must report no embedded images.
        EXPECT_EQ(pdfImageCount(path), 0);
        // A substring check of the tool's report against the case's page size.
        EXPECT_TRUE(runTool(QStringLiteral("pdfinfo"), {path}).contains(c.paper));
      }
    }
  }
}

TEST_F(CommandLineTest, BadArgumentsSayWhatIsWrongInOneLineAndWriteNothing) {
  // An empty regular file named plain. Writing to "plain/x.pdf" puts the output inside something
  // that is not a folder, and this file is the only entry allowed in the folder after every case.
  QFile plain(folder.filePath(QStringLiteral("plain")));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  struct Case {
    QStringList arguments;
    QString named;  // the error line names the problem with this
  };
  // The cases share one folder, so the contents check also catches a partial file left by an
  // earlier case. For the PNG case, the stem "no-such-folder/x" matches whether the message shows
  // x.png or a numbered name.
  for (const Case& c : std::vector<Case>{
           // Refused while reading the arguments (every such case: batch_request_test.cpp).
           {{"-o", "x.pdf", "--size", "200"}, "200"},
           {{"-o", "x.pdf", "--colour", "red"}, "colour"},
           {{"--size", "20"}, "--output"},
           {{"-o"}, "o"},
           // Refused when the sheets are written.
           {{"-o", "plain/x.pdf"}, "plain/x.pdf"},
           {{"-o", "no-such-folder/x.png", "--count", "3"}, "no-such-folder/x"},
           // A glyph that covers the only cell leaves no way to the exit.
           {{"-o", "x.pdf", "--size", "1", "--glyph", "■"}, "--glyph"},
           {{"-o", "x.png", "--size", "1", "--glyph", "■", "--count", "3"}, "--glyph"},
           // No set of five 20 x 20 mazes within 0.01 % of each other among 100.
           {{"-o", "x.pdf", "--size", "20", "--count", "5", "--match", "0.01"}, "0.01"},
           // 10 x 10 mazes do not come near a difficulty of 90 ±10 %.
           {{"-o", "x.pdf", "--size", "10", "--count", "2", "--target", "90"}, "90 ±10 %"},
       }) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const Outcome run = velkaro(c.arguments, folder.path());
    // Status 2 marks a refused run here and in the other refusal tests. Exactly one newline in
    // stderr means a single line with no second warning beside it.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(c.named)) << run.err.toStdString();
    EXPECT_EQ(filesIn(folder.path()), QStringList{QStringLiteral("plain")});
  }
}

TEST_F(CommandLineTest, TheSameSeedMakesTheSameMazesAndEachSheetIsNew) {
  // Two runs with seed 77 and two sheets each. --count 2 numbers the files a-001.svg and
  // a-002.svg, while the single-sheet run below writes c.svg with no number.
  for (const char* name : {"a.svg", "b.svg"}) {
    ASSERT_EQ(
        velkaro({"-o", name, "--seed", "77", "--size", "30", "--count", "2"}, folder.path()).status,
        0);
  }
  ASSERT_EQ(velkaro({"-o", "c.svg", "--seed", "78", "--size", "30"}, folder.path()).status, 0);
  const QString first = mazePath(folder.filePath(QStringLiteral("a-001.svg")));
  ASSERT_FALSE(first.isEmpty());
  // The same seed gives the same maze for the same sheet number across runs.
  EXPECT_EQ(mazePath(folder.filePath(QStringLiteral("b-001.svg"))), first);
  EXPECT_EQ(mazePath(folder.filePath(QStringLiteral("b-002.svg"))),
            mazePath(folder.filePath(QStringLiteral("a-002.svg"))));
  // Within one run the second sheet differs from the first, and seed 78 gives a different first
  // maze.
  EXPECT_NE(mazePath(folder.filePath(QStringLiteral("a-002.svg"))), first);
  EXPECT_NE(mazePath(folder.filePath(QStringLiteral("c.svg"))), first);
}

TEST_F(CommandLineTest, EachSheetCarriesTheRunsSerialLineAndItsNumber) {
  ASSERT_EQ(velkaro({"-o", "run.pdf", "--count", "3", "--size", "8"}, folder.path()).status, 0);
  const QString text = pdfText(folder.filePath(QStringLiteral("run.pdf")));
  // Captures the serial line from "No." up to a time of the form h:mm:ss or hh:mm:ss, then the
  // sheet number 1 to 3 after one more hyphen. For "No.R-9:05:07-2", group 1 is "R-9:05:07" and
  // group 2 is "2". The \b keeps it from taking the first digit of a longer number.
  const QRegularExpression serial(QStringLiteral("No\\.(.+-\\d{1,2}:\\d\\d:\\d\\d)-([123])\\b"));
  QStringList runs;
  QStringList numbers;
  for (auto m = serial.globalMatch(text); m.hasNext();) {
    const auto match = m.next();
    runs << match.captured(1);
    numbers << match.captured(2);
  }
  // Each number appears once, in page order.
  EXPECT_EQ(numbers, (QStringList{"1", "2", "3"})) << text.toStdString();
  ASSERT_EQ(runs.size(), 3);
  // All three sheets carry the same serial line, so it belongs to the run rather than to one
  // sheet.
  EXPECT_EQ(runs.count(runs[0]), 3);

  ASSERT_EQ(velkaro({"-o", "single.pdf"}, folder.path()).status, 0);
  // One sheet alone has no number after its serial line.
  const QString single = pdfText(folder.filePath(QStringLiteral("single.pdf")));
  // With MultilineOption, ^ and $ match at each line's start and end, so the time must end its
  // line; a trailing "-1" would fail the match.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^No\\..+-\\d{1,2}:\\d\\d:\\d\\d$"),
                                 QRegularExpression::MultilineOption)
                  .match(single)
                  .hasMatch())
      << single.toStdString();
}

// Whether `answer` is `sheet` with the way added: where they differ the answer page is redder,
// never lighter or darker, but for the serial line's strip at the bottom, where "解答" goes.
bool sameMazeWithAWay(const QImage& sheet, const QImage& answer) {
  // Images of different sizes cannot be the same sheet.
  if (sheet.size() != answer.size()) return false;
  // The product is taken before the division, so a 3508-pixel page compares rows 0 to 2630 and
  // skips the rest.
  const int strip = answer.height() * 3 / 4;  // the maze square ends above it
  for (int y = 0; y < strip; ++y) {
    for (int x = 0; x < answer.width(); ++x) {
      const QRgb a = answer.pixel(x, y);
      const QRgb s = sheet.pixel(x, y);
      // A differing pixel passes only if its red did not drop and its green and blue did not rise,
      // that is, if it moved toward red. White turning into 255,0,0 passes. Black turning red
      // passes too, since red rises while green and blue stay 0. A grey that lightens fails on
      // green.
      if (a != s && (qRed(a) < qRed(s) || qGreen(a) > qGreen(s) || qBlue(a) > qBlue(s))) {
        return false;
      }
    }
  }
  return true;
}

TEST_F(CommandLineTest, AnswerSheetsFollowAllTheMazesInTheirOrder) {
  // In a Japanese session, whose words the pages are read for.
  ASSERT_EQ(velkaro({"-o", "run.pdf", "--count", "3", "--size", "20", "--answers"}, folder.path(),
                    kJapanese)
                .status,
            0);
  const QString pdf = folder.filePath(QStringLiteral("run.pdf"));
  // Three sheets followed by three answer pages: sheet k is page k and its answer is page 3 + k.
  ASSERT_EQ(pdfPages(pdf), 6);
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    const QImage sheet = sheetOfPage(pdfPage(pdf, k, 30, folder), 30);
    const QImage answer = sheetOfPage(pdfPage(pdf, 3 + k, 30, folder), 30);
    // The sheet has no reddish pixel and its answer page has more than 50, so the way appears only
    // on answer pages.
    EXPECT_EQ(countPixels(sheet, reddish), 0);
    EXPECT_GT(countPixels(answer, reddish), 50);
    EXPECT_TRUE(sameMazeWithAWay(sheet, answer));
    // The same serial line and number, then "解答".
    const QRegularExpression serial(QStringLiteral("No\\..+-\\d{1,2}:\\d\\d:\\d\\d-%1").arg(k));
    EXPECT_TRUE(serial.match(pdfPageText(pdf, k)).hasMatch());
    EXPECT_FALSE(pdfPageText(pdf, k).contains(QStringLiteral("解答")));
    const QRegularExpression answered(serial.pattern() + QStringLiteral(" 解答"));
    EXPECT_TRUE(answered.match(pdfPageText(pdf, 3 + k)).hasMatch())
        << pdfPageText(pdf, 3 + k).toStdString();
  }
  // The first answer is not the second maze's.
  EXPECT_FALSE(sameMazeWithAWay(pdfPage(pdf, 2, 30, folder), pdfPage(pdf, 4, 30, folder)));
}

TEST_F(CommandLineTest, AnswerFilesAreNamedAfterTheirSheets) {
  struct Case {
    QStringList arguments;
    QStringList files;
  };
  // Answer files take the sheet's name with -answer before the extension, after the number when
  // there is one. The lists are sorted: '-' sorts before '.', so pics-001-answer.png comes before
  // pics-001.png.
  for (const Case& c : std::vector<Case>{
           {{"-o", "pics.png", "--count", "2", "--size", "10", "--seed", "3", "--answers"},
            {"pics-001-answer.png", "pics-001.png", "pics-002-answer.png", "pics-002.png"}},
           {{"-o", "one.svg", "--seed", "3", "--answers"}, {"one-answer.svg", "one.svg"}},
       }) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    QTemporaryDir here;
    const Outcome run = velkaro(c.arguments, here.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, QString());
    ASSERT_EQ(filesIn(here.path()), c.files);
    for (const QString& name : c.files) {
      const QString path = here.filePath(name);
      // A file counts as an answer by its name alone. Each answer must show pure red and each
      // sheet none.
      const bool answer = name.contains(QStringLiteral("-answer"));
      if (name.endsWith(QStringLiteral(".png"))) {
        // Converted to RGB32 first, so the PNG's stored pixel format does not change the colour
        // test.
        EXPECT_EQ(countPixels(QImage(path).convertToFormat(QImage::Format_RGB32), pureRed) > 0,
                  answer)
            << name.toStdString();
      } else {
        // In SVG the literal attribute fill="#ff0000" marks red content, and a sheet must have
        // none.
        EXPECT_EQ(contentsOf(path).contains("fill=\"#ff0000\""), answer) << name.toStdString();
      }
    }
  }
}

TEST_F(CommandLineTest, LayoutsPutTheirMazesOnFewerPagesAndTheAnswerKeyFollows) {
  struct Case {
    QStringList arguments;
    int pages;  // in the PDF, answers included
  };
  // 2up puts four mazes on two pages and 4up puts eight on two. 4up with five mazes needs two
  // pages (4 + 1), plus two answer pages, making four. A worksheet keeps one maze per page, so
  // three mazes with answers make six.
  for (const Case& c : std::vector<Case>{
           {{"--layout", "2up", "--count", "4"}, 2},
           {{"--layout", "4up", "--count", "8"}, 2},
           {{"--layout", "4up", "--count", "5", "--answers"}, 4},
           {{"--layout", "worksheet", "--count", "3", "--answers"}, 6},
       }) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    QTemporaryDir here;
    // The shared options come first and each case's layout options after them.
    const Outcome run = velkaro(
        QStringList{"-o", "set.pdf", "--size", "12", "--seed", "4"} + c.arguments, here.path());
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(pdfPages(here.filePath(QStringLiteral("set.pdf"))), c.pages);
  }
  // One file a page, the answer key's beside it; the key's page holds its four answers in red.
  const Outcome run = velkaro({"-o", "key.png", "--size", "12", "--seed", "4", "--count", "6",
                               "--layout", "4up", "--answers"},
                              folder.path());
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(filesIn(folder.path()), (QStringList{"key-001-answer.png", "key-001.png",
                                                 "key-002-answer.png", "key-002.png"}));
  // Both images are converted to RGB32 so that pureRed tests raw pixel values.
  const QImage key = QImage(folder.filePath(QStringLiteral("key-001-answer.png")))
                         .convertToFormat(QImage::Format_RGB32);
  const QImage maze =
      QImage(folder.filePath(QStringLiteral("key-001.png"))).convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(countPixels(maze, pureRed), 0);
  // Each quarter of the page has a way of its own.
  for (const QRect quarter :
       {QRect(0, 0, key.width() / 2, key.height() / 2),
        QRect(key.width() / 2, 0, key.width() / 2, key.height() / 2),
        QRect(0, key.height() / 2, key.width() / 2, key.height() / 2),
        QRect(key.width() / 2, key.height() / 2, key.width() / 2, key.height() / 2)}) {
    // More than 1000 pure red pixels in a quarter shows the way of the maze placed there.
    EXPECT_GT(countPixels(key.copy(quarter), pureRed), 1000);
  }
}

// The stroked paths of an SVG file, and its red ones.
struct SvgStrokes {
  // Counts path elements that carry a stroke attribute at all, whatever its value.
  int stroked = 0;
  // Counts path elements whose fill is written exactly as #ff0000; red given in any other form is
  // not counted.
  int red = 0;
};
SvgStrokes strokesOf(const QString& svgFile) {
  SvgStrokes found;
  QXmlStreamReader svg(contentsOf(svgFile));
  while (!svg.atEnd()) {
    // Only start tags of path elements are counted; every other token is skipped.
    if (svg.readNext() != QXmlStreamReader::StartElement || svg.name() != QLatin1String("path")) {
      continue;
    }
    found.stroked += svg.attributes().hasAttribute(QStringLiteral("stroke")) ? 1 : 0;
    found.red += svg.attributes().value("fill") == QLatin1String("#ff0000") ? 1 : 0;
  }
  return found;
}

TEST_F(CommandLineTest, InkLinesDrawsEveryMazeOfEveryLayoutAndItsAnswerInLines) {
  struct Case {
    const char* layout;
    int mazes;  // a page
  };
  // The count equals the mazes per page, so each run fills exactly one page and writes unnumbered
  // set.svg and set-answer.svg.
  for (const Case c : {Case{"sheet", 1}, Case{"worksheet", 1}, Case{"2up", 2}, Case{"4up", 4}}) {
    SCOPED_TRACE(c.layout);
    for (const char* ink : {"lines", "solid"}) {
      QTemporaryDir here;
      const Outcome run =
          velkaro({"-o", "set.svg", "--size", "12", "--seed", "4", "--count",
                   QString::number(c.mazes), "--layout", c.layout, "--answers", "--ink", ink},
                  here.path());
      ASSERT_EQ(run.status, 0) << run.err.toStdString();
      const SvgStrokes maze = strokesOf(here.filePath(QStringLiteral("set.svg")));
      const SvgStrokes key = strokesOf(here.filePath(QStringLiteral("set-answer.svg")));
      // With lines ink the test expects one stroked path per maze on both the sheet and the key,
      // and with solid ink none. Either way the key holds one red-filled path per maze.
      const int lines = QLatin1String(ink) == QLatin1String("lines") ? c.mazes : 0;
      EXPECT_EQ(maze.stroked, lines) << ink;
      EXPECT_EQ(key.stroked, lines) << ink;
      EXPECT_EQ(key.red, c.mazes) << ink;
    }
  }
}

TEST_F(CommandLineTest, AWorksheetCarriesTheTitleTheNameLineTheNumberAndTheDifficulty) {
  // Two sheets with answers make four pages, sheets on 1 and 2 and their keys on 3 and 4. The
  // figures file ws.csv is written beside the PDF.
  ASSERT_EQ(velkaro({"-o", "ws.pdf", "--size", "20", "--seed", "2", "--count", "2", "--answers",
                     "--layout", "worksheet", "--title", "3ねん1くみ", "--figures", "ws.csv"},
                    folder.path(), kJapanese)
                .status,
            0);
  const QString pdf = folder.filePath(QStringLiteral("ws.pdf"));
  ASSERT_EQ(pdfPages(pdf), 4);
  // Row 0 is a header, so row k belongs to sheet k.
  const QStringList rows =
      QString::fromUtf8(contentsOf(folder.filePath(QStringLiteral("ws.csv")))).split('\n');
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    const QString sheet = pdfPageText(pdf, k);
    const QString key = pdfPageText(pdf, 2 + k);
    EXPECT_TRUE(sheet.contains(QStringLiteral("3ねん1くみ"))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QStringLiteral("なまえ"))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QStringLiteral("ひづけ"))) << sheet.toStdString();
    // Each sheet shows its own number, No.1 or No.2.
    EXPECT_TRUE(sheet.contains(QStringLiteral("No.%1").arg(k))) << sheet.toStdString();
    // The difficulty the figures file gives for this sheet.
    const QString difficulty = rows.at(k).trimmed().section(',', -2, -2);
    EXPECT_TRUE(sheet.contains(QStringLiteral("むずかしさ ") + difficulty)) << sheet.toStdString();
    EXPECT_TRUE(key.contains(QStringLiteral("解答"))) << key.toStdString();
    // The key page carries the answer word but not this sheet label checked above.
    EXPECT_FALSE(key.contains(QStringLiteral("なまえ"))) << key.toStdString();
    // Only what the page shows: none of the window sheet's own texts hide under the maze.
    EXPECT_FALSE(sheet.contains(SheetContent::defaultCreditLine())) << sheet.toStdString();
  }
}

// Spearman's rank correlation of `values` against their order, ties ranked as their mean.
double risingRank(const std::vector<double>& values) {
  // n is a double, so n * (n * n - 1) cannot overflow. With a single value the formula divides 0
  // by 0 and gives NaN; the test below passes forty values.
  const auto n = static_cast<double>(values.size());
  std::vector<double> ranks(values.size());
  for (std::size_t k = 0; k < values.size(); ++k) {
    double below = 0;
    double equal = 0;
    for (const double v : values) {
      below += v < values[k] ? 1 : 0;
      equal += v == values[k] ? 1 : 0;
    }
    // A value's rank is the count of smaller values plus the mean position among equal ones: for
    // [1, 3, 3] the ranks are 1, 2.5 and 2.5.
    ranks[k] = below + (equal + 1) / 2;
  }
  double sum = 0;
  for (std::size_t k = 0; k < ranks.size(); ++k) {
    const double d = ranks[k] - static_cast<double>(k + 1);
    sum += d * d;
  }
  // For [1, 3, 3] the differences from positions 1, 2 and 3 are 0, 0.5 and -0.5. Their squares sum
  // to 0.5, giving 1 - 3 / 24 = 0.875. A strictly rising list gives 1.
  return 1 - 6 * sum / (n * (n * n - 1));
}

// The columns of a page image at 72 dpi left white from the left edge and from the right edge.
std::pair<int, int> whiteEdges(const QImage& page) {
  // A column counts as white only when every pixel equals opaque pure white, so any antialiased
  // grey stops the count.
  const auto whiteColumn = [&](int x) {
    for (int y = 0; y < page.height(); ++y) {
      if (page.pixel(x, y) != qRgb(255, 255, 255)) return false;
    }
    return true;
  };
  // Whole white columns are counted from the left and, separately, from the right. An all-white
  // page gives its full width for both.
  int left = 0;
  while (left < page.width() && whiteColumn(left)) ++left;
  int right = 0;
  while (right < page.width() && whiteColumn(page.width() - 1 - right)) ++right;
  return {left, right};
}

TEST_F(CommandLineTest, ABookIsReadyForThePressWithItsMazesRisingAndItsAnswersAtTheBack) {
  // 8.5x11in is 612 x 792 points, and size 10-60 gives a range rather than one size. Both runs
  // share these options, so the second overwrites b.pdf and b.csv.
  const QStringList common{
      "-o",     "b.pdf",     "--layout",  "book",    "--paper",         "8.5x11in",
      "--size", "10-60",     "--answers", "--title", "Maze Adventures", "--seed",
      "1",      "--figures", "b.csv"};
  const QString pdf = folder.filePath(QStringLiteral("b.pdf"));
  {
    const Outcome run = velkaro(
        common + QStringList{"--count", "40", "--answers-per-page", "6", "--cover", "c.pdf"},
        folder.path(), kJapanese);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const int pages = pdfPages(pdf);
    // At least 48 pages, and an even number of them.
    EXPECT_GE(pages, 48);
    EXPECT_EQ(pages % 2, 0);
    // The cover: two trims, a spine of 0.002252 in a page on white paper, and 0.125 in of bleed
    // on either side, 0.125 in over and under the trim; in whole points.
    const QRegularExpressionMatch cover =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"))
            .match(runTool(QStringLiteral("pdfinfo"), {folder.filePath(QStringLiteral("c.pdf"))}));
    ASSERT_TRUE(cover.hasMatch());
    // Two 612-point trims, a spine of 0.002252 in per page, and 18 points of bleed (0.125 in × 72
    // × 2). For 48 pages that is 1224 + 48 × 0.002252 × 72 ≈ 7.78 + 18 ≈ 1249.8, within 1 point.
    EXPECT_NEAR(cover.captured(1).toDouble(), 2 * 612 + pages * 0.002252 * 72 + 18, 1);
    // 792 plus the same 18 points of bleed, 810.
    EXPECT_NEAR(cover.captured(2).toDouble(), 792 + 18, 1);
    const QString sizes =
        runTool(QStringLiteral("pdfinfo"), {"-f", "1", "-l", QString::number(pages), pdf});
    // With -f and -l the tool reports each page's size, and every page must read exactly 612 x 792
    // pts.
    EXPECT_EQ(sizes.count(QRegularExpression(QStringLiteral("size:\\s+612 x 792 pts"))), pages);
    // Every font embedded: the "emb" column of each font's line.
    const QStringList fonts =
        runTool(QStringLiteral("pdffonts"), {pdf}).split('\n', Qt::SkipEmptyParts);
    ASSERT_GT(fonts.size(), 2);
    // The position of emb in the header line gives the column. Lines from the third on skip the
    // header and its rule, and each font's text at that column must read yes.
    const qsizetype embedded = fonts.front().indexOf(QStringLiteral("emb"));
    for (const QString& font : fonts.mid(2)) {
      EXPECT_EQ(font.mid(embedded, 3), QStringLiteral("yes")) << font.toStdString();
    }
    // The figures in book order: 40 rows whose difficulty rises.
    const QStringList rows = QString::fromUtf8(contentsOf(folder.filePath(QStringLiteral("b.csv"))))
                                 .trimmed()
                                 .split('\n');
    // One header line and one line per maze.
    ASSERT_EQ(rows.size(), 41);
    std::vector<double> difficulty;
    for (int k = 1; k < rows.size(); ++k)
      difficulty.push_back(rows[k].section(',', 8, 8).toDouble());
    EXPECT_GE(risingRank(difficulty), 0.9);
    // The pages that show their own number, and the answers at the back with their mazes' pages.
    const QStringList texts = runTool(QStringLiteral("pdftotext"), {pdf, "-"}).split('\f');
    int numbered = 0;
    QString answers;
    for (int page = 1; page <= pages; ++page) {
      const QStringList lines = texts.value(page - 1).split('\n');
      // A page counts as numbered when one of its lines is exactly its own number.
      numbered += lines.contains(QString::number(page)) ? 1 : 0;
      // Maze k sits on page k + 2, so the forty mazes end on page 42 and everything after that is
      // the answer section.
      if (page > 42) answers += texts.value(page - 1);
    }
    EXPECT_GE(numbered, 40);
    for (int k = 1; k <= 40; ++k) {
      // Each answer names its maze and that maze's page, with full-width parentheses: k = 1 gives
      // No.1（3ページ）.
      EXPECT_TRUE(answers.contains(QStringLiteral("No.%1（%2ページ）").arg(k).arg(k + 2))) << k;
    }
    // At 72 dpi: the inside edge keeps 0.375 in (27 points), every other edge 0.25 in (18).
    QTemporaryDir scratch;
    // Pages 1 and 3 open the book, and pages 42 to 44 straddle the last maze and the first
    // answers. Odd pages have the inside edge on the left, even pages on the right.
    for (const int page : {1, 3, 4, 42, 43, 44}) {
      // At 72 dpi a pixel is a point, so white-column counts compare directly with margins: 27
      // points is 0.375 in and 18 points is 0.25 in.
      const auto [left, right] = whiteEdges(pdfPage(pdf, page, 72, scratch));
      EXPECT_GE(page % 2 == 1 ? left : right, 27) << page;
      EXPECT_GE(page % 2 == 1 ? right : left, 18) << page;
    }
  }
  // A 160-maze book with nine answers per page, which runs past 150 pages.
  const Outcome run = velkaro(common + QStringList{"--count", "160", "--answers-per-page", "9"},
                              folder.path(), kJapanese);
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const int pages = pdfPages(pdf);
  EXPECT_GT(pages, 150);
  QTemporaryDir scratch;
  // Pages 3, 101 and the one before the last are odd when the total is even, so their left edge is
  // the inside one. It must keep at least 36 points, 0.5 in, which is more than the 27 asked of
  // the forty-maze book.
  for (const int page : {3, 101, pages - 1}) {
    EXPECT_GE(whiteEdges(pdfPage(pdf, page, 72, scratch)).first, 36) << page;
  }
}

TEST_F(CommandLineTest, AGlyphOverTheExitStopsTheRunWithoutAFile) {
  // Two full blocks stamped before the run cover the maze's lower right, the exit cell with it:
  // no sheet of that run could be solved, so none is written, answers or not.
  const auto run = velkaro({"-o", "none.pdf", "--size", "10", "--level", "初級", "--seed", "1",
                            "--glyph", "██", "--answers"},
                           folder.path(), kJapanese);
  // Refused like a bad argument: status 2 and one line naming --glyph.
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains(QStringLiteral("--glyph"))) << run.err.toStdString();
  // Hidden files are listed too, so not even a temporary file may remain.
  EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(CommandLineTest, AWordOrPictureThatCannotBeStampedStopsTheRunBeforeAnyFile) {
  // Saves a 20 x 10 picture of one colour into the test folder. A failed save is recorded but does
  // not stop the test.
  const auto picture = [this](const char* name, QColor colour) {
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(colour);
    EXPECT_TRUE(image.save(folder.filePath(QString::fromLatin1(name))));
  };
  // An all-white picture blocks nothing, so its refusal names the option rather than the file.
  picture("white.png", Qt::white);
  QFile broken(folder.filePath(QStringLiteral("broken.png")));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not a picture");
  broken.close();
  // A PNG cut short, which the image library itself would complain about on stderr, and an SVG
  // that refers to a file beside it.
  QImage black(40, 40, QImage::Format_RGB32);
  black.fill(Qt::black);
  ASSERT_TRUE(black.save(folder.filePath(QStringLiteral("black.png"))));
  QFile truncated(folder.filePath(QStringLiteral("truncated.png")));
  ASSERT_TRUE(truncated.open(QIODevice::WriteOnly));
  // The first 60 bytes of a valid 40 x 40 PNG, so the header is right but the data stops early.
  truncated.write(contentsOf(folder.filePath(QStringLiteral("black.png"))).left(60));
  truncated.close();
  QFile referring(folder.filePath(QStringLiteral("referring.svg")));
  ASSERT_TRUE(referring.open(QIODevice::WriteOnly));
  referring.write(
      R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
      R"(viewBox="0 0 10 10"><image xlink:href="black.png" width="10" height="10"/></svg>)");
  referring.close();
  // Taken after the inputs exist, so every refused run must leave the folder exactly like this.
  const QStringList before = filesIn(folder.path());
  struct Case {
    QStringList arguments;
    QString named;  // the error line names the problem with this
  };
  // The word "a\\nb\\nc\\nd" holds literal backslash-n pairs, as a shell would pass them, not line
  // breaks. QChar(0xE000) is the first private-use code point, and the message must name it
  // U+E000. Some cases expect the option's name, others the file or the limit that failed, such as
  // 60 %.
  for (const Case& c : std::vector<Case>{
           {{"--picture", "missing.png"}, "missing.png"},
           {{"--picture", "broken.png"}, "broken.png"},
           {{"--picture", "truncated.png"}, "truncated.png"},
           {{"--picture", "referring.svg"}, "referring.svg"},
           {{"--picture", "white.png"}, "--picture"},
           {{"--word", "a\\nb\\nc\\nd"}, "--word"},
           // Too small to hold anything but its free ring.
           {{"--word", "A", "--size", "3"}, "--word"},
           // The glyph's solid blocks run to the exit's corner, so no word leaves a way.
           {{"--word", "A", "--size", "20", "--glyph", "███"}, "--word"},
           // A word no font draws, one too small to read, one that blocks too much, and a picture
           // that would hide the word stamped with it.
           {{"--word", QStringLiteral("ね") + QChar(0xE000)}, "U+E000"},
           {{"--word", "ゆうき", "--size", "10"}, "--word"},
           {{"--word", "田", "--size", "40"}, "60 %"},
           {{"--word", "田", "--size", "40", "--weight", "black", "--threshold", "60"}, "60 %"},
           {{"--word", "EMMA", "--size", "40", "--picture", "black.png"}, "--picture"},
       }) {
    // Every case must be refused for both PDF and PNG output, each run with two sheets and
    // answers.
    for (const char* output : {"x.pdf", "x.png"}) {
      const QStringList arguments =
          QStringList{"-o", QString::fromLatin1(output), "--count", "2", "--answers"} + c.arguments;
      SCOPED_TRACE(arguments.join(' ').toStdString());
      const Outcome run = velkaro(arguments, folder.path());
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
      EXPECT_TRUE(run.err.contains(c.named)) << run.err.toStdString();
      // Compared with the list taken before the loop, so no case may add or remove a file.
      EXPECT_EQ(filesIn(folder.path()), before);
    }
  }
}

TEST_F(CommandLineTest, EveryPictureRefusalSaysWhyAfterTheOptionsName) {
  // x.png is a symbolic link to /dev/zero, and the message must name the link's target.
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), folder.filePath(QStringLiteral("x.png"))));
  // A folder with an image name.
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("pictures.png")));
  // A named pipe made with mode 0600; its refusal must say FIFO.
  ASSERT_EQ(
      ::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("fifo.png"))).constData(), 0600),
      0);
  // outside.svg embeds x.png, the link to /dev/zero, through an image element, and its refusal
  // names <image>.
  QFile outside(folder.filePath(QStringLiteral("outside.svg")));
  ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
  outside.write(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)"
                R"(<image href="x.png" width="10" height="10"/></svg>)");
  outside.close();
  struct Case {
    QString picture;
    QString why;  // in the session's language
  };
  for (const Case& c : std::vector<Case>{
           {"x.png", "/dev/zero"},
           {"pictures.png", "pictures.png"},
           {"fifo.png", "FIFO"},
           {"missing.png", "missing.png"},
           {"outside.svg", "<image>"},
       }) {
    SCOPED_TRACE(c.picture.toStdString());
    const Outcome run = velkaro({"-o", "x.pdf", "--picture", c.picture}, folder.path(), kJapanese);
    EXPECT_EQ(run.status, 2);
    // The message starts with the program name and the option, then gives the reason.
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("velkaro: --picture: ")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(c.why)) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    // Nothing is written, x.pdf included.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("x.pdf"))));
  }
}

TEST_F(CommandLineTest, AWordOrPictureBlocksItsCellsAndTheAnswerSheetStillShowsAWay) {
  // A black disc 30 pixels wide, centred on a white 40 x 40 square.
  QImage disc(40, 40, QImage::Format_RGB32);
  disc.fill(Qt::white);
  {
    QPainter painter(&disc);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRect(5, 5, 30, 30));
  }
  ASSERT_TRUE(disc.save(folder.filePath(QStringLiteral("disc.png"))));
  // Bars along the top and the bottom, clear of a word across the middle.
  QImage bars(40, 40, QImage::Format_RGB32);
  bars.fill(Qt::white);
  {
    QPainter painter(&bars);
    // Rows 0 to 5 and 34 to 39 are black, which leaves rows 6 to 33 white for the word.
    painter.fillRect(QRect(0, 0, 40, 6), Qt::black);
    painter.fillRect(QRect(0, 34, 40, 6), Qt::black);
  }
  ASSERT_TRUE(bars.save(folder.filePath(QStringLiteral("bars.png"))));
  // Shared by the plain run and every stamped run, so each page has the same maze as the baseline
  // apart from the stamp.
  const QStringList common{"--size", "40", "--seed", "2", "--answers"};
  // The plain run comes first; it is the baseline each stamped page is compared with.
  ASSERT_EQ(velkaro(QStringList{"-o", "plain.pdf"} + common, folder.path()).status, 0);
  for (const QStringList& stencil :
       {QStringList{"--word", "ね\\nこ"}, QStringList{"--picture", "disc.png"},
        QStringList{"--word", "EMMA", "--picture", "bars.png"},
        QStringList{"--word", "EMMA", "--weight", "black", "--threshold", "30"}}) {
    SCOPED_TRACE(stencil.join(' ').toStdString());
    const QString name = QStringLiteral("stamped.pdf");
    const Outcome run = velkaro(QStringList{"-o", name} + common + stencil, folder.path());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const QString pdf = folder.filePath(name);
    // One sheet and its answer page.
    ASSERT_EQ(pdfPages(pdf), 2);
    // The stamp takes corridors away: the maze has more black than the same seed's without it.
    const QImage stamped = pdfPage(pdf, 1, 30, folder);
    const QImage plain = pdfPage(folder.filePath(QStringLiteral("plain.pdf")), 1, 30, folder);
    const auto dark = [](QRgb p) { return qGray(p) < 128; };
    // Integer arithmetic: with 10000 dark pixels on the plain page, the stamped page needs more
    // than 10500, so at least 5 % more.
    EXPECT_GT(countPixels(stamped, dark), countPixels(plain, dark) * 21 / 20);
    // The way runs down to the exit at the bottom of the maze.
    const QImage answer = pdfPage(pdf, 2, 30, folder);
    // Starts a quarter of the way down, and its height runs past the bottom, so everything below
    // that line is included.
    const QRect below(0, answer.height() / 4, answer.width(), answer.height());
    EXPECT_GT(countPixels(answer.copy(below), reddish), 0);
    EXPECT_FALSE(pdfPageText(pdf, 2).contains(QStringLiteral("出口までの道はありません")));
  }
}

// The locales are compiled for the test (a fresh machine has none but C and POSIX) and found
// through LOCPATH; de_DE is left out, as a locale that is not installed.
TEST_F(CommandLineTest, WithoutPaperFilesAreOnThePaperOfTheLocale) {
  // Compiles the two locales used below into a folder that the runs reach through LOCPATH; any
  // failure is listed.
  const CompiledLocales compiled({"en_US", "ja_JP"});
  ASSERT_TRUE(compiled.failed().isEmpty()) << compiled.failed().join('\n').toStdString();
  struct Case {
    const char* lang;
    QStringList arguments;
    QString paper;  // the PDF's page size in points, or the PNG's pixels at 300 dpi
  };
  // Letter at 300 dpi is 8.5 × 300 = 2550 by 11 × 300 = 3300 pixels. B4 is the JIS size: 257 mm /
  // 25.4 × 72 ≈ 728.5, rounded to 729, and 364 mm gives ≈ 1031.8, rounded to 1032. de_DE is not
  // compiled, and its case expects A4.
  for (const Case& c : std::vector<Case>{
           {"en_US.UTF-8", {"-o", "us.pdf"}, "612 x 792"},
           {"ja_JP.UTF-8", {"-o", "ja.pdf"}, "595 x 842"},
           {"de_DE.UTF-8", {"-o", "de.pdf"}, "595 x 842"},
           {"en_US.UTF-8", {"-o", "us.png", "--size", "10"}, "2550 x 3300"},
           // --paper wins over the locale.
           {"en_US.UTF-8", {"-o", "a4.pdf", "--paper", "A4"}, "595 x 842"},
           {"en_US.UTF-8", {"-o", "b4.pdf", "--paper", "B4"}, "729 x 1032"},
           {"ja_JP.UTF-8", {"-o", "letter.pdf", "--paper", "letter"}, "612 x 792"},
       }) {
    SCOPED_TRACE(QStringLiteral("LANG=%1 %2")
                     .arg(QLatin1String(c.lang), c.arguments.join(' '))
                     .toStdString());
    // With no locale argument the runner leaves the language variables alone. These four are
    // removed so that LANG alone decides, and LOCPATH points at the compiled locales.
    const Outcome run =
        velkaro(c.arguments, folder.path(), {}, {"LC_ALL", "LC_PAPER", "LC_MESSAGES", "LANGUAGE"},
                {QStringLiteral("LANG=") + QLatin1String(c.lang),
                 QStringLiteral("LOCPATH=") + compiled.path()});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    // Every case starts with -o and the file name, so arguments[1] is the output file.
    const QString file = folder.filePath(c.arguments[1]);
    if (file.endsWith(QStringLiteral(".png"))) {
      const QSize pixels = QImage(file).size();
      EXPECT_EQ(QStringLiteral("%1 x %2").arg(pixels.width()).arg(pixels.height()), c.paper);
    } else {
      EXPECT_EQ(pdfPageSize(file), c.paper);
    }
  }
}

TEST_F(CommandLineTest, HelpAndVersionAnswerOnTheirOwn) {
  const Outcome help = velkaro({"--help"}, folder.path());
  EXPECT_EQ(help.status, 0);
  // Each option and the licence name must appear in the help text on stdout.
  for (const char* part : {"--output", "--size", "--level", "--glyph", "--word", "--picture",
                           "--count", "--paper", "--seed", "--answers", "MIT"}) {
    EXPECT_TRUE(help.out.contains(QLatin1String(part))) << part;
  }
  const Outcome version = velkaro({"--version"}, folder.path());
  EXPECT_EQ(version.status, 0);
  // VELKARO_VERSION is a string literal joined to the program name at compile time, and trimmed
  // drops the trailing newline.
  EXPECT_EQ(version.out.trimmed(), QStringLiteral("velkaro " VELKARO_VERSION));
  // Neither call may write a file.
  EXPECT_TRUE(filesIn(folder.path()).isEmpty());
}

// 1700000000 seconds: 2023-11-14 22:13:20 UTC, whatever the time zone of the run.
TEST_F(CommandLineTest, SourceDateEpochMakesTheSameBytesInEveryFormat) {
  // Three zones and three formats. The file name takes the zone's last part, so Asia/Tokyo with
  // a.pdf gives Tokyo-a.pdf. C.UTF-8 fixes the language for every run.
  for (const char* zone : {"UTC", "Asia/Tokyo", "America/New_York"}) {
    for (const char* name : {"a.pdf", "a.png", "a.svg"}) {
      const QString file = QStringLiteral("%1-%2").arg(QString::fromLatin1(zone).section('/', -1),
                                                       QLatin1String(name));
      const Outcome run =
          velkaro({"-o", file, "--seed", "4", "--size", "12", "--answers"}, folder.path(),
                  QStringLiteral("C.UTF-8"), {},
                  {"SOURCE_DATE_EPOCH=1700000000", QStringLiteral("TZ=%1").arg(zone)});
      ASSERT_EQ(run.status, 0) << run.err.toStdString();
      EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    }
  }
  // PNG and SVG answers are separate files, while the PDF holds its answers inside.
  for (const char* name : {"a.pdf", "a.png", "a-answer.png", "a.svg", "a-answer.svg"}) {
    SCOPED_TRACE(name);
    const QByteArray utc =
        contentsOf(folder.filePath(QStringLiteral("UTC-") + QLatin1String(name)));
    // An empty UTC file would make the equality checks below meaningless.
    ASSERT_FALSE(utc.isEmpty());
    for (const char* other : {"Tokyo-", "New_York-"}) {
      // Each file must match the UTC run's byte for byte, so the time zone changes nothing that is
      // written.
      EXPECT_EQ(utc, contentsOf(folder.filePath(QLatin1String(other) + QLatin1String(name))))
          << other;
    }
  }
  const QByteArray pdf = contentsOf(folder.filePath(QStringLiteral("UTC-a.pdf")));
  // The PDF's creation date is the epoch in UTC, marked Z, not the run's local time.
  EXPECT_TRUE(pdf.contains("/CreationDate (D:20231114221320Z)"));
  // The SVG carries the epoch's time of day in UTC.
  EXPECT_TRUE(contentsOf(folder.filePath(QStringLiteral("UTC-a.svg"))).contains("22:13:20"));
  EXPECT_FALSE(runTool(QStringLiteral("qpdf"),
                       {QStringLiteral("--check"), folder.filePath(QStringLiteral("UTC-a.pdf"))})
                   .isEmpty())
      << "the document's index still points at its objects";
}

TEST_F(CommandLineTest, HelpAllListsQtsOptionsToo) {
  // --help-all adds Qt's own options, such as -platform and -reverse, to the program's.
  const Outcome help = velkaro({"--help-all"}, folder.path());
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();
  for (const char* part : {"--output", "--answers", "-platform", "-reverse"}) {
    EXPECT_TRUE(help.out.contains(QLatin1String(part))) << part;
  }
  EXPECT_TRUE(filesIn(folder.path()).isEmpty());
}

TEST_F(CommandLineTest, WithoutARuntimeFolderASuccessfulRunSaysNothing) {
  // XDG_RUNTIME_DIR is named for removal, which happens after the runner adds its own folder, so
  // the program starts with none.
  const Outcome run = velkaro({"-o", "quiet.pdf", "--size", "5"}, folder.path(), {},
                              {QStringLiteral("XDG_RUNTIME_DIR")});
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
  // Only the output file is written, nothing else.
  EXPECT_EQ(filesIn(folder.path()), QStringList{QStringLiteral("quiet.pdf")});
}

TEST_F(CommandLineTest, AWindowWithoutADisplayIsOneLineAndStatusTwo) {
  // No arguments at all, or only Qt's -platform option asking for xcb. With no display, either run
  // must end with one line pointing to -o FILE.
  for (const QStringList& arguments : {QStringList{}, QStringList{"-platform", "xcb"}}) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    // C.UTF-8 makes the message text independent of the session's language.
    const Outcome run = velkaro(arguments, folder.path(), QStringLiteral("C.UTF-8"));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("-o FILE"))) << run.err.toStdString();
    EXPECT_TRUE(filesIn(folder.path()).isEmpty());
  }
}

}  // namespace
}  // namespace velkaro
