// splitmix64 with the clock folded into its state on every reseed.
#include "platform/clock_random.h"

#include <time.h>

#include "engine/seeded_random.h"

namespace velkaro {
namespace {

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

ClockRandom::ClockRandom() : state_(splitMix(wallNanoseconds())) {}

void ClockRandom::reseed() { reseedWith(clockNanoseconds()); }

void ClockRandom::reseedWith(std::uint64_t clockReading) {
  // The coarse clock changes every few milliseconds, so most reseeds mix the same reading again.
  if (clockReading != lastReading_ || !mixedValid_) {
    lastReading_ = clockReading;
    mixedReading_ = splitMix(clockReading + kSplitMixGamma);
    mixedValid_ = true;
  }
  // Fold the clock in; never replace the state by it.
  state_ = splitMix(state_ ^ mixedReading_);
}

double ClockRandom::draw() { return splitMixDraw(state_); }

}  // namespace velkaro
