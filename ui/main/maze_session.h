// One maze on the screen: the maze, the picture it draws on, the stencils stamped into it and its
// way from the entrance to the exit, solved once after every change and told to whoever shows it.
#pragma once

#include <QObject>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/cell_mask.h"
#include "engine/maze.h"
#include "engine/maze_solver.h"
#include "sheet/sheet.h"

class QImage;

namespace velkaro {

class Random;
class RetainedPicture;

// The window's buttons and the commands change the maze only through the session. Each change
// solves the way once, then tells: mazeChanged, then wayChanged. The window and the commands read
// the maze, its drawing and its way here, and keep no copy of them.
class MazeSession final : public QObject {
  Q_OBJECT

 public:
  // The maze draws on `picture` and takes its random numbers from `random`; both outlive the
  // session. The maze starts unmade: reset() makes the first one.
  MazeSession(RetainedPicture& picture, Random& random, QObject* parent = nullptr);
  ~MazeSession() override;

  const Maze& maze() const { return *maze_; }
  // For fixtures that change the maze's grid past the session; anything they draw on the picture
  // is noticed as drawing past the session is (see catchUp).
  Maze& maze() { return *maze_; }
  RetainedPicture& picture() const { return picture_; }
  const DrawingList& drawing() const;
  std::int32_t size() const { return maze_->state().n; }

  // The way as solved after the last change; not found while the maze has had no level run.
  const MazeWay& way() const { return way_; }
  // True when the maze has had a level run and has no way from the entrance to the exit.
  bool hasNoWay() const { return maze_->state().levelRuns > 0 && !way_.found; }
  // The level of the last level run; none before the first.
  std::optional<Level> lastLevel() const { return lastLevel_; }
  // How many times the way has been solved since the session was made.
  int solves() const { return solves_; }

  // The changes. `n` is a checked size, 1..199.
  void reset(std::int32_t n);
  void runLevel(Level level);
  void extend();
  void fillGaps();
  // Blocks every cell whose centre is black on `glyph` (描字).
  void stampGlyph(const QImage& glyph);
  // Blocks `cells`, planned over the maze as it stands (文字を入れる…, 絵を入れる…).
  void stampCells(const CellMask& cells);

  // Drawing that went onto the picture past the session (a fixture drawing there directly) counts
  // as a change once the session notices it: at the next event the picture gets, or here, which a
  // command calls before it reads the picture for something that lasts beyond this moment.
  void catchUp();

 signals:
  // The maze or its picture changed: whatever was made of the maze as it was (a walk) is over.
  void mazeChanged();
  // The way was solved afresh for the maze as it is now; way() has it.
  void wayChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What follows every change: the way solved once, the drawing noted as known, then the news.
  void changed();
  bool drawnPastSession() const;

  RetainedPicture& picture_;
  std::unique_ptr<Maze> maze_;
  MazeWay way_;
  int solves_ = 0;
  std::optional<Level> lastLevel_;
  // The drawing list as the last change left it.
  std::size_t knownOps_ = 0;
  std::size_t knownGeneration_ = 0;
};

}  // namespace velkaro
