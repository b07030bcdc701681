// The way and the figures read from the picture, against a search over the walker's own moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/maze_geometry.h"
#include "engine/maze_solver.h"
#include "engine/seeded_random.h"
#include "engine/seen_maze.h"
#include "tests/engine/maze_fixtures.h"

namespace velkaro {
namespace {

using testing::Rig;

struct Rect {
  float x1, y1, x2, y2;
};
constexpr Rect square(CornerSquare s) {
  const auto lo = static_cast<float>(s.lo);
  const auto hi = static_cast<float>(s.hi);
  return {lo, lo, hi, hi};
}
constexpr Rect kEntrance = square(kEntranceSquare);
constexpr Rect kExit = square(kExitSquare);
constexpr Rect kBox{kEntranceBox.left, kEntranceBox.top, kEntranceBox.right, kEntranceBox.bottom};
constexpr auto kEdge = static_cast<float>(kPictureExtent);  // the picture's right edge

// The maze as the walker made it, independent of how the picture looks: the cells it painted and
// its steps between them, and the open areas the child sees besides: the entrance box
// and the exit square. Cells whose inner squares an area overlaps are open, and an area joins two
// open neighbours where it covers the wall strip between them.
class WalkerGraph {
 public:
  using Blocked = std::function<bool(int x, int y)>;

  WalkerGraph(const std::vector<DrawOp>& ops, int n, const Blocked& blocked = {})
      : n_(n),
        unit_(CellGeometry::forSize(n).unit),
        margin_(CellGeometry::forSize(n).margin),
        next_(cells()),
        painted_(cells()) {
    const auto keep = [&](CellPos c) { return !blocked || !blocked(c.x, c.y); };
    for (const auto& s : testing::strokes(ops, 0, unit_, margin_)) {
      if (!keep(s.from)) continue;
      painted_[index(s.from)] = true;
      if (!s.to || !keep(*s.to)) continue;
      painted_[index(*s.to)] = true;
      link(index(s.from), index(*s.to));
    }
    for (const Rect& area : {kBox, kExit}) {
      for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
          if (overlaps(area, {x, y})) painted_[index({x, y})] = true;
        }
      }
      for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
          for (const CellPos next : {CellPos{x + 1, y}, CellPos{x, y + 1}}) {
            if (next.x > n || next.y > n || !painted(x, y) || !painted(next.x, next.y)) continue;
            if (bridges(area, {x, y}, next)) link(index({x, y}), index(next));
          }
        }
      }
    }
  }

  int cells() const { return n_ * n_; }
  int n() const { return n_; }
  PicturePoint centre(CellPos c) const {
    const Rect r = inner(c);
    return {(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2};
  }
  // Within a cell's width of the entrance box and the exit square, cell (1, 1)'s square and
  // (n, n)'s: where the open areas and the corner squares' joins leave room to turn.
  bool nearCorner(PicturePoint p) const {
    const auto within = [&p](int lo, int hi) {
      return p.x >= static_cast<float>(lo) && p.x <= static_cast<float>(hi) &&
             p.y >= static_cast<float>(lo) && p.y <= static_cast<float>(hi);
    };
    const auto box = static_cast<int>(std::ceil(std::max(kBox.x2, kBox.y2)));
    return within(kEntranceSquare.lo, std::max(unit_, box) + unit_) ||
           within(std::min((n_ - 1) * unit_, kExitSquare.lo) - unit_, kExitSquare.hi);
  }
  // Painted by the walker, or overlapped by an open area.
  bool painted(int x, int y) const { return painted_[index({x, y})]; }
  // Distinct steps between (x, y) and its neighbours.
  int steps(int x, int y) const { return static_cast<int>(next_[index({x, y})].size()); }
  bool joined(CellPos a, CellPos b) const {
    const auto& out = next_[index(a)];
    return std::find(out.begin(), out.end(), index(b)) != out.end();
  }

  // Breadth-first from (1, 1) to (n, n), counting the shortest ways (two means several).
  struct Way {
    bool found = false;
    bool unique = false;
    std::vector<CellPos> cells;
  };
  Way shortest() const {
    std::vector<int> dist(cells(), -1);
    std::vector<int> from(cells(), -1);
    std::vector<int> count(cells(), 0);
    std::vector<int> queue{index({1, 1})};
    dist[queue[0]] = 0;
    count[queue[0]] = 1;
    for (std::size_t q = 0; q < queue.size(); ++q) {
      const int u = queue[q];
      for (const int v : next_[u]) {
        if (dist[v] < 0) {
          dist[v] = dist[u] + 1;
          from[v] = u;
          queue.push_back(v);
        }
        if (dist[v] == dist[u] + 1) count[v] = std::min(2, count[v] + count[u]);
      }
    }
    Way way;
    const int goal = index({n_, n_});
    if (dist[goal] < 0) return way;
    way.found = true;
    way.unique = count[goal] == 1;
    for (int c = goal; c >= 0; c = from[c]) way.cells.push_back({c / n_ + 1, c % n_ + 1});
    std::reverse(way.cells.begin(), way.cells.end());
    return way;
  }

 private:
  int id(int x, int y) const { return index({x, y}); }
  int index(CellPos c) const { return (c.x - 1) * n_ + (c.y - 1); }
  Rect inner(CellPos c) const {
    const auto lo = [&](int k) { return static_cast<float>((k - 1) * unit_ + margin_); };
    const auto hi = [&](int k) { return static_cast<float>(k * unit_ - margin_); };
    return {lo(c.x), lo(c.y), hi(c.x), hi(c.y)};
  }
  // Whether `area` covers the wall strip between a and its neighbour b (right or below) across a
  // stretch of their inner squares.
  bool bridges(const Rect& area, CellPos a, CellPos b) const {
    const Rect ra = inner(a);
    const Rect rb = inner(b);
    // At least half a corridor across: a narrower slit is no way.
    const auto half = static_cast<float>(unit_ - 2 * margin_) / 2;
    return b.x > a.x ? area.x1 <= ra.x2 && area.x2 >= rb.x1 &&
                           std::min(area.y2, ra.y2) - std::max(area.y1, ra.y1) >= half
                     : area.y1 <= ra.y2 && area.y2 >= rb.y1 &&
                           std::min(area.x2, ra.x2) - std::max(area.x1, ra.x1) >= half;
  }
  bool overlaps(const Rect& area, CellPos c) const {
    const Rect r = inner(c);
    return std::min(r.x2, area.x2) > std::max(r.x1, area.x1) &&
           std::min(r.y2, area.y2) > std::max(r.y1, area.y1);
  }
  bool link(int a, int b) {
    if (std::find(next_[a].begin(), next_[a].end(), b) != next_[a].end()) return false;
    next_[a].push_back(b);
    next_[b].push_back(a);
    return true;
  }

  int n_;
  int unit_;
  int margin_;
  std::vector<std::vector<int>> next_;
  std::vector<bool> painted_;
};

std::string describe(const std::vector<CellPos>& cells) {
  std::string out;
  for (const CellPos& c : cells) out += "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")";
  return out;
}

// Where two ways part, with a few cells of each from there.
std::string parting(const std::vector<CellPos>& got, const std::vector<CellPos>& expected) {
  std::size_t k = 0;
  while (k < got.size() && k < expected.size() && got[k] == expected[k]) ++k;
  const auto from = [k](const std::vector<CellPos>& v) {
    return describe({v.begin() + static_cast<std::ptrdiff_t>(std::min(k, v.size())),
                     v.begin() + static_cast<std::ptrdiff_t>(std::min(k + 4, v.size()))});
  };
  return "ways part after " + std::to_string(k) + " cells: got " + from(got) + "..., expected " +
         from(expected) + "...";
}

// The solver's way is the reference's, cell for cell where that is the only shortest one, and
// otherwise a way through the reference's graph of the same length.
void expectSameWay(const MazeWay& way, const WalkerGraph& graph) {
  const WalkerGraph::Way expected = graph.shortest();
  ASSERT_EQ(way.found, expected.found) << "expected a way of " << expected.cells.size() << " cells";
  if (!expected.found) {
    EXPECT_TRUE(way.cells.empty());
    EXPECT_TRUE(way.line.points.empty());
    return;
  }
  if (expected.unique) {
    ASSERT_TRUE(way.cells == expected.cells) << parting(way.cells, expected.cells);
  } else {
    ASSERT_EQ(way.cells.size(), expected.cells.size()) << parting(way.cells, expected.cells);
    EXPECT_EQ(way.cells.front(), (CellPos{1, 1}));
    EXPECT_EQ(way.cells.back(), (CellPos{graph.n(), graph.n()}));
    for (std::size_t k = 1; k < way.cells.size(); ++k) {
      EXPECT_TRUE(graph.joined(way.cells[k - 1], way.cells[k])) << "at " << k;
    }
  }
  // The line runs from centre to centre of the corner squares, every piece of it along a row or
  // a column. It turns only at the centres of the way's cells, or near a corner where the corner
  // squares and their joins leave room.
  ASSERT_GE(way.line.points.size(), 2U);
  EXPECT_EQ(way.line.points.front(), kEntranceCentre);
  EXPECT_EQ(way.line.points.back(), kExitCentre);
  std::vector<PicturePoint> centres;
  for (const CellPos& c : way.cells) centres.push_back(graph.centre(c));
  for (std::size_t k = 1; k < way.line.points.size(); ++k) {
    const PicturePoint& p = way.line.points[k];
    if (k + 1 < way.line.points.size()) {
      EXPECT_TRUE(graph.nearCorner(p) ||
                  std::find(centres.begin(), centres.end(), p) != centres.end())
          << "turn " << k << " at " << p.x << ", " << p.y;
    }
    const PicturePoint& a = way.line.points[k - 1];
    EXPECT_TRUE(a.x == p.x || a.y == p.y) << "segment " << k;
  }
}

DrawingList listOf(const std::vector<DrawOp>& ops) {
  DrawingList list(testing::RawSurface::kWidth, testing::RawSurface::kHeight);
  for (const DrawOp& op : ops) list.add(op);
  return list;
}

// The boxes only: the walker's graph knows nothing of the white arrow a beginner's run writes,
// whose strokes the readers take as paper (the sheet's pixel tests hold them to it).
DrawingList boxesOf(const std::vector<DrawOp>& ops) {
  DrawingList list(testing::RawSurface::kWidth, testing::RawSurface::kHeight);
  for (const DrawOp& op : ops) {
    if (op.kind == DrawOp::Kind::Box) list.add(op);
  }
  return list;
}

const char* levelName(Level level) {
  switch (level) {
    case Level::Beginner:
      return "beginner";
    case Level::Intermediate:
      return "intermediate";
    default:
      return "advanced";
  }
}

// Over many level runs the solver finds what a search over the walker's steps finds. A column of
// cells stamped down the middle before some of the runs gives the cases without a way.
TEST(SolverTest, WayMatchesASearchOverTheWalkersSteps) {
  int withoutWay = 0;
  for (const int n : {1, 2, 15, 60, 131, 199}) {
    for (const Level level : {Level::Beginner, Level::Intermediate, Level::Advanced}) {
      for (std::uint64_t k = 1; k <= 8; ++k) {
        const std::uint64_t seed = k * 7919 + static_cast<std::uint64_t>(n);
        const bool walled = k % 4 == 0 && n >= 3;
        SCOPED_TRACE("seed " + std::to_string(seed) + ", n " + std::to_string(n) + ", " +
                     levelName(level) + (walled ? ", walled" : ""));
        Rig<SeededRandom> rig(seed);
        rig.maze.reset(n);
        if (walled) {
          const int unit = rig.maze.state().unit;
          rig.maze.stampStencil(
              [&](float sx, float) { return static_cast<int>(sx) / unit == n / 2; });
        }
        rig.maze.runLevel(level);
        const WalkerGraph graph(rig.picture.ops, n);
        const MazeWay way = solveMaze(boxesOf(rig.picture.ops), n);
        expectSameWay(way, graph);
        withoutWay += way.found ? 0 : 1;
      }
    }
  }
  EXPECT_GT(withoutWay, 0) << "no wall cut a maze";
}

// A hand-drawn picture at the engine's geometry.
class Sheet {
 public:
  explicit Sheet(int n)
      : unit_(CellGeometry::forSize(n).unit),
        margin_(CellGeometry::forSize(n).margin),
        list_(kPictureExtent, 6400) {
    box(0, 0, kPictureExtent, 6400, kBlack);
    box(kEntrance.x1, kEntrance.y1, kEntrance.x2, kEntrance.y2, kWhite);
    box(kExit.x1, kExit.y1, kExit.x2, kExit.y2, kWhite);
  }
  void box(float x1, float y1, float x2, float y2, Rgb colour) {
    list_.add(DrawOp{DrawOp::Kind::Box, x1, y1, x2, y2, colour, {}});
  }
  // Corridors from cell to cell along a list of neighbours, as the corridor drawing paints them.
  void corridors(const std::vector<CellPos>& cells) {
    for (std::size_t k = 0; k < cells.size(); ++k) {
      const CellPos a = cells[k];
      const CellPos b = cells[k + 1 < cells.size() ? k + 1 : k];
      box(lo(std::min(a.x, b.x)), lo(std::min(a.y, b.y)), hi(std::max(a.x, b.x)),
          hi(std::max(a.y, b.y)), kWhite);
    }
  }
  // The glyph stencil's square over a cell.
  void block(CellPos c) {
    box(static_cast<float>((c.x - 1) * unit_), static_cast<float>((c.y - 1) * unit_),
        static_cast<float>(c.x * unit_), static_cast<float>(c.y * unit_), kBlack);
  }
  float lo(int c) const { return static_cast<float>((c - 1) * unit_ + margin_); }
  float hi(int c) const { return static_cast<float>(c * unit_ - margin_); }
  float centre(int c) const { return (lo(c) + hi(c)) / 2; }
  const DrawingList& list() const { return list_; }

 private:
  int unit_;
  int margin_;
  DrawingList list_;
};

// Cells from `a` to `b` along one row or column, both ends included.
std::vector<CellPos> run(CellPos a, CellPos b) {
  std::vector<CellPos> out{a};
  while (out.back() != b) {
    CellPos c = out.back();
    c.x += (b.x > c.x) - (b.x < c.x);
    c.y += (b.y > c.y) - (b.y < c.y);
    out.push_back(c);
  }
  return out;
}

std::vector<CellPos> join(std::vector<CellPos> a, const std::vector<CellPos>& b) {
  a.insert(a.end(), b.begin() + (a.back() == b.front() ? 1 : 0), b.end());
  return a;
}

// n = 20: two ways of equal length round a ring, along the top and right edges or along the left
// and bottom ones, and a spur hanging from the top row. Both corner squares overlap the corner
// cells' inner squares.
Sheet ring() {
  Sheet sheet(20);
  sheet.corridors(join(run({1, 1}, {20, 1}), run({20, 1}, {20, 20})));
  sheet.corridors(join(run({1, 1}, {1, 20}), run({1, 20}, {20, 20})));
  sheet.corridors(run({10, 1}, {10, 3}));
  return sheet;
}

TEST(SolverTest, StencilCutsTheWayOrLeavesAWayRound) {
  const auto topRight = join(run({1, 1}, {20, 1}), run({20, 1}, {20, 20}));
  const auto leftBottom = join(run({1, 1}, {1, 20}), run({1, 20}, {20, 20}));
  struct Case {
    const char* what;
    std::vector<CellPos> blocked;
    std::vector<CellPos> way;  // empty: no way
  };
  const std::vector<Case> cases = {
      {"top row cut", {{12, 1}}, leftBottom},
      {"left column cut", {{1, 12}}, topRight},
      {"both cut", {{12, 1}, {1, 12}}, {}},
      {"spur cut, not the way", {{10, 3}, {1, 12}}, topRight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Sheet sheet = ring();
    for (const CellPos& b : c.blocked) sheet.block(b);
    const MazeWay way = solveMaze(sheet.list(), 20);
    ASSERT_EQ(way.found, !c.way.empty());
    EXPECT_TRUE(way.cells == c.way) << parting(way.cells, c.way);
    if (!way.found) continue;
    // The corner squares overlap the corner cells' inner squares in small squares; the line
    // reaches each square's centre through the middle of that overlap.
    const float first = (sheet.lo(1) + kEntrance.x2) / 2;
    const float last = (kExit.x1 + sheet.hi(20)) / 2;
    const float near = sheet.centre(1);
    const float far = sheet.centre(20);
    const std::vector<PicturePoint> line =
        c.way == topRight ? std::vector<PicturePoint>{kEntranceCentre, {first, kEntranceCentre.y},
                                                      {first, near},   {far, near},
                                                      {far, last},     {kExitCentre.x, last},
                                                      kExitCentre}
                          : std::vector<PicturePoint>{kEntranceCentre, {first, kEntranceCentre.y},
                                                      {first, near},   {near, near},
                                                      {near, far},     {far, far},
                                                      {far, last},     {kExitCentre.x, last},
                                                      kExitCentre};
    EXPECT_EQ(way.line.points, line);
    // The corridors the way is drawn half as wide as: a unit of 300 less two margins of 75.
    EXPECT_EQ(way.line.corridor, 150);
  }

  // Stamped after a level run: a column of blocked cells, open at its lower end, crosses the
  // maze, and the way survives only where the maze's own way crosses below it. Stamped before: a
  // ring the walker carves round, and the way with it.
  int cut = 0;
  int kept = 0;
  const auto column = [](int x, int y) { return x == 30 && y <= 50; };
  const auto ring = [](int x, int y) {
    const int r2 = (x - 30) * (x - 30) + (y - 30) * (y - 30);
    return r2 >= 100 && r2 <= 196;
  };
  for (const bool before : {false, true}) {
    const auto& blocked = before ? WalkerGraph::Blocked(ring) : WalkerGraph::Blocked(column);
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
      SCOPED_TRACE("seed " + std::to_string(seed) + (before ? ", ring first" : ", column after"));
      Rig<SeededRandom> rig(seed);
      rig.maze.reset(60);
      const auto stamp = [&] {
        rig.maze.stampStencil([&](float sx, float sy) {
          return blocked(static_cast<int>(sx) / 100 + 1, static_cast<int>(sy) / 100 + 1);
        });
      };
      if (before) stamp();
      rig.maze.runLevel(Level::Advanced);
      if (!before) stamp();
      const MazeWay way = solveMaze(listOf(rig.picture.ops), 60);
      expectSameWay(way, WalkerGraph(rig.picture.ops, 60, blocked));
      if (before) {
        EXPECT_TRUE(way.found);
      } else {
        (way.found ? kept : cut) += 1;
      }
    }
  }
  EXPECT_GT(cut, 0);
  EXPECT_GT(kept, 0);
}

// The picture at a sample per unit, painted box by box: what is white.
class WhiteRaster {
 public:
  explicit WhiteRaster(const std::vector<DrawOp>& ops) : white_(kSide * kSide, 0) {
    for (const DrawOp& op : ops) {
      if (op.kind != DrawOp::Kind::Box) continue;
      const auto at = [](float v) {
        return std::clamp(static_cast<int>(std::lround(v * kPerUnit)), 0, kSide);
      };
      const int x0 = at(std::min(op.x1, op.x2));
      const int x1 = at(std::max(op.x1, op.x2));
      const std::uint8_t value = op.colour == kWhite ? 1 : 0;
      for (int y = at(std::min(op.y1, op.y2)); y < at(std::max(op.y1, op.y2)); ++y) {
        std::fill_n(white_.begin() + y * kSide + x0, x1 - x0, value);
      }
    }
  }
  // Whether every sample inside [x0, x1] x [y0, y1], a quarter unit in from its edges, is white.
  bool allWhite(float x0, float y0, float x1, float y1) const {
    const auto first = [](float v) {
      return static_cast<int>(std::ceil((v + 0.25F) * kPerUnit - 0.5F));
    };
    const auto last = [](float v) {
      return static_cast<int>(std::floor((v - 0.25F) * kPerUnit - 0.5F));
    };
    for (int y = first(y0); y <= last(y1); ++y) {
      for (int x = first(x0); x <= last(x1); ++x) {
        if (white_[static_cast<std::size_t>(y * kSide + x)] == 0) return false;
      }
    }
    return true;
  }

 private:
  static constexpr int kPerUnit = 1;
  static constexpr int kSide = kPictureExtent * kPerUnit;
  std::vector<std::uint8_t> white_;
};

// Every piece of the line, across the whole width of the band it claims, is white as the child sees
// it, and so is the square where two pieces meet: a drawing of the way within the bands never
// covers a wall. The
// sizes are those where a corner square's edge splits a wall or an inner square into slivers.
TEST(SolverTest, TheLineAndItsBandsLieOnWhite) {
  int checked = 0;
  int stampedChecked = 0;
  for (const int n : {20, 60, 108, 112, 131, 170, 187, 199}) {
    for (const bool stamped : {false, true}) {
      SCOPED_TRACE(::testing::Message()
                   << "n " << n << (stamped ? ", corner squares partly stamped over" : ""));
      Rig<SeededRandom> rig(static_cast<std::uint64_t>(n) * 31 + 5);
      rig.maze.reset(n);
      rig.maze.runLevel(Level::Advanced);
      if (stamped) {
        // After the run, black over a cell inside each corner square but off the corner cells
        // and their neighbours, where the way seldom runs.
        rig.maze.stampStencil([](float x, float y) {
          return (x >= 66 && x < 100 && y >= 66 && y < 100) ||
                 (x >= 5920 && x < 5954 && y >= 5920 && y < 5954);
        });
      }
      const MazeWay way = solveMaze(listOf(rig.picture.ops), n);
      if (!way.found) continue;
      ++checked;
      stampedChecked += stamped ? 1 : 0;
      ASSERT_EQ(way.line.bands.size() + 1, way.line.points.size());
      const WhiteRaster picture(seenOps(listOf(rig.picture.ops), CellGeometry::forSize(n)));
      for (std::size_t k = 0; k + 1 < way.line.points.size(); ++k) {
        const PicturePoint& a = way.line.points[k];
        const PicturePoint& b = way.line.points[k + 1];
        const float half = way.line.bands[k] / 2;
        ASSERT_GT(half, 0);
        const bool row = a.y == b.y;
        EXPECT_TRUE(
            row ? picture.allWhite(std::min(a.x, b.x), a.y - half, std::max(a.x, b.x), a.y + half)
                : picture.allWhite(a.x - half, std::min(a.y, b.y), a.x + half, std::max(a.y, b.y)))
            << "piece " << k << " from " << a.x << ", " << a.y << " to " << b.x << ", " << b.y;
        if (k + 2 < way.line.points.size()) {
          const float next = way.line.bands[k + 1] / 2;
          const float hx = row ? next : half;
          const float hy = row ? half : next;
          EXPECT_TRUE(picture.allWhite(b.x - hx, b.y - hy, b.x + hx, b.y + hy))
              << "turn " << k + 1 << " at " << b.x << ", " << b.y;
        }
      }
    }
  }
  EXPECT_GE(checked, 12);
  EXPECT_GE(stampedChecked, 4);
}

// n = 100: the exit square (5920..) paints over the wall strip (5925..5955) between the inner
// squares of (99, 100) and (100, 100), which no corridor joins, and over the right part of
// (99, 100)'s inner square (5895..5925); the picture shows them joined. It misses the wall strip
// before (5865..5895), between (98, 100) and (99, 100).
TEST(SolverTest, CornerSquareOpensTheWallItCovers) {
  for (const int last : {99, 98}) {
    SCOPED_TRACE("corridors up to (" + std::to_string(last) + ", 100)");
    Sheet sheet(100);
    const auto rest = join(run({1, 1}, {1, 100}), run({1, 100}, {last, 100}));
    sheet.corridors(rest);
    sheet.corridors({{99, 100}});
    sheet.corridors({{100, 100}});
    const MazeWay way = solveMaze(sheet.list(), 100);
    ASSERT_EQ(way.found, last == 99);
    if (way.found) {
      const auto expected = join(rest, {{100, 100}});
      EXPECT_TRUE(way.cells == expected) << parting(way.cells, expected);
    }
  }
}

// White of any shape joins what it touches: here the wall strip beside (3, 2) is opened alone,
// and from it white runs up or down and along the edge of the maze to the exit square. The way
// enters no inner square between (3, 2) and (20, 20), but counts the cells a walk along the white
// passes, a column or a row at a time.
TEST(SolverTest, WhiteOfAnyShapeJoinsCells) {
  struct Case {
    const char* what;
    std::function<void(Sheet&)> draw;
    std::vector<CellPos> passed;  // from (3, 2) on
  };
  const std::vector<Case> cases = {
      {"up from the strip, along the top, down the right-hand band",
       [](Sheet& s) {
         s.box(s.hi(3), 0, s.lo(4), s.hi(2), kWhite);
         s.box(s.lo(4), 0, kEdge, s.lo(1), kWhite);
         s.box(s.hi(20), 0, kEdge, kEdge, kWhite);
       },
       join(join(run({3, 2}, {3, 1}), run({3, 1}, {20, 1})), run({20, 1}, {20, 20}))},
      {"down from the strip, along the bottom band",
       [](Sheet& s) {
         s.box(s.hi(3), s.lo(2), s.lo(4), kEdge, kWhite);
         s.box(s.lo(4), s.hi(20), kEdge, kEdge, kWhite);
       },
       join(run({3, 2}, {3, 20}), run({3, 20}, {20, 20}))}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Sheet sheet(20);
    sheet.corridors({{1, 1}, {1, 2}, {2, 2}, {3, 2}});
    sheet.corridors({{20, 20}});
    c.draw(sheet);
    const MazeWay way = solveMaze(sheet.list(), 20);
    ASSERT_TRUE(way.found);
    EXPECT_EQ(describe(way.cells), describe(join({{1, 1}, {1, 2}, {2, 2}}, c.passed)));
  }
}

TEST(SolverTest, NoWayWithoutOpenings) {
  struct Case {
    const char* what;
    std::function<void(Sheet&)> draw;
  };
  const std::vector<Case> cases = {
      {"corner squares only", [](Sheet&) {}},
      {"corridors, but not into the exit cell, which the exit square opens only in part",
       [](Sheet& s) {
         s.corridors(join(run({1, 1}, {20, 1}), run({20, 1}, {20, 19})));
       }},
      {"(20, 20) reached only at a corner", [](Sheet& s) {
         s.corridors(join(run({1, 1}, {19, 1}), run({19, 1}, {19, 19})));
         s.box(5550, 5550, s.lo(20), s.lo(20), kWhite);  // meets (20, 20) at a point
         s.corridors({{20, 20}});
       }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Sheet sheet(20);
    c.draw(sheet);
    const MazeWay way = solveMaze(sheet.list(), 20);
    EXPECT_FALSE(way.found);
    EXPECT_TRUE(way.cells.empty());
    EXPECT_TRUE(way.line.points.empty());
  }
  RecordingSurface blank(kPictureExtent, 6400);
  EXPECT_FALSE(solveMaze(blank.list(), 60).found) << "an empty picture";
  EXPECT_THROW(solveMaze(blank.list(), 0), std::invalid_argument);
  EXPECT_THROW(measureMaze(blank.list(), 200), std::invalid_argument);
}

TEST(SolverTest, FiguresOfAHandDrawnMaze) {
  const MazeFigures f = measureMaze(ring().list(), 20);
  EXPECT_EQ(f.n, 20);
  EXPECT_EQ(f.carvedCells, 78);  // 76 round the ring, 2 on the spur
  EXPECT_DOUBLE_EQ(f.carvedShare, 78.0 / 400.0);
  EXPECT_EQ(f.wayCells, 39);
  EXPECT_DOUBLE_EQ(f.wayShare, 39.0 / 78.0);
  EXPECT_EQ(f.deadEnds, 1);   // the spur's end
  EXPECT_EQ(f.junctions, 1);  // where the spur leaves the ring
  // (1, 1) offers both sides of the ring; the top side also passes the spur.
  const bool alongTop = solveMaze(ring().list(), 20).cells.at(1) == CellPos{2, 1};
  EXPECT_EQ(f.difficulty.wayCells, 39);
  EXPECT_EQ(f.difficulty.decisions, alongTop ? 2 : 1);
  EXPECT_EQ(f.difficulty.sideCells, 39);
  EXPECT_GT(f.difficulty.walkerSteps, 38);
  EXPECT_EQ(f.difficulty.value, difficultyOfSteps(f.difficulty.walkerSteps));
}

// At n = 60 the corner squares cover no wall strip whole, so the picture's ways between cells
// are the walker's steps.
TEST(SolverTest, FiguresMatchTheWalkersSteps) {
  for (const Level level : {Level::Beginner, Level::Advanced}) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", " + levelName(level));
      Rig<SeededRandom> rig(seed);
      rig.maze.reset(60);
      rig.maze.runLevel(level);
      const WalkerGraph graph(rig.picture.ops, 60);
      int carved = 0;
      int deadEnds = 0;
      int junctions = 0;
      for (int x = 1; x <= 60; ++x) {
        for (int y = 1; y <= 60; ++y) {
          if (!graph.painted(x, y)) continue;
          ++carved;
          deadEnds += graph.steps(x, y) == 1 ? 1 : 0;
          junctions += graph.steps(x, y) >= 3 ? 1 : 0;
        }
      }
      const MazeFigures f = measureMaze(boxesOf(rig.picture.ops), 60);
      const WalkerGraph::Way way = graph.shortest();
      EXPECT_EQ(f.carvedCells, carved);
      EXPECT_EQ(f.deadEnds, deadEnds);
      EXPECT_EQ(f.junctions, junctions);
      EXPECT_EQ(f.wayCells, way.found ? static_cast<int>(way.cells.size()) : 0);
      EXPECT_DOUBLE_EQ(f.carvedShare, carved / 3600.0);
    }
  }
}

}  // namespace
}  // namespace velkaro
