// The main window's stencil commands: a word (文字を入れる…) or a picture (絵を入れる…) stamped
// into the maze at its own resolution, each through its dialog with a preview.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace velkaro {

class Dialogs;
class Maze;
class MazeMenu;

class StencilCommands final : public QObject {
  Q_OBJECT

 public:
  // `afterStamp` is what the window does after every command, so that what it shows of the maze
  // follows the stamp.
  StencilCommands(QWidget& window, Maze& maze, Dialogs& dialogs, std::function<void()> afterStamp);

  // Puts 文字を入れる… and 絵を入れる… at their places in the menu.
  void addTo(MazeMenu& menu);

  // The word dialog; OK stamps its cells.
  void stampWord();
  // The open dialog for a picture, then the picture dialog; OK stamps its cells. Cancelling the
  // open dialog leaves everything as it was.
  void stampPicture();

 private:
  QString choosePicture(QWidget* parent);

  QWidget& window_;
  Maze& maze_;
  Dialogs& dialogs_;
  std::function<void()> afterStamp_;
};

}  // namespace velkaro
