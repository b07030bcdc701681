// The stencil's plan over the maze's grid and its stamp.
#include "engine/stencil_stamp.h"

#include <cmath>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <vector>

namespace velkaro {
namespace {

constexpr Cell kBlockedValue = Cell::Stencil;

void requireSize(const CellMask& cells, const MazeState& maze) {
  if (cells.size() != maze.n) {
    throw std::invalid_argument("stencil and maze differ in size");
  }
}

// One plan: cells are numbered column by column inside the maze, index = (x - 1) * n + (y - 1).
class Planner {
 public:
  Planner(const CellMask& stencil, const MazeState& maze)
      : n_(maze.n), kind_(cellCount(), Kind::Open), reached_(cellCount(), 0) {
    for (int x = 1; x <= n_; ++x) {
      for (int y = 1; y <= n_; ++y) {
        auto& kind = kind_[index(x, y)];
        if (maze.cell[x][y] == kBlockedValue) {
          kind = Kind::Blocked;
        } else if (stencil.contains(x, y)) {
          kind = Kind::Stamped;
        }
      }
    }
  }

  StencilPlan run(bool stencilEmpty) {
    StencilPlan plan{CellMask(n_),
                     stencilEmpty ? StencilRefusal::NothingToStamp : StencilRefusal::None};
    if (n_ < 1) return plan;
    if (kind_[0] == Kind::Open) reach({0});
    std::vector<std::uint8_t> cutOff(cellCount(), 0);
    for (int i = 0; i < static_cast<int>(cellCount()); ++i) {
      if (kind_[at(i)] != Kind::Open || reached_[at(i)] != 0 || cutOff[at(i)] != 0) continue;
      bool nextToEarlierMarks = false;
      const std::vector<int> region = flood(i, nextToEarlierMarks);
      if (nextToEarlierMarks || !openDoor(region)) {
        for (const int c : region) cutOff[at(c)] = 1;
      }
    }
    for (int x = 1; x <= n_; ++x) {
      for (int y = 1; y <= n_; ++y) {
        const auto c = at(index(x, y));
        plan.cells.set(x, y, kind_[c] == Kind::Stamped || cutOff[c] != 0);
      }
    }
    if (!plan.refused() && reached_[at(index(n_, n_))] == 0) plan.refusal = StencilRefusal::NoWay;
    return plan;
  }

 private:
  // Open: a cell a way may pass; Stamped: blocked by this stencil; Blocked: blocked before.
  enum class Kind : std::uint8_t { Open, Stamped, Blocked };

  std::size_t cellCount() const {
    return static_cast<std::size_t>(n_) * static_cast<std::size_t>(n_);
  }
  int index(int x, int y) const { return (x - 1) * n_ + (y - 1); }
  static std::size_t at(int i) { return static_cast<std::size_t>(i); }

  // The four neighbours of cell i inside the maze, handed to `visit`.
  template <class Visit>
  void eachNeighbour(int i, Visit visit) const {
    const int x = i / n_;
    const int y = i % n_;
    if (x > 0) visit(i - n_);
    if (x < n_ - 1) visit(i + n_);
    if (y > 0) visit(i - 1);
    if (y < n_ - 1) visit(i + 1);
  }

  // Marks as reached every open cell connected to `from`.
  void reach(std::vector<int> from) {
    for (const int c : from) reached_[at(c)] = 1;
    for (std::size_t next = 0; next < from.size(); ++next) {
      eachNeighbour(from[next], [&](int c) {
        if (kind_[at(c)] != Kind::Open || reached_[at(c)] != 0) return;
        reached_[at(c)] = 1;
        from.push_back(c);
      });
    }
  }

  // The open cells connected to `start`, none of them reached; notes whether cells blocked before
  // border them.
  std::vector<int> flood(int start, bool& nextToEarlierMarks) {
    std::vector<int> region{start};
    std::vector<std::uint8_t>& inRegion = scratch_;
    inRegion.assign(cellCount(), 0);
    inRegion[at(start)] = 1;
    for (std::size_t next = 0; next < region.size(); ++next) {
      eachNeighbour(region[next], [&](int c) {
        if (kind_[at(c)] == Kind::Blocked) nextToEarlierMarks = true;
        if (kind_[at(c)] != Kind::Open || inRegion[at(c)] != 0) return;
        inRegion[at(c)] = 1;
        region.push_back(c);
      });
    }
    return region;
  }

  // A light area that this stencil alone closes in is a counter of the word or picture: it keeps
  // its free cells and gets a way in through the fewest stamped cells, which are left free.
  // False when no such door leads to the reached cells.
  bool openDoor(const std::vector<int>& region) {
    constexpr int kUnseen = -1;
    std::vector<int> cost(cellCount(), kUnseen);
    std::vector<int> cameFrom(cellCount(), kUnseen);
    std::deque<int> queue;
    for (const int c : region) {
      cost[at(c)] = 0;
      queue.push_back(c);
    }
    int door = kUnseen;
    while (!queue.empty() && door == kUnseen) {
      const int c = queue.front();
      queue.pop_front();
      eachNeighbour(c, [&](int next) {
        if (door != kUnseen || kind_[at(next)] == Kind::Blocked) return;
        const int step = kind_[at(next)] == Kind::Stamped ? 1 : 0;
        if (cost[at(next)] != kUnseen && cost[at(next)] <= cost[at(c)] + step) return;
        cost[at(next)] = cost[at(c)] + step;
        cameFrom[at(next)] = c;
        if (reached_[at(next)] != 0) {
          door = next;
        } else if (step == 0) {
          queue.push_front(next);
        } else {
          queue.push_back(next);
        }
      });
    }
    if (door == kUnseen) return false;
    std::vector<int> opened;
    for (int c = cameFrom[at(door)]; c != kUnseen; c = cameFrom[at(c)]) {
      kind_[at(c)] = Kind::Open;
      opened.push_back(c);
    }
    reach(opened);
    return true;
  }

  int n_;
  std::vector<Kind> kind_;
  std::vector<std::uint8_t> reached_;
  std::vector<std::uint8_t> scratch_;
};

}  // namespace

StencilPlan planStencil(const CellMask& stencil, const MazeState& maze) {
  requireSize(stencil, maze);
  return Planner(stencil, maze).run(stencil.empty());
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
