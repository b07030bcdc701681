// Level runs right after a reset, drawing into a recording surface with the clock-seeded random
// source: the engine against the reference implementation that rescans the grid on every hunt.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/drawing_list.h"
#include "engine/maze.h"
#include "engine/maze_geometry.h"
#include "platform/clock_random.h"
#include "tests/engine/reference_maze.h"

namespace velkaro {
namespace {

enum LevelArg : std::int64_t { kBeginner = 0, kIntermediate = 1, kAdvanced = 2 };

// Any level value other than 0 or 1 runs the advanced level, in both overloads.
void run(Maze& maze, std::int64_t level) {
  maze.runLevel(level == kBeginner       ? Level::Beginner
                : level == kIntermediate ? Level::Intermediate
                                         : Level::Advanced);
}

// Maps the same level argument onto the reference implementation's three runs, so each argument
// pair times the same level in both engines.
void run(reference::ReferenceMaze& maze, std::int64_t level) {
  switch (level) {
    case kBeginner:
      maze.hajime();
      break;
    case kIntermediate:
      maze.hajimeb();
      break;
    default:
      maze.hajimec();
      break;
  }
}

// These overloads let the template reset either engine through one name.
void reset(Maze& maze, std::int32_t n) { maze.reset(n); }
void reset(reference::ReferenceMaze& maze, std::int32_t n) { maze.kesuyo(n); }

// Arguments: size n, level. Each iteration is one reset and one level run.
template <class Engine>
void BM_LevelRun(benchmark::State& state) {
  const auto n = static_cast<std::int32_t>(state.range(0));
  RecordingSurface picture(kPictureExtent, 6400);
  ClockRandom random;
  Engine maze(picture, random);
  std::int64_t steps = 0;
  for (auto _ : state) {
    reset(maze, n);
    run(maze, state.range(1));
    benchmark::DoNotOptimize(picture.list().ops().data());
    // Chosen at compile time: Maze exposes its state through state(), while the reference keeps it
    // in the member s.
    if constexpr (requires { maze.state(); }) {
      steps += maze.state().count;
    } else {
      steps += maze.s.count;
    }
  }
  // kAvgIterations divides the summed counts by the iterations, so "steps" reads as the mean count
  // per reset and level run.
  state.counters["steps"] =
      benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
}

void levels(benchmark::internal::Benchmark* b) {
  b->ArgNames({"n", "level"});
  // Two sizes times three levels gives six cases for each engine.
  for (const std::int64_t n : {std::int64_t{60}, std::int64_t{kMaxSize}}) {
    for (const std::int64_t level : {kBeginner, kIntermediate, kAdvanced}) {
      b->Args({n, level});
    }
  }
  b->Unit(benchmark::kMillisecond);
}

void BM_ReseedAndDraw(benchmark::State& state) {
  ClockRandom random;
  for (auto _ : state) {
    // Each iteration times a reseed together with one draw.
    random.reseed();
    benchmark::DoNotOptimize(random.draw());
  }
}

BENCHMARK_TEMPLATE(BM_LevelRun, Maze)->Apply(levels);
BENCHMARK_TEMPLATE(BM_LevelRun, reference::ReferenceMaze)->Apply(levels);
BENCHMARK(BM_ReseedAndDraw);

}  // namespace
}  // namespace velkaro

BENCHMARK_MAIN();
