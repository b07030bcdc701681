// A set of cells of an n x n maze, addressed like the grid: column x and row y, 1..n.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velkaro {

class CellMask {
 public:
  CellMask() = default;
  explicit CellMask(int n) : n_(n > 0 ? n : 0), cells_(static_cast<std::size_t>(n_ * n_), 0) {}

  int size() const { return n_; }
  bool contains(int x, int y) const {
    return x >= 1 && x <= n_ && y >= 1 && y <= n_ && cells_[index(x, y)] != 0;
  }
  void set(int x, int y, bool on) { cells_[index(x, y)] = on ? 1 : 0; }
  int count() const {
    int total = 0;
    for (const std::uint8_t c : cells_) total += c;
    return total;
  }
  bool empty() const { return count() == 0; }

  friend bool operator==(const CellMask&, const CellMask&) = default;

 private:
  std::size_t index(int x, int y) const { return static_cast<std::size_t>((y - 1) * n_ + (x - 1)); }

  int n_ = 0;
  std::vector<std::uint8_t> cells_;
};

}  // namespace velkaro
