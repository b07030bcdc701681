// Walking a maze cell by cell as its picture shows it: which neighbours a cell opens onto, and the
// fewest steps from the entrance cell to the exit cell.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/drawing_list.h"
#include "engine/grid.h"
#include "engine/maze_geometry.h"
#include "engine/restart_index.h"
#include "engine/seen_maze.h"

namespace velkaro {

// The cells of an n x n maze as the child sees it (SeenMaze), (1, 1) the entrance cell and (n, n)
// the exit cell. A step joins two neighbouring cells the seen maze joins: a corridor, or a wall the
// entrance box or a corner square paints over. A cell whose inner square the picture fills (a
// stamped character) takes no step in or out.
class MazeWalk {
 public:
  // n must be 1..199, else std::invalid_argument.
  MazeWalk(const DrawingList& picture, std::int32_t n);
  explicit MazeWalk(const SeenMaze& maze);

  std::int32_t size() const { return geometry_.n; }
  const CellGeometry& geometry() const { return geometry_; }

  // The neighbour a step from `from` toward `d` reaches, or nothing: at the maze's edge, across a
  // wall, into or out of a filled cell, for Direction::Stuck and from a cell outside the maze.
  std::optional<CellPos> step(CellPos from, Direction d) const;
  bool canStep(CellPos from, Direction d) const { return step(from, d).has_value(); }

  // The fewest steps from (1, 1) to (n, n), or nothing where no steps lead there.
  std::optional<int> shortestSteps() const { return shortest_; }

 private:
  static constexpr std::uint8_t kRight = 1;  // open to the cell at x + 1
  static constexpr std::uint8_t kDown = 2;   // open to the cell at y + 1

  bool inside(CellPos c) const {
    return c.x >= 1 && c.y >= 1 && c.x <= geometry_.n && c.y <= geometry_.n;
  }
  std::uint8_t opens(CellPos c) const {
    return open_[static_cast<std::size_t>(c.y - 1) * static_cast<std::size_t>(geometry_.n) +
                 static_cast<std::size_t>(c.x - 1)];
  }
  std::optional<int> searchShortest() const;

  CellGeometry geometry_;
  std::vector<std::uint8_t> open_;  // per cell, row by row: kRight and kDown
  std::optional<int> shortest_;
};

// The cells walked so far, the first where the walk began: a step back onto the cell before the
// last takes the last step off the trail, any other step goes on it. Every step counts.
class WalkTrail {
 public:
  explicit WalkTrail(CellPos start = {1, 1}) : cells_{start} {}

  const std::vector<CellPos>& cells() const { return cells_; }
  CellPos at() const { return cells_.back(); }
  int steps() const { return steps_; }
  // `next` is a cell a step from at() reaches.
  void walkTo(CellPos next) {
    ++steps_;
    if (cells_.size() >= 2 && cells_[cells_.size() - 2] == next) {
      cells_.pop_back();
    } else {
      cells_.push_back(next);
    }
  }

 private:
  std::vector<CellPos> cells_;
  int steps_ = 0;
};

}  // namespace velkaro
