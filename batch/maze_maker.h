// Mazes as a run's request makes them, each from a seed of its own: the reset at its size, the
// glyph, the word's and the picture's cells, the level's run, then if asked the gaps filled.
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
    if (request_.gaps) fillAllGaps();
    return picture_.list();
  }

 private:
  // Presses すき間 until no free cell is left: one press fills at most twenty pieces, and a sparse
  // level can leave more. A press that carves nothing (no free cell the walker can enter) ends it.
  void fillAllGaps() {
    for (int free = freeCells(); free > 0;) {
      maze_.fillGaps();
      const int left = freeCells();
      if (left >= free) break;
      free = left;
    }
  }
  int freeCells() const {
    const MazeState& s = maze_.state();
    int free = 0;
    for (int x = 1; x <= s.n; ++x) {
      for (int y = 1; y <= s.n; ++y) {
        if (s.cell[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] == Cell::Free) ++free;
      }
    }
    return free;
  }

  const BatchRequest& request_;
  const BatchStencils& stencils_;
  SeededRandom random_;
  RecordingSurface picture_;
  Maze maze_;
  QImage glyph_;  // drawn as the window draws it, so a text blocks the same cells
};

}  // namespace velkaro
