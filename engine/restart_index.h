// Keeps track of the restart cells of the grid so that a hunt never rescans it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/grid.h"

namespace velkaro {

// A cell position in the grid, column first.
struct CellPos {
  int x = 0;
  int y = 0;
  friend bool operator==(const CellPos&, const CellPos&) = default;
};

// The set of restart cells, as one bit per cell kept twice: by column and by row. A summary bit
// per column and per row says which ones hold any, so each corner of a scan is found with a few
// word operations and an empty set is known at once.
class RestartIndex {
 public:
  static constexpr int kSide = kGridSide;

  void clear();
  // Records whether (x, y) is a restart cell now.
  void set(int x, int y, bool restart) {
    auto& column = byColumn_[static_cast<std::size_t>(x)];
    if (get(column, y) == restart) {
      return;
    }
    auto& row = byRow_[static_cast<std::size_t>(y)];
    put(column, y, restart);
    put(row, x, restart);
    put(columns_, x, any(column));
    put(rows_, y, any(row));
    size_ += restart ? 1 : -1;
  }
  bool contains(int x, int y) const { return get(byColumn_[static_cast<std::size_t>(x)], y); }
  bool empty() const { return size_ == 0; }
  int size() const { return size_; }

  // The first restart cell of each scan order:
  std::optional<CellPos> firstByColumns() const;  // smallest column, then smallest row
  std::optional<CellPos> firstByRows() const;     // smallest row, then smallest column
  std::optional<CellPos> lastByColumns() const;   // largest column, then largest row
  std::optional<CellPos> lastByRows() const;      // largest row, then largest column

 private:
  static constexpr int kWords = 4;  // 256 bits cover indices 0..200
  using Bits = std::array<std::uint64_t, kWords>;

  static void put(Bits& bits, int index, bool on) {
    const std::uint64_t mask = std::uint64_t{1} << static_cast<unsigned>(index % 64);
    auto& word = bits[static_cast<std::size_t>(index / 64)];
    word = on ? (word | mask) : (word & ~mask);
  }
  static bool get(const Bits& bits, int index) {
    return ((bits[static_cast<std::size_t>(index / 64)] >> static_cast<unsigned>(index % 64)) &
            1U) != 0;
  }
  static bool any(const Bits& bits) { return (bits[0] | bits[1] | bits[2] | bits[3]) != 0; }
  static int lowest(const Bits& bits);   // -1 if none
  static int highest(const Bits& bits);  // -1 if none

  std::array<Bits, kSide> byColumn_{};  // byColumn_[x]: the rows y of restart cells in column x
  std::array<Bits, kSide> byRow_{};     // byRow_[y]: the columns x of restart cells in row y
  Bits columns_{};                      // the columns that hold any restart cell
  Bits rows_{};                         // the rows that hold any restart cell
  int size_ = 0;
};

}  // namespace velkaro
