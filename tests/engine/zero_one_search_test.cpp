// The search in cost levels on small grids drawn in text: the cheapest way, before the shortest.
#include "engine/zero_one_search.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace velkaro {
namespace {

// '#' closed; '.' open; '1' open, entering it costs one; 'S' a start, 'G' a goal, 'B' both;
// '=' and '|' open wall pieces that only lead on along their row or column. A closed frame is
// added round the rows.
class TextGrid {
 public:
  explicit TextGrid(const std::vector<std::string>& rows)
      : width_(static_cast<int>(rows.front().size()) + 2),
        cells_(static_cast<std::size_t>(width_) * (rows.size() + 2), '#') {
    for (std::size_t j = 0; j < rows.size(); ++j) {
      for (std::size_t i = 0; i < rows[j].size(); ++i) {
        const int e = static_cast<int>((j + 1) * static_cast<std::size_t>(width_) + i + 1);
        cells_[static_cast<std::size_t>(e)] = rows[j][i];
        if (rows[j][i] == 'S' || rows[j][i] == 'B') starts_.push_back(e);
      }
    }
  }

  int stride() const { return width_; }
  std::size_t size() const { return cells_.size(); }
  const std::vector<int>& starts() const { return starts_; }
  char at(int e) const { return cells_[static_cast<std::size_t>(e)]; }
  int cost(int v) const {
    if (at(v) == '#') return -1;
    return at(v) == '1' ? 1 : 0;
  }
  bool goal(int e) const { return at(e) == 'G' || at(e) == 'B'; }
  bool leadsOn(int v, std::uint8_t move) const {
    return (at(v) == '=' && move < 2) || (at(v) == '|' && move >= 2);
  }

 private:
  int width_;
  std::vector<char> cells_;
  std::vector<int> starts_;
};

struct Case {
  const char* what;
  std::vector<std::string> rows;
  int cost;      // of the way found; -1: none
  int elements;  // on the way found, both ends included; 0: any
};

TEST(ZeroOneSearchTest, FindsACheapestWayOnTextGrids) {
  const std::vector<Case> cases = {
      {"a straight row", {"S...G"}, 0, 5},
      {"the free way round before the short dear one", {"S1G", ".#.", "..."}, 0, 7},
      {"two dear steps", {"S1.1G"}, 2, 5},
      {"the cheaper of two dear ways", {"S11G", "..1."}, 1, 6},
      {"walled off", {"S#G"}, -1, 0},
      {"no goal at all", {"S.."}, -1, 0},
      {"a start that is a goal", {"..B..G"}, 0, 1},
      {"the nearer of two starts", {"S.......S.G"}, 0, 3},
      {"through wall pieces along the row", {"S=.=G"}, 0, 5},
      {"through wall pieces into a dear step", {"S=1G"}, 1, 4},
      {"a wall piece that leads into a wall", {"S=#G", ".##.", "...."}, 0, 8},
      {"a row piece entered down a column is an open element", {"S##", ".##", "=.G", "###"}, 0, 5},
      {"column pieces", {"S#", "|#", ".G"}, 0, 4},
  };
  for (const Case& c : cases) {
    for (const bool passing : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (passing ? ", passing wall pieces" : ""));
      const TextGrid grid(c.rows);
      ZeroOneSearch search(grid.size(), grid.stride());
      const auto step = [&grid](int, int v) { return grid.cost(v); };
      const auto goal = [&grid](int e) { return grid.goal(e); };
      const std::vector<int> way =
          passing ? search.run(grid.starts(), step, goal,
                               [&grid](int v, std::uint8_t m) { return grid.leadsOn(v, m); })
                  : search.run(grid.starts(), step, goal);
      if (c.cost < 0) {
        EXPECT_TRUE(way.empty());
        continue;
      }
      ASSERT_FALSE(way.empty());
      EXPECT_TRUE(grid.at(way.front()) == 'S' || grid.at(way.front()) == 'B');
      EXPECT_TRUE(grid.goal(way.back()));
      int cost = 0;
      for (std::size_t k = 1; k < way.size(); ++k) {
        const int d = std::abs(way[k] - way[k - 1]);
        EXPECT_TRUE(d == 1 || d == grid.stride()) << "elements " << k - 1 << " and " << k;
        ASSERT_GE(grid.cost(way[k]), 0) << "through a closed element at " << k;
        cost += grid.cost(way[k]);
      }
      EXPECT_EQ(cost, c.cost);
      if (c.elements > 0) {
        EXPECT_EQ(static_cast<int>(way.size()), c.elements);
      }
    }
  }
}

// One search object serves several runs: nothing of a run is left for the next.
TEST(ZeroOneSearchTest, RunsAgainFromScratch) {
  const TextGrid grid({"S.1.G", "#####", "G...."});
  ZeroOneSearch search(grid.size(), grid.stride());
  const auto step = [&grid](int, int v) { return grid.cost(v); };
  const auto goal = [&grid](int e) { return grid.goal(e); };
  const std::vector<int> first = search.run(grid.starts(), step, goal);
  ASSERT_EQ(first.size(), 5U);
  const int lowerRight = grid.stride() * 3 + 5;  // the '.' at the end of the third row
  const std::vector<int> second = search.run({lowerRight}, step, goal);
  ASSERT_EQ(second.size(), 5U);
  EXPECT_EQ(second.front(), lowerRight);
  EXPECT_EQ(grid.at(second.back()), 'G');
  EXPECT_EQ(search.run({lowerRight}, step, [](int) { return false; }), std::vector<int>{});
}

}  // namespace
}  // namespace velkaro
