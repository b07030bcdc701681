// Reads a maze picture's boxes as a lattice of open and closed elements, and searches it.
//
// Every box edge is a lattice line, and so is every edge of a cell's inner square. Each box then
// covers whole elements and nothing in part, so painting the boxes in drawing order leaves each
// element with the colour the picture shows there: no rule for half-covered elements is needed,
// and a white corner square opens exactly the walls it paints over, while a black stencil square
// cuts a corridor as far as it reaches. Elements meet when they share an edge; touching at a
// corner joins nothing.
#include "engine/maze_solver.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <utility>

namespace velkaro {
namespace {

// The lattice spans the maze and the band beyond it up to the exit square's far edge; below it
// the picture holds only texts.
constexpr auto kEdge = static_cast<float>(kPictureExtent);
constexpr auto kEntranceLo = static_cast<float>(kEntranceSquare.lo);
constexpr auto kEntranceHi = static_cast<float>(kEntranceSquare.hi);
constexpr auto kExitLo = static_cast<float>(kExitSquare.lo);
constexpr auto kExitHi = static_cast<float>(kExitSquare.hi);

using Span = std::pair<int, int>;  // intervals [first, second) of one axis

// A stretch of one axis in drawing units, open across the way's line, which runs in its middle.
struct Band {
  float middle;
  float width;
  static Band of(float lo, float hi) { return {(lo + hi) / 2, hi - lo}; }
};

CellGeometry checkedGeometry(std::int32_t n) {
  if (!isMazeSize(n)) {
    throw std::invalid_argument("maze size must be 1..199");
  }
  return CellGeometry::forSize(n);
}

// One axis: the cuts, in order, and what each interval between two cuts is. Nearly every box
// edge is a whole number, so whole cuts are marked in a table that also finds them again.
class Axis {
 public:
  static constexpr std::int32_t kNoCut = -1;

  Axis() : slot_(static_cast<std::size_t>(kEdge) + 1, kNoCut) {}

  // Values outside the lattice clamp to its edges, which are always cuts.
  void cut(float v) {
    if (!(v > 0 && v < kEdge)) return;
    const auto whole = static_cast<int>(v);
    if (static_cast<float>(whole) == v) {
      slot_[static_cast<std::size_t>(whole)] = 0;
    } else {
      cutBetween(v);
    }
  }

  // Orders the cuts made so far and labels the intervals by the cell whose inner square holds
  // them. May be called again after more cuts.
  void finish(const CellGeometry& g) {
    slot_.front() = 0;
    slot_.back() = 0;
    std::sort(odd_.begin(), odd_.end());
    odd_.erase(std::unique(odd_.begin(), odd_.end()), odd_.end());
    cuts_.clear();
    auto odd = odd_.begin();
    for (std::size_t v = 0; v < slot_.size(); ++v) {
      const auto whole = static_cast<float>(v);
      for (; odd != odd_.end() && *odd < whole; ++odd) cuts_.push_back(*odd);
      if (slot_[v] != kNoCut) {
        slot_[v] = static_cast<std::int32_t>(cuts_.size());
        cuts_.push_back(whole);
      }
    }

    cell_.assign(static_cast<std::size_t>(intervals()), 0);
    inner_.assign(static_cast<std::size_t>(g.n) + 1, {0, 0});
    wall_.assign(static_cast<std::size_t>(g.n) + 1, {0, 0});
    for (int c = 1; c <= g.n; ++c) {
      const Span span{at(static_cast<float>(g.innerStart(c))),
                      at(static_cast<float>(g.innerEnd(c)))};
      inner_[static_cast<std::size_t>(c)] = span;
      if (c < g.n) {
        wall_[static_cast<std::size_t>(c)] = {span.second,
                                              at(static_cast<float>(g.innerStart(c + 1)))};
      }
      for (int i = span.first; i < span.second; ++i) cell_[static_cast<std::size_t>(i)] = c;
    }
  }

  int intervals() const { return static_cast<int>(cuts_.size()) - 1; }
  float cutAt(int i) const { return cuts_[static_cast<std::size_t>(i)]; }
  // The index of the cut at v (clamped to the lattice), or kNoCut if v is none.
  int at(float v) const {
    if (!(v > 0)) return 0;
    if (v >= kEdge) return intervals();
    const auto whole = static_cast<int>(v);
    if (static_cast<float>(whole) == v) return slot_[static_cast<std::size_t>(whole)];
    return between(v);
  }
  // The intervals [first, last) that overlap [a, b] with positive length.
  Span overlapping(float a, float b) const {
    const auto first = std::upper_bound(cuts_.begin(), cuts_.end(), a) - cuts_.begin() - 1;
    const auto last = std::lower_bound(cuts_.begin(), cuts_.end(), b) - cuts_.begin();
    return {std::max(0, static_cast<int>(first)), std::min(intervals(), static_cast<int>(last))};
  }
  // The inner cell an interval lies in, 0 for walls and the band beyond the maze.
  int cellOf(int i) const { return cell_[static_cast<std::size_t>(i)]; }
  // The intervals of cell c's inner square, and of the wall strip between c and c + 1.
  Span inner(int c) const { return inner_[static_cast<std::size_t>(c)]; }
  Span wall(int c) const { return wall_[static_cast<std::size_t>(c)]; }

 private:
  // Kept out of line so that the common cases stay small enough to inline.
  [[gnu::noinline]] void cutBetween(float v) { odd_.push_back(v); }
  [[gnu::noinline]] int between(float v) const {
    const auto it = std::lower_bound(cuts_.begin(), cuts_.end(), v);
    return it != cuts_.end() && *it == v ? static_cast<int>(it - cuts_.begin()) : kNoCut;
  }

  std::vector<std::int32_t> slot_;  // per whole value: kNoCut, or the index of that cut
  std::vector<float> odd_;          // cuts between whole values
  std::vector<float> cuts_;
  std::vector<int> cell_;
  std::vector<Span> inner_;
  std::vector<Span> wall_;
};

// The picture as elements, one byte each: open (white) or not, and whether the element lies in a
// cell's inner square, in (1, 1)'s or in (n, n)'s. A closed border one element wide spares the
// search its bounds checks.
class Lattice {
 public:
  static constexpr std::uint8_t kOpen = 1;
  static constexpr std::uint8_t kInner = 2;
  static constexpr std::uint8_t kFirst = 4;
  static constexpr std::uint8_t kLast = 8;

  Lattice(const DrawingList& picture, std::int32_t n) : geometry(checkedGeometry(n)) {
    // A box over the whole lattice hides everything drawn before it.
    const auto& ops = picture.ops();
    std::size_t from = ops.size();
    while (from > 0 && !coversAll(ops[from - 1])) --from;
    const bool ground = from > 0 && ops[from - 1].colour == kWhite;

    // The lattice lines every level run draws: the cells' inner squares and the corner squares
    // (their joins run along inner squares' edges). Most pictures need no others, and are read
    // in one pass; one that does is read again once its own lines are known.
    for (int c = 1; c <= n; ++c) {
      for (Axis* axis : {&xs, &ys}) {
        axis->cut(static_cast<float>(geometry.innerStart(c)));
        axis->cut(static_cast<float>(geometry.innerEnd(c)));
      }
    }
    for (Axis* axis : {&xs, &ys}) {
      for (const float v : {kEntranceLo, kEntranceHi, kExitLo, kExitHi}) axis->cut(v);
    }
    if (!paint(ops, from, ground)) {
      for (std::size_t k = from; k < ops.size(); ++k) {
        const DrawOp& op = ops[k];
        if (op.kind != DrawOp::Kind::Box) continue;
        xs.cut(op.x1);
        xs.cut(op.x2);
        ys.cut(op.y1);
        ys.cut(op.y2);
      }
      paint(ops, from, ground);
    }

    for (int y = 1; y <= n; ++y) {
      for (int x = 1; x <= n; ++x) {
        auto mark = kInner;
        if (x == 1 && y == 1) mark |= kFirst;
        if (x == n && y == n) mark |= kLast;
        for (int j = ys.inner(y).first; j < ys.inner(y).second; ++j) {
          for (int i = xs.inner(x).first; i < xs.inner(x).second; ++i) {
            code[static_cast<std::size_t>(element(i, j))] |= mark;
          }
        }
      }
    }
  }

  int element(int i, int j) const { return (j + 1) * stride + i + 1; }
  int column(int e) const { return e % stride - 1; }
  int row(int e) const { return e / stride - 1; }
  std::uint8_t at(int e) const { return code[static_cast<std::size_t>(e)]; }
  bool isOpen(int e) const { return (at(e) & kOpen) != 0; }
  // Whether e, entered by `move` (0, 1: along a row; 2, 3: along a column), is a wall element
  // closed on both sides across that move.
  bool isCorridor(int e, std::uint8_t move) const {
    const int side = move < 2 ? stride : 1;
    return (at(e) & kInner) == 0 && !isOpen(e + side) && !isOpen(e - side);
  }
  // The cell whose inner square holds an element, or {0, 0}.
  CellPos cellOf(int e) const { return {xs.cellOf(column(e)), ys.cellOf(row(e))}; }
  // The band the way's line keeps to along the straight stretch of elements from a to b, all in
  // one row (alongRow) or one column: across a row its middle is the line's y, down a column
  // its x.
  Band across(int a, int b, bool alongRow) const {
    const int i0 = std::min(column(a), column(b));
    const int i1 = std::max(column(a), column(b));
    const int j0 = std::min(row(a), row(b));
    const int j1 = std::max(row(a), row(b));
    return alongRow ? middle(ys, j0,
                             [&](int j) {
                               return allOpen({i0, i1 + 1}, {j, j + 1});
                             })
                    : middle(xs, i0, [&](int i) {
                        return allOpen({i, i + 1}, {j0, j1 + 1});
                      });
  }
  // The element's own middle, and its own interval across a row (alongRow) or down a column.
  PicturePoint centreOf(int e) const {
    return {(xs.cutAt(column(e)) + xs.cutAt(column(e) + 1)) / 2,
            (ys.cutAt(row(e)) + ys.cutAt(row(e) + 1)) / 2};
  }
  Band bandOf(int e, bool alongRow) const {
    return alongRow ? Band::of(ys.cutAt(row(e)), ys.cutAt(row(e) + 1))
                    : Band::of(xs.cutAt(column(e)), xs.cutAt(column(e) + 1));
  }

  // Whether every element of the intervals [x.first, x.second) x [y.first, y.second) is open.
  bool allOpen(Span x, Span y) const {
    if (x.second - x.first == 1 && y.second - y.first == 1) {
      return isOpen(element(x.first, y.first));  // the common case
    }
    for (int j = y.first; j < y.second; ++j) {
      for (int i = x.first; i < x.second; ++i) {
        if (!isOpen(element(i, j))) return false;
      }
    }
    return true;
  }

  CellGeometry geometry;
  Axis xs;
  Axis ys;
  int stride = 0;
  std::vector<std::uint8_t> code;

 private:
  // Interval i, or the inner square's span that holds it where the stretch is open all across
  // that span: the line keeps to a corridor's middle even where a corner square's edge splits it.
  template <class Open>
  static Band middle(const Axis& axis, int i, Open open) {
    if (const int c = axis.cellOf(i); c != 0) {
      const auto [first, last] = axis.inner(c);
      bool across = true;
      for (int k = first; k < last; ++k) across = across && open(k);
      if (across) return Band::of(axis.cutAt(first), axis.cutAt(last));
    }
    return Band::of(axis.cutAt(i), axis.cutAt(i + 1));
  }

  static bool coversAll(const DrawOp& op) {
    return op.kind == DrawOp::Kind::Box && std::min(op.x1, op.x2) <= 0 &&
           std::min(op.y1, op.y2) <= 0 && std::max(op.x1, op.x2) >= kEdge &&
           std::max(op.y1, op.y2) >= kEdge;
  }

  // Paints the boxes from ops[from] on over the ground's colour, on the lattice of the cuts made
  // so far. False, leaving the elements unfinished, at the first box edge that is no cut.
  bool paint(const std::vector<DrawOp>& ops, std::size_t from, bool ground) {
    xs.finish(geometry);
    ys.finish(geometry);
    stride = xs.intervals() + 2;
    code.assign(static_cast<std::size_t>(stride) * static_cast<std::size_t>(ys.intervals() + 2), 0);
    if (ground) fill(0, xs.intervals(), 0, ys.intervals(), kOpen);
    for (std::size_t k = from; k < ops.size(); ++k) {
      const DrawOp& op = ops[k];
      if (op.kind != DrawOp::Kind::Box) continue;
      const int i0 = xs.at(std::min(op.x1, op.x2));
      const int i1 = xs.at(std::max(op.x1, op.x2));
      const int j0 = ys.at(std::min(op.y1, op.y2));
      const int j1 = ys.at(std::max(op.y1, op.y2));
      if ((i0 | i1 | j0 | j1) < 0) return false;
      const std::uint8_t value = op.colour == kWhite ? kOpen : 0;
      // Nearly every box is a corridor drawing: one element, or three in a row or a column.
      // Those take three stores at offsets found without a branch, as a branch on the shape
      // would be mispredicted half the time.
      const int width = i1 - i0;
      const int height = j1 - j0;
      if (((width * height) | 2) == 3) {
        const int step = static_cast<int>(width == 3) + static_cast<int>(height == 3) * stride;
        const auto e = static_cast<std::size_t>(element(i0, j0));
        code[e] = value;
        code[e + static_cast<std::size_t>(step)] = value;
        code[e + static_cast<std::size_t>(2 * step)] = value;
      } else {
        fill(i0, i1, j0, j1, value);
      }
    }
    return true;
  }
  void fill(int i0, int i1, int j0, int j1, std::uint8_t value) {
    for (int j = j0; j < j1; ++j) {
      const auto row = code.begin() + element(i0, j);
      std::fill(row, row + (i1 - i0), value);
    }
  }
};

// A lowest-cost search where each step costs 0 or 1: the elements of cost k are settled in
// breadth-first order before any of cost k + 1. The way back is kept as the move that reached
// each element.
class Search {
 public:
  explicit Search(const Lattice& lattice)
      : lattice_(lattice),
        moves_{1, -1, lattice.stride, -lattice.stride},
        cost_(lattice.code.size()),
        from_(lattice.code.size()),
        level_(std::make_unique_for_overwrite<int[]>(lattice.code.size())),
        next_(std::make_unique_for_overwrite<int[]>(lattice.code.size())) {}

  // `step(u, v)` gives the cost of stepping from u to its neighbour v, or -1 where v is closed to
  // this search. Returns the elements from a start to the first goal settled; empty if none.
  // With `throughCorridors`, a wall element that only joins the two elements on either side of it
  // is passed at once instead of being queued: half the maze's open elements are such walls.
  template <bool throughCorridors, class Step, class Goal>
  std::vector<int> run(const std::vector<int>& starts, Step step, Goal goal) {
    std::fill(cost_.begin(), cost_.end(), kUnreached);
    std::size_t levelSize = 0;
    for (const int s : starts) {
      if (cost_[static_cast<std::size_t>(s)] == 0) continue;
      cost_[static_cast<std::size_t>(s)] = 0;
      from_[static_cast<std::size_t>(s)] = kNone;
      level_[levelSize++] = s;
    }
    // Each element joins a cost level at most once, so neither list outgrows the lattice.
    for (std::uint32_t k = 0; levelSize > 0; ++k) {
      std::size_t nextSize = 0;
      for (std::size_t q = 0; q < levelSize; ++q) {
        const int u = level_[q];
        if (cost_[static_cast<std::size_t>(u)] != k) continue;  // settled earlier, cheaper
        if (goal(u)) return pathTo(u);
        for (std::uint8_t m = 0; m < 4; ++m) {
          const int v = u + moves_[m];
          const int c = step(u, v);
          if (c < 0) continue;
          auto& known = cost_[static_cast<std::size_t>(v)];
          if (k + static_cast<std::uint32_t>(c) >= known) continue;
          known = k + static_cast<std::uint32_t>(c);
          from_[static_cast<std::size_t>(v)] = m;
          if (throughCorridors && c == 0 && lattice_.isCorridor(v, m)) {
            const int w = v + moves_[m];
            const int cw = step(v, w);
            auto& beyond = cost_[static_cast<std::size_t>(w)];
            if (cw < 0 || k + static_cast<std::uint32_t>(cw) >= beyond) continue;
            beyond = k + static_cast<std::uint32_t>(cw);
            from_[static_cast<std::size_t>(w)] = m;
            (cw == 0 ? level_[levelSize++] : next_[nextSize++]) = w;
            continue;
          }
          (c == 0 ? level_[levelSize++] : next_[nextSize++]) = v;
        }
      }
      level_.swap(next_);
      levelSize = nextSize;
    }
    return {};
  }

 private:
  static constexpr std::uint32_t kUnreached = 0xFFFFFFFF;
  static constexpr std::uint8_t kNone = 4;

  std::vector<int> pathTo(int e) const {
    std::vector<int> path{e};
    for (std::uint8_t m; (m = from_[static_cast<std::size_t>(e)]) != kNone;) {
      e -= moves_[m];
      path.push_back(e);
    }
    std::reverse(path.begin(), path.end());
    return path;
  }

  const Lattice& lattice_;
  std::array<int, 4> moves_;
  std::vector<std::uint32_t> cost_;
  std::vector<std::uint8_t> from_;
  // The cost level being settled and the next one.
  std::unique_ptr<int[]> level_;
  std::unique_ptr<int[]> next_;
};

// The open elements that overlap a corner square.
std::vector<int> under(const Lattice& lattice, float lo, float hi) {
  const auto [i0, i1] = lattice.xs.overlapping(lo, hi);
  const auto [j0, j1] = lattice.ys.overlapping(lo, hi);
  std::vector<int> out;
  for (int j = j0; j < j1; ++j) {
    for (int i = i0; i < i1; ++i) {
      const int e = lattice.element(i, j);
      if (lattice.isOpen(e)) out.push_back(e);
    }
  }
  return out;
}

// The path without the loops that joining its pieces can leave where one turns back on another.
std::vector<int> withoutLoops(const std::vector<int>& path, std::size_t elements) {
  std::vector<int> out;
  std::vector<bool> seen(elements);
  for (const int e : path) {
    if (seen[static_cast<std::size_t>(e)]) {
      while (out.back() != e) {
        seen[static_cast<std::size_t>(out.back())] = false;
        out.pop_back();
      }
    } else {
      seen[static_cast<std::size_t>(e)] = true;
      out.push_back(e);
    }
  }
  return out;
}

// The line along an element path from the entrance square's centre to the exit square's: a
// point at each end of the path and wherever it turns, none where three in a row lie on one line.
// Each straight stretch keeps to one line across it, so the turns meet at right angles.
//
// The path's first and last elements lie in the corner squares. The line reaches the first
// stretch from the entrance square's centre in two legs: across the square to the first element's
// own middle (not a corridor's, which may lie outside the square), then along the element's
// column or row to the stretch's line, where the element is open as far as the stretch is; and
// leaves the last stretch for the exit square's centre the same way. So every piece of the line
// runs over open elements, at right angles to the next. A character stamped over part of a corner
// square leaves the way only that square's open part: the line then ends at the path's end.
void lineAlong(const Lattice& lattice, const std::vector<int>& elements, MazeWay& way) {
  const std::vector<int> path = withoutLoops(elements, lattice.code.size());
  // Each point with the band of the piece that leads to it.
  struct Piece {
    PicturePoint to;
    float width;
  };
  constexpr float kCorner = kEntranceHi - kEntranceLo;
  const auto squareOpen = [&lattice](float lo, float hi) {
    return lattice.allOpen(lattice.xs.overlapping(lo, hi), lattice.ys.overlapping(lo, hi));
  };
  const bool entranceOpen = squareOpen(kEntranceLo, kEntranceHi);
  const bool exitOpen = squareOpen(kExitLo, kExitHi);
  std::vector<Piece> pieces{{kEntranceCentre, 0}};
  if (path.size() == 1) {
    const PicturePoint only = lattice.centreOf(path[0]);
    pieces.insert(pieces.end(), {{{only.x, kEntranceCentre.y}, kCorner},
                                 {only, lattice.bandOf(path[0], false).width},
                                 {{kExitCentre.x, only.y}, lattice.bandOf(path[0], true).width}});
  }
  bool alongRow = false;
  Band previous{0, 0};  // the stretch before this one
  for (std::size_t a = 0, b = 1; b < path.size(); ++b) {
    if (b + 1 < path.size() && path[b + 1] - path[b] == path[b] - path[b - 1]) continue;
    const bool row = std::abs(path[b] - path[b - 1]) == 1;
    const Band stretch = lattice.across(path[a], path[b], row);
    const float mine = stretch.middle;
    if (a == 0) {
      const PicturePoint start = lattice.centreOf(path[0]);
      if (entranceOpen) {
        pieces.push_back({row ? PicturePoint{start.x, kEntranceCentre.y}
                              : PicturePoint{kEntranceCentre.x, start.y},
                          kCorner});
      } else {
        pieces.back().to = start;
      }
      pieces.push_back({row ? PicturePoint{start.x, mine} : PicturePoint{mine, start.y},
                        lattice.bandOf(path[0], !row).width});
    } else {
      pieces.push_back(
          {alongRow ? PicturePoint{mine, previous.middle} : PicturePoint{previous.middle, mine},
           previous.width});
    }
    if (b + 1 == path.size()) {
      const PicturePoint end = lattice.centreOf(path[b]);
      pieces.push_back(
          {row ? PicturePoint{end.x, mine} : PicturePoint{mine, end.y}, stretch.width});
      const PicturePoint out =
          row ? PicturePoint{end.x, kExitCentre.y} : PicturePoint{kExitCentre.x, end.y};
      pieces.push_back({exitOpen ? out : end, lattice.bandOf(path[b], !row).width});
    }
    alongRow = row;
    previous = stretch;
    a = b;
  }
  if (exitOpen) pieces.push_back({kExitCentre, kCorner});

  // Pieces of no length go; pieces that go on along the same line become one, in the narrower
  // band of the two.
  const auto between = [](float a, float b, float c) {
    return (a <= b && b <= c) || (c <= b && b <= a);
  };
  way.line.clear();
  way.widths.clear();
  for (const Piece& piece : pieces) {
    const PicturePoint& p = piece.to;
    if (!way.line.empty() && way.line.back() == p) continue;
    if (way.line.size() >= 2) {
      const PicturePoint& a = way.line[way.line.size() - 2];
      const PicturePoint& b = way.line.back();
      if ((a.x == b.x && b.x == p.x && between(a.y, b.y, p.y)) ||
          (a.y == b.y && b.y == p.y && between(a.x, b.x, p.x))) {
        way.line.back() = p;
        way.widths.back() = std::min(way.widths.back(), piece.width);
        continue;
      }
    }
    if (!way.line.empty()) way.widths.push_back(piece.width);
    way.line.push_back(p);
  }
}

// The entrance square to cell (1, 1), then the fewest cells to (n, n), then on to the exit
// square. Getting into (1, 1) and out of (n, n) may cross no other cell's inner square.
MazeWay solve(const Lattice& lattice) {
  MazeWay way;
  Search search(lattice);
  // Open, and no inner square but `cell`'s.
  const auto within = [&lattice](std::uint8_t cell) {
    return [&lattice, cell](int, int v) {
      const std::uint8_t to = lattice.at(v);
      const bool open =
          (to & Lattice::kOpen) != 0 && ((to & Lattice::kInner) == 0 || (to & cell) != 0);
      return open ? 0 : -1;
    };
  };
  const auto in = [&lattice](std::uint8_t cell) {
    return [&lattice, cell](int e) { return (lattice.at(e) & cell) != 0; };
  };

  std::vector<int> starts = under(lattice, kEntranceLo, kEntranceHi);
  std::erase_if(starts, [&](int e) { return within(Lattice::kFirst)(e, e) < 0; });
  const std::vector<int> head =
      search.run<false>(starts, within(Lattice::kFirst), in(Lattice::kFirst));
  if (head.empty()) return way;

  // Stepping into an inner square from outside it costs one: inner squares of different cells
  // never meet. Walls and corner squares cost nothing.
  const std::vector<int> body = search.run<true>(
      {head.back()},
      [&lattice](int u, int v) {
        const std::uint8_t to = lattice.at(v);
        if ((to & Lattice::kOpen) == 0) return -1;
        return (to & ~lattice.at(u) & Lattice::kInner) != 0 ? 1 : 0;
      },
      in(Lattice::kLast));
  if (body.empty()) return way;

  const Span xs = lattice.xs.overlapping(kExitLo, kExitHi);
  const Span ys = lattice.ys.overlapping(kExitLo, kExitHi);
  const std::vector<int> tail =
      search.run<false>({body.back()}, within(Lattice::kLast), [&](int e) {
        const int i = lattice.column(e);
        const int j = lattice.row(e);
        return i >= xs.first && i < xs.second && j >= ys.first && j < ys.second;
      });
  if (tail.empty()) return way;

  way.found = true;
  for (const int e : body) {
    const CellPos cell = lattice.cellOf(e);
    if (cell.x != 0 && cell.y != 0 && (way.cells.empty() || way.cells.back() != cell)) {
      way.cells.push_back(cell);
    }
  }
  std::vector<int> path = head;
  path.insert(path.end(), body.begin() + 1, body.end());
  path.insert(path.end(), tail.begin() + 1, tail.end());
  lineAlong(lattice, path, way);
  return way;
}

}  // namespace

MazeWay solveMaze(const DrawingList& picture, std::int32_t n) { return solve(Lattice(picture, n)); }

MazeFigures measureMaze(const DrawingList& picture, std::int32_t n) {
  const Lattice lattice(picture, n);
  const MazeWay way = solve(lattice);

  // Row by row, as the lattice is laid out.
  const auto side = static_cast<std::size_t>(n);
  const auto index = [side](int x, int y) {
    return static_cast<std::size_t>(y - 1) * side + static_cast<std::size_t>(x - 1);
  };
  std::vector<std::uint8_t> carved(side * side);
  std::vector<std::uint8_t> ways(carved.size());
  MazeFigures f;
  f.n = n;
  for (int y = 1; y <= n; ++y) {
    for (int x = 1; x <= n; ++x) {
      carved[index(x, y)] = lattice.allOpen(lattice.xs.inner(x), lattice.ys.inner(y)) ? 1 : 0;
      f.carvedCells += carved[index(x, y)];
    }
  }
  // Which walls are open is the maze's own randomness: counted without branching on it.
  for (int y = 1; y <= n; ++y) {
    for (int x = 1; x <= n; ++x) {
      const std::uint8_t here = carved[index(x, y)];
      if (x < n) {
        const auto right = static_cast<std::uint8_t>(
            here & carved[index(x + 1, y)] &
            static_cast<std::uint8_t>(lattice.allOpen(lattice.xs.wall(x), lattice.ys.inner(y))));
        ways[index(x, y)] = static_cast<std::uint8_t>(ways[index(x, y)] + right);
        ways[index(x + 1, y)] = static_cast<std::uint8_t>(ways[index(x + 1, y)] + right);
      }
      if (y < n) {
        const auto down = static_cast<std::uint8_t>(
            here & carved[index(x, y + 1)] &
            static_cast<std::uint8_t>(lattice.allOpen(lattice.xs.inner(x), lattice.ys.wall(y))));
        ways[index(x, y)] = static_cast<std::uint8_t>(ways[index(x, y)] + down);
        ways[index(x, y + 1)] = static_cast<std::uint8_t>(ways[index(x, y + 1)] + down);
      }
    }
  }
  for (std::size_t k = 0; k < carved.size(); ++k) {
    f.deadEnds += carved[k] & static_cast<int>(ways[k] == 1);
    f.junctions += carved[k] & static_cast<int>(ways[k] >= 3);
  }
  f.carvedShare = static_cast<double>(f.carvedCells) / static_cast<double>(n * n);
  f.wayCells = way.found ? static_cast<std::int32_t>(way.cells.size()) : 0;
  f.wayShare =
      f.carvedCells > 0 ? static_cast<double>(f.wayCells) / static_cast<double>(f.carvedCells) : 0;
  return f;
}

}  // namespace velkaro
