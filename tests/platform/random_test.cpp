// The clock-seeded random source: reseeds within one clock tick must not repeat the draws.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <set>

#include "platform/clock_random.h"

namespace velkaro {
namespace {

constexpr int kPairs = 4000;

// Chi-square of the draws over four equal bins, after a reseed before each draw.
double spreadOverFourBins(const std::function<double()>& reseedAndDraw, std::size_t* distinct) {
  std::array<int, 4> bins{};
  std::set<double> seen;
  for (int k = 0; k < kPairs; ++k) {
    const double r = reseedAndDraw();
    ++bins.at(static_cast<std::size_t>(r * 4));
    seen.insert(r);
  }
  *distinct = seen.size();
  double chi2 = 0;
  for (const int b : bins) {
    const double expected = kPairs / 4.0;
    chi2 += (b - expected) * (b - expected) / expected;
  }
  return chi2;
}

// 3 degrees of freedom: 30 is far beyond any plausible value of an even spread.
constexpr double kUneven = 30;

TEST(RandomTest, ReseedsWithTheSameClockReadingStillSpreadEvenly) {
  ClockRandom random;
  std::size_t distinct = 0;
  const double chi2 = spreadOverFourBins(
      [&] {
        random.reseedWith(123456789);
        return random.draw();
      },
      &distinct);
  EXPECT_LT(chi2, kUneven);
  EXPECT_EQ(distinct, static_cast<std::size_t>(kPairs));
}

// What the check above guards against: a source that restarts from the clock reading repeats
// one draw for as long as the clock shows the same value.
TEST(RandomTest, TheSpreadCheckCatchesASourceRestartedFromTheClock) {
  struct Restarting {
    std::uint64_t state = 0;
    void reseedWith(std::uint64_t clock) { state = clock; }
    double draw() {
      std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
      z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9ULL;
      z = (z ^ (z >> 27U)) * 0x94d049bb133111ebULL;
      return static_cast<double>((z ^ (z >> 31U)) >> 11U) * 0x1.0p-53;
    }
  } random;
  std::size_t distinct = 0;
  const double chi2 = spreadOverFourBins(
      [&] {
        random.reseedWith(123456789);
        return random.draw();
      },
      &distinct);
  EXPECT_GT(chi2, kUneven);
  EXPECT_EQ(distinct, 1U);
}

TEST(RandomTest, RealReseedsInQuickSuccessionSpreadEvenly) {
  ClockRandom random;
  std::size_t distinct = 0;
  const double chi2 = spreadOverFourBins(
      [&] {
        random.reseed();
        return random.draw();
      },
      &distinct);
  EXPECT_LT(chi2, kUneven);
  EXPECT_EQ(distinct, static_cast<std::size_t>(kPairs));
}

}  // namespace
}  // namespace velkaro
