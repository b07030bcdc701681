// Picking a run's mazes among candidates by their difficulty: each near a target, or all within a
// band around their own median. Class sets and books both pick here.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "batch/batch.h"
#include "batch/class_set.h"
#include "batch/maze_maker.h"
#include "platform/result.h"

namespace velkaro {

// The difficulties within ±percent % of a target.
DifficultyBand targetBand(double target, double percent);

// The difficulties whose efforts lie within ±percent % of a median effort (expected steps).
DifficultyBand matchedBand(double medianSteps, double percent);

// What the candidates drawn so far show of the difficulties a size and level reach: the easiest,
// the hardest and how widely they spread (their standard deviation). Candidates without a way
// are not counted.
class DifficultySpread {
 public:
  void add(double difficulty);
  int count() const { return count_; }
  double easiest() const { return easiest_; }
  double hardest() const { return hardest_; }
  double deviation() const;

 private:
  int count_ = 0;
  double mean_ = 0;
  double squares_ = 0;  // the sum of squared distances from the mean, kept as Welford does
  double easiest_ = 0;
  double hardest_ = 0;
};

// Candidates drawn before a target may be judged out of reach.
inline constexpr int kSpreadSample = 100;
// How many spreads, and how many difficulty points beyond them, a target must lie from every
// candidate seen before it is judged out of reach.
inline constexpr double kReachSpreads = 8;
inline constexpr double kReachSlack = 5;

// Whether the candidates seen show that no maze of theirs will come into `band`: after
// kSpreadSample candidates, the whole band lies more than kReachSpreads deviations plus
// kReachSlack points above the hardest one seen, or as far below the easiest.
bool outOfReach(const DifficultySpread& seen, const DifficultyBand& band);

// Whether the request picks its mazes by difficulty (a target or a match) rather than taking them
// as they come.
bool picksByDifficulty(const BatchRequest& request);

// Picks the request's `count` mazes at its size by its target (each within ±match %, 10 % without
// one) or by its match (all within ±match % of their median effort), from up to
// kCandidatesPerSheet * count candidates, the k-th made from `first + k`. In the order drawn,
// numbered from 1, each with its seed and figures; `picked` hears of each one picked. A target is
// refused as soon as the candidates show it out of reach (outOfReach), or when too few candidates
// remain to meet the count. A failure says why in one line.
Result<std::vector<SheetFigures>> pickByDifficulty(const BatchRequest& request, MazeMaker& maker,
                                                   std::uint64_t first,
                                                   const std::function<void()>& picked,
                                                   const std::atomic<bool>* cancel);

}  // namespace velkaro
