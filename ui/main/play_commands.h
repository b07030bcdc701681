// Walking the maze on the screen (画面で遊ぶ): a window of its own, as large as the screen takes
// the maze (PlayWindow), where a marker goes from the entrance cell along the open corridors with
// the arrow keys, WASD, the numeric keypad or the mouse, leaving a blue trail, up to a message at
// the exit cell. Closing it returns to the main window; the maze, its drawing list and every sheet
// stay as they are.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "engine/grid.h"
#include "engine/maze_walk.h"
#include "engine/restart_index.h"
#include "ui/main/play_window.h"

class QAction;
class QWidget;

namespace velkaro {

class Dialogs;
class MazeMenu;
class MazeSession;
class Stopwatch;

class PlayCommands final : public QObject {
  Q_OBJECT

 public:
  // Walks the session's maze as its picture shows it; every change of the maze ends the walk.
  PlayCommands(QWidget& window, MazeSession& session, Dialogs& dialogs, Stopwatch& stopwatch);
  // The play window goes with the commands: it shows the session's picture.
  ~PlayCommands() override;

  // Puts 画面で遊ぶ (checkable, Ctrl+G) at its place in the menu.
  void addTo(MazeMenu& menu);

  bool playing() const { return !playWindow_.isNull(); }
  // The window of the walk, while there is one.
  PlayWindow* playWindow() const { return playWindow_.data(); }
  // Where the marker stands, and the trail from the entrance cell to it; only while playing.
  CellPos marker() const;
  const WalkTrail& trail() const;
  // One step of the marker toward `d`, as a key press makes it (`held`: the key's auto-repeat);
  // false where it did not move or nothing is being walked.
  bool step(Direction d, bool held = false);
  // The marker's cell and where it can go, as the play window's maze area describes it; empty
  // while nothing is walked.
  QString description() const;

 private:
  void play(bool on);
  void start();
  void stop();
  // Esc, closing the window, Ctrl+G again, or a change of the maze: the walk ends, the menu entry
  // is unchecked and the main window has the focus again.
  void endWalk();

  QWidget& window_;
  MazeSession& session_;
  Dialogs& dialogs_;
  Stopwatch& stopwatch_;
  QAction* playAction_ = nullptr;
  QPointer<PlayWindow> playWindow_;
};

}  // namespace velkaro
