// The main window's stencil commands: a word (文字を入れる…) or a picture (絵を入れる…) stamped
// into the maze at its own resolution, each through its dialog with a preview.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace velkaro {

class Dialogs;
class MazeMenu;
class MazeSession;

class StencilCommands final : public QObject {
  Q_OBJECT

 public:
  // Plans over the session's maze as it stands when a dialog opens, and stamps into it.
  StencilCommands(QWidget& window, MazeSession& session, Dialogs& dialogs);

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
  MazeSession& session_;
  Dialogs& dialogs_;
};

}  // namespace velkaro
