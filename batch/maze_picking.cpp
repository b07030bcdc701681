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
// one size and level gather in one narrow, light-tailed hill. Measured on 1500 初級 candidates
// (seed 1): at size 10 they spread 3.7 points (one deviation) over 20.2 to 40.2, at size 40 1.8
// points over 49.7 to 62.3, and none lay more than 0.5 deviations past the hardest of the first
// 100 or 1.2 below the easiest. The door stays open 8 deviations beyond those, plus 5 points for a
// hill whose first candidates happen to be alike (small sizes, where many mazes share one figure):
// a target the mazes can meet is never refused early, while one many hills away (99 at size 40,
// whose 初級 mazes reach about 62) is refused after the sample instead of after every candidate.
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
