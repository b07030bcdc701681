// 解答つきで保存… and 解答つきで印刷…: the sheet, then the answer sheet with the red way and "解答"
// by the serial line, as PDF pages, PNG and SVG files and printed pages; a maze without a way; and
// the answer on the screen, which no plain sheet carries.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "engine/maze_solver.h"
#include "engine/seeded_random.h"
#include "platform/qt/picture_widget.h"
#include "sheet/sheet_layout.h"
#include "tests/support/print_doubles.h"
#include "tests/support/sheet_check.h"
#include "tests/support/sheet_doubles.h"
#include "tests/support/window_doubles.h"
#include "ui/main/main_window.h"
#include "ui/main/sheet_commands.h"

namespace velkaro {
namespace {

const QString kSerial = QStringLiteral("No.2026/12/12-21:10:05");

// The fills and texts of an SVG document.
struct SvgParts {
  QStringList fills;
  QStringList texts;
};

SvgParts svgParts(const QString& path) {
  SvgParts parts;
  QXmlStreamReader svg(contentsOf(path));
  while (!svg.atEnd()) {
    if (svg.readNext() != QXmlStreamReader::StartElement) continue;
    if (svg.name() == QLatin1String("path"))
      parts.fills << svg.attributes().value("fill").toString();
    if (svg.name() == QLatin1String("text")) parts.texts << svg.readElementText();
  }
  return parts;
}

class AnswerSheetTest : public ::testing::Test {
 protected:
  AnswerSheetTest() {
    QCoreApplication::setOrganizationName(QStringLiteral("velkaro-tests"));
    QSettings().clear();
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
  }
  // A new maze of 60 cells from `seed`, with `glyph` stamped before the run. The answer is shown
  // on the screen too: no plain sheet may pick it up.
  void open(std::uint64_t seed, const char* level, const QString& glyph = {}) {
    random = SeededRandom(seed);
    click("eraseButton");
    if (!glyph.isEmpty()) {
      form.findChild<QLineEdit*>("glyphBox")->setText(glyph);
      click("stampButton");
    }
    click(level);
    form.findChild<QAction*>("showAnswerAction")->setChecked(true);
  }
  void click(const char* name) {
    QTest::mouseClick(form.findChild<QPushButton*>(name), Qt::LeftButton);
  }
  SheetCommands& commands() { return *form.findChild<SheetCommands*>(); }
  void saveWithAnswer(const QString& name) {
    dialogs.fileName = scratch.filePath(name);
    commands().saveWithAnswer();
  }
  bool hasWay() { return solveMaze(form.mazePicture().drawing(), 60).found; }
  // Where the serial line's strip lies on an image of the whole sheet.
  static QRect serialStrip(const QImage& sheet) {
    const double scale = sheet.width() / sheetSize().width();
    return QRect(qRound(208 * scale), qRound(400 * scale), qRound(177 * scale), qRound(11 * scale));
  }

  FixedClock clock;
  FakeDialogs dialogs;
  AnsweringPrintDialog printDialog;
  SeededRandom random{0};
  MainWindow form{MainWindowServices{.random = &random,
                                     .clock = &clock,
                                     .dialogs = &dialogs,
                                     .printer = &printer,
                                     .printDialog = &printDialog}};
  RecordingPrinter printer{form};
  QTemporaryDir scratch;
};

TEST_F(AnswerSheetTest, PdfHasTheSheetThenTheAnswerSheetWithTheWayInRed) {
  open(12, "advancedButton");
  ASSERT_TRUE(hasWay());
  saveWithAnswer(QStringLiteral("sheet"));
  const QString pdf = scratch.filePath(QStringLiteral("sheet.pdf"));
  ASSERT_EQ(filesIn(scratch.path()), QStringList{QStringLiteral("sheet.pdf")});
  EXPECT_TRUE(dialogs.warnings.isEmpty()) << dialogs.warnings.join('\n').toStdString();
  EXPECT_EQ(dialogs.suggestions.size(), 1);
  ASSERT_EQ(pdfPages(pdf), 2);
  EXPECT_EQ(pdfImageCount(pdf), 0) << "both pages drawn, the way too";
  EXPECT_EQ(countPixels(pdfPage(pdf, 1, 30, scratch), reddish), 0);
  EXPECT_GT(countPixels(pdfPage(pdf, 2, 30, scratch), reddish), 100);
  const QString first = pdfPageText(pdf, 1);
  const QString second = pdfPageText(pdf, 2);
  EXPECT_TRUE(first.contains(kSerial));
  EXPECT_FALSE(first.contains(QStringLiteral("解答")));
  EXPECT_TRUE(second.contains(kSerial + QStringLiteral(" 解答"))) << second.toStdString();
}

TEST_F(AnswerSheetTest, PngAndSvgGetASecondFileNamedAnswerWithTheWayOnTheWhite) {
  open(12, "advancedButton");
  saveWithAnswer(QStringLiteral("sheet.png"));
  saveWithAnswer(QStringLiteral("sheet.svg"));
  EXPECT_TRUE(dialogs.warnings.isEmpty()) << dialogs.warnings.join('\n').toStdString();
  EXPECT_EQ(filesIn(scratch.path()),
            (QStringList{"sheet-answer.png", "sheet-answer.svg", "sheet.png", "sheet.svg"}));

  const QImage plain = sheetOfPage(
      QImage(scratch.filePath(QStringLiteral("sheet.png"))).convertToFormat(QImage::Format_RGB32),
      300);
  const QImage answer = sheetOfPage(QImage(scratch.filePath(QStringLiteral("sheet-answer.png")))
                                        .convertToFormat(QImage::Format_RGB32),
                                    300);
  ASSERT_EQ(plain.size(), answer.size());
  EXPECT_EQ(countPixels(plain, pureRed), 0);
  // Beyond the serial line's strip, where "解答" is added, the answer sheet differs from the
  // sheet only by pure red over white: the way keeps to the corridors and is not smoothed.
  const QRect strip = serialStrip(answer);
  long long red = 0;
  long long otherwise = 0;
  for (int y = 0; y < answer.height(); ++y) {
    for (int x = 0; x < answer.width(); ++x) {
      if (strip.contains(x, y) || answer.pixel(x, y) == plain.pixel(x, y)) continue;
      const bool onWhite = plain.pixel(x, y) == qRgb(255, 255, 255);
      (pureRed(answer.pixel(x, y)) && onWhite ? red : otherwise) += 1;
    }
  }
  EXPECT_GT(red, 10000);
  EXPECT_EQ(otherwise, 0);
  // "解答" after the serial line: white text in the strip beyond the serial line's own.
  EXPECT_GT(lightPixels(answer, strip), lightPixels(plain, strip) + 50);

  const SvgParts plainSvg = svgParts(scratch.filePath(QStringLiteral("sheet.svg")));
  const SvgParts answerSvg = svgParts(scratch.filePath(QStringLiteral("sheet-answer.svg")));
  EXPECT_FALSE(plainSvg.fills.contains(QStringLiteral("#ff0000")));
  EXPECT_FALSE(plainSvg.texts.contains(QStringLiteral("解答")));
  EXPECT_EQ(answerSvg.fills.count(QStringLiteral("#ff0000")), 1);
  EXPECT_TRUE(answerSvg.texts.contains(QStringLiteral("解答")));
  EXPECT_TRUE(answerSvg.texts.contains(kSerial));
}

TEST_F(AnswerSheetTest, AMazeWithoutAWayGetsAnAnswerSheetThatSaysSoAndNoWay) {
  // Two full blocks cover the maze's lower right, the exit cell with it.
  open(39, "beginnerButton", QStringLiteral("██"));
  ASSERT_FALSE(hasWay());
  dialogs.answerYes = true;  // save it all the same
  saveWithAnswer(QStringLiteral("none.pdf"));
  saveWithAnswer(QStringLiteral("none.png"));
  EXPECT_TRUE(dialogs.warnings.isEmpty()) << dialogs.warnings.join('\n').toStdString();
  const QString pdf = scratch.filePath(QStringLiteral("none.pdf"));
  ASSERT_EQ(pdfPages(pdf), 2);
  EXPECT_FALSE(pdfPageText(pdf, 1).contains(QStringLiteral("出口までの道はありません")));
  const QString second = pdfPageText(pdf, 2);
  EXPECT_TRUE(second.contains(QStringLiteral("出口までの道はありません"))) << second.toStdString();
  EXPECT_TRUE(second.contains(QStringLiteral("解答")));

  // The words are red on their plate at the top of the maze; nothing else is red.
  const QImage answer = sheetOfPage(QImage(scratch.filePath(QStringLiteral("none-answer.png")))
                                        .convertToFormat(QImage::Format_RGB32),
                                    300);
  const std::vector<SheetText> texts = sheetTexts(commands().answerContent());
  ASSERT_EQ(texts.back().text, QStringLiteral("出口までの道はありません"));
  const double scale = answer.width() / sheetSize().width();
  const QRect plate = QTransform::fromScale(scale, scale)
                          .mapRect(QRectF(texts.back().place))
                          .toAlignedRect()
                          .adjusted(-1, -1, 1, 1);
  EXPECT_GT(countPixels(answer.copy(plate), reddish), 50);
  EXPECT_EQ(countPixels(answer, reddish, plate), 0);
}

TEST_F(AnswerSheetTest, BothFilesOrNone) {
  open(12, "advancedButton");
  // The answer's file cannot be made: a folder has its name.
  ASSERT_TRUE(QDir(scratch.path()).mkdir(QStringLiteral("blocked-answer.png")));
  saveWithAnswer(QStringLiteral("blocked.png"));
  ASSERT_EQ(dialogs.warnings.size(), 1);
  EXPECT_TRUE(dialogs.warnings[0].contains(QStringLiteral("blocked-answer.png")))
      << dialogs.warnings[0].toStdString();
  EXPECT_EQ(filesIn(scratch.path()), QStringList());
}

TEST_F(AnswerSheetTest, PrintWithAnswerSendsTwoPagesAndPlainSheetsNeverShowTheScreensAnswer) {
  open(12, "advancedButton");
  ASSERT_TRUE(form.mazePicture().showsAnswer());

  // The 印刷 button's page.
  click("printButton");
  ASSERT_EQ(printer.pages, 1);
  EXPECT_EQ(countPixels(printer.page, reddish), 0);
  // 保存… and 印刷….
  dialogs.fileName = scratch.filePath(QStringLiteral("plain.pdf"));
  commands().save();
  printDialog.outputFile = scratch.filePath(QStringLiteral("printed.pdf"));
  commands().print();
  for (const char* name : {"plain.pdf", "printed.pdf"}) {
    SCOPED_TRACE(name);
    const QString pdf = scratch.filePath(QLatin1String(name));
    ASSERT_EQ(pdfPages(pdf), 1);
    EXPECT_EQ(countPixels(pdfPage(pdf, 1, 30, scratch), reddish), 0);
  }

  // 解答つきで印刷…: the sheet, then the answer sheet, in one job.
  printDialog.outputFile = scratch.filePath(QStringLiteral("answered.pdf"));
  commands().printWithAnswer();
  EXPECT_TRUE(dialogs.warnings.isEmpty()) << dialogs.warnings.join('\n').toStdString();
  const QString pdf = scratch.filePath(QStringLiteral("answered.pdf"));
  ASSERT_EQ(pdfPages(pdf), 2);
  EXPECT_EQ(countPixels(pdfPage(pdf, 1, 30, scratch), reddish), 0);
  EXPECT_GT(countPixels(pdfPage(pdf, 2, 30, scratch), reddish), 100);
  EXPECT_TRUE(pdfPageText(pdf, 2).contains(QStringLiteral("解答")));

  // Cancelled: nothing.
  printDialog.accept = false;
  printDialog.outputFile = scratch.filePath(QStringLiteral("cancelled.pdf"));
  commands().printWithAnswer();
  EXPECT_FALSE(QFile::exists(printDialog.outputFile));
}

}  // namespace
}  // namespace velkaro
