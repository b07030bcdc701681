// The main window's stencil commands: a word (文字を入れる…) or a picture (絵を入れる…) stamped
// into the maze at its own resolution, each through its dialog with a preview.
#pragma once

#include <QObject>
#include <QString>
#include <cstddef>

#include "engine/cell_mask.h"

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

  // The word dialog; OK stamps its cells. A word that would run into a picture stamped since the
  // maze's last reset is refused there.
  void stampWord();
  // The open dialog for a picture, then the picture dialog; OK stamps its cells. Cancelling the
  // open dialog leaves everything as it was. A picture that would cover a word stamped since the
  // maze's last reset is refused there.
  void stampPicture();

 private:
  QString choosePicture(QWidget* parent);
  // The words and pictures stamped since the last reset: forgotten once the maze is reset, which
  // starts a new generation of its drawing.
  void forgetStampsOfOlderMazes();
  void remember(CellMask& stamped, const CellMask& cells);

  QWidget& window_;
  MazeSession& session_;
  Dialogs& dialogs_;
  CellMask words_;
  CellMask pictures_;
  std::size_t generation_ = 0;
};

}  // namespace velkaro
