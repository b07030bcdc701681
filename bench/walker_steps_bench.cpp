// The child model's expected steps on a random spanning tree of the largest maze, with walls opened
// at random to make loops: the figure a class set computes for every maze it keeps.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "engine/maze_geometry.h"
#include "engine/walker_steps.h"
#include "tests/engine/cell_ways_fixtures.h"

namespace velkaro {
namespace {

// Arguments: size n, walls opened beyond the tree. Each iteration computes from the cell ways.
void BM_ExpectedWalkerSteps(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  const auto loops = static_cast<int>(state.range(1));
  CellWays ways = testing::randomSpanningTree(n, 199);
  testing::openRandomWalls(ways, loops, 200);
  std::optional<double> steps;
  for (auto _ : state) {
    steps = expectedWalkerSteps(ways);
    benchmark::DoNotOptimize(steps);
  }
  state.counters["steps"] = steps.value_or(-1);
}

BENCHMARK(BM_ExpectedWalkerSteps)
    ->ArgNames({"n", "loops"})
    ->Args({60, 0})
    ->Args({60, 20})
    ->Args({kMaxSize, 0})
    ->Args({kMaxSize, 20})
    ->Args({kMaxSize, 200})
    ->Args({kMaxSize, 2000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkaro

BENCHMARK_MAIN();
