// splitmix64, written once: the mixing behind every random source, and a stream seeded by number.
#pragma once

#include <cstdint>

#include "engine/random.h"

namespace velkaro {

inline constexpr std::uint64_t kSplitMixGamma = 0x9e3779b97f4a7c15ULL;

// splitmix64's finaliser: every bit of the input affects every bit of the output.
constexpr std::uint64_t splitMix(std::uint64_t z) {
  z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27U)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31U);
}

// Advances a splitmix64 state and returns a double in [0, 1) from the 53 high bits.
inline double splitMixDraw(std::uint64_t& state) {
  state += kSplitMixGamma;
  return static_cast<double>(splitMix(state) >> 11U) * 0x1.0p-53;
}

// The same seed gives the same draws, so a maze can be made again from one number. A reseed
// leaves the stream as it is: there is no clock to mix in.
class SeededRandom final : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
  void reseed() override {}
  double draw() override { return splitMixDraw(state_); }

 private:
  std::uint64_t state_;
};

}  // namespace velkaro
