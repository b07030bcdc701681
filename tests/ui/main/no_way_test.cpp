// A maze left without a way: the title says so after the command that cut it, and every command
// that lets its sheet leave the program asks first, no by default.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "engine/maze_solver.h"
#include "engine/seeded_random.h"
#include "platform/qt/picture_widget.h"
#include "sheet/sheet_answer.h"
#include "tests/support/print_doubles.h"
#include "tests/support/sheet_doubles.h"
#include "tests/support/window_doubles.h"
#include "ui/main/main_window.h"

namespace velkaro {
namespace {

// The title a maze gets when it has a way or has not been run yet; a maze left without a way shows
// this followed by " — " and noWayText().
const QString kTitle = QStringLiteral("velkaro");

// The 印刷 button's printer, counting the pages it is given.
class CountingPrinter final : public SheetPrinter {
 public:
  // Succeeds for every page and only counts it, so progress() can tell that a print went through
  // to the printer.
  Result<> printPage(const PaintSheet&) override {
    ++pages;
    return {};
  }
  int pages = 0;
};

class NoWayTest : public ::testing::Test {
 protected:
  // The window is shown and exposed before each test, so the mouse clicks below reach real,
  // visible buttons.
  NoWayTest() {
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
  }

  // Sets the text directly rather than typing it, so no key events go to the window.
  void type(const char* box, const QString& text) {
    form.findChild<QLineEdit*>(QString::fromLatin1(box))->setText(text);
  }
  void click(const char* button) {
    QTest::mouseClick(form.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
  }
  void trigger(const char* action) {
    form.findChild<QAction*>(QString::fromLatin1(action))->trigger();
  }
  // Solves the picture's drawing afresh at the current size, apart from whatever way the window
  // itself has kept, so the check does not rely on the code under test.
  bool solvable() { return solveMaze(form.mazePicture().drawing(), form.maze().state().n).found; }

  // A run maze of one cell with a solid glyph stamped over it: the only cell is blocked.
  void cutEveryWay() {
    // With one cell, the entrance and the exit are the same cell, so a single solid glyph over it
    // is enough to block them both.
    type("sizeBox", QStringLiteral("1"));
    click("eraseButton");
    click("beginnerButton");
    // Checking before and after the stamp shows that the stamp cut the way, not the run that came
    // before it.
    ASSERT_TRUE(solvable());
    type("glyphBox", QStringLiteral("■"));
    click("stampButton");
    ASSERT_FALSE(solvable());
  }

  FixedClock clock;
  FakeDialogs dialogs;
  SeededRandom random{11};
  AnsweringPrintDialog printDialog;
  CountingPrinter printer;
  // Declared last, so the doubles it points to are built before the window and destroyed after it.
  MainWindow form{MainWindowServices{.random = &random,
                                     .clock = &clock,
                                     .dialogs = &dialogs,
                                     .printer = &printer,
                                     .printDialog = &printDialog}};
};

TEST_F(NoWayTest, TheTitleSaysWhenTheLastCommandLeftNoWay) {
  EXPECT_EQ(form.windowTitle(), kTitle) << "a maze that has not been run";
  click("advancedButton");
  EXPECT_FALSE(form.hasNoWay());
  EXPECT_EQ(form.windowTitle(), kTitle);

  cutEveryWay();
  EXPECT_TRUE(form.hasNoWay());
  EXPECT_EQ(form.windowTitle(), kTitle + QStringLiteral(" — ") + noWayText());

  click("extendButton");  // more corridors cannot go through stamped cells
  EXPECT_TRUE(form.hasNoWay());

  click("eraseButton");
  EXPECT_FALSE(form.hasNoWay()) << "a black square fresh from the reset is no maze yet";
  EXPECT_EQ(form.windowTitle(), kTitle);
}

TEST_F(NoWayTest, TheAnswerShownFollowsTheSameSolve) {
  click("beginnerButton");
  form.findChild<QAction*>(QStringLiteral("showAnswerAction"))->setChecked(true);
  ASSERT_TRUE(form.mazePicture().showsAnswer());
  cutEveryWay();
  // The image is taken before showNoWay is called; if they match, the screen already showed the
  // no-way notice after the cut.
  const QImage shown = form.mazePicture().shownImage(1.0);
  form.mazePicture().showNoWay(noWayText());
  EXPECT_EQ(shown, form.mazePicture().shownImage(1.0)) << "the screen shows that there is no way";
  // Hiding the answer has to change the image, which shows the notice was really on screen.
  form.mazePicture().hideAnswer();
  EXPECT_NE(shown, form.mazePicture().shownImage(1.0));
}

class NoWayCommandsTest : public NoWayTest {
 protected:
  // How far each command got: the print dialog, the save dialog, the page printed, the clipboard.
  int progress() {
    // Adds up four counters; a command that goes on moves exactly one of them by one, so any step
    // it takes shows in the sum.
    return printer.pages + printDialog.shown + static_cast<int>(dialogs.suggestions.size()) +
           (QGuiApplication::clipboard()->image().isNull() ? 0 : 1);
  }
  void run(const char* command) {
    const QString name = QString::fromLatin1(command);
    // 印刷 is a push button while the other commands are actions, so each is reached its own way.
    if (name == QStringLiteral("printButton")) {
      click(command);
    } else {
      trigger(command);
    }
  }
};

constexpr const char* kCommands[] = {"printButton", "printAction",          "printWithAnswerAction",
                                     "saveAction",  "saveWithAnswerAction", "copyImageAction"};

TEST_F(NoWayCommandsTest, AskFirstAndGoOnOnlyOnYes) {
  printDialog.accept = false;  // the dialogs are reached, nothing is written
  cutEveryWay();
  for (const char* command : kCommands) {
    SCOPED_TRACE(command);
    // The clipboard and the questions are reset for each command, so copyImageAction's image
    // counts from nothing and the question count starts at zero.
    QGuiApplication::clipboard()->clear();
    dialogs.questions.clear();
    const int before = progress();
    dialogs.answerYes = false;
    run(command);
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.questions[0].contains(QStringLiteral("道がありません")))
        << dialogs.questions[0].toStdString();
    EXPECT_EQ(progress(), before) << "no went no further";

    dialogs.answerYes = true;
    run(command);
    // Asked again on the second run: a no is not remembered from one run to the next.
    EXPECT_EQ(dialogs.questions.size(), 2);
    EXPECT_EQ(progress(), before + 1) << "yes went on";
  }
}

TEST_F(NoWayCommandsTest, AMazeWithAWayOrNotYetRunIsNotAskedAbout) {
  printDialog.accept = false;
  // eraseButton leaves a maze not yet run, and advancedButton then runs one with a way; neither of
  // these should bring a question.
  for (const char* setUp : {"eraseButton", "advancedButton"}) {
    click(setUp);
    for (const char* command : kCommands) {
      SCOPED_TRACE(testing::Message() << setUp << " then " << command);
      QGuiApplication::clipboard()->clear();
      run(command);
      EXPECT_TRUE(dialogs.questions.isEmpty()) << dialogs.questions.join('|').toStdString();
    }
  }
}

}  // namespace
}  // namespace velkaro
