// Reading the way and the figures from the picture of a 上級 maze, as the answer overlay and the
// maze information window do after a level run.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/drawing_list.h"
#include "engine/maze.h"
#include "engine/maze_geometry.h"
#include "engine/maze_solver.h"
#include "engine/seeded_random.h"

namespace velkaro {
namespace {

// Argument: size n. The maze is drawn once; each iteration reads it.
struct AdvancedMaze {
  explicit AdvancedMaze(std::int32_t n)
      : picture(kPictureExtent, 6400), random(n), maze(picture, random) {
    maze.reset(n);
    maze.runLevel(Level::Advanced);
  }
  RecordingSurface picture;
  SeededRandom random;
  Maze maze;
};

void BM_SolveMaze(benchmark::State& state) {
  const auto n = static_cast<std::int32_t>(state.range(0));
  const AdvancedMaze drawn(n);
  std::size_t cells = 0;
  for (auto _ : state) {
    const MazeWay way = solveMaze(drawn.picture.list(), n);
    cells = way.cells.size();
    benchmark::DoNotOptimize(way.line.points.data());
  }
  state.counters["boxes"] = static_cast<double>(drawn.picture.list().ops().size());
  state.counters["way_cells"] = static_cast<double>(cells);
}

void BM_MeasureMaze(benchmark::State& state) {
  const auto n = static_cast<std::int32_t>(state.range(0));
  const AdvancedMaze drawn(n);
  for (auto _ : state) {
    benchmark::DoNotOptimize(measureMaze(drawn.picture.list(), n));
  }
}

BENCHMARK(BM_SolveMaze)->ArgName("n")->Arg(60)->Arg(kMaxSize)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MeasureMaze)->ArgName("n")->Arg(60)->Arg(kMaxSize)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velkaro

BENCHMARK_MAIN();
