// クラス分の迷路… on the offscreen platform, running the command line's own run: a set made with
// its progress shown to the end, a cancelled set that leaves nothing, a bad file name said in
// the dialog, 参照… and the question before files are replaced.
#include "ui/main/class_set_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "batch/class_set.h"
#include "engine/seeded_random.h"
#include "tests/support/compiled_locales.h"
#include "tests/support/print_doubles.h"
#include "tests/support/sheet_doubles.h"
#include "tests/support/window_doubles.h"
#include "ui/main/difficulty_chart.h"
#include "ui/main/main_window.h"

namespace velkaro {
namespace {

// Looks a child up by type and object name; if none is found, the test fails with the name it was
// looked up by.
template <class T>
T* child(QWidget& dialog, const char* name) {
  auto* found = dialog.findChild<T*>(QLatin1String(name));
  EXPECT_NE(found, nullptr) << name;
  return found;
}

// Runs the dialog's set to its end; whether it was made.
bool runToEnd(ClassSetDialog& dialog) {
  // The spy exists before the click, so the finished signal is caught however soon the run ends.
  QSignalSpy done(&dialog, &ClassSetDialog::finished);
  QTest::mouseClick(child<QPushButton>(dialog, "classSetMake"), Qt::LeftButton);
  // The run is still going when the click returns; it ends only while events are processed.
  EXPECT_TRUE(dialog.running());
  // QSignalSpy::wait runs the event loop for up to a minute, letting the run go on to its end.
  EXPECT_TRUE(done.wait(60000));
  EXPECT_FALSE(dialog.running());
  // The first argument of finished says whether the set was made; a wait that timed out leaves the
  // spy empty, and that counts as not made.
  return !done.isEmpty() && done.front().front().toBool();
}

// What the dialog remembers goes to settings of the tests' own, empty at each test's start.
class ClassSetDialogTest : public ::testing::Test {
 protected:
  // QSettings() with no arguments uses the organization name, so the name is set first and clear()
  // empties only the tests' own store.
  ClassSetDialogTest() {
    QCoreApplication::setOrganizationName(QStringLiteral("velkaro-tests"));
    QSettings().clear();
  }
};

TEST_F(ClassSetDialogTest, MakesTheSetItsFieldsAskForAndShowsProgressToTheEnd) {
  QTemporaryDir dir;
  FakeDialogs dialogs;
  ClassSetChoice start;
  start.count = 1;
  // makeClassSet is the function the dialog calls to make the set; the count of 1 given here is
  // replaced through the count box below.
  ClassSetDialog dialog(start, makeClassSet, dialogs);
  dialog.show();
  child<QLineEdit>(dialog, "classSetFile")->setText(dir.filePath(QStringLiteral("class.svg")));
  child<QSpinBox>(dialog, "classSetCount")->setValue(6);
  child<QSpinBox>(dialog, "classSetSize")->setValue(16);
  // Index 1 of the level box is Intermediate, as choice() confirms below.
  child<QComboBox>(dialog, "classSetLevel")->setCurrentIndex(1);
  child<QDoubleSpinBox>(dialog, "classSetMatch")->setValue(15);
  auto* layout = child<QComboBox>(dialog, "classSetLayout");
  auto* title = child<QLineEdit>(dialog, "classSetTitle");
  // The window's sheet has no room for a title.
  layout->setCurrentIndex(layout->findData(QStringLiteral("sheet")));
  EXPECT_FALSE(title->isEnabled());
  layout->setCurrentIndex(layout->findData(QStringLiteral("2up")));
  EXPECT_TRUE(title->isEnabled());
  title->setText(QStringLiteral("三年二組"));
  // The property is set by name, so it works for whatever checkable widget holds the figures
  // option.
  dialog.findChild<QWidget*>(QStringLiteral("classSetFigures"))->setProperty("checked", true);

  const ClassSetChoice asked = dialog.choice();
  EXPECT_EQ(asked.count, 6);
  EXPECT_EQ(asked.size, 16);
  EXPECT_EQ(asked.level, Level::Intermediate);
  // An exact comparison holds because the spin box hands back the value it was given.
  EXPECT_EQ(asked.match, 15.0);
  EXPECT_EQ(asked.title, QStringLiteral("三年二組"));
  EXPECT_EQ(asked.layout, PageLayout::TwoUp);
  EXPECT_TRUE(asked.answers);

  auto* cancel = child<QPushButton>(dialog, "classSetCancel");
  // Before a run the button cancels, and its caption says so.
  EXPECT_EQ(cancel->text(), QStringLiteral("キャンセル"));
  ASSERT_TRUE(runToEnd(dialog)) << dialog.outcome().toStdString();
  // The set is made: the button only closes the dialog now, and says so.
  EXPECT_EQ(cancel->text(), QStringLiteral("閉じる"));
  auto* bar = child<QProgressBar>(dialog, "classSetProgress");
  // For six mazes with answers the bar's range is 12, and the bar ends full.
  EXPECT_EQ(bar->maximum(), 12);
  EXPECT_EQ(bar->value(), 12);
  // Six mazes two to a page, their answers alike, and the table.
  const QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
  // Six mazes two to a page make three pages, class-001 to class-003, each with its "-answer"
  // page, plus class.csv: seven files.
  EXPECT_EQ(files.size(), 7) << files.join(' ').toStdString();
  EXPECT_TRUE(files.contains(QStringLiteral("class-003-answer.svg")));
  // The title typed above is written into the sheets.
  EXPECT_TRUE(contentsOf(dir.filePath(QStringLiteral("class-001.svg"))).contains("三年二組"));
  EXPECT_TRUE(files.contains(QStringLiteral("class.csv")));
}

// After a set is made the dialog shows each maze's difficulty as a bar over the band the set was
// kept in: the median effort's ±match %, or the target's; a refused target shows no chart.
TEST_F(ClassSetDialogTest, AMadeSetShowsOneBarAMazeOverItsBand) {
  // match and target as they reach the choice, absent when unset; made is whether the run should
  // succeed.
  struct Case {
    const char* name;
    std::optional<double> match;
    std::optional<double> target;
    bool made;
  };
  for (const Case& c : std::vector<Case>{
           {"matched 10 %", 10.0, std::nullopt, true},
           {"a target of 44 within 5 %", 5.0, 44.0, true},
           {"a target of 44 within the default 10 %", std::nullopt, 44.0, true},
           {"a target out of reach", 5.0, 80.0, false},
           {"neither: the bars alone", std::nullopt, std::nullopt, true},
       }) {
    SCOPED_TRACE(c.name);
    // Each case gets its own directory and dialog, so no case sees another's files.
    QTemporaryDir dir;
    FakeDialogs dialogs;
    ClassSetChoice start;
    start.file = dir.filePath(QStringLiteral("set.svg"));
    start.count = 5;
    start.size = 20;
    start.level = Level::Beginner;
    start.layout = PageLayout::Sheet;
    start.answers = false;
    // Without a table the chart still has each maze measured.
    start.figures = c.match || c.target;
    start.match = c.match;
    start.target = c.target;
    ClassSetDialog dialog(start, makeClassSet, dialogs);
    dialog.show();
    // The target passes into choice() unchanged, an absent one included.
    EXPECT_EQ(dialog.choice().target, c.target);
    auto* chart = child<DifficultyChart>(dialog, "classSetChart");
    // The chart stays hidden until a run has made a set.
    EXPECT_FALSE(chart->isVisible());
    ASSERT_EQ(runToEnd(dialog), c.made) << dialog.outcome().toStdString();
    if (!c.made) {
      // A target the set cannot reach makes the run fail; its message contains 〜, and the chart
      // stays hidden.
      EXPECT_TRUE(dialog.outcome().contains(QStringLiteral("〜")))
          << dialog.outcome().toStdString();
      EXPECT_FALSE(chart->isVisible());
      continue;
    }
    ASSERT_TRUE(chart->isVisible());
    // With neither match nor target, figures are off and no CSV is written, so the chart's own
    // values are checked instead.
    if (!start.figures) {
      ASSERT_EQ(chart->difficulties().size(), 5U);
      // 20 x 20 初級 mazes lie near 38 to 47 (README); 0 would be an unmeasured maze.
      for (const double d : chart->difficulties()) EXPECT_GT(d, 30);
      EXPECT_FALSE(chart->band().has_value());
      EXPECT_FALSE(chart->bandRect().has_value());
      EXPECT_EQ(chart->barRects().size(), 5U);
      continue;
    }

    // The figures file, read on its own: each sheet's difficulty and steps.
    std::vector<double> difficulties;
    std::vector<double> steps;
    const QList<QByteArray> lines = contentsOf(dir.filePath(QStringLiteral("set.csv"))).split('\n');
    // k starts at 1 to skip the header line; an empty line, such as the one after the final
    // newline, is skipped.
    for (qsizetype k = 1; k < lines.size(); ++k) {
      if (lines[k].isEmpty()) continue;
      const QList<QByteArray> row = lines[k].split(',');
      // Counting from 0, column 8 holds the difficulty and column 9 the steps.
      difficulties.push_back(row[8].toDouble());
      steps.push_back(row[9].toDouble());
    }
    ASSERT_EQ(difficulties.size(), 5U);
    // The chart shows exactly the difficulties the CSV records, in the same order.
    EXPECT_EQ(chart->difficulties(), difficulties);
    ASSERT_TRUE(chart->band().has_value());
    if (c.target) {
      // The match, or 10 when it is unset, is a percentage around the target: with a target of 44,
      // 5 % gives 41.8 to 46.2 and the default gives 39.6 to 48.4.
      const double slack = c.match.value_or(10) / 100;
      EXPECT_DOUBLE_EQ(chart->band()->low, *c.target * (1 - slack));
      EXPECT_DOUBLE_EQ(chart->band()->high, *c.target * (1 + slack));
    } else {
      std::vector<double> sorted = steps;
      std::sort(sorted.begin(), sorted.end());
      // With five mazes the median is the middle one of the sorted steps, index 2.
      const double median = sorted[2];
      // The band is the median's steps less and more 10 %, passed through 1 + 15·log10(1 + steps):
      // a median of 100 steps gives about 30.39 to 31.68.
      EXPECT_NEAR(chart->band()->low, 1 + 15 * std::log10(1 + median * 0.9), 0.051);
      EXPECT_NEAR(chart->band()->high, 1 + 15 * std::log10(1 + median * 1.1), 0.051);
    }
    // Every maze in the set lies within the band, allowing 0.05 either way.
    for (const double d : difficulties) {
      EXPECT_GE(d, chart->band()->low - 0.05);
      EXPECT_LE(d, chart->band()->high + 0.05);
    }

    // Drawn: one bar a maze, each as tall as its difficulty, the band behind them.
    const std::vector<QRectF> bars = chart->barRects();
    ASSERT_EQ(bars.size(), 5U);
    const QRectF band = *chart->bandRect();
    for (std::size_t k = 0; k < bars.size(); ++k) {
      // The bars share one baseline.
      EXPECT_NEAR(bars[k].bottom(), bars[0].bottom(), 1e-9);
      if (k > 0) {
        // Each bar starts right of the one before it, so none overlap.
        EXPECT_GT(bars[k].left(), bars[k - 1].right());
      }
      // Each bar's top lies within the band's span on screen, allowing half a pixel.
      EXPECT_GE(bars[k].top(), band.top() - 0.5);
      EXPECT_LE(bars[k].top(), band.bottom() + 0.5);
    }
    // grab renders the chart to a pixmap so its pixels can be read.
    const QImage picture = chart->grab().toImage();
    // The bars are drawn in the palette's Highlight colour.
    const QRgb barColour = chart->palette().color(QPalette::Highlight).rgb();
    // The row scanned is 2 pixels above the shared baseline, where it crosses each bar.
    const int row = static_cast<int>(bars[0].bottom()) - 2;
    int runs = 0;
    bool inBar = false;
    for (int x = 0; x < picture.width(); ++x) {
      const bool on = picture.pixel(x, row) == barColour;
      // A run begins wherever a bar-coloured pixel follows one that is not, so five runs mean five
      // separate bars.
      runs += on && !inBar ? 1 : 0;
      inBar = on;
    }
    EXPECT_EQ(runs, 5);
  }
}

TEST_F(ClassSetDialogTest, CancelLeavesNothingOnTheDisk) {
  QTemporaryDir dir;
  FakeDialogs dialogs;
  ClassSetChoice start;
  start.file = dir.filePath(QStringLiteral("class.pdf"));
  // 2000 mazes of size 60 keep the run going long enough to cancel it part way.
  start.count = 2000;
  start.size = 60;
  // Matching is off for this set.
  start.match.reset();
  ClassSetDialog dialog(start, makeClassSet, dialogs);
  dialog.show();
  QSignalSpy done(&dialog, &ClassSetDialog::finished);
  QTest::mouseClick(child<QPushButton>(dialog, "classSetMake"), Qt::LeftButton);
  // Wait for the first sheets, so that a file is begun, then cancel.
  auto* bar = child<QProgressBar>(dialog, "classSetProgress");
  EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() >= 2; }, 30000));
  QTest::mouseClick(child<QPushButton>(dialog, "classSetCancel"), Qt::LeftButton);
  EXPECT_TRUE(dialog.isVisible()) << "Cancel stops the run first; the dialog stays";
  ASSERT_TRUE(done.wait(30000));
  EXPECT_FALSE(done.front().front().toBool());
  // The bar stopped short of the 2000 it would reach at the end.
  EXPECT_LT(bar->value(), 2000);
  // Hidden files are listed too, so no partly written file is left under any name.
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
  // The status label shows the same text the dialog gives as its outcome.
  EXPECT_EQ(child<QLabel>(dialog, "classSetStatus")->text(), dialog.outcome());

  // Without a run, Cancel closes.
  QTest::mouseClick(child<QPushButton>(dialog, "classSetCancel"), Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ClassSetDialogTest, ABadFileIsSaidInTheDialog) {
  QTemporaryDir dir;
  FakeDialogs dialogs;
  ClassSetChoice start;
  start.file = dir.filePath(QStringLiteral("class.txt"));
  start.count = 2;
  ClassSetDialog dialog(start, makeClassSet, dialogs);
  // The dialog is never shown; the run still goes through Make.
  EXPECT_FALSE(runToEnd(dialog));
  // The run fails on the ".txt" name, and the message names the file.
  EXPECT_TRUE(dialog.outcome().contains(QStringLiteral("class.txt")));
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(ClassSetDialogTest, BrowseGivesANameWithTheChosenTypesExtension) {
  QTemporaryDir dir;
  FakeDialogs dialogs;
  ClassSetChoice start;
  start.file = dir.filePath(QStringLiteral("class.png"));
  ClassSetDialog dialog(start, makeClassSet, dialogs);
  auto* file = child<QLineEdit>(dialog, "classSetFile");
  // typed is the name the file dialog returns, type the filter chosen in it, and made the name the
  // field should end with.
  struct Row {
    const char* typed;
    const char* type;  // chosen in the dialog; empty: the one it showed first
    const char* made;
  };
  // ".v2" is not taken for an extension, so ".svg" is added; "set.png" already has one and keeps
  // it although PDF was chosen.
  for (const Row& row :
       {Row{"set", "PDF (*.pdf)", "set.pdf"}, Row{"set", "", "set.pdf"},
        Row{"set.v2", "SVG (*.svg)", "set.v2.svg"}, Row{"set.png", "PDF (*.pdf)", "set.png"}}) {
    SCOPED_TRACE(row.typed);
    // The field is reset before each row, so every browse is offered the same name.
    file->setText(dir.filePath(QStringLiteral("class.pdf")));
    dialogs.fileName = dir.filePath(QString::fromLatin1(row.typed));
    dialogs.filter = QString::fromLatin1(row.type);
    QTest::mouseClick(child<QPushButton>(dialog, "classSetBrowse"), Qt::LeftButton);
    EXPECT_EQ(file->text(), dir.filePath(QString::fromLatin1(row.made)));
    // The file dialog is offered the field's current name.
    EXPECT_EQ(dialogs.suggestions.back(), dir.filePath(QStringLiteral("class.pdf")));
  }
  // PDF is the first type offered, the one the row with an empty filter falls back to.
  EXPECT_TRUE(dialogs.offered.startsWith(QStringLiteral("PDF (*.pdf)")));
  // Cancelled: the name stays.
  dialogs.fileName.clear();
  QTest::mouseClick(child<QPushButton>(dialog, "classSetBrowse"), Qt::LeftButton);
  // The field keeps "set.png" from the last row.
  EXPECT_EQ(file->text(), dir.filePath(QStringLiteral("set.png")));
  // Browsing raises no question.
  EXPECT_TRUE(dialogs.questions.isEmpty());
}

TEST_F(ClassSetDialogTest, AsksBeforeReplacingFilesThatAreThere) {
  QTemporaryDir dir;
  FakeDialogs dialogs;
  // write fills a file with "old"; old tells whether a file still holds it, that is, whether it
  // has not been replaced.
  const auto write = [&](const char* name) {
    QFile file(dir.filePath(QString::fromLatin1(name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old");
  };
  const auto old = [&](const char* name) {
    return contentsOf(dir.filePath(QString::fromLatin1(name))) == "old";
  };
  write("class.pdf");
  ClassSetChoice start;
  start.file = dir.filePath(QStringLiteral("class.pdf"));
  start.count = 2;
  start.size = 12;
  start.match.reset();
  start.answers = false;
  ClassSetDialog dialog(start, makeClassSet, dialogs);
  auto* make = child<QPushButton>(dialog, "classSetMake");

  // No: nothing runs and the file stays.
  QTest::mouseClick(make, Qt::LeftButton);
  EXPECT_FALSE(dialog.running());
  ASSERT_EQ(dialogs.questions.size(), 1);
  EXPECT_TRUE(dialogs.questions.back().contains(dir.filePath(QStringLiteral("class.pdf"))));
  EXPECT_TRUE(old("class.pdf"));
  // Yes: the set replaces it.
  dialogs.answerYes = true;
  ASSERT_TRUE(runToEnd(dialog)) << dialog.outcome().toStdString();
  EXPECT_EQ(dialogs.questions.size(), 2);
  EXPECT_TRUE(contentsOf(dir.filePath(QStringLiteral("class.pdf"))).startsWith("%PDF"));

  // Pages of their own: any page, answer or table that is there is asked about.
  dialogs.answerYes = false;
  // An answer page and a table are there, but not the first page of the set.
  write("class-002-answer.png");
  write("class.csv");
  auto* file = child<QLineEdit>(dialog, "classSetFile");
  file->setText(dir.filePath(QStringLiteral("class.png")));
  // Answers and figures are on, so the run would write both kinds of file.
  child<QWidget>(dialog, "classSetAnswers")->setProperty("checked", true);
  child<QWidget>(dialog, "classSetFigures")->setProperty("checked", true);
  QTest::mouseClick(make, Qt::LeftButton);
  EXPECT_FALSE(dialog.running());
  // One question covers every file already there.
  ASSERT_EQ(dialogs.questions.size(), 3);
  EXPECT_TRUE(dialogs.questions.back().contains(QStringLiteral("class-002-answer.png")));
  // The question gives their count: 2 files.
  EXPECT_TRUE(dialogs.questions.back().contains(QStringLiteral("2 個")))
      << dialogs.questions.back().toStdString();
  EXPECT_TRUE(old("class-002-answer.png"));
  // Nothing was written, not even the first page, which did not exist before.
  EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("class-001.png"))));
  // Nothing there: no question.
  file->setText(dir.filePath(QStringLiteral("fresh.svg")));
  ASSERT_TRUE(runToEnd(dialog)) << dialog.outcome().toStdString();
  EXPECT_EQ(dialogs.questions.size(), 3);

  // A name the file dialog gave was asked about there, and is not asked about again.
  dialogs.fileName = dir.filePath(QStringLiteral("class.pdf"));
  // With figures off no table is written, so the old class.csv is not among this run's files.
  child<QWidget>(dialog, "classSetFigures")->setProperty("checked", false);
  QTest::mouseClick(child<QPushButton>(dialog, "classSetBrowse"), Qt::LeftButton);
  ASSERT_TRUE(runToEnd(dialog)) << dialog.outcome().toStdString();
  // No further question, although class.pdf is there.
  EXPECT_EQ(dialogs.questions.size(), 3);
}

TEST_F(ClassSetDialogTest, TheSetIsMadeOnThePaperChosenWhichStartsAsGiven) {
  QTemporaryDir dir;
  FakeDialogs dialogs;
  ClassSetChoice start;
  start.file = dir.filePath(QStringLiteral("class.pdf"));
  start.count = 2;
  start.size = 12;
  start.match.reset();
  start.answers = false;
  start.paper = QPageSize(QPageSize::Letter);
  ClassSetDialog dialog(start, makeClassSet, dialogs);
  dialog.show();
  auto* paper = child<QComboBox>(dialog, "classSetPaper");
  // The paper box shows Letter, found by its data key.
  EXPECT_EQ(paper->currentData().toString(), QStringLiteral("Letter"));
  EXPECT_EQ(dialog.choice().paper.id(), QPageSize::Letter);
  // The papers for sheets, the book trims left out.
  QStringList offered;
  // Data keys in the box's order, so the order is checked too.
  for (int k = 0; k < paper->count(); ++k) offered << paper->itemData(k).toString();
  EXPECT_EQ(offered,
            (QStringList{"A4", "A3", "A5", "B4", "B5", "ISO-B4", "ISO-B5", "Letter", "Legal"}));

  paper->setCurrentIndex(paper->findData(QStringLiteral("B4")));
  // The "B4" key means JIS B4, not ISO B4.
  EXPECT_EQ(dialog.choice().paper.id(), QPageSize::JisB4);
  ASSERT_TRUE(runToEnd(dialog)) << dialog.outcome().toStdString();
  // Two mazes, two pages.
  EXPECT_EQ(pdfPages(start.file), 2);
  // JIS B4 is 257 × 364 mm; at 72 points to 25.4 mm that is 728.5 × 1031.8 points, given as "729 x
  // 1032".
  EXPECT_EQ(pdfPageSize(start.file), QStringLiteral("729 x 1032"));
}

TEST_F(ClassSetDialogTest, TheMenuOpensItOnThePaperOfTheLocale) {
  // en_US is compiled for this test, and any failure is listed.
  const CompiledLocales compiled({"en_US"});
  ASSERT_TRUE(compiled.failed().isEmpty()) << compiled.failed().join('\n').toStdString();
  FakeDialogs dialogs;
  FixedClock clock;
  SeededRandom random{3};
  AnsweringPrintDialog printDialog;
  MainWindow form{MainWindowServices{
      .random = &random, .clock = &clock, .dialogs = &dialogs, .printDialog = &printDialog}};
  // The dialog is opened from the menu, its paper read, and the dialog then deleted, so the next
  // call's findChild finds the new dialog and not this one; if no dialog opens, the result is
  // empty and the check fails.
  const auto paperShown = [&form] {
    form.findChild<QAction*>(QStringLiteral("classSetAction"))->trigger();
    auto* dialog = form.findChild<ClassSetDialog*>();
    const QString shown =
        dialog ? child<QComboBox>(*dialog, "classSetPaper")->currentData().toString() : QString();
    delete dialog;
    return shown;
  };
  // The tests' own locale, LC_PAPER=C, has A4.
  EXPECT_EQ(paperShown(), QStringLiteral("A4"));
  ScopedEnvironment environment;
  // usePaperOf gives the environment the paper of en_US.UTF-8, which the next dialog then opens
  // on.
  usePaperOf(environment, compiled, QStringLiteral("en_US.UTF-8"));
  EXPECT_EQ(paperShown(), QStringLiteral("Letter"));
}

}  // namespace
}  // namespace velkaro
