// 保存… and 印刷… as a worksheet: the window's own maze, stamps and all, under a name line with
// スタート and ゴール by its arrows and the title typed beside the choice; and the window's sheet
// kept as the default, byte for byte.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <tuple>

#include "engine/seeded_random.h"
#include "platform/qt/picture_widget.h"
#include "sheet/page_layout.h"
#include "sheet/paper_names.h"
#include "sheet/sheet_files.h"
#include "tests/support/print_doubles.h"
#include "tests/support/sheet_check.h"
#include "tests/support/sheet_doubles.h"
#include "tests/support/stamped_cells.h"
#include "tests/support/window_doubles.h"
#include "ui/main/main_window.h"
#include "ui/main/maze_session.h"
#include "ui/main/sheet_commands.h"

namespace velkaro {
namespace {

const QString kPdf = QStringLiteral("PDF 文書 (*.pdf)");
const QString kPng = QStringLiteral("PNG 画像 (*.png)");
const QString kSvg = QStringLiteral("SVG 画像 (*.svg)");
const QString kTitle = QStringLiteral("くまさんのめいろ");

// The texts of an SVG document, in order.
QStringList svgTexts(const QByteArray& document) {
  QXmlStreamReader svg(document);
  QStringList texts;
  while (!svg.atEnd()) {
    if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() == QLatin1String("text")) {
      texts << svg.readElementText().trimmed();
    }
  }
  return texts;
}

class WorksheetFromWindowTest : public ::testing::Test {
 protected:
  WorksheetFromWindowTest() {
    QCoreApplication::setOrganizationName(QStringLiteral("velkaro-tests"));
    QSettings().clear();
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    // A small maze with the window's character stamped into it.
    form.findChild<QLineEdit*>(QStringLiteral("sizeBox"))->setText(QStringLiteral("20"));
    click("eraseButton");
    click("stampButton");
    click("beginnerButton");
    EXPECT_FALSE(blockedCells(form.session().maze()).empty()) << "the maze should carry a stamp";
  }

  void click(const char* name) {
    QTest::mouseClick(form.findChild<QPushButton*>(name), Qt::LeftButton);
  }
  SheetCommands& commands() { return *form.findChild<SheetCommands*>(); }
  // Saves through 保存… with the dialog answering `name`, `filter` and `layout` (empty: the one
  // shown first).
  void save(const QString& name, const QString& filter, const QString& layout = {}) {
    dialogs.fileName = scratch.filePath(name);
    dialogs.filter = filter;
    dialogs.layout = layout;
    commands().save();
  }

  FixedClock clock;
  FakeDialogs dialogs;
  SeededRandom random{7};
  AnsweringPrintDialog printDialog;
  MainWindow form{MainWindowServices{
      .random = &random, .clock = &clock, .dialogs = &dialogs, .printDialog = &printDialog}};
  QTemporaryDir scratch;
};

TEST_F(WorksheetFromWindowTest, TheDialogOffersBothLayoutsAndStartsFromTheWindowsSheet) {
  dialogs.pageTitle = kTitle;
  save(QStringLiteral("a.svg"), kSvg);
  ASSERT_TRUE(dialogs.pageOffered.has_value());
  EXPECT_EQ(dialogs.pageOffered->names,
            (QStringList{QStringLiteral("sheet"), QStringLiteral("worksheet")}));
  EXPECT_EQ(dialogs.pageOffered->chosen, QStringLiteral("sheet"));
  EXPECT_EQ(dialogs.pageOffered->titled, QStringLiteral("worksheet"));
  EXPECT_EQ(dialogs.pageOffered->title, QStringLiteral("めいろ"));
  // The window's sheet keeps no title: the one typed is not kept for it.
  EXPECT_EQ(SheetCommands::rememberedLayout(), PageLayout::Sheet);
  EXPECT_EQ(SheetCommands::rememberedTitle(), QStringLiteral("めいろ"));

  // The worksheet chosen with a title: the next dialog, and the next session, start there.
  save(QStringLiteral("b.svg"), kSvg, QStringLiteral("worksheet"));
  save(QStringLiteral("c.svg"), kSvg);
  EXPECT_EQ(dialogs.pageOffered->chosen, QStringLiteral("worksheet"));
  EXPECT_EQ(dialogs.pageOffered->title, kTitle);
  EXPECT_EQ(QSettings().value(QStringLiteral("sheets/layout")).toString(),
            QStringLiteral("worksheet"));
  // An empty title is a choice too.
  dialogs.pageTitle = QString();
  save(QStringLiteral("d.svg"), kSvg);
  EXPECT_EQ(SheetCommands::rememberedTitle(), QString());
  // Back to the window's sheet.
  save(QStringLiteral("e.svg"), kSvg, QStringLiteral("sheet"));
  EXPECT_EQ(SheetCommands::rememberedLayout(), PageLayout::Sheet);
  EXPECT_TRUE(dialogs.warnings.isEmpty()) << dialogs.warnings.join('\n').toStdString();
}

TEST_F(WorksheetFromWindowTest, SvgWorksheetHasTheTitleTheNameLineAndStartAndGoal) {
  dialogs.pageTitle = kTitle;
  save(QStringLiteral("ws.svg"), kSvg, QStringLiteral("worksheet"));
  ASSERT_EQ(filesIn(scratch.path()), QStringList{QStringLiteral("ws.svg")});
  const QStringList texts = svgTexts(contentsOf(scratch.filePath(QStringLiteral("ws.svg"))));
  for (const QString& word : {kTitle, QStringLiteral("なまえ"), QStringLiteral("ひづけ"),
                              QStringLiteral("スタート"), QStringLiteral("ゴール")}) {
    EXPECT_TRUE(texts.contains(word))
        << word.toStdString() << " in " << texts.join('|').toStdString();
  }
  // The window's serial line at the foot, without the window's own strip of texts.
  EXPECT_TRUE(texts.contains(QStringLiteral("2026/12/12-21:10:05")))
      << texts.join('|').toStdString();
  EXPECT_FALSE(texts.contains(QStringLiteral("迷路であそぼう")));
}

TEST_F(WorksheetFromWindowTest, PngWorksheetShowsTheWindowsStampedMaze) {
  save(QStringLiteral("ws.png"), kPng, QStringLiteral("worksheet"));
  const QImage page =
      QImage(scratch.filePath(QStringLiteral("ws.png"))).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(page.isNull());
  // Where the design puts the maze's picture on the page (the locale's paper), at the PNG's
  // 300 dpi.
  const LayoutPage laidOut = commands().worksheetPage(SheetCommands::rememberedTitle(), false);
  const std::vector<PageMaze> mazes =
      designPage(laidOut, usersPaper().size(QPageSize::Millimeter)).mazes();
  ASSERT_EQ(mazes.size(), 1U);
  const double dotsPerMm = 300 / 25.4;
  const int width = qRound(mazes[0].place.width() * dotsPerMm);
  const QRect place(QPointF(mazes[0].place.topLeft() * dotsPerMm).toPoint(), QSize(width, width));
  // The picture's top square, stamp and all, as the window draws it.
  const RetainedPicture& picture = form.mazePicture();
  const QImage window =
      drawingAt(picture, QSize(width, qRound(width * 6260.8 / 6020))).copy(0, 0, width, width);
  EXPECT_GT(agreement(page.copy(place), window), 0.97);
}

TEST_F(WorksheetFromWindowTest, PdfWorksheetWithAnswerHasTheAnswerKeyAfterIt) {
  dialogs.pageTitle = kTitle;
  dialogs.fileName = scratch.filePath(QStringLiteral("ws.pdf"));
  dialogs.filter = kPdf;
  dialogs.layout = QStringLiteral("worksheet");
  commands().saveWithAnswer();
  const QString pdf = scratch.filePath(QStringLiteral("ws.pdf"));
  ASSERT_EQ(pdfPages(pdf), 2);
  const QString sheet = pdfPageText(pdf, 1);
  const QString key = pdfPageText(pdf, 2);
  for (const QString& word :
       {kTitle, QStringLiteral("なまえ"), QStringLiteral("スタート"), QStringLiteral("ゴール")}) {
    EXPECT_TRUE(sheet.contains(word)) << word.toStdString() << " in " << sheet.toStdString();
  }
  EXPECT_TRUE(key.contains(QStringLiteral("解答"))) << key.toStdString();
  EXPECT_FALSE(key.contains(QStringLiteral("なまえ"))) << key.toStdString();
  EXPECT_TRUE(dialogs.warnings.isEmpty()) << dialogs.warnings.join('\n').toStdString();
}

TEST_F(WorksheetFromWindowTest, TheDefaultIsTheWindowsSheetByteForByte) {
  for (const auto& [name, filter, format] :
       {std::tuple{QStringLiteral("s.png"), kPng, SheetFormat::Png},
        std::tuple{QStringLiteral("s.svg"), kSvg, SheetFormat::Svg}}) {
    save(name, filter);
    QBuffer expected;
    expected.open(QIODevice::WriteOnly);
    ASSERT_TRUE(writeSheet(expected, format, commands().content(), usersPaper()));
    EXPECT_EQ(contentsOf(scratch.filePath(name)), expected.data()) << name.toStdString();
  }
}

TEST_F(WorksheetFromWindowTest, PrintOffersTheLayoutAndPrintsTheWorksheetOrTheSheet) {
  const QString worksheetPdf = scratch.filePath(QStringLiteral("printed-ws.pdf"));
  printDialog.outputFile = worksheetPdf;
  printDialog.layout = QStringLiteral("worksheet");
  printDialog.pageTitle = kTitle;
  commands().print();
  ASSERT_TRUE(printDialog.pageOffered.has_value());
  EXPECT_EQ(printDialog.pageOffered->chosen, QStringLiteral("sheet"));
  const QString printed = pdfText(worksheetPdf);
  for (const QString& word :
       {kTitle, QStringLiteral("なまえ"), QStringLiteral("スタート"), QStringLiteral("ゴール")}) {
    EXPECT_TRUE(printed.contains(word)) << word.toStdString() << " in " << printed.toStdString();
  }
  // 保存… starts from what 印刷… chose, and 印刷… back on the window's sheet prints it.
  save(QStringLiteral("x.svg"), kSvg);
  EXPECT_EQ(dialogs.pageOffered->chosen, QStringLiteral("worksheet"));
  const QString sheetPdf = scratch.filePath(QStringLiteral("printed-sheet.pdf"));
  printDialog.outputFile = sheetPdf;
  printDialog.layout = QStringLiteral("sheet");
  commands().print();
  const QString sheetText = pdfText(sheetPdf);
  EXPECT_TRUE(sheetText.contains(QStringLiteral("迷路であそぼう"))) << sheetText.toStdString();
  EXPECT_FALSE(sheetText.contains(QStringLiteral("なまえ")));
  EXPECT_TRUE(dialogs.warnings.isEmpty()) << dialogs.warnings.join('\n').toStdString();
}

TEST_F(WorksheetFromWindowTest, ATitleThatFitsNoPaperIsRefusedAndNothingIsWritten) {
  dialogs.pageTitle = QString(150, QChar(0x3042));  // あ × 150: more than two lines of 9 points
  save(QStringLiteral("long.pdf"), kPdf, QStringLiteral("worksheet"));
  EXPECT_TRUE(filesIn(scratch.path()).isEmpty());
  ASSERT_EQ(dialogs.warnings.size(), 1);
  EXPECT_TRUE(dialogs.warnings.front().contains(QStringLiteral("題名")))
      << dialogs.warnings.front().toStdString();
}

}  // namespace
}  // namespace velkaro
