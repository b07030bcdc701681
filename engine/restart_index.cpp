// The restart cell set: bit operations behind the four scan orders.
#include "engine/restart_index.h"

#include <bit>

namespace velkaro {

// Resets the per-line bits, both summaries and the count together, so they stay in step.
void RestartIndex::clear() {
  byColumn_ = {};
  byRow_ = {};
  columns_ = {};
  rows_ = {};
  size_ = 0;
}

// countr_zero gives the position within the first non-zero word. For example, word 1 equal to
// 0b1000 gives 64 + 3 = 67.
int RestartIndex::lowest(const Bits& bits) {
  for (int w = 0; w < kWords; ++w) {
    if (const std::uint64_t word = bits[static_cast<std::size_t>(w)]; word != 0) {
      return w * 64 + std::countr_zero(word);
    }
  }
  return -1;
}

int RestartIndex::highest(const Bits& bits) {
  for (int w = kWords - 1; w >= 0; --w) {
    if (const std::uint64_t word = bits[static_cast<std::size_t>(w)]; word != 0) {
      // Bit 63 minus the leading zeros is the highest set bit of the word.
      return w * 64 + 63 - std::countl_zero(word);
    }
  }
  return -1;
}

std::optional<CellPos> RestartIndex::firstByColumns() const {
  // lowest() on an empty summary would give -1, an index outside byColumn_.
  if (empty()) {
    return std::nullopt;
  }
  const int x = lowest(columns_);
  // The column summary picks the column, then that column's own bits give its row.
  return CellPos{x, lowest(byColumn_[static_cast<std::size_t>(x)])};
}

std::optional<CellPos> RestartIndex::firstByRows() const {
  if (empty()) {
    return std::nullopt;
  }
  const int y = lowest(rows_);
  return CellPos{lowest(byRow_[static_cast<std::size_t>(y)]), y};
}

std::optional<CellPos> RestartIndex::lastByColumns() const {
  if (empty()) {
    return std::nullopt;
  }
  const int x = highest(columns_);
  return CellPos{x, highest(byColumn_[static_cast<std::size_t>(x)])};
}

std::optional<CellPos> RestartIndex::lastByRows() const {
  if (empty()) {
    return std::nullopt;
  }
  const int y = highest(rows_);
  return CellPos{highest(byRow_[static_cast<std::size_t>(y)]), y};
}

}  // namespace velkaro
