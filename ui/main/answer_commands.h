// The main window's answer commands: the way over the maze on the screen (解答を表示), and the
// maze's figures (迷路の情報…).
#pragma once

#include <QObject>
#include <QString>

class QAction;
class QWidget;

namespace velkaro {

class Maze;
class MazeMenu;
struct MazeWay;
class RetainedPicture;

class AnswerCommands final : public QObject {
  Q_OBJECT

 public:
  AnswerCommands(QWidget& window, RetainedPicture& picture, const Maze& maze);

  // Puts 解答を表示 (checkable, Ctrl+R) and 迷路の情報… at their places in the menu.
  void addTo(MazeMenu& menu);

  // Called after every command with the way solved for the maze as it is now: while the answer is
  // shown, it shows that way.
  void follow(const MazeWay& way);
  // The figures window's text for the maze as it is now.
  QString information() const;
  // Opens the figures window without waiting for it to close.
  void showInformation();

 private:
  void showAnswer(bool shown);
  void showWay(const MazeWay& way);

  QWidget& window_;
  RetainedPicture& picture_;
  const Maze& maze_;
  QAction* showAnswerAction_ = nullptr;
};

}  // namespace velkaro
