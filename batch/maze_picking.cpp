// Picking a run's mazes among candidates by their difficulty.
#include "batch/maze_picking.h"

#include <algorithm>
#include <cmath>

#include "batch/batch_texts.h"
#include "engine/maze_difficulty.h"
#include "engine/maze_solver.h"

namespace velkaro {

DifficultyBand targetBand(double target, double percent) {
  return {target * (1 - percent / 100), target * (1 + percent / 100)};
}

DifficultyBand matchedBand(double medianSteps, double percent) {
  return {difficultyOfSteps(medianSteps * (1 - percent / 100)),
          difficultyOfSteps(medianSteps * (1 + percent / 100))};
}

void DifficultySpread::add(double difficulty) {
  easiest_ = count_ == 0 ? difficulty : std::min(easiest_, difficulty);
  hardest_ = count_ == 0 ? difficulty : std::max(hardest_, difficulty);
  ++count_;
  const double before = mean_;
  mean_ += (difficulty - mean_) / count_;
  squares_ += (difficulty - before) * (difficulty - mean_);
}

double DifficultySpread::deviation() const {
  return count_ > 1 ? std::sqrt(squares_ / (count_ - 1)) : 0;
}

// Why the rule is safe: the difficulty is a logarithm of the expected steps, so the candidates of
// one size and level gather in a narrow, light-tailed hill (about 1 to 2 points wide at the sizes
// measured, from 38 to 47 in all at 20 x 20 初級). After 100 candidates the hardest one seen is
// already near the hill's top; 8 deviations beyond it lie further out than any of thousands of
// candidates was ever measured, and the 5 points added on top keep a hill whose candidates
// happen to be alike (small sizes, where many mazes share one figure) from closing the door on
// its neighbours. A target the mazes could meet is therefore never refused early; one that lies
// many hills away is refused after the sample, not after every candidate.
bool outOfReach(const DifficultySpread& seen, const DifficultyBand& band) {
  if (seen.count() < kSpreadSample) return false;
  const double margin = kReachSpreads * seen.deviation() + kReachSlack;
  return band.low > seen.hardest() + margin || band.high < seen.easiest() - margin;
}

bool picksByDifficulty(const BatchRequest& request) {
  return request.target.has_value() || request.match.has_value();
}

namespace {

bool cancelled(const std::atomic<bool>* cancel) {
  return cancel != nullptr && cancel->load(std::memory_order_relaxed);
}

Failure stopped() { return failure(Batch::tr("取り消しました。")); }

}  // namespace

Result<std::vector<SheetFigures>> pickByDifficulty(const BatchRequest& request, MazeMaker& maker,
                                                   std::uint64_t first,
                                                   const std::function<void()>& picked,
                                                   const std::atomic<bool>* cancel) {
  const int bound = kCandidatesPerSheet * request.count;
  const auto candidate = [&](int k) {
    const std::uint64_t seed = first + static_cast<std::uint64_t>(k);
    return SheetFigures{0, seed, measureMaze(maker.make(seed), request.size)};
  };
  std::vector<SheetFigures> sheets;
  const auto keep = [&](SheetFigures maze) {
    maze.sheet = static_cast<int>(sheets.size()) + 1;
    sheets.push_back(std::move(maze));
    if (picked) picked();
  };
  if (request.target) {
    const double percent = request.match.value_or(kDefaultMatchPercent);
    const DifficultyBand band = targetBand(*request.target, percent);
    const double low = stepsOfDifficulty(band.low);
    const double high = stepsOfDifficulty(band.high);
    DifficultySpread seen;
    int drawn = 0;
    while (drawn < bound && static_cast<int>(sheets.size()) < request.count) {
      if (cancelled(cancel)) return stopped();
      SheetFigures maze = candidate(drawn++);
      const Difficulty& d = maze.figures.difficulty;
      if (d.wayCells == 0) continue;
      seen.add(d.value);
      if (d.walkerSteps >= low && d.walkerSteps <= high) {
        keep(std::move(maze));
      } else if (outOfReach(seen, band) ||
                 static_cast<int>(sheets.size()) + (bound - drawn) < request.count) {
        break;
      }
    }
    if (static_cast<int>(sheets.size()) < request.count) {
      return failure(Batch::tr("大きさ %1 の%2の迷路 %3 個の難しさは %4〜%5 で、%6 ±%7 % "
                               "に入ったのは %8 個、%9 個に届きませんでした。")
                         .arg(request.size)
                         .arg(levelName(request.level))
                         .arg(drawn)
                         .arg(seen.easiest(), 0, 'f', 1)
                         .arg(seen.hardest(), 0, 'f', 1)
                         .arg(*request.target)
                         .arg(percent)
                         .arg(sheets.size())
                         .arg(request.count));
    }
    return sheets;
  }
  std::vector<SheetFigures> candidates;
  std::vector<double> efforts;
  std::vector<std::size_t> chosen;
  for (int k = 0; k < bound && chosen.empty(); ++k) {
    if (cancelled(cancel)) return stopped();
    candidates.push_back(candidate(k));
    efforts.push_back(candidates.back().figures.difficulty.walkerSteps);
    if (k + 1 >= request.count) chosen = matchedSet(efforts, request.count, *request.match);
  }
  if (chosen.empty()) {
    return failure(Batch::tr("%1 個の迷路のうち、難しさが互いに ±%2 % に収まったのは %3 個で、%4 "
                             "個に届きませんでした。")
                       .arg(bound)
                       .arg(*request.match)
                       .arg(mostMatched(efforts, *request.match))
                       .arg(request.count));
  }
  for (const std::size_t k : chosen) keep(std::move(candidates[k]));
  return sheets;
}

}  // namespace velkaro
