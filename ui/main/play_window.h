// The window 画面で遊ぶ opens: the maze as large as the screen takes it, a whole number of times
// the main window's picture (each of the picture's pixels a square of whole pixels, so the cells
// and walls keep the very lattice the window shows), walked with a marker from the entrance cell to
// the exit cell with the keys or the mouse, leaving a blue trail. F11 fills the screen, Esc closes
// it. Only a view: the maze, its drawing list and every sheet stay as they are.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "engine/grid.h"
#include "engine/maze_walk.h"
#include "engine/restart_index.h"
#include "engine/way_line.h"
#include "render/pixel_lattice.h"

class QAction;
class QLabel;
class QPushButton;

namespace velkaro {

class Dialogs;
class RetainedPicture;
class Stopwatch;

class PlayWindow final : public QWidget {
  Q_OBJECT

 public:
  // Held keys move the marker at most this often: a cell every 125 ms, 8 a second.
  static constexpr std::int64_t kRepeatMilliseconds = 125;

  // How many times a picture of `picture` logical pixels fits into `room` on both axes, in whole
  // times; at least 1, so that a small screen still shows the maze.
  static int wholeScale(QSize picture, QSize room);

  // A walk over what `picture` shows, a maze of `n` cells with the way `way` (none where it has
  // no points), read as it is now; `parent` is the window it returns to. `playAction` (画面で遊ぶ)
  // works in this window too, so its shortcut closes it.
  PlayWindow(QWidget& parent, const RetainedPicture& picture, std::int32_t n, const WayLine& way,
             Dialogs& dialogs, Stopwatch& stopwatch, QAction* playAction);

  // Shows the window over the screen's available area, in front, with the keyboard focus on the
  // maze; tells when the maze has no way to the exit.
  void open();

  // Where the marker stands, and the trail from the entrance cell to it.
  CellPos marker() const { return trail_.at(); }
  const WalkTrail& trail() const { return trail_; }
  bool finished() const { return finished_; }
  // One step of the marker toward `d`, as a key press makes it (`held`: the key's auto-repeat);
  // false where it did not move.
  bool step(Direction d, bool held = false);
  // The marker's cell and where it can go, as the maze area's accessible description reads.
  QString description() const;

  // The maze area, which holds the keyboard focus, and the maze's scale on it.
  QWidget& board() const;
  int scale() const;
  // The maze as the area shows it now, in device pixels (trail, answer and marker included); the
  // picture's pixel lattice magnified `scale()` times, over the maze's place in the area.
  QImage shownImage();
  // Where shownImage() lies in the area's logical pixels.
  QRect mazeRect();
  // The marker's device pixels in shownImage(), and a cell's.
  QRect markerPixels();
  QRect cellPixels(CellPos c);
  // The centre of cell `c` in the area's logical pixels, where a click on it lands.
  QPoint cellCentre(CellPos c);
  // 解答を表示 in this window: the way in red, or the message that there is none.
  QAction& answerAction() const { return *answerAction_; }

 signals:
  // The window closed (Esc, its close button, 画面で遊ぶ again or the window manager).
  void closed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  class Board;
  friend class Board;

  // The picture's screen image at the area's device pixel ratio and its lattice, made once for
  // each ratio: the maze does not change while the window is open.
  void bringBaseUpToDate();
  // The frame: the base with the answer and the trail, magnified, with the marker over it.
  void bringFrameUpToDate();
  void changed();
  void toggleFullScreen();
  void reachExit();
  // The cell under a point of the area, clamped into the maze where `clamp`, else nothing outside.
  std::optional<CellPos> cellAt(QPointF at, bool clamp);
  // The cells from the marker to `target` along a row or a column, every step open; nothing where
  // `target` is not reached so.
  bool reachableStraight(CellPos target) const;
  // Steps toward `target` while a step brings it closer; stops at a wall.
  void walkToward(CellPos target);

  void paintBoard(QPainter& painter);
  void pressBoard(const QPointF& at);
  void dragBoard(const QPointF& at);
  void releaseBoard();

  const RetainedPicture& picture_;
  Dialogs& dialogs_;
  Stopwatch& stopwatch_;
  MazeWalk walk_;
  WayLine way_;
  WalkTrail trail_{{1, 1}};
  bool finished_ = false;
  bool dragging_ = false;
  std::int64_t startedAt_ = 0;
  std::int64_t lastStepAt_ = 0;

  Board* board_ = nullptr;
  QLabel* hint_ = nullptr;
  QPushButton* answerButton_ = nullptr;
  QPushButton* closeButton_ = nullptr;
  QAction* answerAction_ = nullptr;

  // The picture's screen image and its lattice at baseRatio_.
  QImage base_;
  qreal baseRatio_ = 0;
  PixelLattice columns_{1, 0};
  PixelLattice rows_{1, 0};
  // The frame and the scale and origin (device pixels in the area) it was made for.
  QImage frame_;
  bool frameValid_ = false;
  int frameScale_ = 0;
  QRect marker_;
};

}  // namespace velkaro
