// Reading the maze as the child sees it: the picture with the entrance box and the exit square
// open, as a lattice and as cells.
#include "engine/seen_maze.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace velkaro {
namespace {

// The arrow's ink (arrowInk in seen_maze.h): a box for each run of white of a row, rows that
// run alike taken together.
// clang-format off
constexpr std::array<PictureRect, 69> kArrowInk{{
    {157, 83, 159, 84},
    {156, 84, 160, 85},
    {155, 85, 161, 86},
    {154, 86, 162, 87},
    {153, 87, 163, 88},
    {152, 88, 164, 89},
    {151, 89, 165, 90},
    {150, 90, 166, 91},
    {149, 91, 167, 92},
    {148, 92, 168, 93},
    {148, 93, 169, 94},
    {149, 94, 170, 95},
    {150, 95, 171, 96},
    {151, 96, 172, 97},
    {152, 97, 173, 98},
    {153, 98, 174, 99},
    {154, 99, 175, 100},
    {155, 100, 176, 101},
    {156, 101, 177, 102},
    {157, 102, 178, 103},
    {158, 103, 179, 104},
    {159, 104, 180, 105},
    {160, 105, 181, 106},
    {161, 106, 182, 107},
    {162, 107, 183, 108},
    {163, 108, 184, 109},
    {164, 109, 185, 110},
    {165, 110, 186, 111},
    {166, 111, 187, 112},
    {167, 112, 188, 113},
    {168, 113, 189, 114},
    {60, 114, 190, 115},
    {60, 115, 191, 116},
    {60, 116, 192, 117},
    {60, 117, 193, 126},
    {60, 126, 192, 127},
    {60, 127, 191, 128},
    {60, 128, 190, 129},
    {167, 129, 189, 130},
    {166, 130, 188, 131},
    {165, 131, 187, 132},
    {164, 132, 186, 133},
    {163, 133, 185, 134},
    {162, 134, 184, 135},
    {161, 135, 183, 136},
    {160, 136, 182, 137},
    {159, 137, 181, 138},
    {158, 138, 180, 139},
    {157, 139, 179, 140},
    {156, 140, 178, 141},
    {155, 141, 177, 142},
    {154, 142, 176, 143},
    {153, 143, 175, 144},
    {152, 144, 174, 145},
    {151, 145, 173, 146},
    {150, 146, 172, 147},
    {149, 147, 171, 148},
    {148, 148, 170, 149},
    {148, 149, 169, 150},
    {149, 150, 168, 151},
    {150, 151, 167, 152},
    {151, 152, 166, 153},
    {152, 153, 165, 154},
    {153, 154, 164, 155},
    {154, 155, 163, 156},
    {155, 156, 162, 157},
    {156, 157, 161, 158},
    {157, 158, 160, 159},
    {158, 159, 159, 160},
}};
// clang-format on

// Whether lines of elements across `across` (intervals of the other axis, whose lines `lines`
// holds), side by side at least `least` wide, are open all along [from, to] on this axis.
// `open(a, k)` says whether the element at interval a along and k across is open.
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

CellGeometry checkedGeometry(std::int32_t n) {
  if (!isMazeSize(n)) throw std::invalid_argument("maze size must be 1..199");
  return CellGeometry::forSize(n);
}

// Paints black over every white crossing of a wall strip narrower than half a corridor, where a
// pencil does not fit. A crossing is a line of elements
// open all along from the one inner square's last interval over the strip to the next one's
// first, or on the maze's outer edge from the edge cell's inner square out of the lattice; a band
// of neighbouring crossings is as wide as the lines it spans.
void closeSlits(std::vector<DrawOp>& ops, const CellGeometry& cells) {
  const MazeLattice lattice(ops, cells.n);
  const int n = cells.n;
  const float least = static_cast<float>(cells.unit - 2 * cells.margin) / 2;
  const AxisCells& columns = lattice.columns();
  const AxisCells& rows = lattice.rows();
  // One strip: the intervals `along` of one axis, between the intervals `before` and `after`
  // (-1: the lattice's edge), over the intervals `across` of the other. `alongRow`: along is x.
  const auto strip = [&](Span along, int before, int after, Span across, bool alongRow) {
    if (along.first >= along.second) return;
    const GridAxis& alongAxis = alongRow ? lattice.xs() : lattice.ys();
    const GridAxis& acrossAxis = alongRow ? lattice.ys() : lattice.xs();
    const auto openAt = [&](int a, int k) {
      return lattice.isOpen(alongRow ? lattice.element(a, k) : lattice.element(k, a));
    };
    const auto crosses = [&](int k) {
      if (before >= 0 && !openAt(before, k)) return false;
      if (after >= 0 && !openAt(after, k)) return false;
      for (int a = along.first; a < along.second; ++a) {
        if (!openAt(a, k)) return false;
      }
      return true;
    };
    const auto close = [&](int from, int to) {
      const float lo = alongAxis.line(along.first);
      const float hi = alongAxis.line(along.second);
      const float a = acrossAxis.line(from);
      const float b = acrossAxis.line(to);
      // The corner squares stay open all over, as the way's line reads them; the joins take
      // their slits as closed (crossing).
      for (const CornerSquare& square : {kEntranceSquare, kExitSquare}) {
        const auto sLo = static_cast<float>(square.lo);
        const auto sHi = static_cast<float>(square.hi);
        if (lo < sHi && hi > sLo && a < sHi && b > sLo) return;
      }
      ops.push_back(alongRow ? DrawOp{DrawOp::Kind::Box, lo, a, hi, b, kBlack, {}}
                             : DrawOp{DrawOp::Kind::Box, a, lo, b, hi, kBlack, {}});
    };
    int k = across.first;
    while (k < across.second) {
      int end = k;
      if (crosses(k)) {
        while (end < across.second && crosses(end)) ++end;
        if (acrossAxis.line(end) - acrossAxis.line(k) < least) close(k, end);
      } else {
        ++end;
      }
      k = end;
    }
  };
  const int lastColumn = lattice.xs().intervals();
  const int lastRow = lattice.ys().intervals();
  for (int c = 1; c <= n; ++c) {
    const Span inRow = rows.inner(c);
    const Span inColumn = columns.inner(c);
    for (int k = 1; k < n; ++k) {
      strip(columns.wall(k), columns.inner(k).second - 1, columns.inner(k + 1).first, inRow, true);
      strip(rows.wall(k), rows.inner(k).second - 1, rows.inner(k + 1).first, inColumn, false);
    }
    strip({0, columns.inner(1).first}, -1, columns.inner(1).first, inRow, true);
    strip({columns.inner(n).second, lastColumn}, columns.inner(n).second - 1, -1, inRow, true);
    strip({0, rows.inner(1).first}, -1, rows.inner(1).first, inColumn, false);
    strip({rows.inner(n).second, lastRow}, rows.inner(n).second - 1, -1, inColumn, false);
  }
}

}  // namespace

std::span<const PictureRect> arrowInk() { return kArrowInk; }

std::vector<DrawOp> seenOps(const DrawingList& picture, const CellGeometry& cells) {
  std::vector<DrawOp> ops;
  ops.reserve(picture.ops().size() + 64);
  for (const DrawOp& op : picture.ops()) {
    if (op.kind == DrawOp::Kind::Box) {
      ops.push_back(op);
    } else if (op.text == kArrowText) {
      const float dx = op.x1 - kArrowAt.x;
      const float dy = op.y1 - kArrowAt.y;
      for (const PictureRect& r : arrowInk()) {
        ops.push_back(DrawOp{
            DrawOp::Kind::Box, r.left + dx, r.top + dy, r.right + dx, r.bottom + dy, kWhite, {}});
      }
    }
  }
  const auto white = [&ops](float x1, float y1, float x2, float y2) {
    ops.push_back(DrawOp{DrawOp::Kind::Box, x1, y1, x2, y2, kWhite, {}});
  };
  white(kEntranceBox.left, kEntranceBox.top, kEntranceBox.right, kEntranceBox.bottom);
  constexpr auto kExitLo = static_cast<float>(kExitSquare.lo);
  constexpr auto kExitHi = static_cast<float>(kExitSquare.hi);
  white(kExitLo, kExitLo, kExitHi, kExitHi);
  closeSlits(ops, cells);
  return ops;
}

SeenMaze::SeenMaze(const DrawingList& picture, std::int32_t n)
    : lattice_(seenOps(picture, checkedGeometry(n)), n) {
  const auto cells = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
  open_.assign(cells, 0);
  ways_ = {n, std::vector<std::uint8_t>(cells), std::vector<std::uint8_t>(cells)};
  const AxisCells& columns = lattice_.columns();
  const AxisCells& rows = lattice_.rows();
  const auto openAt = [this](int i, int j) { return lattice_.isOpen(lattice_.element(i, j)); };
  const CellGeometry& g = lattice_.geometry();
  const float least = static_cast<float>(g.unit - 2 * g.margin) / 2;
  for (int y = 1; y <= n; ++y) {
    for (int x = 1; x <= n; ++x) {
      const std::size_t k = index({x, y});
      const Span across = columns.inner(x);
      const Span down = rows.inner(y);
      for (int j = down.first; j < down.second && open_[k] == 0; ++j) {
        for (int i = across.first; i < across.second && open_[k] == 0; ++i) {
          open_[k] = openAt(i, j) ? 1 : 0;
        }
      }
      // From the last interval of this cell's inner square over the wall strip to the first of
      // the next cell's: the line touches both inner squares.
      if (x < n && crossing(down, across.second - 1, columns.inner(x + 1).first, openAt,
                            lattice_.ys(), least)) {
        ways_.right[k] = 1;
      }
      if (y < n && crossing(
                       across, down.second - 1, rows.inner(y + 1).first,
                       [&openAt](int j, int i) { return openAt(i, j); }, lattice_.xs(), least)) {
        ways_.down[k] = 1;
      }
    }
  }
}

}  // namespace velkaro
