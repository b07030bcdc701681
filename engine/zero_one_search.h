// The cheapest way over a grid where each step costs 0 or 1: a breadth-first search in cost
// levels.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace velkaro {

// Elements are numbered row by row in rows of `stride`; an element's neighbours are e + 1, e - 1,
// e + stride and e - stride, the moves 0 to 3 in that order. The caller keeps every search
// inside: each element it can reach has all four neighbours among the `size`, which a closed
// frame round the grid gives.
//
// The elements of cost k are settled in breadth-first order before any of cost k + 1, so the
// way found is a cheapest one, and among those the first the order reaches.
class ZeroOneSearch {
 public:
  static constexpr std::uint8_t kNoMove = 4;

  ZeroOneSearch(std::size_t size, int stride);

  int stride() const { return moves_[2]; }

  // From any of `starts` to the first element settled for which `goal(e)` holds: its elements,
  // start first. Empty if no goal is reached. `step(u, v)` gives the cost of stepping from u to
  // its neighbour v, or -1 where v is closed to this search.
  //
  // `passThrough(v, move)` may name elements that only lead on in the direction they were
  // entered: a search over a maze's picture spends half its time on wall strips between two
  // corridors. Such an element, entered at no cost, is passed at once instead of being queued.
  template <class Step, class Goal, class PassThrough>
  std::vector<int> run(const std::vector<int>& starts, Step step, Goal goal,
                       PassThrough passThrough);

  template <class Step, class Goal>
  std::vector<int> run(const std::vector<int>& starts, Step step, Goal goal) {
    return run(starts, step, goal, [](int, std::uint8_t) { return false; });
  }

 private:
  static constexpr std::uint32_t kUnreached = 0xFFFFFFFF;

  std::vector<int> pathTo(int e) const;

  std::array<int, 4> moves_;
  std::vector<std::uint32_t> cost_;
  std::vector<std::uint8_t> from_;  // the move that reached each element
  // The cost level being settled and the next one. Each element joins a level at most once, so
  // neither list outgrows the grid.
  std::unique_ptr<int[]> level_;
  std::unique_ptr<int[]> next_;
};

template <class Step, class Goal, class PassThrough>
std::vector<int> ZeroOneSearch::run(const std::vector<int>& starts, Step step, Goal goal,
                                    PassThrough passThrough) {
  std::fill(cost_.begin(), cost_.end(), kUnreached);
  std::size_t levelSize = 0;
  for (const int s : starts) {
    if (cost_[static_cast<std::size_t>(s)] == 0) continue;
    cost_[static_cast<std::size_t>(s)] = 0;
    from_[static_cast<std::size_t>(s)] = kNoMove;
    level_[levelSize++] = s;
  }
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
        if (c == 0 && passThrough(v, m)) {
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

}  // namespace velkaro
