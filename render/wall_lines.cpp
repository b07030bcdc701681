// The walls of the seen maze as thin lines.
#include "render/wall_lines.h"

#include <algorithm>

#include "engine/maze_geometry.h"
#include "engine/seen_maze.h"

namespace velkaro {
namespace {

// Whether lines of elements across `across`, side by side at least `least` wide (`lines` holds
// their lines), are open all along [from, to] on this axis, as the seen maze joins two cells;
// `open(a, k)` is the element at interval a along and k across.
template <class Open>
bool crossing(Span across, int from, int to, Open open, const GridAxis& lines, float least) {
  if (from > to) return false;
  int first = -1;
  for (int k = across.first; k < across.second; ++k) {
    bool all = true;
    for (int a = from; a <= to && all; ++a) all = open(a, k);
    if (!all) {
      first = -1;
      continue;
    }
    if (first < 0) first = k;
    if (lines.line(k + 1) - lines.line(first) >= least) return true;
  }
  return false;
}

// Collects the walls of one cell edge line at a time into runs: a wall that continues the one
// before it on the same line lengthens it.
class RunJoiner {
 public:
  explicit RunJoiner(std::vector<WallRun>& runs) : runs_(runs) {}
  void add(const WallRun& wall) {
    if (open_) {
      WallRun& last = runs_.back();
      if (last.x2 == wall.x1 && last.y2 == wall.y1) {
        last.x2 = wall.x2;
        last.y2 = wall.y2;
        return;
      }
    }
    runs_.push_back(wall);
    open_ = true;
  }
  // A gap in the line, or the next line: the next wall starts a run of its own.
  void gap() { open_ = false; }

 private:
  std::vector<WallRun>& runs_;
  bool open_ = false;
};

}  // namespace

WallLines wallLines(const DrawingList& picture, std::int32_t n) {
  const SeenMaze seen(picture, n);
  const MazeLattice& lattice = seen.lattice();
  const CellGeometry& cells = lattice.geometry();
  const AxisCells& columns = lattice.columns();
  const AxisCells& rows = lattice.rows();
  const int lastColumn = lattice.xs().intervals() - 1;
  const int lastRow = lattice.ys().intervals() - 1;
  const auto openAt = [&lattice](int i, int j) { return lattice.isOpen(lattice.element(i, j)); };
  const auto openDown = [&openAt](int j, int i) { return openAt(i, j); };

  // Whether white at least half a corridor wide leads from an edge cell's inner square out of
  // the lattice across its edge; from the entrance cell and the exit cell, any white does: they
  // are the openings.
  const float least = static_cast<float>(cells.unit - 2 * cells.margin) / 2;
  const auto outLeft = [&](int y) {
    return crossing(rows.inner(y), 0, columns.inner(1).first, openAt, lattice.ys(),
                    y == 1 ? 0.0F : least);
  };
  const auto outRight = [&](int y) {
    return crossing(rows.inner(y), columns.inner(n).second - 1, lastColumn, openAt, lattice.ys(),
                    y == n ? 0.0F : least);
  };
  const auto outTop = [&](int x) {
    return crossing(columns.inner(x), 0, rows.inner(1).first, openDown, lattice.xs(),
                    x == 1 ? 0.0F : least);
  };
  const auto outBottom = [&](int x) {
    return crossing(columns.inner(x), rows.inner(n).second - 1, lastRow, openDown, lattice.xs(),
                    x == n ? 0.0F : least);
  };
  const auto open = [&seen](int x, int y) { return seen.open({x, y}); };
  // Whether the edge between two neighbouring cells is a wall: not joined, and not inside a
  // filled area.
  const auto walled = [&open](int x0, int y0, int x1, int y1, bool joined) {
    return !joined && (open(x0, y0) || open(x1, y1));
  };

  WallLines lines;
  lines.pitch = static_cast<float>(cells.unit);
  const auto at = [&cells](int k) { return static_cast<float>(k * cells.unit); };
  RunJoiner join(lines.runs);
  // Across: the line above row y (y = 0 is the top edge, y = n the bottom edge).
  for (int y = 0; y <= n; ++y) {
    join.gap();
    for (int x = 1; x <= n; ++x) {
      bool wall = false;
      if (y == 0) {
        wall = !outTop(x);
      } else if (y == n) {
        wall = !outBottom(x);
      } else {
        wall = walled(x, y, x, y + 1, seen.joinsDown({x, y}));
      }
      if (wall) {
        join.add({at(x - 1), at(y), at(x), at(y)});
      } else {
        join.gap();
      }
    }
  }
  // Down: the line left of column x + 1.
  for (int x = 0; x <= n; ++x) {
    join.gap();
    for (int y = 1; y <= n; ++y) {
      bool wall = false;
      if (x == 0) {
        wall = !outLeft(y);
      } else if (x == n) {
        wall = !outRight(y);
      } else {
        wall = walled(x, y, x + 1, y, seen.joinsRight({x, y}));
      }
      if (wall) {
        join.add({at(x), at(y - 1), at(x), at(y)});
      } else {
        join.gap();
      }
    }
  }
  // The filled cells, run together along each row.
  for (int y = 1; y <= n; ++y) {
    int from = 0;
    for (int x = 1; x <= n + 1; ++x) {
      const bool filled = x <= n && !open(x, y);
      if (filled && from == 0) from = x;
      if (!filled && from != 0) {
        lines.filled.push_back({at(from - 1), at(y - 1), at(x - 1), at(y)});
        from = 0;
      }
    }
  }
  return lines;
}

WallRun keptInside(const WallRun& run, double halfWidth) {
  const auto half = static_cast<float>(halfWidth);
  const auto inside = [half](float v) {
    return std::clamp(v, half, static_cast<float>(kPictureExtent) - half);
  };
  return {inside(run.x1), inside(run.y1), inside(run.x2), inside(run.y2)};
}

double wallLineMm(double pitchMm) {
  if (pitchMm >= 2.5) return std::clamp(pitchMm / 10, 0.3, 0.6);
  // 0.17 mm: a line of 0.15 mm can land on 7 dots of a 1200 dpi printer (0.148 mm); one over 8
  // dots wide covers 8 wherever it lies.
  return std::max(0.17, pitchMm * 0.12);
}

}  // namespace velkaro
