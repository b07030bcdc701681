// The reference implementation: the maze procedures written out line by line, with full grid
// scans and every shared counter, the yardstick that the fast engine is compared with, draw for
// draw and box for box.
//
// Its names and the engine's:
//   kesuyo -> Maze::reset            susumu -> Maze::stepWalker     byouga -> Maze::drawCorridor
//   checkcheck -> Maze::huntRestart  gapJump -> Maze::gapJump
//   hajime / hajimeb / hajimec -> Maze::runLevel(Level::Beginner / Intermediate / Advanced)
//   step -> Maze::extend             siage -> Maze::fillGaps        stamp -> Maze::stampStencil
//   state -> MazeState::neighbours  levelRuns -> MazeState::levelRuns
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <functional>

#include "engine/maze.h"
#include "engine/random.h"
#include "engine/surface.h"

namespace velkaro::reference {

// Every variable the procedures share, scratch counters included.
struct ReferenceState {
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
  std::int32_t levelRuns = 0;  // counted by the level runs, for the maze's figures
  // Cells reached by a walk from (1, 1): set by the reset for (1, 1) and by each move from a
  // joined cell for the cell it enters. The level runs go on past their steps while (n, n) is not.
  std::array<std::array<bool, kGridSide>, kGridSide> joined{};

  // The part of the state that the engine keeps, in its types: the codes are the same numbers.
  MazeState observed() const {
    return MazeState{std::bit_cast<decltype(MazeState::cell)>(cell),
                     count,
                     unit,
                     margin,
                     x,
                     y,
                     px,
                     py,
                     static_cast<Direction>(dir),
                     state,
                     n,
                     levelRuns};
  }
};

class ReferenceMaze {
 public:
  ReferenceMaze(Surface& picture, Random& random) : picture_(picture), random_(random) {}

  ReferenceState s;  // the whole state, open to the tests

  void kesuyo(std::int32_t n);
  void susumu();
  void byouga();
  void checkcheck();
  void gapJump();
  void hajime();
  void hajimeb();
  void hajimec();
  void step();
  void siage();
  void stamp(const std::function<bool(float sx, float sy)>& sampleIsBlack);

 private:
  // cell(i, j) with both indices tested against 0..200.
  std::int16_t& cell(int i, int j) { return s.cell.at(i).at(j); }
  bool restartCell(int i, int j);
  // The mended stop: (n, n) is not joined, not stamped, and some cell is a restart cell.
  bool exitStillCutOff();
  void joinCorners();

  Surface& picture_;
  Random& random_;
};

}  // namespace velkaro::reference
