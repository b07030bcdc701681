// splitmix64 with the clock folded into its state on every reseed.
#include "platform/clock_random.h"

#include <time.h>

namespace velkaro {
namespace {

std::uint64_t mix(std::uint64_t z) {
  z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27U)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31U);
}

std::uint64_t clockNanoseconds() {
  // The coarse clock costs a few nanoseconds; the engine reseeds before every draw.
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
  return static_cast<std::uint64_t>(ts.tv_sec) * 1000000000ULL +
         static_cast<std::uint64_t>(ts.tv_nsec);
}

std::uint64_t wallNanoseconds() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return static_cast<std::uint64_t>(ts.tv_sec) * 1000000000ULL +
         static_cast<std::uint64_t>(ts.tv_nsec);
}

}  // namespace

ClockRandom::ClockRandom() : state_(mix(wallNanoseconds())) {}

void ClockRandom::reseed() { reseedWith(clockNanoseconds()); }

void ClockRandom::reseedWith(std::uint64_t clockReading) {
  // The coarse clock changes every few milliseconds, so most reseeds mix the same reading again.
  if (clockReading != lastReading_ || !mixedValid_) {
    lastReading_ = clockReading;
    mixedReading_ = mix(clockReading + 0x9e3779b97f4a7c15ULL);
    mixedValid_ = true;
  }
  // Fold the clock in; never replace the state by it.
  state_ = mix(state_ ^ mixedReading_);
}

double ClockRandom::draw() {
  state_ += 0x9e3779b97f4a7c15ULL;
  // 53 high bits give a double in [0, 1).
  return static_cast<double>(mix(state_) >> 11U) * 0x1.0p-53;
}

}  // namespace velkaro
