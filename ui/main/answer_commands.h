// The main window's answer commands: the way over the maze on the screen (解答を表示), and the
// maze's figures (迷路の情報…).
#pragma once

#include <QObject>
#include <QString>

class QAction;
class QWidget;

namespace velkaro {

class MazeMenu;
class MazeSession;

class AnswerCommands final : public QObject {
  Q_OBJECT

 public:
  // Shows the session's way while the answer is on, and follows it after every change.
  AnswerCommands(QWidget& window, MazeSession& session);

  // Puts 解答を表示 (checkable, Ctrl+R) and 迷路の情報… at their places in the menu.
  void addTo(MazeMenu& menu);

  // The figures window's text for the maze as it is now.
  QString information() const;
  // Opens the figures window without waiting for it to close; while it is open, it follows the
  // maze.
  void showInformation();

 private:
  void showAnswer(bool shown);
  // While the answer is shown, the way the session solved last.
  void followWay();

  QWidget& window_;
  MazeSession& session_;
  QAction* showAnswerAction_ = nullptr;
};

}  // namespace velkaro
