// The exact expected steps of the child model: a closed form along the tree parts of the way, an
// elimination over (came from, cell) states inside the regions with loops.
//
// Two facts carry the method. An excursion into a region that hangs off the rest by one edge
// comes back over that edge after, on average, exactly twice the region's edges (the entering
// edge counted): take the region with its entering edge and make the cell outside a dead end;
// the walk over directed edges is then doubly stochastic and irreducible, so each directed edge is
// as likely as any other, and the walk returns to the entering edge after as many steps as there
// are directed edges. Loops inside the region change nothing. And the way to the exit must cross
// every bridge between the entrance's loop region and the exit's, in order; so the expected steps
// are a sum over the parts of the way between those bridges, each part from its first entry to
// its first step over the next bridge.
#include "engine/walker_steps.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/maze_geometry.h"

namespace velkaro {
namespace {

using Index = std::int32_t;
constexpr Index kNone = -1;

std::size_t at(Index i) { return static_cast<std::size_t>(i); }

// Each cell's joined cells, without repeats, in one run of `adjacent`.
struct CellGraph {
  std::vector<Index> first;  // cells + 1 entries
  std::vector<Index> adjacent;

  Index begin(Index v) const { return first[at(v)]; }
  Index end(Index v) const { return first[at(v) + 1]; }
  Index degree(Index v) const { return end(v) - begin(v); }
  Index slotOf(Index v, Index w) const {  // where w stands among v's joined cells
    for (Index k = begin(v); k < end(v); ++k) {
      if (adjacent[at(k)] == w) return k;
    }
    return kNone;
  }
};

CellGraph graphOf(const CellWays& ways, const std::vector<CellJoin>& joins) {
  const Index n = ways.n;
  if (!isMazeSize(n)) {
    throw std::invalid_argument("expectedWalkerSteps: a maze has 1 to 199 cells a side");
  }
  const Index cells = n * n;
  if (ways.right.size() != at(cells) || ways.down.size() != at(cells)) {
    throw std::invalid_argument("expectedWalkerSteps: the cell ways must hold n * n entries");
  }
  for (const CellJoin& j : joins) {
    if (j.a < 0 || j.a >= cells || j.b < 0 || j.b >= cells) {
      throw std::invalid_argument("expectedWalkerSteps: a join names a cell outside the maze");
    }
  }
  // A join the ways already show, or a join given twice, is one way.
  std::vector<std::pair<Index, Index>> extra;
  for (const CellJoin& j : joins) {
    const Index a = std::min(j.a, j.b);
    const Index b = std::max(j.a, j.b);
    const bool shown = (b == a + 1 && a % n + 1 < n && ways.right[at(a)] != 0) ||
                       (b == a + n && ways.down[at(a)] != 0);
    if (a != b && !shown) extra.emplace_back(a, b);
  }
  std::sort(extra.begin(), extra.end());
  extra.erase(std::unique(extra.begin(), extra.end()), extra.end());

  const auto eachJoin = [&](auto&& visit) {
    for (Index y = 0, k = 0; y < n; ++y) {
      for (Index x = 0; x < n; ++x, ++k) {
        if (x + 1 < n && ways.right[at(k)] != 0) visit(k, k + 1);
        if (y + 1 < n && ways.down[at(k)] != 0) visit(k, k + n);
      }
    }
    for (const auto& [a, b] : extra) visit(a, b);
  };
  CellGraph g;
  g.first.assign(at(cells) + 1, 0);
  eachJoin([&](Index a, Index b) {
    ++g.first[at(a) + 1];
    ++g.first[at(b) + 1];
  });
  for (Index k = 0; k < cells; ++k) g.first[at(k) + 1] += g.first[at(k)];
  std::vector<Index> cursor(g.first.begin(), g.first.end() - 1);
  g.adjacent.resize(at(g.first.back()));
  eachJoin([&](Index a, Index b) {
    g.adjacent[at(cursor[at(a)]++)] = b;
    g.adjacent[at(cursor[at(b)]++)] = a;
  });
  return g;
}

// A depth-first walk from the entrance: the tree it makes, where its bridges are, and for each
// cell the sum of the degrees below it, from which the edges of any region hanging off a bridge
// follow.
struct SearchTree {
  std::vector<Index> parent;  // kNone for the entrance and for cells it does not reach
  std::vector<Index> order;   // the cells reached, parents before children
  std::vector<Index> part;    // which region between bridges a reached cell lies in
  std::vector<std::int64_t> degreesBelow;
  std::vector<Index> partSize;

  bool reached(Index v) const { return v == 0 || parent[at(v)] != kNone; }
  // Edges of the region below the bridge into v, that bridge included.
  std::int64_t edgesBelow(Index v) const { return (degreesBelow[at(v)] + 1) / 2; }
};

SearchTree searchFrom(const CellGraph& g, Index cells) {
  SearchTree t;
  t.parent.assign(at(cells), kNone);
  t.degreesBelow.assign(at(cells), 0);
  std::vector<Index> enter(at(cells), kNone);  // pre-order number
  std::vector<Index> low(at(cells), kNone);
  std::vector<std::pair<Index, Index>> stack;  // cell, next slot to look at
  t.order.reserve(at(cells));
  enter[0] = low[0] = 0;
  t.order.push_back(0);
  stack.emplace_back(0, g.begin(0));
  while (!stack.empty()) {
    auto& [v, slot] = stack.back();
    if (slot < g.end(v)) {
      const Index w = g.adjacent[at(slot++)];
      if (enter[at(w)] == kNone) {
        t.parent[at(w)] = v;
        enter[at(w)] = low[at(w)] = static_cast<Index>(t.order.size());
        t.order.push_back(w);
        stack.emplace_back(w, g.begin(w));
      } else if (w != t.parent[at(v)]) {
        low[at(v)] = std::min(low[at(v)], enter[at(w)]);
      }
      continue;
    }
    const Index done = v;
    stack.pop_back();
    t.degreesBelow[at(done)] += g.degree(done);
    const Index p = t.parent[at(done)];
    if (p != kNone) {
      low[at(p)] = std::min(low[at(p)], low[at(done)]);
      t.degreesBelow[at(p)] += t.degreesBelow[at(done)];
    }
  }
  // A tree edge into v is a bridge when nothing below v reaches above it.
  t.part.assign(at(cells), kNone);
  t.part[0] = 0;
  t.partSize.push_back(1);
  for (std::size_t k = 1; k < t.order.size(); ++k) {
    const Index v = t.order[k];
    const Index p = t.parent[at(v)];
    if (low[at(v)] > enter[at(p)]) {
      t.part[at(v)] = static_cast<Index>(t.partSize.size());
      t.partSize.push_back(1);
    } else {
      t.part[at(v)] = t.part[at(p)];
      ++t.partSize[at(t.part[at(v)])];
    }
  }
  return t;
}

// One stretch of the way between bridges: entered at `entry` over the bridge from `back` (the
// entrance has none), left over the bridge from `outFrom` to `outTo` (the exit's stretch has
// none). Regions hanging off it by other bridges are side branches.
struct WayPart {
  Index entry = 0;
  Index back = kNone;
  Index outFrom = kNone;
  Index outTo = kNone;
};

struct Stretch {
  const CellGraph& g;
  const SearchTree& t;
  std::int64_t edges;  // all edges the entrance reaches
  Index exit;

  // Edges of the region behind the bridge from u to its neighbour w off the stretch.
  std::int64_t regionEdges(const WayPart& w, Index u, Index off) const {
    if (off == w.back) return edges - (t.degreesBelow[at(u)] - 1) / 2;
    return t.edgesBelow(off);
  }
};

// A stretch of one cell u. With m side branches of Σe edges in all, and B edges behind u (the
// bridge into it counted): at the entrance the first step leaves at once with chance 1 / (m + 1)
// and after a branch with chance 1 / m, so each branch is entered m / (m + 1) times on average;
// further on the walker leaves with chance 1 / (m + 1) at every choice, so it makes m excursions,
// never into the same way twice running and first not back: each branch (m + 1) / (m + 2) times
// and back m / (m + 2) times. Every excursion costs twice its region's edges, one step leaves.
double oneCellSteps(const Stretch& s, const WayPart& w) {
  const Index u = w.entry;
  if (u == s.exit) return 0;
  double m = 0;
  double sideEdges = 0;
  for (Index k = s.g.begin(u); k < s.g.end(u); ++k) {
    const Index v = s.g.adjacent[at(k)];
    if (v == w.back || v == w.outTo) continue;
    m += 1;
    sideEdges += static_cast<double>(s.t.edgesBelow(v));
  }
  if (w.back == kNone) return 1 + 2 * m / (m + 1) * sideEdges;
  const auto behind = static_cast<double>(s.regionEdges(w, u, w.back));
  return 1 + 2 * (m + 1) / (m + 2) * sideEdges + 2 * m / (m + 2) * behind;
}

// A sparse absorbing chain, solved by eliminating states one at a time, fewest products of
// predecessors and successors first. Each state keeps its chance of leaving the chain, so
// the remaining chance 1 - P(s, s) is a sum and never a difference: nothing cancels, and the
// figure is exact up to rounding.
class AbsorbingChain {
 public:
  explicit AbsorbingChain(Index states) : rows_(at(states)), where_(at(states), kNone) {}

  void addCost(Index s, double c) { rows_[at(s)].cost += c; }
  void addLeave(Index s, double p) { rows_[at(s)].leave += p; }
  void addMove(Index s, Index t, double p) { add(s, t, p); }
  void drop(Index s) { rows_[at(s)].gone = true; }

  // The expected cost from `start` until leaving the chain; infinite if it never leaves.
  double expectedCost(Index start) {
    // Served from buckets by their work, lowest first; a state is filed again whenever its work
    // changes, and a filing that no longer matches is passed over.
    std::vector<std::vector<Index>> buckets;
    std::size_t lowest = 0;
    const auto file = [&](Index s) {
      if (s == start || rows_[at(s)].gone) return;
      const std::size_t b = bucketOf(s);
      if (b >= buckets.size()) buckets.resize(b + 1);
      buckets[b].push_back(s);
      lowest = std::min(lowest, b);
    };
    for (Index s = 0; s < static_cast<Index>(rows_.size()); ++s) file(s);
    while (lowest < buckets.size()) {
      if (buckets[lowest].empty()) {
        ++lowest;
        continue;
      }
      const Index s = buckets[lowest].back();
      buckets[lowest].pop_back();
      if (rows_[at(s)].gone || bucketOf(s) != lowest) continue;
      eliminate(s, file);
    }
    // The order only saves work: every state but the start goes, whatever is left.
    for (Index s = 0; s < static_cast<Index>(rows_.size()); ++s) {
      if (!rows_[at(s)].gone && s != start) eliminate(s, [](Index) {});
    }
    const Row& r = rows_[at(start)];
    if (r.leave <= 0) return std::numeric_limits<double>::infinity();
    return r.cost / r.leave;
  }

 private:
  struct Row {
    std::vector<std::pair<Index, double>> out;  // a move to itself is kept here too
    std::vector<Index> in;                      // states with a move here, itself not listed
    double cost = 0;
    double leave = 0;
    bool gone = false;
  };

  // The moves taking s out would make at most: predecessors times successors. Past the last
  // bucket the order no longer matters much.
  std::size_t bucketOf(Index s) const {
    const Row& r = rows_[at(s)];
    return std::min<std::size_t>(r.in.size() * r.out.size(), 4096);
  }

  void add(Index s, Index t, double p) {
    auto& out = rows_[at(s)].out;
    for (auto& [to, q] : out) {
      if (to == t) {
        q += p;
        return;
      }
    }
    out.emplace_back(t, p);
    if (t != s) rows_[at(t)].in.push_back(s);
  }

  static void erase(std::vector<Index>& list, Index s) {
    const auto it = std::find(list.begin(), list.end(), s);
    if (it != list.end()) {
      *it = list.back();
      list.pop_back();
    }
  }

  // E(s) = (cost(s) + Σ P(s, t) E(t)) / (1 - P(s, s)) over t != s, put into every predecessor.
  template <class Changed>
  void eliminate(Index s, Changed&& changed) {
    Row& row = rows_[at(s)];
    row.gone = true;
    double stay = row.leave;  // 1 - P(s, s)
    for (const auto& [t, p] : row.out) {
      if (t != s) stay += p;
    }
    for (const auto& [t, p] : row.out) {
      if (t != s) erase(rows_[at(t)].in, s);
    }
    const std::vector<Index> predecessors = std::move(row.in);
    for (const Index r : predecessors) {
      auto& out = rows_[at(r)].out;
      for (std::size_t k = 0; k < out.size(); ++k) where_[at(out[k].first)] = static_cast<Index>(k);
      const auto k = at(where_[at(s)]);
      const double w = out[k].second / stay;
      where_[at(out.back().first)] = static_cast<Index>(k);
      out[k] = out.back();
      out.pop_back();
      where_[at(s)] = kNone;
      rows_[at(r)].cost += w * row.cost;
      rows_[at(r)].leave += w * row.leave;
      for (const auto& [t, p] : row.out) {
        if (t == s) continue;
        if (where_[at(t)] != kNone) {
          out[at(where_[at(t)])].second += w * p;
        } else {
          where_[at(t)] = static_cast<Index>(out.size());
          out.emplace_back(t, w * p);
          if (t != r) rows_[at(t)].in.push_back(r);
        }
      }
      for (const auto& e : out) where_[at(e.first)] = kNone;
    }
    // Only now are their rows final: a key pushed earlier would be stale and never served.
    for (const Index r : predecessors) changed(r);
    for (const auto& [t, p] : row.out) {
      if (t != s) changed(t);
    }
    row.out.clear();
    row.out.shrink_to_fit();
  }

  std::vector<Row> rows_;
  std::vector<Index> where_;  // while a row is updated: where each state stands in it
};

// A stretch with loops. The states are (came from, cell) for its cells, coming from a neighbour in
// the stretch or back from a region off it, plus the start at the entrance. A step into a region
// off the stretch is the whole excursion: twice the region's edges, back on the same cell.
double loopSteps(const Stretch& s, const WayPart& w, const std::vector<Index>& cells,
                 std::vector<Index>& base) {
  const CellGraph& g = s.g;
  const Index part = s.t.part[at(w.entry)];
  Index states = 0;
  for (const Index v : cells) {
    base[at(v)] = states;
    states += g.degree(v);
  }
  const Index start =
      w.back == kNone ? states : base[at(w.entry)] + g.slotOf(w.entry, w.back) - g.begin(w.entry);
  AbsorbingChain chain(w.back == kNone ? states + 1 : states);
  const auto stateOf = [&](Index from, Index cell) {
    return base[at(cell)] + g.slotOf(cell, from) - g.begin(cell);
  };

  const auto addMoves = [&](Index state, Index u, Index cameFrom) {
    Index choices = g.degree(u) - (cameFrom == kNone ? 0 : 1);
    const bool deadEnd = choices == 0;
    if (deadEnd) choices = 1;
    const double p = 1.0 / choices;
    for (Index k = g.begin(u); k < g.end(u); ++k) {
      const Index v = g.adjacent[at(k)];
      if (v == cameFrom && !deadEnd) continue;
      if ((u == w.outFrom && v == w.outTo) || v == s.exit) {
        chain.addCost(state, p);
        chain.addLeave(state, p);
      } else if (s.t.part[at(v)] == part) {
        chain.addCost(state, p);
        chain.addMove(state, stateOf(u, v), p);
      } else {
        chain.addCost(state, 2 * p * static_cast<double>(s.regionEdges(w, u, v)));
        chain.addMove(state, base[at(u)] + k - g.begin(u), p);
      }
    }
  };

  for (const Index u : cells) {
    for (Index k = g.begin(u); k < g.end(u); ++k) {
      const Index state = base[at(u)] + k - g.begin(u);
      const Index from = g.adjacent[at(k)];
      // The walker stops at the exit and never comes back over the bridge out.
      if (u == s.exit || (u == w.outFrom && from == w.outTo)) {
        chain.drop(state);
      } else {
        addMoves(state, u, from);
      }
    }
  }
  if (w.back == kNone) addMoves(start, w.entry, kNone);
  return chain.expectedCost(start);
}

}  // namespace

std::optional<double> expectedWalkerSteps(const CellWays& ways,
                                          const std::vector<CellJoin>& joins) {
  const CellGraph g = graphOf(ways, joins);
  const Index cells = ways.n * ways.n;
  const Index exit = cells - 1;
  const SearchTree t = searchFrom(g, cells);
  if (!t.reached(exit)) return std::nullopt;
  if (exit == 0) return 0.0;

  // The way through the search tree, and the bridges on it that cut it into stretches.
  std::vector<Index> way;
  for (Index v = exit; v != kNone; v = t.parent[at(v)]) way.push_back(v);
  std::reverse(way.begin(), way.end());
  std::vector<WayPart> parts(1);
  for (std::size_t k = 1; k < way.size(); ++k) {
    if (t.part[at(way[k])] == t.part[at(way[k - 1])]) continue;
    parts.back().outFrom = way[k - 1];
    parts.back().outTo = way[k];
    parts.push_back({way[k], way[k - 1], kNone, kNone});
  }

  std::int64_t degrees = 0;
  for (const Index v : t.order) degrees += g.degree(v);
  const Stretch stretch{g, t, degrees / 2, exit};

  // The cells of the stretches with loops, gathered in one pass.
  std::vector<Index> loopIndex(t.partSize.size(), kNone);
  std::vector<std::vector<Index>> loopCells;
  for (const WayPart& w : parts) {
    const Index part = t.part[at(w.entry)];
    if (t.partSize[at(part)] > 1 && w.entry != exit) {
      loopIndex[at(part)] = static_cast<Index>(loopCells.size());
      loopCells.emplace_back();
    }
  }
  if (!loopCells.empty()) {
    for (const Index v : t.order) {
      const Index i = loopIndex[at(t.part[at(v)])];
      if (i != kNone) loopCells[at(i)].push_back(v);
    }
  }

  std::vector<Index> base(loopCells.empty() ? 0 : at(cells), kNone);
  double steps = 0;
  for (const WayPart& w : parts) {
    const Index i = loopIndex[at(t.part[at(w.entry)])];
    steps += i == kNone ? oneCellSteps(stretch, w) : loopSteps(stretch, w, loopCells[at(i)], base);
  }
  if (!(steps < std::numeric_limits<double>::infinity())) return std::nullopt;
  return steps;
}

}  // namespace velkaro
