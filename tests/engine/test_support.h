// Test doubles for the engine: random sources that can be replayed and a surface that records
// every call as it comes.
#pragma once

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/drawing_list.h"
#include "engine/grid.h"
#include "engine/maze_geometry.h"
#include "engine/random.h"
#include "engine/seeded_random.h"
#include "engine/surface.h"

namespace velkaro {

// Cells and directions print as their codes in failure messages.
inline void PrintTo(Cell c, std::ostream* out) { *out << static_cast<int>(c); }
inline void PrintTo(Direction d, std::ostream* out) { *out << static_cast<int>(d); }

}  // namespace velkaro

namespace velkaro::testing {

// A seeded splitmix64 stream. reseed() folds in a fake clock that ticks every 64 reseeds, so a
// missing or extra reseed changes every later draw. Keeps a fingerprint of the call sequence.
class TracedRandom final : public Random {
 public:
  explicit TracedRandom(std::uint64_t seed) : state_(seed) {}

  void reseed() override {
    ++reseeds_;
    const std::uint64_t clock = reseeds_ / 64;
    state_ = splitMix(state_ ^ splitMix(clock + kSplitMixGamma));
    trail_ = trail_ * 0x100000001b3ULL + 'R';
  }
  double draw() override {
    ++draws_;
    trail_ = trail_ * 0x100000001b3ULL + 'D';
    return splitMixDraw(state_);
  }

  std::uint64_t reseeds() const { return reseeds_; }
  std::uint64_t draws() const { return draws_; }
  std::uint64_t trail() const { return trail_; }

 private:
  std::uint64_t state_;
  std::uint64_t reseeds_ = 0;
  std::uint64_t draws_ = 0;
  std::uint64_t trail_ = 0;
};

// Hands out the listed values in order; running out is an error. The trail reads like "RDRDD".
class ScriptedRandom final : public Random {
 public:
  explicit ScriptedRandom(std::vector<double> values = {}) : values_(std::move(values)) {}
  void push(double v) { values_.push_back(v); }

  void reseed() override { trail_ += 'R'; }
  double draw() override {
    if (next_ >= values_.size()) {
      throw std::logic_error("scripted random ran out of values");
    }
    trail_ += 'D';
    return values_[next_++];
  }

  const std::string& trail() const { return trail_; }
  std::size_t drawn() const { return next_; }

 private:
  std::vector<double> values_;
  std::size_t next_ = 0;
  std::string trail_;
};

// Records every box and text exactly as drawn, nothing merged or dropped.
class RawSurface final : public Surface {
 public:
  static constexpr auto kWidth = static_cast<float>(kPictureExtent);
  static constexpr float kHeight = 6400;

  void fillBox(float x1, float y1, float x2, float y2, Rgb colour) override {
    ops.push_back(DrawOp{DrawOp::Kind::Box, x1, y1, x2, y2, colour, {}});
  }
  void drawText(float x, float y, const std::string& utf8) override {
    ops.push_back(DrawOp{DrawOp::Kind::Text, x, y, 0, 0, {}, utf8});
  }
  float width() const override { return kWidth; }
  float height() const override { return kHeight; }

  std::vector<DrawOp> ops;
};

}  // namespace velkaro::testing
