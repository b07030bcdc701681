// The program's random source: a splitmix64 stream into which every reseed mixes the clock.
#pragma once

#include <cstdint>

#include "engine/random.h"

namespace velkaro {

class ClockRandom final : public Random {
 public:
  ClockRandom();
  // Mixes the current clock reading into the state. The stream goes on from where it was, so
  // many reseeds within one clock tick still give independent draws.
  void reseed() override;
  double draw() override;

  // For tests: mixes a given clock reading, exactly as reseed() mixes the real one.
  void reseedWith(std::uint64_t clockReading);

 private:
  std::uint64_t state_;
  std::uint64_t lastReading_ = 0;
  std::uint64_t mixedReading_ = 0;
  bool mixedValid_ = false;
};

}  // namespace velkaro
