// Painting a picture's boxes on the grid of their edges.
#include "engine/painted_grid.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

// One slot per whole value from 0 to floor(extent), each kNoLine until cut. An extent of 6000
// gives 6001 slots.
GridAxis::GridAxis(float extent)
    : extent_(extent), slot_(static_cast<std::size_t>(std::floor(extent)) + 1, kNoLine) {}

void GridAxis::cutBetween(float v) { odd_.push_back(v); }

// An exact-match binary search, which needs lines_ sorted as finish() leaves it.
int GridAxis::between(float v) const {
  const auto it = std::lower_bound(lines_.begin(), lines_.end(), v);
  return it != lines_.end() && *it == v ? static_cast<int>(it - lines_.begin()) : kNoLine;
}

void GridAxis::finish() {
  slot_.front() = 0;
  const auto end = static_cast<std::size_t>(extent_);
  if (static_cast<float>(end) == extent_) {
    slot_[end] = 0;
  } else {
    odd_.push_back(extent_);
  }
  std::sort(odd_.begin(), odd_.end());
  odd_.erase(std::unique(odd_.begin(), odd_.end()), odd_.end());
  lines_.clear();
  auto odd = odd_.begin();
  for (std::size_t v = 0; v < slot_.size(); ++v) {
    const auto whole = static_cast<float>(v);
    for (; odd != odd_.end() && *odd < whole; ++odd) lines_.push_back(*odd);
    if (slot_[v] != kNoLine) {
      slot_[v] = static_cast<std::int32_t>(lines_.size());
      lines_.push_back(whole);
    }
  }
  // The odd values above the last whole value, such as a fractional extent.
  lines_.insert(lines_.end(), odd, odd_.end());
}

Span GridAxis::overlapping(float a, float b) const {
  const auto first = std::upper_bound(lines_.begin(), lines_.end(), a) - lines_.begin() - 1;
  const auto last = std::lower_bound(lines_.begin(), lines_.end(), b) - lines_.begin();
  return {std::max(0, static_cast<int>(first)), std::min(intervals(), static_cast<int>(last))};
}

namespace {

std::uint8_t indexIn(const std::vector<Rgb>& palette, const Rgb& colour) {
  const auto it = std::find(palette.begin(), palette.end(), colour);
  return it == palette.end() ? 0 : static_cast<std::uint8_t>(it - palette.begin());
}

}  // namespace

void PaintedGrid::paint(const std::vector<DrawOp>& ops, const std::vector<Rgb>& palette) {
  const auto coversAll = [this](const DrawOp& op) {
    return op.kind == DrawOp::Kind::Box && std::min(op.x1, op.x2) <= 0 &&
           std::min(op.y1, op.y2) <= 0 && std::max(op.x1, op.x2) >= xs.extent() &&
           std::max(op.y1, op.y2) >= ys.extent();
  };
  // Starts after the last box that covers the whole picture, whose colour becomes the ground; with
  // no such box, painting starts at 0 over index 0.
  std::size_t from = ops.size();
  while (from > 0 && !coversAll(ops[from - 1])) --from;
  const std::uint8_t ground = from > 0 ? indexIn(palette, ops[from - 1].colour) : 0;

  // Most pictures need no lines but those their reader cut, and are painted in one pass; one that
  // does is painted again once its own lines are known.
  if (paintFrom(ops, from, ground, palette)) return;
  // Only the boxes from `from` on are cut, as the ones before are hidden.
  for (std::size_t k = from; k < ops.size(); ++k) {
    const DrawOp& op = ops[k];
    if (op.kind != DrawOp::Kind::Box) continue;
    xs.cut(op.x1);
    xs.cut(op.x2);
    ys.cut(op.y1);
    ys.cut(op.y2);
  }
  paintFrom(ops, from, ground, palette);
}

bool PaintedGrid::paintFrom(const std::vector<DrawOp>& ops, std::size_t from, std::uint8_t ground,
                            const std::vector<Rgb>& palette) {
  xs.finish();
  ys.finish();
  // Two extra per axis for the frame; assign() zeroes everything, which is why a ground of 0 needs
  // no fill.
  stride_ = xs.intervals() + 2;
  code_.assign(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(ys.intervals() + 2), 0);
  if (ground != 0) fill(0, xs.intervals(), 0, ys.intervals(), ground);
  // palette.front() has index 0, so this starting pair agrees with indexIn(). The palette is then
  // searched only when the colour changes.
  Rgb lastColour = palette.empty() ? Rgb{} : palette.front();
  std::uint8_t lastValue = 0;
  for (std::size_t k = from; k < ops.size(); ++k) {
    const DrawOp& op = ops[k];
    if (op.kind != DrawOp::Kind::Box) continue;
    const int i0 = xs.lineAt(std::min(op.x1, op.x2));
    const int i1 = xs.lineAt(std::max(op.x1, op.x2));
    const int j0 = ys.lineAt(std::min(op.y1, op.y2));
    const int j1 = ys.lineAt(std::max(op.y1, op.y2));
    // Any kNoLine (-1) has its sign bit set, so the OR is negative exactly when some edge is no
    // line.
    if ((i0 | i1 | j0 | j1) < 0) return false;
    if (!(op.colour == lastColour)) {
      lastColour = op.colour;
      lastValue = indexIn(palette, op.colour);
    }
    // Nearly every box of a maze is a corridor drawing: one element, or three in a row or a
    // column. Those take three stores at offsets found without a branch, as a branch on the shape
    // would be mispredicted half the time.
    const int width = i1 - i0;
    const int height = j1 - j0;
    // (w * h) | 2 is 3 only for an area of 1 or 3: 2 | 2 = 2, 4 | 2 = 6. A 3 x 1 box gives step 1
    // (e, e + 1, e + 2), a 1 x 3 box gives step stride, and a 1 x 1 box gives step 0, which stores
    // the same element three times.
    if (((width * height) | 2) == 3) {
      const int step = static_cast<int>(width == 3) + static_cast<int>(height == 3) * stride_;
      const auto e = static_cast<std::size_t>(element(i0, j0));
      code_[e] = lastValue;
      code_[e + static_cast<std::size_t>(step)] = lastValue;
      code_[e + static_cast<std::size_t>(2 * step)] = lastValue;
    } else {
      fill(i0, i1, j0, j1, lastValue);
    }
  }
  return true;
}

// Elements of one row are contiguous, since element(i + 1, j) = element(i, j) + 1, so each row is
// a single std::fill.
void PaintedGrid::fill(int i0, int i1, int j0, int j1, std::uint8_t value) {
  for (int j = j0; j < j1; ++j) {
    const auto row = code_.begin() + element(i0, j);
    std::fill(row, row + (i1 - i0), value);
  }
}

}  // namespace velkaro
