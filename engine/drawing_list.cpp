// The drawing list's compaction and the recording surface.
#include "engine/drawing_list.h"

#include <algorithm>
#include <utility>

namespace velkaro {

// Either corner order counts: a box whose extent reaches from 0 to the picture's width and height
// hides everything drawn before it.
bool DrawingList::coversAll(const DrawOp& op) const {
  return op.kind == DrawOp::Kind::Box && std::min(op.x1, op.x2) <= 0 &&
         std::min(op.y1, op.y2) <= 0 && std::max(op.x1, op.x2) >= width_ &&
         std::max(op.y1, op.y2) >= height_;
}

void DrawingList::add(DrawOp op) {
  if (coversAll(op)) {
    if (!ops_.empty()) {
      ops_.clear();
      // A covering box repeated still clears the list and bumps the generation, because the
      // duplicate check below is skipped for it.
      ++generation_;
    }
  } else if (!ops_.empty() && ops_.back() == op) {
    return;
  }
  ops_.push_back(std::move(op));
}

void RecordingSurface::fillBox(float x1, float y1, float x2, float y2, Rgb colour) {
  list_.add(DrawOp{DrawOp::Kind::Box, x1, y1, x2, y2, colour, {}});
}

void RecordingSurface::drawText(float x, float y, const std::string& utf8) {
  list_.add(DrawOp{DrawOp::Kind::Text, x, y, 0, 0, {}, utf8});
}

}  // namespace velkaro
