// The maze `--seed S --count 1` makes, drawn here on its own for the tests to compare with.
#pragma once

#include <cstdint>

#include "engine/drawing_list.h"
#include "engine/maze.h"
#include "engine/seeded_random.h"
#include "sheet/sheet_layout.h"

namespace velkaro {

inline DrawingList mazeOfSeed(std::uint64_t seed, int n, Level level) {
  SeededRandom random(seed);
  RecordingSurface picture(static_cast<float>(mazePictureUnits().width()),
                           static_cast<float>(mazePictureUnits().height()));
  Maze maze(picture, random);
  maze.reset(n);
  maze.runLevel(level);
  return picture.list();
}

}  // namespace velkaro
