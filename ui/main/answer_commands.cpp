// The main window's answer commands.
#include "ui/main/answer_commands.h"

#include <QAction>
#include <QMessageBox>
#include <QWidget>

#include "engine/maze.h"
#include "engine/maze_solver.h"
#include "platform/qt/picture_widget.h"
#include "sheet/sheet_answer.h"
#include "ui/main/maze_information.h"
#include "ui/main/maze_menu.h"

namespace velkaro {

AnswerCommands::AnswerCommands(QWidget& window, RetainedPicture& picture, const Maze& maze)
    : QObject(&window), window_(window), picture_(picture), maze_(maze) {}

void AnswerCommands::addTo(MazeMenu& menu) {
  showAnswerAction_ = new QAction(tr("解答を表示"), this);
  showAnswerAction_->setObjectName(QStringLiteral("showAnswerAction"));
  showAnswerAction_->setCheckable(true);
  // A line edit leaves Ctrl+R alone (it is none of its editing keys), so the shortcut works while
  // the size box or the glyph box has the focus.
  showAnswerAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  connect(showAnswerAction_, &QAction::toggled, this, &AnswerCommands::showAnswer);
  menu.setAction(MazeMenu::Entry::ShowAnswer, showAnswerAction_);

  auto* information = new QAction(tr("迷路の情報…"), this);
  information->setObjectName(QStringLiteral("mazeInformationAction"));
  connect(information, &QAction::triggered, this, &AnswerCommands::showInformation);
  menu.setAction(MazeMenu::Entry::MazeInfo, information);
}

void AnswerCommands::showAnswer(bool shown) {
  if (!shown) {
    picture_.hideAnswer();
    return;
  }
  showWay(solveMaze(picture_.drawing(), maze_.state().n));
}

void AnswerCommands::showWay(const MazeWay& way) {
  if (!way.found) {
    picture_.showNoWay(noWayText());
  } else {
    picture_.showWay(way.line);
  }
}

void AnswerCommands::follow(const MazeWay& way) {
  if (showAnswerAction_ != nullptr && showAnswerAction_->isChecked()) showWay(way);
}

QString AnswerCommands::information() const {
  const MazeState& state = maze_.state();
  return mazeInformation(measureMaze(picture_.drawing(), state.n), state.levelRuns);
}

void AnswerCommands::showInformation() {
  auto* box = new QMessageBox(QMessageBox::Information, tr("迷路の情報"), information(),
                              QMessageBox::Ok, &window_);
  box->setObjectName(QStringLiteral("mazeInformationBox"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

}  // namespace velkaro
