// A picture's boxes painted in drawing order onto a grid whose lines are the boxes' edges.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/drawing_list.h"

namespace velkaro {

using Span = std::pair<int, int>;  // the intervals [first, second) of one axis

// One axis of a painted grid: its lines in order, 0 and the extent always among them, and the
// intervals between them. Nearly every box edge is a whole number, so whole lines are marked in a
// table that also finds them again; the others are sorted in.
class GridAxis {
 public:
  static constexpr int kNoLine = -1;

  explicit GridAxis(float extent);

  // A line at v. Values outside the axis clamp to its ends, which are always lines.
  void cut(float v) {
    if (!(v > 0 && v < extent_)) return;
    const auto whole = static_cast<int>(v);
    if (static_cast<float>(whole) == v) {
      slot_[static_cast<std::size_t>(whole)] = 0;
    } else {
      cutBetween(v);
    }
  }
  // Orders the lines cut so far. May be called again after more cuts.
  void finish();

  float extent() const { return extent_; }
  int intervals() const { return static_cast<int>(lines_.size()) - 1; }
  float line(int i) const { return lines_[static_cast<std::size_t>(i)]; }
  // The index of the line at v (clamped to the axis), or kNoLine if v is none.
  int lineAt(float v) const {
    if (!(v > 0)) return 0;
    if (v >= extent_) return intervals();
    const auto whole = static_cast<int>(v);
    if (static_cast<float>(whole) == v) return slot_[static_cast<std::size_t>(whole)];
    return between(v);
  }
  // The intervals [first, last) that overlap [a, b] with positive length.
  Span overlapping(float a, float b) const;

 private:
  // Kept out of line so that the common cases stay small enough to inline.
  [[gnu::noinline]] void cutBetween(float v);
  [[gnu::noinline]] int between(float v) const;

  float extent_;
  std::vector<std::int32_t> slot_;  // per whole value: kNoLine, or the index of the line there
  std::vector<float> odd_;          // lines between whole values
  std::vector<float> lines_;
};

// The boxes of a picture painted in order onto the grid of their own edges. Each element, the
// stretch between neighbouring lines on both axes, is covered whole or not at all by every box, so
// it ends with the colour the picture shows all over it; no rule for half-covered elements is
// needed. Elements meet where they share an edge.
class PaintedGrid {
 public:
  // The picture from (0, 0) to (width, height).
  PaintedGrid(float width, float height) : xs(width), ys(height) {}

  // Lines may be cut before painting, and a reader may keep marks of its own in the bits of an
  // element above the colour's index.
  GridAxis xs;
  GridAxis ys;

  // Paints the boxes among `ops` in order, texts passed over, each element taking the index of
  // its colour in `palette` (0 for a colour not in it), over palette[0]. A box over the whole
  // picture hides everything before it. The lines are those cut before, and where a box edge is
  // none of them, the edges of every box.
  void paint(const std::vector<DrawOp>& ops, const std::vector<Rgb>& palette);

  // Elements are numbered row by row, with a frame one element wide all round that holds 0, so
  // a reader that takes 0 as closed steps to neighbours without bounds checks: e + 1, e - 1,
  // e + stride(), e - stride().
  int stride() const { return stride_; }
  std::size_t size() const { return code_.size(); }
  int element(int i, int j) const { return (j + 1) * stride_ + i + 1; }
  int column(int e) const { return e % stride_ - 1; }
  int row(int e) const { return e / stride_ - 1; }
  std::uint8_t at(int e) const { return code_[static_cast<std::size_t>(e)]; }
  std::uint8_t at(int i, int j) const { return at(element(i, j)); }
  void mark(int e, std::uint8_t bits) { code_[static_cast<std::size_t>(e)] |= bits; }

 private:
  // Paints ops[from..] on the lines cut so far; false, leaving the elements unfinished, at the
  // first box edge that is no line.
  bool paintFrom(const std::vector<DrawOp>& ops, std::size_t from, std::uint8_t ground,
                 const std::vector<Rgb>& palette);
  void fill(int i0, int i1, int j0, int j1, std::uint8_t value);

  std::vector<std::uint8_t> code_;
  int stride_ = 0;
};

}  // namespace velkaro
