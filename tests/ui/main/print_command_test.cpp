// The print command: what is hidden while the page is made and in which order, what the page
// shows, and what happens when the print fails.
#include <gtest/gtest.h>

#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "platform/qt/picture_widget.h"
#include "tests/support/print_doubles.h"
#include "tests/support/sheet_check.h"
#include "ui/main/main_window.h"

namespace velkaro {
namespace {

// Notes every hide and show of the window's controls, in order.
class VisibilityLog final : public QObject {
 public:
  explicit VisibilityLog(QWidget& window) {
    for (QObject* child : window.children()) child->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide) hidden << watched->objectName();
    if (event->type() == QEvent::Show) shown << watched->objectName();
    return false;
  }
  QStringList hidden;
  QStringList shown;
};

// The printing routine of the real printer, onto a printer that writes a PDF file.
class PdfFilePrinter final : public SheetPrinter {
 public:
  explicit PdfFilePrinter(QString path) : path_(std::move(path)) {}
  Result<> printPage(const PaintSheet& paint) override {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path_);
    return printOn(printer, paint);
  }

 private:
  QString path_;
};

class PrintCommandTest : public ::testing::Test {
 protected:
  PrintCommandTest() {
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
  }

  void click(const char* name) {
    QTest::mouseClick(form.findChild<QPushButton*>(name), Qt::LeftButton);
  }
  bool allElevenVisible() {
    for (const QString& name : kHideOrder) {
      if (!form.findChild<QWidget*>(name)->isVisible()) return false;
    }
    return true;
  }

  FixedClock clock;
  FakeDialogs dialogs;
  SeededRandom random{4};
  MainWindow form{MainWindowServices{
      .random = &random, .clock = &clock, .dialogs = &dialogs, .printer = &printer}};
  RecordingPrinter printer{form};
  QTemporaryDir scratch;
};

TEST_F(PrintCommandTest, HidesTheElevenInOrderPrintsAndShowsThemInTheirOrder) {
  click("beginnerButton");
  const MazeState before = form.maze().state();
  const std::vector<DrawOp> drawn = form.mazePicture().drawing().ops();
  VisibilityLog log(form);

  click("printButton");

  ASSERT_EQ(printer.pages, 1);
  for (const auto& [name, visible] : printer.visibleWhilePrinting.front()) {
    EXPECT_FALSE(visible) << name.toStdString() << " was on the page";
  }
  EXPECT_EQ(log.hidden, kHideOrder);
  EXPECT_EQ(log.shown, kShowOrder);
  EXPECT_TRUE(allElevenVisible());
  for (const char* kept : {"mazePicture", "serialBox", "arrowBox", "creditBox", "exitArrow"}) {
    EXPECT_TRUE(form.findChild<QWidget*>(kept)->isVisible()) << kept;
  }
  EXPECT_TRUE(form.maze().state() == before);
  EXPECT_EQ(form.mazePicture().drawing().ops(), drawn);
  EXPECT_TRUE(dialogs.questions.isEmpty());
  EXPECT_TRUE(dialogs.warnings.isEmpty());
}

TEST_F(PrintCommandTest, ThePageIsTheMazeSheetWithoutControlsAndTheSameEveryTime) {
  click("stampButton");
  click("intermediateButton");
  form.findChild<QLineEdit*>("sizeBox")->setText(QStringLiteral("123"));  // not on the sheet
  click("printButton");
  ASSERT_FALSE(printer.page.isNull());
  const QImage first = printer.page;

  const QSize onScreen = form.mazePicture().size();
  const auto maze = findMazePicture(first, onScreen);
  ASSERT_TRUE(maze.has_value());
  // Centred on the letter paper (850 x 1100 at 100 dpi) and as large as its 10 mm margins allow:
  // the window is narrower than the area inside them, so it spans the full width.
  const double margin = 10 / 25.4 * 100;
  const double scale = (850 - 2 * margin) / form.width();
  EXPECT_NEAR(maze->left(), margin, 1);
  EXPECT_NEAR(maze->width(), onScreen.width() * scale, 2);
  EXPECT_NEAR(maze->top(), margin + (1100 - 2 * margin - form.height() * scale) / 2, 2);
  EXPECT_GT(agreement(first.copy(*maze), drawingAt(form.mazePicture(), maze->size())), 0.97);

  EXPECT_EQ(colouredPixels(first), 0);
  // Under the maze picture, where the control row stands, the page is blank.
  const QRect controlRow(maze->left(), maze->bottom() + 2, qRound(form.width() * scale),
                         qRound((form.height() - onScreen.height()) * scale) - 2);
  EXPECT_EQ(markedPixels(first, controlRow), 0);
  // The serial line and the credit line are there as light text on the black strip, and so is
  // the exit arrow right of the picture.
  const auto onPage = [&](QRect r) {
    return QRect(maze->left() + qRound(r.x() * scale), maze->top() + qRound(r.y() * scale),
                 qRound(r.width() * scale), qRound(r.height() * scale));
  };
  for (const char* text : {"serialBox", "creditBox"}) {
    EXPECT_GT(lightPixels(first, onPage(form.findChild<QWidget*>(text)->geometry())), 40) << text;
  }
  EXPECT_GT(markedPixels(first, onPage(form.findChild<QWidget*>("exitArrow")->geometry())), 10);

  click("printButton");
  EXPECT_EQ(printer.page, first);
}

TEST_F(PrintCommandTest, TheSheetAsPdfIsVectorWithTheSerialAndCreditLinesAndNoCaptions) {
  const QString path = scratch.filePath(QStringLiteral("sheet.pdf"));
  PdfFilePrinter pdf(path);
  MainWindow window{
      MainWindowServices{.random = &random, .clock = &clock, .dialogs = &dialogs, .printer = &pdf}};
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::mouseClick(window.findChild<QPushButton*>("advancedButton"), Qt::LeftButton);
  QTest::mouseClick(window.findChild<QPushButton*>("printButton"), Qt::LeftButton);

  ASSERT_TRUE(QFile::exists(path));
  EXPECT_EQ(pdfPages(path), 1);
  EXPECT_EQ(pdfImageCount(path), 0) << "the sheet should be drawn, not pasted in as a picture";
  const QString text = pdfText(path);
  EXPECT_TRUE(text.contains(QStringLiteral("No.2026/12/12-21:10:05"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("迷路であそぼう"))) << text.toStdString();
  for (const char* caption :
       {"初級", "中級", "上級", "漸進", "消去", "印刷", "描字", "すき間", "60", "字"}) {
    EXPECT_FALSE(text.contains(QString::fromUtf8(caption))) << caption;
  }
  // The page at 100 dpi against the window's own drawing.
  const QImage page = pdfRaster(path, 100, scratch);
  const auto maze = findMazePicture(page, window.mazePicture().size());
  ASSERT_TRUE(maze.has_value());
  EXPECT_GT(agreement(page.copy(*maze), drawingAt(window.mazePicture(), maze->size())), 0.97);
  EXPECT_EQ(colouredPixels(page), 0);
  // The text keeps its size relative to the window: on the printer's 1200 dpi a point size taken
  // as it is would make the serial line a dozen times too large.
  const double scale = static_cast<double>(maze->width()) / window.mazePicture().width();
  QWidget* serial = window.findChild<QWidget*>("serialBox");
  const QRect r = serial->geometry();
  const QRect onPage(maze->left() + qRound(r.x() * scale), maze->top() + qRound(r.y() * scale),
                     qRound(r.width() * scale), qRound(r.height() * scale));
  const QImage shown = serial->grab().toImage();
  const double lightOnPage =
      static_cast<double>(lightPixels(page, onPage)) / (onPage.width() * onPage.height());
  const double lightOnScreen =
      static_cast<double>(lightPixels(shown, shown.rect())) / (shown.width() * shown.height());
  EXPECT_NEAR(lightOnPage / lightOnScreen, 1.0, 0.4) << lightOnPage << " " << lightOnScreen;
}

TEST_F(PrintCommandTest, AFailedPrintSaysWhyKeepsTheMazeAndCanSaveThePdf) {
  click("advancedButton");
  const MazeState before = form.maze().state();
  const std::vector<DrawOp> drawn = form.mazePicture().drawing().ops();
  printer.failure = QStringLiteral("プリンターが見つかりません。");
  const QString path = scratch.filePath(QStringLiteral("saved"));
  dialogs.answerYes = true;
  dialogs.fileName = path;

  click("printButton");

  EXPECT_TRUE(allElevenVisible());
  EXPECT_TRUE(form.maze().state() == before);
  EXPECT_EQ(form.mazePicture().drawing().ops(), drawn);
  ASSERT_EQ(dialogs.questions.size(), 1);
  EXPECT_TRUE(dialogs.questions[0].contains(QStringLiteral("印刷できませんでした")));
  EXPECT_TRUE(dialogs.questions[0].contains(printer.failure));
  EXPECT_TRUE(dialogs.questions[0].contains(QStringLiteral("PDF")));
  ASSERT_EQ(dialogs.suggestions.size(), 1);
  EXPECT_TRUE(dialogs.offered.contains(QStringLiteral("*.pdf")));
  EXPECT_TRUE(dialogs.warnings.isEmpty());

  // The same sheet, with the controls that were hidden for the print left off.
  const QString written = path + QStringLiteral(".pdf");
  ASSERT_TRUE(QFile::exists(written));
  EXPECT_EQ(pdfPages(written), 1);
  const QString text = pdfText(written);
  EXPECT_TRUE(text.contains(QStringLiteral("No.2026/12/12-21:10:05")));
  EXPECT_FALSE(text.contains(QStringLiteral("印刷")));
}

TEST_F(PrintCommandTest, AFailedPrintWritesNothingUnlessAskedAndReportsAFileThatCannotBeWritten) {
  printer.failure = QStringLiteral("故障");
  dialogs.answerYes = false;
  click("printButton");
  EXPECT_EQ(dialogs.questions.size(), 1);
  EXPECT_TRUE(dialogs.suggestions.isEmpty());
  EXPECT_TRUE(allElevenVisible());

  dialogs.answerYes = true;
  dialogs.fileName.clear();  // the save dialog cancelled
  click("printButton");
  EXPECT_EQ(dialogs.suggestions.size(), 1);
  EXPECT_TRUE(dialogs.warnings.isEmpty());

  dialogs.fileName = scratch.filePath(QStringLiteral("no-such-folder/sheet.pdf"));
  click("printButton");
  ASSERT_EQ(dialogs.warnings.size(), 1);
  EXPECT_TRUE(dialogs.warnings[0].contains(QStringLiteral("保存できませんでした")));
  EXPECT_TRUE(dialogs.warnings[0].contains(dialogs.fileName));
  EXPECT_TRUE(allElevenVisible());
}

}  // namespace
}  // namespace velkaro
