// The maze session in the real window: every button and stamp solves the way once, whoever shows
// or uses the way hears of it (the title, the answer on the screen, the walk, the answer sheet,
// the figures window), and nothing reading the way solves it again.
#include "ui/main/maze_session.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "engine/seeded_random.h"
#include "platform/qt/picture_widget.h"
#include "sheet/sheet_answer.h"
#include "tests/support/window_doubles.h"
#include "ui/main/answer_commands.h"
#include "ui/main/main_window.h"
#include "ui/main/play_commands.h"
#include "ui/main/sheet_commands.h"
#include "ui/main/word_stencil_dialog.h"

namespace velkaro {
namespace {

const QString kTitle = QStringLiteral("velkaro");

class MazeSessionTest : public ::testing::Test {
 protected:
  MazeSessionTest() {
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    // What the session tells, in the order it tells it.
    QObject::connect(&session(), &MazeSession::mazeChanged, &form,
                     [this] { heard.push_back("mazeChanged"); });
    QObject::connect(&session(), &MazeSession::wayChanged, &form,
                     [this] { heard.push_back("wayChanged"); });
  }

  MazeSession& session() { return form.session(); }
  RetainedPicture& picture() { return form.mazePicture(); }
  void click(const char* name) {
    QTest::mouseClick(form.findChild<QPushButton*>(name), Qt::LeftButton);
  }
  QLineEdit* box(const char* name) { return form.findChild<QLineEdit*>(name); }
  QAction* action(const char* name) { return form.findChild<QAction*>(name); }

  // 文字を入れる… with `word`, OK pressed once the dialog is open.
  void stampWord(const QString& word) {
    QObject pending;
    QTimer::singleShot(0, &pending, [&] {
      auto* dialog = form.findChild<WordStencilDialog*>();
      ASSERT_NE(dialog, nullptr);
      dialog->setText(word);
      dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
      // A word the maze refuses leaves OK disabled: the dialog is closed rather than left open.
      if (dialog->isVisible()) {
        ADD_FAILURE() << "the word was refused";
        dialog->reject();
      }
    });
    action("wordStencilAction")->trigger();
  }

  FixedClock clock;
  FakeDialogs dialogs;
  SeededRandom random{17};
  MainWindow form{MainWindowServices{.random = &random, .clock = &clock, .dialogs = &dialogs}};
  std::vector<std::string> heard;
};

TEST_F(MazeSessionTest, EveryCommandSolvesTheWayOnceAndEveryObserverFollows) {
  struct Row {
    const char* command;
    std::function<void()> run;
    int solves;  // 消去 leaves a black square that is no maze yet: nothing to solve
    bool told;   // a refused size changes nothing, so nothing is told
  };
  const auto button = [this](const char* name) { return [this, name] { click(name); }; };
  const std::vector<Row> rows{
      {"初級", button("beginnerButton"), 1, true},
      {"中級", button("intermediateButton"), 1, true},
      {"上級", button("advancedButton"), 1, true},
      {"漸進", button("extendButton"), 1, true},
      {"消去", button("eraseButton"), 0, true},
      {"描字", button("stampButton"), 1, true},
      {"すき間", button("gapsButton"), 1, true},
      {"文字を入れる…", [this] { stampWord(QStringLiteral("迷")); }, 1, true},
      {"消去 with a refused size",
       [this] {
         box("sizeBox")->setText(QStringLiteral("200"));
         click("eraseButton");
         box("sizeBox")->setText(QStringLiteral("40"));
       },
       0, false},
  };
  auto& sheets = *form.findChild<SheetCommands*>();
  auto& play = *form.findChild<PlayCommands*>();
  action("showAnswerAction")->setChecked(true);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.command);
    // Each command meets a finished maze of 40 x 40 cells with a walk on it.
    box("sizeBox")->setText(QStringLiteral("40"));
    click("eraseButton");
    click("advancedButton");
    action("playAction")->trigger();
    ASSERT_TRUE(play.playing());
    const int solvesBefore = session().solves();
    heard.clear();

    row.run();

    EXPECT_EQ(session().solves() - solvesBefore, row.solves);
    const std::vector<std::string> told{"mazeChanged", "wayChanged"};
    EXPECT_EQ(heard, row.told ? told : std::vector<std::string>());
    const QImage shown = picture().shownImage(1);
    // Showing the answer afresh and making the answer sheet take the way solved: no solve more.
    action("showAnswerAction")->setChecked(false);
    action("showAnswerAction")->setChecked(true);
    const SheetContent answerSheet = sheets.answerContent();
    EXPECT_EQ(session().solves() - solvesBefore, row.solves);

    // Each observer shows the maze as it is now, as a fresh look at its picture finds it.
    const std::int32_t n = session().size();
    const MazeWay fresh = solveMaze(picture().drawing(), n);
    const bool noWay = session().maze().state().levelRuns > 0 && !fresh.found;
    EXPECT_EQ(form.hasNoWay(), noWay);
    EXPECT_EQ(form.windowTitle(), noWay ? kTitle + QStringLiteral(" — ") + noWayText() : kTitle);
    ASSERT_TRUE(answerSheet.answer.has_value());
    EXPECT_EQ(answerSheet.answer->cells, fresh.cells);
    EXPECT_EQ(answerSheet.answer->line.points, fresh.line.points);
    if (!fresh.found) {
      picture().showNoWay(noWayText());
    } else {
      picture().showWay(fresh.line);
    }
    EXPECT_EQ(picture().shownImage(1), shown) << "the answer on the screen after the command";
    EXPECT_EQ(play.playing(), !row.told) << "the walk belongs to the maze as it was";
    if (play.playing()) action("playAction")->trigger();
  }
}

TEST_F(MazeSessionTest, DrawingPastTheSessionIsSolvedOnceAtThePicturesNextEvent) {
  box("sizeBox")->setText(QStringLiteral("20"));
  click("eraseButton");
  click("advancedButton");
  ASSERT_TRUE(session().way().found);
  const int solvesBefore = session().solves();
  heard.clear();

  // A black band across the maze, as a fixture draws it: the way is cut.
  picture().surface().fillBox(2900, 0, 3100, 6100, kBlack);
  EXPECT_EQ(session().solves(), solvesBefore) << "not yet noticed";
  picture().repaint();
  EXPECT_EQ(session().solves(), solvesBefore + 1);
  EXPECT_EQ(heard, (std::vector<std::string>{"mazeChanged", "wayChanged"}));
  EXPECT_FALSE(session().way().found);
  EXPECT_TRUE(form.hasNoWay());

  // Nothing drawn since: further events solve nothing.
  picture().repaint();
  session().catchUp();
  EXPECT_EQ(session().solves(), solvesBefore + 1);
  EXPECT_EQ(heard.size(), 2U);
}

TEST_F(MazeSessionTest, TheFiguresWindowFollowsTheMazeWhileItIsOpen) {
  box("sizeBox")->setText(QStringLiteral("30"));
  click("eraseButton");
  click("beginnerButton");
  action("mazeInformationAction")->trigger();
  auto* figures = form.findChild<QMessageBox*>("mazeInformationBox");
  ASSERT_NE(figures, nullptr);
  EXPECT_TRUE(figures->text().contains(QStringLiteral("レベルの実行: 1 回")));
  // The box keeps the window's own buttons from the mouse; the handler stands in for a click.
  form.onAdvancedClicked();
  EXPECT_TRUE(figures->text().contains(QStringLiteral("レベルの実行: 2 回")));
  EXPECT_EQ(figures->text(), form.findChild<AnswerCommands*>()->information());
  figures->close();
}

}  // namespace
}  // namespace velkaro
