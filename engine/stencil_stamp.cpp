// The stencil's plan over the maze's grid and its stamp.
#include "engine/stencil_stamp.h"

#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

namespace velkaro {
namespace {

constexpr std::int16_t kStencil = 2;

void requireSize(const CellMask& cells, const MazeState& maze) {
  if (cells.size() != maze.n) {
    throw std::invalid_argument("stencil and maze differ in size");
  }
}

}  // namespace

StencilPlan planStencil(const CellMask& stencil, const MazeState& maze) {
  requireSize(stencil, maze);
  const int n = maze.n;
  StencilPlan plan{stencil,
                   stencil.empty() ? StencilRefusal::NothingToStamp : StencilRefusal::None};
  const auto closed = [&](int x, int y) {
    return stencil.contains(x, y) || maze.cell[x][y] == kStencil;
  };
  // Everything reachable from the entrance through open cells.
  CellMask reached(n);
  std::vector<std::pair<int, int>> queue;
  if (n >= 1 && !closed(1, 1)) {
    reached.set(1, 1, true);
    queue.emplace_back(1, 1);
  }
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const auto [x, y] = queue[next];
    for (const auto& [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
      if (nx < 1 || ny < 1 || nx > n || ny > n || reached.contains(nx, ny) || closed(nx, ny)) {
        continue;
      }
      reached.set(nx, ny, true);
      queue.emplace_back(nx, ny);
    }
  }
  for (int x = 1; x <= n; ++x) {
    for (int y = 1; y <= n; ++y) {
      // Whatever is already blocked stays out of the plan; what is cut off joins it.
      plan.cells.set(x, y, maze.cell[x][y] != kStencil && !reached.contains(x, y));
    }
  }
  if (!plan.refused() && (n < 1 || !reached.contains(n, n))) {
    plan.refusal = StencilRefusal::NoWay;
  }
  return plan;
}

void stampCells(Maze& maze, const CellMask& cells) {
  requireSize(cells, maze.state());
  const double unit = maze.state().unit;
  // The stamp hands each cell's centre; the cell is the one whose square holds it.
  maze.stampStencil([&](float sx, float sy) {
    return cells.contains(static_cast<int>(std::floor(sx / unit)) + 1,
                          static_cast<int>(std::floor(sy / unit)) + 1);
  });
}

}  // namespace velkaro
