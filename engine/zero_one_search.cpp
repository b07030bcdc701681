// The search's buffers and the way back from an element it reached.
#include "engine/zero_one_search.h"

#include <algorithm>

namespace velkaro {

ZeroOneSearch::ZeroOneSearch(std::size_t size, int stride)
    : moves_{1, -1, stride, -stride},
      cost_(size),
      from_(size),
      level_(std::make_unique_for_overwrite<int[]>(size)),
      next_(std::make_unique_for_overwrite<int[]>(size)) {}

std::vector<int> ZeroOneSearch::pathTo(int e) const {
  std::vector<int> path{e};
  for (std::uint8_t m; (m = from_[static_cast<std::size_t>(e)]) != kNoMove;) {
    e -= moves_[m];
    path.push_back(e);
  }
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace velkaro
