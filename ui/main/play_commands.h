// Walking the maze on the screen (画面で遊ぶ): a marker from the entrance cell along the open
// corridors, with the arrow keys, WASD, the numeric keypad or the mouse, leaving a blue trail, up
// to a message at the exit cell. The marker is green, 70 % of a cell and at least 9 logical
// pixels a side, shown from the start in front of the window's controls (the entrance's text box
// lies over the entrance cell). Only an overlay on the screen: the maze, its drawing list and
// every sheet stay as they are.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>

#include "engine/grid.h"
#include "engine/maze_walk.h"
#include "engine/restart_index.h"

class QAction;
class QWidget;

namespace velkaro {

class Dialogs;
class MazeMenu;
class MazeSession;
class RetainedPicture;
class Stopwatch;

class PlayCommands final : public QObject {
  Q_OBJECT

 public:
  // Held keys move the marker at most this often: a cell every 125 ms, 8 a second.
  static constexpr std::int64_t kRepeatMilliseconds = 125;

  // Walks the session's maze on its picture; every change of the maze ends the walk.
  PlayCommands(QWidget& window, MazeSession& session, Dialogs& dialogs, Stopwatch& stopwatch);

  // Puts 画面で遊ぶ (checkable, Ctrl+G) at its place in the menu.
  void addTo(MazeMenu& menu);

  bool playing() const { return walk_.has_value(); }
  // Where the marker stands, and the trail from the entrance cell to it.
  CellPos marker() const { return trail_.at(); }
  const WalkTrail& trail() const { return trail_; }
  // One step of the marker toward `d`, as a key press makes it (`held`: the key's auto-repeat);
  // false where it did not move.
  bool step(Direction d, bool held = false);
  // The marker's cell and where it can go, as the picture's accessible description reads.
  QString description() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void play(bool on);
  void start();
  void stop();
  // Esc, Ctrl+G again, or a change of the maze: the walk ends and the menu entry is unchecked.
  void endWalk();
  void showWalk();
  void reachExit();
  // The cell under a point of the picture, in its logical pixels.
  CellPos cellAt(const QPoint& at) const;
  // Steps toward `target` while a step brings it closer; stops at a wall.
  void walkToward(CellPos target);

  QWidget& window_;
  MazeSession& session_;
  RetainedPicture& picture_;  // the session's
  Dialogs& dialogs_;
  Stopwatch& stopwatch_;
  QAction* playAction_ = nullptr;
  QWidget* overlay_ = nullptr;  // the marker in front of the window's controls, while walking

  std::optional<MazeWalk> walk_;
  WalkTrail trail_;
  bool finished_ = false;
  bool dragging_ = false;
  std::int64_t startedAt_ = 0;
  std::int64_t lastStepAt_ = 0;
  QString restingDescription_;  // the picture's description outside a walk
};

}  // namespace velkaro
