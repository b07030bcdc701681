// 保存…: the sheet written by the real window as PDF, PNG and SVG, read back and held against the
// window's own drawing; and what a save that cannot be written leaves behind.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "engine/seeded_random.h"
#include "platform/qt/picture_widget.h"
#include "platform/qt/replay_drawing.h"
#include "tests/support/compiled_locales.h"
#include "tests/support/print_doubles.h"
#include "tests/support/sheet_check.h"
#include "tests/support/sheet_doubles.h"
#include "tests/support/window_doubles.h"
#include "ui/main/main_window.h"
#include "ui/main/sheet_commands.h"

namespace velkaro {
namespace {

const QString kSerial = QStringLiteral("No.2026/12/12-21:10:05");

class SaveCommandTest : public ::testing::Test {
 protected:
  SaveCommandTest() {
    // The folder the dialog remembers goes to settings of the tests' own.
    QCoreApplication::setOrganizationName(QStringLiteral("velkaro-tests"));
    QSettings().clear();
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    click("stampButton");
    click("advancedButton");
  }

  void click(const char* name) {
    QTest::mouseClick(form.findChild<QPushButton*>(name), Qt::LeftButton);
  }
  // Saves through the menu's command with the dialog answering `name` and `filter`.
  void save(const QString& name, const QString& filter = {}) {
    dialogs.fileName = name;
    dialogs.filter = filter;
    form.findChild<SheetCommands*>()->save();
  }

  FixedClock clock;
  FakeDialogs dialogs;
  SeededRandom random{12};
  AnsweringPrintDialog printDialog;
  MainWindow form{MainWindowServices{
      .random = &random, .clock = &clock, .dialogs = &dialogs, .printDialog = &printDialog}};
  QTemporaryDir scratch;
};

TEST_F(SaveCommandTest, PdfIsOneVectorPageWithTheMazeAndTheTexts) {
  save(scratch.filePath(QStringLiteral("sheet")), QStringLiteral("PDF 文書 (*.pdf)"));
  const QString pdf = scratch.filePath(QStringLiteral("sheet.pdf"));
  ASSERT_EQ(filesIn(scratch.path()), QStringList{QStringLiteral("sheet.pdf")});
  EXPECT_TRUE(dialogs.warnings.isEmpty()) << dialogs.warnings.join('\n').toStdString();
  EXPECT_EQ(pdfPages(pdf), 1);
  EXPECT_EQ(pdfImageCount(pdf), 0) << "the sheet should be drawn, not pasted in as a picture";
  EXPECT_TRUE(runTool(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("(A4)")));
  const QString text = pdfText(pdf);
  EXPECT_TRUE(text.contains(kSerial)) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("迷路であそぼう"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("上級")));
  const QImage page = pdfRaster(pdf, 100, scratch);
  const auto maze = findMazePicture(page, form.mazePicture().size());
  ASSERT_TRUE(maze.has_value());
  EXPECT_GT(agreement(page.copy(*maze), drawingAt(form.mazePicture(), maze->size())), 0.97);
  // As large as A4 allows inside its margins: the full width less 10 mm a side.
  EXPECT_NEAR(maze->left(), 10 / 25.4 * 100, 2);
  EXPECT_NEAR(maze->width(), (210 - 20) / 25.4 * 100 * 400 / 419, 3);
}

TEST_F(SaveCommandTest, PngIsTheWholeA4PageAt300DpiWithTheSheetInsideItsMarginsAndSharpBoxes) {
  // The name's own extension decides over the type chosen in the dialog.
  save(scratch.filePath(QStringLiteral("sheet.png")), QStringLiteral("PDF 文書 (*.pdf)"));
  ASSERT_EQ(filesIn(scratch.path()), QStringList{QStringLiteral("sheet.png")});
  const QImage page =
      QImage(scratch.filePath(QStringLiteral("sheet.png"))).convertToFormat(QImage::Format_RGB32);
  // The whole A4 page at 300 dpi, the sheet on it 10 mm from the left and right edges in the
  // window's proportions.
  EXPECT_NEAR(page.width(), 210 / 25.4 * 300, 2);
  EXPECT_NEAR(page.height(), 297 / 25.4 * 300, 2);
  EXPECT_NEAR(page.dotsPerMeterX(), 300 / 0.0254, 1);
  const QImage image = sheetOfPage(page, 300);
  const double width = (210 - 20) / 25.4 * 300;
  EXPECT_NEAR(image.width(), width, 2);
  EXPECT_NEAR(image.height(), width * 481 / 419, 2);

  const double scale = image.width() / 419.0;
  const QRect maze(0, 0, qRound(400 * scale), qRound(416 * scale));
  EXPECT_GT(agreement(image.copy(maze), drawingAt(form.mazePicture(), maze.size())), 0.99);
  // No page margin: the sheet's own white corner right of the maze is the image's corner.
  EXPECT_EQ(image.pixel(image.width() - 1, 0), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(0, qRound(30 * scale)), qRgb(0, 0, 0));  // the maze's outer wall
  // Inside the maze square, under the entrance arrow box and above the text strip, every pixel
  // is black or white: no edge is smoothed.
  long long grey = 0;
  for (int y = qRound(12 * scale); y < qRound(398 * scale); ++y) {
    for (int x = 0; x < maze.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      grey += p != qRgb(0, 0, 0) && p != qRgb(255, 255, 255) ? 1 : 0;
    }
  }
  EXPECT_EQ(grey, 0);
  // The serial line is white text on the black strip.
  const QRect serial(qRound(208 * scale), qRound(400 * scale), qRound(177 * scale),
                     qRound(11 * scale));
  EXPECT_GT(lightPixels(image, serial), 400);
}

TEST_F(SaveCommandTest, SvgHoldsTheMazeAsOneMergedPathAndTheTextsAsText) {
  save(scratch.filePath(QStringLiteral("sheet")), QStringLiteral("SVG 画像 (*.svg)"));
  ASSERT_EQ(filesIn(scratch.path()), QStringList{QStringLiteral("sheet.svg")});
  QXmlStreamReader svg(contentsOf(scratch.filePath(QStringLiteral("sheet.svg"))));
  int elements = 0;
  QStringList texts;
  QString mazeViewBox;
  std::vector<std::pair<QString, std::vector<QRectF>>> paths;
  while (!svg.atEnd()) {
    if (svg.readNext() != QXmlStreamReader::StartElement) continue;
    ++elements;
    if (svg.name() == QLatin1String("svg") && svg.attributes().hasAttribute("viewBox") &&
        elements > 1 && mazeViewBox.isEmpty()) {
      mazeViewBox = svg.attributes().value("viewBox").toString();
    } else if (svg.name() == QLatin1String("path")) {
      paths.emplace_back(svg.attributes().value("fill").toString(),
                         rectsOfPath(svg.attributes().value("d").toString()));
    } else if (svg.name() == QLatin1String("text")) {
      texts << svg.readElementText();
    }
  }
  ASSERT_FALSE(svg.hasError()) << svg.errorString().toStdString();
  const DrawingList& drawing = form.mazePicture().drawing();
  EXPECT_EQ(mazeViewBox, QStringLiteral("0 0 6020 6260.8"));
  EXPECT_TRUE(texts.contains(kSerial)) << texts.join('|').toStdString();
  EXPECT_TRUE(texts.contains(QStringLiteral("velkaro  迷路であそぼう")));
  EXPECT_EQ(texts.count(QStringLiteral("→")), 2);  // the entrance box and the exit label
  // The maze is one white path, far fewer rectangles than the drawing's boxes; the whole sheet is
  // a few dozen elements.
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_EQ(paths[0].first, QStringLiteral("#ffffff"));
  EXPECT_LT(paths[0].second.size() * 10, drawing.ops().size() * 6);
  EXPECT_LT(elements, 30);

  // The path's white area against the drawing replayed box by box, a tenth of a unit's scale.
  const QSize size(602, 627);
  QImage expected(size, QImage::Format_RGB32);
  QImage written(size, QImage::Format_RGB32);
  for (QImage* image : {&expected, &written}) image->fill(Qt::black);
  {
    QPainter painter(&expected);
    replayDrawing(painter, drawing, 0, QTransform::fromScale(0.1, 0.1), QFont(), Qt::white);
  }
  {
    QPainter painter(&written);
    for (const QRectF& r : paths[0].second) {
      painter.fillRect(QTransform::fromScale(0.1, 0.1).mapRect(r), Qt::white);
    }
  }
  long long differing = 0;
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      differing += expected.pixel(x, y) != written.pixel(x, y) ? 1 : 0;
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST_F(SaveCommandTest, APdfIsOnThePaperChosenBesideTheTypesWhichStartsAtTheLocales) {
  // The tests' own locale, LC_PAPER=C, has A4.
  save(scratch.filePath(QStringLiteral("b4")), QStringLiteral("PDF 文書 (*.pdf)"));
  EXPECT_EQ(dialogs.paperOffered.chosen, QStringLiteral("A4"));
  EXPECT_EQ(dialogs.paperOffered.filter, QStringLiteral("PDF 文書 (*.pdf)"));
  EXPECT_EQ(dialogs.paperOffered.names,
            (QStringList{"A4", "A3", "A5", "B4", "B5", "ISO-B4", "ISO-B5", "Letter", "Legal"}));
  EXPECT_EQ(dialogs.paperOffered.captions.value(3), QStringLiteral("B4 (257 × 364 mm)"));
  EXPECT_EQ(pdfPageSize(scratch.filePath(QStringLiteral("b4.pdf"))), QStringLiteral("595 x 842"));

  struct Case {
    const char* paper;  // chosen in the dialog
    const char* file;
    QString size;  // points of the PDF, or pixels of the PNG
  };
  const CompiledLocales compiled({"en_US"});
  ASSERT_TRUE(compiled.failed().isEmpty()) << compiled.failed().join('\n').toStdString();
  ScopedEnvironment environment;
  usePaperOf(environment, compiled, QStringLiteral("en_US.UTF-8"));
  for (const Case& c : std::vector<Case>{
           {"", "letter.pdf", "612 x 792"},
           {"B4", "b4.pdf", "729 x 1032"},
           {"ISO-B4", "iso-b4.pdf", "709 x 1001"},
           {"A5", "answer.pdf", "420 x 595"},
           // The paper is for a PDF; a PNG is a whole page of the locale's paper.
           {"B4", "page.png", "2550 x 3300"},
       }) {
    SCOPED_TRACE(c.file);
    // The paper last chosen for a PDF is offered first after it; before any, the locale's.
    QSettings().remove(QStringLiteral("sheets/paper"));
    dialogs.paper = QLatin1String(c.paper);
    const QString file = scratch.filePath(QLatin1String(c.file));
    if (QLatin1String(c.file) == QLatin1String("answer.pdf")) {
      dialogs.fileName = file;
      form.findChild<SheetCommands*>()->saveWithAnswer();
      EXPECT_EQ(pdfPages(file), 2);
    } else {
      save(file);
    }
    EXPECT_TRUE(dialogs.warnings.isEmpty()) << dialogs.warnings.join('\n').toStdString();
    EXPECT_EQ(dialogs.paperOffered.chosen, QStringLiteral("Letter"));
    if (file.endsWith(QStringLiteral(".png"))) {
      const QSize pixels = QImage(file).size();
      EXPECT_EQ(QStringLiteral("%1 x %2").arg(pixels.width()).arg(pixels.height()), c.size);
    } else {
      EXPECT_EQ(pdfPageSize(file), c.size);
    }
  }
}

TEST_F(SaveCommandTest, TheDialogOffersTheThreeTypesAndRemembersTheLastFolder) {
  save({});  // cancelled: nothing written, nothing said
  EXPECT_TRUE(dialogs.warnings.isEmpty());
  for (const char* type : {"*.pdf", "*.png", "*.svg"}) {
    EXPECT_TRUE(dialogs.offered.contains(QLatin1String(type))) << type;
  }
  ASSERT_TRUE(QDir(scratch.path()).mkdir(QStringLiteral("kept")));
  save(scratch.filePath(QStringLiteral("kept/one.svg")));
  save({});
  ASSERT_EQ(dialogs.suggestions.size(), 3);
  EXPECT_TRUE(dialogs.suggestions[2].startsWith(scratch.filePath(QStringLiteral("kept/"))))
      << dialogs.suggestions[2].toStdString();
  EXPECT_TRUE(dialogs.suggestions[2].endsWith(QStringLiteral(".pdf")));
}

TEST_F(SaveCommandTest, APrintThatFailedOffersThePdfWhere保存SuggestsAndAsksBeforeReplacing) {
  ASSERT_TRUE(QDir(scratch.path()).mkdir(QStringLiteral("kept")));
  save(scratch.filePath(QStringLiteral("kept/first.svg")));
  dialogs.fileName = scratch.filePath(QStringLiteral("kept/instead"));
  dialogs.filter.clear();
  SheetCommands& commands = *form.findChild<SheetCommands*>();

  commands.offerPdfInstead(QStringLiteral("用紙がありません。"));  // answered no
  ASSERT_EQ(dialogs.questions.size(), 1);
  EXPECT_TRUE(dialogs.questions[0].contains(QStringLiteral("用紙がありません。")));
  EXPECT_EQ(dialogs.suggestions.size(), 1);

  dialogs.answerYes = true;
  commands.offerPdfInstead(QStringLiteral("用紙がありません。"));
  EXPECT_EQ(dialogs.offered, QStringLiteral("PDF 文書 (*.pdf)"));
  save({});  // what 保存… suggests now
  ASSERT_EQ(dialogs.suggestions.size(), 3);
  EXPECT_EQ(dialogs.suggestions[1], scratch.filePath(QStringLiteral("kept/迷路.pdf")));
  EXPECT_EQ(dialogs.suggestions[2], dialogs.suggestions[1]);
  EXPECT_TRUE(dialogs.warnings.isEmpty()) << dialogs.warnings.join('\n').toStdString();
  const QString pdf = scratch.filePath(QStringLiteral("kept/instead.pdf"));
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_EQ(pdfPages(pdf), 1);
  EXPECT_TRUE(pdfText(pdf).contains(kSerial));
}

TEST_F(SaveCommandTest, ANameThatGetsItsExtensionHereIsAskedAboutBeforeItReplacesAFile) {
  // The dialog itself asks about "sheet" becoming "sheet.png"; a name with a dot of its own it
  // passes on as it is.
  const QString target = scratch.filePath(QStringLiteral("maze.v2.png"));
  {
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  for (bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "replace" : "keep");
    dialogs.answerYes = replace;
    dialogs.questions.clear();
    save(scratch.filePath(QStringLiteral("maze.v2")), QStringLiteral("PNG 画像 (*.png)"));
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.questions[0].contains(target)) << dialogs.questions[0].toStdString();
    EXPECT_EQ(contentsOf(target) == "old", !replace);
    EXPECT_EQ(filesIn(scratch.path()), QStringList{QStringLiteral("maze.v2.png")});
  }
  // A name that is free is not asked about.
  dialogs.questions.clear();
  save(scratch.filePath(QStringLiteral("maze.v3")), QStringLiteral("PNG 画像 (*.png)"));
  EXPECT_TRUE(dialogs.questions.isEmpty());
  EXPECT_TRUE(QFile::exists(scratch.filePath(QStringLiteral("maze.v3.png"))));
}

TEST_F(SaveCommandTest, AFolderThatCannotBeMadeIsReportedAndNothingChanges) {
  // A path through a regular file fails for root too.
  QFile blocker(scratch.filePath(QStringLiteral("plain-file")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const MazeState before = form.maze().state();
  const QString target = scratch.filePath(QStringLiteral("plain-file/sheet.pdf"));
  save(target);
  ASSERT_EQ(dialogs.warnings.size(), 1);
  EXPECT_TRUE(dialogs.warnings[0].contains(QStringLiteral("保存できませんでした")));
  EXPECT_TRUE(dialogs.warnings[0].contains(target));
  EXPECT_EQ(filesIn(scratch.path()), QStringList{QStringLiteral("plain-file")});
  EXPECT_TRUE(form.maze().state() == before);
}

TEST_F(SaveCommandTest, AWriteThatFailsHalfwayLeavesTheOldFileAsItWas) {
  for (const char* name : {"old.pdf", "old.png", "old.svg"}) {
    SCOPED_TRACE(name);
    dialogs.warnings.clear();
    const QString target = scratch.filePath(QLatin1String(name));
    const QByteArray old(3000, 'o');
    {
      QFile file(target);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(old);
    }
    {
      const FileSizeLimit limit(4096);  // every sheet file is larger
      save(target);
    }
    ASSERT_EQ(dialogs.warnings.size(), 1);
    EXPECT_TRUE(dialogs.warnings[0].contains(target)) << dialogs.warnings[0].toStdString();
    EXPECT_EQ(contentsOf(target), old);
    // Nothing else is left beside it, no temporary file either.
    QFile::remove(target);
    EXPECT_TRUE(folderContents(scratch.path()).empty())
        << filesIn(scratch.path()).join(' ').toStdString();
  }
}

}  // namespace
}  // namespace velkaro
