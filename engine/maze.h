// The maze engine: the grid, the walker and the procedures that carve, hunt and run.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/grid.h"
#include "engine/random.h"
#include "engine/restart_index.h"
#include "engine/surface.h"

namespace velkaro {

// What can be observed of one maze between commands.
struct MazeState {
  std::array<std::array<Cell, kGridSide>, kGridSide> cell{};
  std::int32_t count = 0;   // steps drawn since the reset
  std::int16_t unit = 0;    // a cell's side in drawing units
  std::int16_t margin = 0;  // the wall's half width around a cell's inner square
  std::int16_t x = 0;       // the walker
  std::int16_t y = 0;
  std::int16_t px = 0;  // the cell the walker left at its last step
  std::int16_t py = 0;
  Direction dir = Direction::Stuck;  // which way the last step went
  // The free neighbours at the last step: 8 left, 4 right, 2 down, 1 up.
  std::int16_t neighbours = 0;
  std::int32_t n = 0;          // cells per side
  std::int32_t levelRuns = 0;  // level runs made since the reset
  friend bool operator==(const MazeState&, const MazeState&) = default;
};

// How far a level run goes: until half the cells' worth of steps, every cell's worth, or twice.
enum class Level { Beginner, Intermediate, Advanced };

class Maze {
 public:
  // Draws on `picture` and takes its random numbers from `random`; both outlive the maze.
  Maze(Surface& picture, Random& random);

  const MazeState& state() const { return s_; }

  // Paints the picture black and prepares an n x n grid. n is a checked size, 1..199; any other
  // value throws std::invalid_argument before anything changes.
  void reset(std::int32_t n);

  // The walker moves to a random free neighbour, or finds itself stuck.
  void stepWalker();
  // Paints the last step as one white box, marks the cell left behind carved and counts the step.
  void drawCorridor();
  // Moves a stuck walker to a restart cell: one of four corner scans or one random probe.
  void huntRestart();
  // Moves the walker to the first free cell in column order, for the gap fill.
  void gapJump();

  // Opens the entrance and exit and walks, hunting whenever stuck, until the level's steps are
  // drawn. While the exit cell is not yet joined to the entrance, the run goes on past its steps
  // until it is, or until no cell is left to carve on from (then stamped cells bar the way).
  void runLevel(Level level);
  // Five more walks from where the walker stands.
  void extend();
  // Walks into the cells the maze left out, jumping to the next free cell when stuck.
  void fillGaps();

  // For every cell whose centre sample is black, paints the cell's full square black and blocks
  // the cell. `sampleIsBlack` gets the centre in the glyph picture's 6000-unit scale.
  void stampStencil(const std::function<bool(float sx, float sy)>& sampleIsBlack);

  // Fixtures for tests: write a cell (keeping the restart index right) and place the walker.
  void setCell(int x, int y, Cell value);
  void placeWalker(std::int16_t x, std::int16_t y);

 private:
  // Every cell write goes through here, so the restart index and the gap cursor stay right.
  void writeCell(int x, int y, Cell value);
  // Re-tests (x, y) as a restart cell; only positions inside the maze are indexed.
  void refreshRestart(int x, int y);
  bool isRestartCell(int x, int y) const;

  // Walks on; each stuck step is followed by `restart`, and the walk ends after the `restarts`-th.
  void walkWithRestarts(void (Maze::*restart)(), int restarts);
  // Paints the entrance and exit squares, joined to the corner cells where they miss them.
  void openCorners();
  bool levelGoesOn(Level level) const;
  // Out of line: seldom needed, and the walk and its stop test stay small without them.
  [[gnu::noinline]] bool exitCanYetBeJoined() const;
  [[gnu::noinline]] void markApart(int x, int y);
  void scanHunt(int strategy);
  void probeHunt();
  void restartOn(int x, int y);

  Surface& picture_;
  Random& random_;
  MazeState s_;
  RestartIndex index_;
  // The gap jump's cursor: no free cell lies before (gapX_, gapY_) in column order.
  int gapX_ = 1;
  int gapY_ = 1;
  // Whether the current walk is joined to the entrance: the walker carves a tree from (1, 1), and
  // a hunt that restarts it on one of the tree's cells continues the tree. A gap fill's walk
  // starts on a free cell, and carves a piece apart from it, as does every walk restarted there.
  bool walkJoined_ = true;
  // The carved cells of such pieces. Kept this way round, a walk of the tree writes nothing.
  std::array<std::array<bool, kGridSide>, kGridSide> apart_{};
};

}  // namespace velkaro
