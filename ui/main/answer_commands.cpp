// The main window's answer commands.
#include "ui/main/answer_commands.h"

#include <QAction>
#include <QMessageBox>
#include <QWidget>

#include "engine/maze_solver.h"
#include "platform/qt/picture_widget.h"
#include "sheet/sheet_answer.h"
#include "ui/main/maze_information.h"
#include "ui/main/maze_menu.h"
#include "ui/main/maze_session.h"

namespace velkaro {

// The owner is the window, so the commands live as long as it does; session_ and window_ are held
// by reference and must outlive them.
AnswerCommands::AnswerCommands(QWidget& window, MazeSession& session)
    : QObject(&window), window_(window), session_(session) {
  // Each change of the session's way goes to followWay, which redraws the answer only while the
  // action is checked.
  connect(&session_, &MazeSession::wayChanged, this, &AnswerCommands::followWay);
}

void AnswerCommands::addTo(MazeMenu& menu) {
  // The action exists only after addTo; before that showAnswerAction_ stays null and followWay
  // does nothing.
  showAnswerAction_ = new QAction(tr("解答を表示"), this);
  showAnswerAction_->setObjectName(QStringLiteral("showAnswerAction"));
  showAnswerAction_->setCheckable(true);
  // A line edit leaves Ctrl+R alone (it is none of its editing keys), so the shortcut works while
  // the size box or the glyph box has the focus.
  showAnswerAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  // toggled passes the new checked state, so unchecking the action hides the answer and checking
  // it draws the current way.
  connect(showAnswerAction_, &QAction::toggled, this, &AnswerCommands::showAnswer);
  menu.setAction(MazeMenu::Entry::ShowAnswer, showAnswerAction_);

  auto* information = new QAction(tr("迷路の情報…"), this);
  information->setObjectName(QStringLiteral("mazeInformationAction"));
  connect(information, &QAction::triggered, this, &AnswerCommands::showInformation);
  menu.setAction(MazeMenu::Entry::MazeInfo, information);
}

void AnswerCommands::showAnswer(bool shown) {
  RetainedPicture& picture = session_.picture();
  if (!shown) {
    picture.hideAnswer();
    return;
  }
  const MazeWay& way = session_.way();
  // A maze with no way gets the no-way text in place of a line.
  if (!way.found) {
    picture.showNoWay(noWayText());
  } else {
    picture.showWay(way.line);
  }
}

void AnswerCommands::followWay() {
  // The null check covers wayChanged arriving before addTo has made the action.
  if (showAnswerAction_ != nullptr && showAnswerAction_->isChecked()) showAnswer(true);
}

QString AnswerCommands::information() const {
  return mazeInformation(measureMaze(session_.drawing(), session_.size()),
                         session_.maze().state().levelRuns);
}

void AnswerCommands::showInformation() {
  auto* box = new QMessageBox(QMessageBox::Information, tr("迷路の情報"), information(),
                              QMessageBox::Ok, &window_);
  // The box's text is rebuilt from scratch on every way change, with the maze measured from the
  // session's drawing and size plus the level runs.
  box->setObjectName(QStringLiteral("mazeInformationBox"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  // The connection's context is the box, so it goes away when the box is deleted on close.
  connect(&session_, &MazeSession::wayChanged, box, [this, box] { box->setText(information()); });
  // open() returns at once, leaving the window responsive while the box shows.
  box->open();
}

}  // namespace velkaro
