// A line-by-line transcription of the maze procedures, with full grid scans: the yardstick that
// the fast engine is compared with, draw for draw and box for box.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/maze.h"
#include "platform/random.h"
#include "platform/surface.h"

namespace velkaro::reference {

class ReferenceMaze {
 public:
  ReferenceMaze(Surface& picture, Random& random) : picture_(picture), random_(random) {}

  MazeState s;  // the whole state, open to the tests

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

  Surface& picture_;
  Random& random_;
};

}  // namespace velkaro::reference
