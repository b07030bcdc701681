// Mazes as a run's request makes them, each from a seed of its own: the reset at its size, the
// glyph, the word's and the picture's cells, then the level's run.
#pragma once

#include <QImage>
#include <cstdint>

#include "batch/batch.h"
#include "batch/glyph_stencil.h"
#include "engine/drawing_list.h"
#include "engine/maze.h"
#include "engine/seeded_random.h"
#include "engine/stencil_stamp.h"
#include "sheet/sheet_layout.h"

namespace velkaro {

class MazeMaker {
 public:
  MazeMaker(const BatchRequest& request, const BatchStencils& stencils)
      : request_(request),
        stencils_(stencils),
        random_(0),
        picture_(static_cast<float>(mazePictureUnits().width()),
                 static_cast<float>(mazePictureUnits().height())),
        maze_(picture_, random_),
        glyph_(request.glyph.isEmpty() ? QImage() : drawGlyph(request.glyph)) {}

  // The maze of `seed`'s drawing, until the next call; at the request's size unless another is
  // given (the stencils are planned for the request's size, and a run of other sizes has none).
  const DrawingList& make(std::uint64_t seed) { return make(seed, request_.size); }
  const DrawingList& make(std::uint64_t seed, std::int32_t size) {
    random_ = SeededRandom(seed);
    maze_.reset(size);
    if (!glyph_.isNull()) stampGlyph(glyph_, maze_);
    if (!stencils_.word.empty()) stampCells(maze_, stencils_.word);
    if (!stencils_.picture.empty()) stampCells(maze_, stencils_.picture);
    maze_.runLevel(request_.level);
    return picture_.list();
  }

 private:
  const BatchRequest& request_;
  const BatchStencils& stencils_;
  SeededRandom random_;
  RecordingSurface picture_;
  Maze maze_;
  QImage glyph_;  // drawn as the window draws it, so a text blocks the same cells
};

}  // namespace velkaro
