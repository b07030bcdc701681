// Small fixtures shared by the engine tests: a maze on a recording surface, grid shapes, and a
// reading of the recorded boxes as walker steps.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/maze.h"
#include "tests/engine/test_support.h"

namespace velkaro::testing {

// A maze with its own surface and random source.
template <class Source>
struct Rig {
  template <class... Args>
  explicit Rig(Args&&... args) : random(std::forward<Args>(args)...), maze(picture, random) {}
  Source random;
  RawSurface picture;
  Maze maze;
};

// The walker's cell and the shared loop counters, for comparisons.
inline std::pair<int, int> walkerOf(const Maze& maze) { return {maze.state().x, maze.state().y}; }

// Carves every inner cell: no free cell, no restart cell.
inline void carveAll(Maze& maze) {
  const int n = maze.state().n;
  for (int x = 1; x <= n; ++x) {
    for (int y = 1; y <= n; ++y) {
      maze.setCell(x, y, Cell::Carved);
    }
  }
}

// One corridor drawing read back from its box: the cell(s) it joins.
struct Stroke {
  CellPos from;
  std::optional<CellPos> to;  // empty for a stuck step
};

// Reads a white box of the corridor drawing; nothing for other drawings (the entrance and exit
// squares lie outside every inner square and never match).
inline std::optional<Stroke> readStroke(const DrawOp& op, int unit, int margin) {
  if (op.kind != DrawOp::Kind::Box || !(op.colour == kWhite)) return std::nullopt;
  const int x1 = static_cast<int>(std::min(op.x1, op.x2));
  const int y1 = static_cast<int>(std::min(op.y1, op.y2));
  const int x2 = static_cast<int>(std::max(op.x1, op.x2));
  const int y2 = static_cast<int>(std::max(op.y1, op.y2));
  if ((x1 - margin) % unit != 0 || (y1 - margin) % unit != 0) return std::nullopt;
  const int cx = (x1 - margin) / unit + 1;
  const int cy = (y1 - margin) / unit + 1;
  const int w = x2 - x1;
  const int h = y2 - y1;
  const int one = unit - 2 * margin;
  const int two = 2 * unit - 2 * margin;
  if (w == one && h == one) return Stroke{{cx, cy}, std::nullopt};
  if (w == two && h == one) return Stroke{{cx, cy}, CellPos{cx + 1, cy}};
  if (w == one && h == two) return Stroke{{cx, cy}, CellPos{cx, cy + 1}};
  return std::nullopt;
}

// The corridor drawings among ops[from..].
inline std::vector<Stroke> strokes(const std::vector<DrawOp>& ops, std::size_t from, int unit,
                                   int margin) {
  std::vector<Stroke> out;
  for (std::size_t k = from; k < ops.size(); ++k) {
    if (auto s = readStroke(ops[k], unit, margin)) out.push_back(*s);
  }
  return out;
}

}  // namespace velkaro::testing
