// The print command against the machine's print system: a real CUPS queue that writes PDF files
// (set up by tests/print/print_queue.sh), and no print system at all.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstdio>

#include "platform/qt/picture_widget.h"
#include "tests/support/print_doubles.h"
#include "tests/support/sheet_check.h"
#include "ui/main/main_window.h"

namespace velkaro {
namespace {

QString environment(const char* name) { return qEnvironmentVariable(name); }

// The PDF files in the queue's output directory, newest first.
QFileInfoList queueOutput(const QString& dir) {
  // QDir::Time sorts by modification time with the newest entry first, and QDir::Files leaves out
  // directories, so front() is the latest PDF.
  return QDir(dir).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
}

bool queueHasJobs(const QString& queue) {
  // Any non-blank output from "lpstat -o" for the queue counts as a job still waiting or printing.
  return !runTool(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue}).trimmed().isEmpty();
}

// Builds the main window on fakes for the clock, dialogs and random source; each subclass decides
// when to call open().
class MainWindowWithRealPrinter : public ::testing::Test {
 protected:
  void open() {
    // The window holds pointers to clock, random and dialogs. Those members are declared before
    // form, so they are destroyed after it.
    form = std::make_unique<MainWindow>(
        MainWindowServices{.random = &random, .clock = &clock, .dialogs = &dialogs});
    form->show();
    // Waiting for exposure makes the later mouse clicks land on widgets that are really shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  void click(const char* name) {
    QTest::mouseClick(form->findChild<QPushButton*>(name), Qt::LeftButton);
  }
  // True only if every widget named in kHideOrder is still visible after the print command.
  bool allElevenVisible() {
    for (const QString& name : kHideOrder) {
      if (!form->findChild<QWidget*>(name)->isVisible()) return false;
    }
    return true;
  }

  FixedClock clock;
  FakeDialogs dialogs;
  // A fixed seed gives the same maze on every run, so the drawn sheet can be compared with the
  // page.
  SeededRandom random{60};
  std::unique_ptr<MainWindow> form;
  QTemporaryDir scratch;
};

// Needs the queue named by VELKARO_PRINT_QUEUE, writing into VELKARO_PRINT_OUT.
class RealPrintQueue : public MainWindowWithRealPrinter {
 protected:
  void SetUp() override {
    queue = environment("VELKARO_PRINT_QUEUE");
    outDir = environment("VELKARO_PRINT_OUT");
    // Skipping here also skips open() and the test body, so machines without the queue report a
    // skip, not a failure.
    if (queue.isEmpty()) {
      GTEST_SKIP() << "VELKARO_PRINT_QUEUE is not set: run tests/print/print_queue.sh as root and "
                      "set VELKARO_PRINT_QUEUE=velkaro-pdf and VELKARO_PRINT_OUT to the directory "
                      "it prints (./test.sh does this)";
    }
    // A fatal failure in SetUp stops the fixture before open(), and gtest does not run the test
    // body.
    ASSERT_FALSE(outDir.isEmpty()) << "VELKARO_PRINT_OUT must name the queue's output directory";
    ASSERT_TRUE(QFileInfo(outDir).isDir()) << outDir.toStdString() << " does not exist";
    ASSERT_TRUE(runTool(QStringLiteral("lpstat"), {QStringLiteral("-r")}).contains("is running"))
        << "the CUPS scheduler is not running: run tests/print/print_queue.sh as root";
    // The queue becomes this process's default printer; the machine's default stays as it is.
    qputenv("LPDEST", queue.toLocal8Bit());
    // This checks that Qt actually picks up LPDEST before any print is attempted.
    ASSERT_EQ(QPrinterInfo::defaultPrinterName(), queue)
        << "the print system does not offer " << queue.toStdString() << " as the default";
    open();
  }

  QString queue;
  QString outDir;
};

TEST_F(RealPrintQueue, PrintsTheMazeSheetThroughTheQueue) {
  click("stampButton");
  click("advancedButton");
  // Set one second early so that a file whose time stamp has coarse resolution still counts as
  // new.
  const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
  // The earlier newest file is remembered so that an old file with a fresh time stamp is not taken
  // for this job's output.
  const QString newestBefore =
      queueOutput(outDir).isEmpty() ? QString() : queueOutput(outDir).front().absoluteFilePath();

  QElapsedTimer clickToJob;
  clickToJob.start();
  click("printButton");
  // Any question asked through the fake dialogs means printing took a failure path; the questions
  // are shown joined, one per line.
  ASSERT_TRUE(dialogs.questions.isEmpty()) << dialogs.questions.join('\n').toStdString();
  EXPECT_TRUE(allElevenVisible());

  // The job is done when the queue no longer lists it and its file is there.
  QString pdf;
  // Polls every 100 ms for up to 120000 ms. It accepts the newest file only when the queue is
  // empty and the file is new, is not the remembered one, and is not empty.
  while (clickToJob.elapsed() < 120000) {
    const QFileInfoList files = queueOutput(outDir);
    if (!queueHasJobs(queue) && !files.isEmpty() && files.front().lastModified() >= started &&
        files.front().absoluteFilePath() != newestBefore && files.front().size() > 0) {
      pdf = files.front().absoluteFilePath();
      break;
    }
    QThread::msleep(100);
  }
  ASSERT_FALSE(pdf.isEmpty()) << "no PDF from " << queue.toStdString() << " within two minutes";
  std::printf("click to finished job: %lld ms; %s: %lld bytes\n",
              static_cast<long long>(clickToJob.elapsed()), qPrintable(pdf),
              static_cast<long long>(QFileInfo(pdf).size()));

  // Keep the page in the scratch directory and leave the queue's directory as it was.
  const QString copy = scratch.filePath(QStringLiteral("queue.pdf"));
  // The copy is made before the original is removed, and every later check reads the copy.
  ASSERT_TRUE(QFile::copy(pdf, copy));
  QFile::remove(pdf);
  pdf = copy;
  EXPECT_EQ(pdfPages(pdf), 1);
  EXPECT_EQ(pdfImageCount(pdf), 0) << "the sheet should stay drawn, not become a picture";
  const QImage page = pdfRaster(pdf, 100, scratch);
  ASSERT_FALSE(page.isNull());
  const QSize onScreen = form->mazePicture().size();
  const auto maze = findMazePicture(page, onScreen);
  ASSERT_TRUE(maze.has_value());
  EXPECT_GT(agreement(page.copy(*maze), drawingAt(form->mazePicture(), maze->size())), 0.97);
  EXPECT_EQ(colouredPixels(page), 0) << "a button's colour is on the page";
  // Page pixels per screen pixel, taken from the located maze. For example, a maze found 800 px
  // wide that is 400 px on screen gives 2.
  const double scale = static_cast<double>(maze->width()) / onScreen.width();
  // This is the band just under the maze, 2 px below its bottom. It is as wide as the scaled
  // window and as tall as the scaled window height minus the picture height, less 2. For example,
  // with a window 500 high, a picture 416 high and a scale of 2, it is 166 rows.
  const QRect controlRow(maze->left(), maze->bottom() + 2, qRound(form->width() * scale),
                         qRound((form->height() - onScreen.height()) * scale) - 2);
  EXPECT_EQ(markedPixels(page, controlRow), 0) << "something of the control row is on the page";
  // The queue's PDF does not give its text back readably; the serial and credit lines show as
  // light text on the black strip.
  for (const char* text : {"serialBox", "creditBox"}) {
    const QRect r = form->findChild<QWidget*>(text)->geometry();
    // The widget geometry is scaled and offset from the maze's top-left corner on the page.
    const QRect onPage(maze->left() + qRound(r.x() * scale), maze->top() + qRound(r.y() * scale),
                       qRound(r.width() * scale), qRound(r.height() * scale));
    EXPECT_GT(lightPixels(page, onPage), 40) << text;
  }
}

TEST_F(RealPrintQueue, AQueueThatRefusesTheJobIsReportedAndTheSheetCanBeSaved) {
  // QProcess::execute returns the tool's exit code; zero means the queue now refuses jobs.
  ASSERT_TRUE(QProcess::execute(QStringLiteral("cupsreject"), {queue}) == 0)
      << "cupsreject failed; the test needs the rights to stop and start " << queue.toStdString();
  struct Accept {
    QString queue;
    // The destructor runs at scope exit, even after a failed ASSERT, so the queue accepts jobs
    // again for later tests.
    ~Accept() { QProcess::execute(QStringLiteral("cupsaccept"), {queue}); }
  } acceptAgain{queue};

  click("beginnerButton");
  const MazeState before = form->maze().state();
  const QString saved = scratch.filePath(QStringLiteral("sheet.pdf"));
  // The fake answers yes to the offer to save and supplies this path as the chosen file.
  dialogs.answerYes = true;
  dialogs.fileName = saved;
  click("printButton");

  EXPECT_TRUE(allElevenVisible());
  EXPECT_TRUE(form->maze().state() == before);
  ASSERT_EQ(dialogs.questions.size(), 1);
  EXPECT_TRUE(dialogs.questions[0].contains(QStringLiteral("印刷できませんでした")));
  EXPECT_TRUE(dialogs.questions[0].contains(queue)) << dialogs.questions[0].toStdString();
  EXPECT_EQ(pdfPages(saved), 1);
}

// Run with CUPS_SERVER pointing at a socket that does not exist.
class NoPrinter : public MainWindowWithRealPrinter {};

TEST_F(NoPrinter, APrintWithoutPrinterSaysSoKeepsTheMazeAndSavesThePdf) {
  // Checked before open() because NoPrinter has no SetUp of its own.
  ASSERT_TRUE(QPrinterInfo::availablePrinterNames().isEmpty())
      << "this test needs a machine without printers: run it with "
         "CUPS_SERVER=/nonexistent/cups.sock";
  open();
  click("advancedButton");
  const MazeState before = form->maze().state();
  // The drawing's operations are recorded so the test can show that a failed print leaves the
  // picture untouched.
  const std::vector<DrawOp> drawn = form->mazePicture().drawing().ops();
  const QString saved = scratch.filePath(QStringLiteral("迷路"));
  dialogs.answerYes = true;
  dialogs.fileName = saved;

  click("printButton");

  EXPECT_TRUE(allElevenVisible());
  EXPECT_TRUE(form->maze().state() == before);
  EXPECT_EQ(form->mazePicture().drawing().ops(), drawn);
  ASSERT_EQ(dialogs.questions.size(), 1);
  EXPECT_TRUE(dialogs.questions[0].contains(QStringLiteral("印刷できませんでした")));
  EXPECT_TRUE(dialogs.questions[0].contains(QStringLiteral("プリンターが見つかりません")));
  // The file name was given without an extension, and the saved file is expected to gain ".pdf".
  const QString pdf = saved + QStringLiteral(".pdf");
  EXPECT_EQ(pdfPages(pdf), 1);
  // Unlike the queue's output, this PDF gives its text back, and the serial comes from the fixed
  // clock.
  EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("No.2026/12/12-21:10:05")));
  const QImage page = pdfRaster(pdf, 100, scratch);
  const auto maze = findMazePicture(page, form->mazePicture().size());
  ASSERT_TRUE(maze.has_value());
  EXPECT_GT(agreement(page.copy(*maze), drawingAt(form->mazePicture(), maze->size())), 0.97);
}

}  // namespace
}  // namespace velkaro
