// The maze engine: the grid, the walker and the procedures that carve, hunt and run.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/restart_index.h"
#include "platform/random.h"
#include "platform/surface.h"

namespace velkaro {

inline constexpr int kGridSide = 201;  // indices 0..200 on both axes

// The whole state of one maze. cell[x][y]: 0 free, 1 carved or border, 2 blocked by the stencil.
struct MazeState {
  std::array<std::array<std::int16_t, kGridSide>, kGridSide> cell{};
  std::int32_t count = 0;
  std::int16_t unit = 0;
  std::int16_t margin = 0;
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t px = 0;
  std::int16_t py = 0;
  std::int16_t dir = 0;
  std::int16_t nleft = 0;
  std::int16_t nright = 0;
  std::int16_t ndown = 0;
  std::int16_t nup = 0;
  std::int32_t n = 0;
  std::int16_t i = 0;
  std::int16_t j = 0;
  std::int16_t pick = 0;
  std::int16_t state = 0;
  std::int16_t times = 0;
  std::int32_t hunt = 0;
  friend bool operator==(const MazeState&, const MazeState&) = default;
};

class Maze {
 public:
  // Draws on `picture` and takes its random numbers from `random`; both outlive the maze.
  Maze(Surface& picture, Random& random);

  const MazeState& st() const { return s_; }

  // The reset: paints the picture black and prepares an n x n grid. n is a checked size, 1..199;
  // any other value throws std::invalid_argument before anything changes.
  void kesuyo(std::int32_t n);

  // One walker step, one corridor drawing, one restart hunt, one gap jump.
  void susumu();
  void byouga();
  void checkcheck();
  void gapJump();

  // The level runs and the two extension commands.
  void hajime();
  void hajimeb();
  void hajimec();
  void step();
  void siage();

  // The glyph stencil's pass over the grid: for every cell whose centre sample is black, paint the
  // cell's full square black and block the cell. `sampleIsBlack` gets the centre in the glyph
  // picture's 6000-unit scale.
  void stamp(const std::function<bool(float sx, float sy)>& sampleIsBlack);

  // Fixtures for tests: write a cell (keeping the restart index right) and place the walker.
  void setCell(int x, int y, std::int16_t value);
  void placeWalker(std::int16_t x, std::int16_t y);

 private:
  enum class Level { Beginner, Intermediate, Advanced };

  // Every cell write goes through here, so the restart index and the gap cursor stay right.
  void writeCell(int x, int y, std::int16_t value);
  // Re-tests (x, y) as a restart cell; only positions inside the maze are indexed.
  void refreshRestart(int x, int y);
  bool isRestartCell(int x, int y) const;

  void levelRun(Level level);
  void extend(void (Maze::*restart)(), int restarts);
  bool levelGoesOn(Level level) const;
  void scanHunt();
  void probeHunt();

  Surface& picture_;
  Random& random_;
  MazeState s_;
  RestartIndex index_;
  // The gap jump's cursor: no free cell lies before (gapX_, gapY_) in column order.
  int gapX_ = 1;
  int gapY_ = 1;
};

}  // namespace velkaro
