// The menu on the maze picture and the commands behind it: how it opens, its order, the
// shortcuts, the print dialog, the clipboard; and the sheet's texts against the window's.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <map>

#include "engine/seeded_random.h"
#include "platform/qt/picture_widget.h"
#include "sheet/sheet_layout.h"
#include "tests/support/print_doubles.h"
#include "tests/support/sheet_check.h"
#include "tests/support/sheet_doubles.h"
#include "tests/support/window_doubles.h"
#include "ui/main/main_window.h"
#include "ui/main/maze_menu.h"
#include "ui/main/sheet_commands.h"

namespace velkaro {
namespace {

// Shows the main window with fake services and clicks the advanced button before every test, so
// each test starts with a maze drawn in the picture.
class MazeMenuTest : public ::testing::Test {
 protected:
  MazeMenuTest() {
    form.show();
    // The keyboard openings and shortcuts below are sent to the form, so the test waits until the
    // window is active rather than only exposed.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::mouseClick(form.findChild<QPushButton*>("advancedButton"), Qt::LeftButton);
  }
  // Closes a menu that a test, or a failed assertion, left open before the form that owns it is
  // destroyed.
  ~MazeMenuTest() override { menu()->close(); }

  // The menu is reached through the form's first MazeMenu child; the tests take it that there is
  // exactly one.
  QMenu* menu() { return &form.findChild<MazeMenu*>()->menu(); }
  // The menu's entries as shown, a separator as "-".
  QStringList entries() {
    QStringList shown;
    for (QAction* a : menu()->actions())
      shown << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return shown;
  }

  FixedClock clock;
  FakeDialogs dialogs;
  SeededRandom random{3};
  AnsweringPrintDialog printDialog;
  // Members are built in declaration order, so the clock, dialogs, random source and print dialog
  // must be declared above the form that takes their addresses.
  MainWindow form{MainWindowServices{
      .random = &random, .clock = &clock, .dialogs = &dialogs, .printDialog = &printDialog}};
  QTemporaryDir scratch;
};

TEST_F(MazeMenuTest, OpensOnTheMazePictureByMouseOrKeyboardWithItsEntriesInOrder) {
  ASSERT_NE(menu(), nullptr);
  // Separators appear as "-", the same way entries() writes them, so one comparison checks both
  // the order and the grouping.
  const QStringList expected{"解答を表示",
                             "画面で遊ぶ",
                             "-",
                             "保存…",
                             "解答つきで保存…",
                             "印刷…",
                             "解答つきで印刷…",
                             "線で描く",
                             "-",
                             "画像をコピー",
                             "-",
                             "迷路の情報…",
                             "-",
                             "クラス分の迷路…",
                             "本を作る…",
                             "-",
                             "文字を入れる…",
                             "絵を入れる…"};
  EXPECT_EQ(entries(), expected);

  struct Opening {
    const char* how;
    std::function<void()> open;
  };
  // A right click goes through the window, as the display delivers it, so that Qt makes the
  // context menu request from it.
  QWidget* picture = &form.mazePicture();
  // The point is in the window's own coordinates; sending the click to the window handle instead
  // of the widget lets Qt raise the context menu request itself.
  const auto rightClick = [&](QPoint at) {
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, at);
  };
  for (const Opening& o : std::vector<Opening>{
           {"right click on the picture", [&] { rightClick(QPoint(350, 30)); }},
           {"Shift+F10", [&] { QTest::keyClick(&form, Qt::Key_F10, Qt::ShiftModifier); }},
           {"context-menu key", [&] { QTest::keyClick(&form, Qt::Key_Menu); }},
       }) {
    SCOPED_TRACE(o.how);
    menu()->close();
    ASSERT_FALSE(menu()->isVisible());
    o.open();
    // The menu pops up through the event loop, so the test polls for up to 2000 ms rather than
    // checking at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu()->isVisible(); }, 2000));
    // The picture's rectangle is moved from form coordinates to global ones by the form's origin,
    // so that it can be compared with the menu's global geometry.
    EXPECT_TRUE(picture->geometry()
                    .translated(form.mapToGlobal(QPoint(0, 0)))
                    .intersects(menu()->geometry()));
  }
  // A right click elsewhere in the window opens nothing.
  menu()->close();
  // The erase button's centre, in form coordinates, is a point in the window that lies outside the
  // picture.
  rightClick(form.findChild<QPushButton*>("eraseButton")->geometry().center());
  // Gives a menu that should not appear the time to appear, so that the check below means
  // something.
  QTest::qWait(50);
  EXPECT_FALSE(menu()->isVisible());
}

TEST_F(MazeMenuTest, TheStandardShortcutsRunTheCommandsAndATextBoxKeepsItsOwnCopy) {
  // With both dialogs cancelled, the shortcuts can be counted by how often each dialog was shown,
  // and nothing is written.
  dialogs.fileName.clear();  // the save dialog is cancelled
  printDialog.accept = false;
  QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(dialogs.suggestions.size(), 1);
  QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(printDialog.shown, 1);

  // In a text box, Ctrl+C copies its selected text.
  auto* sizeBox = form.findChild<QLineEdit*>("sizeBox");
  sizeBox->setFocus();
  sizeBox->selectAll();
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(sizeBox, Qt::Key_C, Qt::ControlModifier);
  // Ctrl+C in the focused box copies its selected text, which is the whole box, and the maze
  // picture is not copied.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("60"));
  EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());

  // Elsewhere it copies the maze picture, sharp at the sheet's 300-dpi size: the sheet fits A4
  // between margins of 10 mm.
  auto* button = form.findChild<QPushButton*>("beginnerButton");
  button->setFocus();
  QTest::keyClick(button, Qt::Key_C, Qt::ControlModifier);
  const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(copied.isNull());
  // Worked: (210 − 2 × 10) mm / 25.4 × 300 dpi ≈ 2244 pixels, and 2244 × 400 / 419 ≈ 2142 pixels
  // across, allowing 3 either way.
  EXPECT_NEAR(copied.width(), 400 * (210.0 - 2 * 10) / 25.4 * 300 / 419, 3);
  // The height scaled back to 400 across must come to the picture's 416 within one pixel, so the
  // copy keeps its proportions.
  EXPECT_NEAR(copied.height() * 400.0 / copied.width(), 416, 1);
  EXPECT_GT(agreement(copied, drawingAt(form.mazePicture(), copied.size())), 0.99);
}

TEST_F(MazeMenuTest, ThePrintDialogPrintsTheSheetWhenAcceptedAndNothingWhenCancelled) {
  const MazeState before = form.maze().state();
  const std::vector<DrawOp> drawn = form.mazePicture().drawing().ops();
  auto* commands = form.findChild<SheetCommands*>();

  printDialog.accept = false;
  printDialog.outputFile = scratch.filePath(QStringLiteral("cancelled.pdf"));
  // A cancelled dialog is still counted as shown, but it must leave the scratch folder empty and
  // raise no warning.
  commands->print();
  EXPECT_EQ(printDialog.shown, 1);
  EXPECT_TRUE(filesIn(scratch.path()).isEmpty());
  EXPECT_TRUE(dialogs.warnings.isEmpty());

  printDialog.accept = true;
  printDialog.outputFile = scratch.filePath(QStringLiteral("printed.pdf"));
  commands->print();
  // The accepted print writes exactly one file, the one the dialog named.
  ASSERT_EQ(filesIn(scratch.path()), QStringList{QStringLiteral("printed.pdf")});
  EXPECT_TRUE(dialogs.warnings.isEmpty()) << dialogs.warnings.join('\n').toStdString();
  EXPECT_EQ(pdfPages(printDialog.outputFile), 1);
  EXPECT_EQ(pdfImageCount(printDialog.outputFile), 0);
  EXPECT_TRUE(pdfText(printDialog.outputFile).contains(QStringLiteral("No.2026/12/12-21:10:05")));
  const QImage page = pdfRaster(printDialog.outputFile, 100, scratch);
  const auto maze = findMazePicture(page, form.mazePicture().size());
  ASSERT_TRUE(maze.has_value());
  EXPECT_GT(agreement(page.copy(*maze), drawingAt(form.mazePicture(), maze->size())), 0.97);

  // A printer that cannot take the page says so.
  printDialog.outputFile = scratch.filePath(QStringLiteral("printed.pdf/no.pdf"));
  commands->print();
  ASSERT_EQ(dialogs.warnings.size(), 1);
  EXPECT_TRUE(dialogs.warnings[0].contains(QStringLiteral("印刷できませんでした")));

  // None of the three prints may change the maze or its drawing.
  EXPECT_TRUE(form.maze().state() == before);
  EXPECT_EQ(form.mazePicture().drawing().ops(), drawn);
}

TEST_F(MazeMenuTest, DrawInLinesTakesWhatIsSavedAndPrintedWhileTheScreenStaysSolid) {
  auto* lineInk = form.findChild<QAction*>(QStringLiteral("lineInkAction"));
  ASSERT_NE(lineInk, nullptr);
  EXPECT_TRUE(lineInk->isCheckable());
  EXPECT_FALSE(lineInk->isChecked());
  const QImage screen = form.mazePicture().grab().toImage();
  auto* commands = form.findChild<SheetCommands*>();
  // Counts the path elements that carry a stroke attribute: the solid save is expected to have
  // none and the line save exactly one.
  const auto stroked = [](const QString& svgFile) {
    int paths = 0;
    QXmlStreamReader svg(contentsOf(svgFile));
    while (!svg.atEnd()) {
      paths += svg.readNext() == QXmlStreamReader::StartElement &&
                       svg.name() == QLatin1String("path") &&
                       svg.attributes().hasAttribute(QStringLiteral("stroke"))
                   ? 1
                   : 0;
    }
    return paths;
  };
  std::map<bool, long long> darkPixels;
  for (const bool lines : {false, true}) {
    SCOPED_TRACE(lines ? "lines" : "solid");
    lineInk->setChecked(lines);
    const QString name = lines ? QStringLiteral("lines") : QStringLiteral("solid");
    dialogs.fileName = scratch.filePath(name + QStringLiteral(".svg"));
    commands->save();
    EXPECT_EQ(stroked(dialogs.fileName), lines ? 1 : 0);
    printDialog.outputFile = scratch.filePath(name + QStringLiteral(".pdf"));
    commands->print();
    // Dark pixels of each print are counted at 150 dpi, keyed by whether lines were on, for the
    // comparison after the loop.
    darkPixels[lines] = countPixels(pdfRaster(printDialog.outputFile, 150, scratch), isDark);
    // The setting changes only what is saved and printed; the on-screen picture must stay the same
    // after each round.
    EXPECT_EQ(form.mazePicture().grab().toImage(), screen);
  }
  EXPECT_TRUE(dialogs.warnings.isEmpty()) << dialogs.warnings.join('\n').toStdString();
  // Line drawing must leave fewer than a third of the dark pixels that the solid print has.
  EXPECT_LT(darkPixels[true] * 3, darkPixels[false]);
}

TEST_F(MazeMenuTest, TheSheetsTextsAreTheWindowsInTheirPlacesAndFonts) {
  const SheetContent content = form.findChild<SheetCommands*>()->content();
  for (const SheetText& t : sheetTexts(content)) {
    SCOPED_TRACE(t.text.toStdString());
    QWidget* control = nullptr;
    for (QWidget* w : form.findChildren<QWidget*>()) {
      // A text is matched to a direct child of the form whose geometry is exactly the text's
      // place; if several match, the last one wins.
      if (w->parentWidget() == &form && w->geometry() == t.place) control = w;
    }
    ASSERT_NE(control, nullptr) << "no control at the text's place";
    EXPECT_EQ(t.font.families(), control->font().families());
    EXPECT_EQ(t.font.pointSizeF(), control->font().pointSizeF());
    EXPECT_EQ(t.font.weight(), control->font().weight());
    // Only line edits are checked for their text, colours and line height; other controls are
    // checked for their font alone.
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
      EXPECT_EQ(t.text, box->text());
      EXPECT_EQ(t.background, box->palette().color(QPalette::Base));
      EXPECT_EQ(t.colour, box->palette().color(QPalette::Text));
      EXPECT_EQ(t.line.height(), box->fontMetrics().height());
    }
  }
  EXPECT_EQ(mazePictureRect(), form.mazePicture().geometry());
  // The sheet's picture units must equal the drawing's own width and height, so that the sheet and
  // the screen scale the same drawing.
  EXPECT_EQ(mazePictureUnits(),
            QSizeF(form.mazePicture().drawing().width(), form.mazePicture().drawing().height()));
}

}  // namespace
}  // namespace velkaro
