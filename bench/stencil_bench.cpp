// Stamping a word at the maze's own resolution, whole and by its stages: the text drawn as grey,
// the cells it blocks, the plan over the grid, and the stamp onto the maze.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QString>

#include "batch/cell_stencils.h"
#include "engine/cell_stencil.h"
#include "engine/drawing_list.h"
#include "engine/maze.h"
#include "engine/seeded_random.h"
#include "engine/stencil_stamp.h"
#include "platform/qt/stencil_images.h"

namespace {

const QString kThreeLines = QStringLiteral("ゆうき\n迷路の森\nEMMA");

struct Rig {
  explicit Rig(int n) { maze.reset(n); }
  velkaro::RecordingSurface picture{6020, 6240};
  velkaro::SeededRandom random{1};
  velkaro::Maze maze{picture, random};
};

// From the text to the cells blocked on a freshly reset maze; the reset (a grid fill and one box)
// is timed with it, as pausing the timer would cost more than it.
void BM_StampThreeLineWord(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Rig rig(n);
  int blocked = 0;
  for (auto _ : state) {
    rig.maze.reset(n);
    const velkaro::Result<velkaro::CellMask> stencil =
        velkaro::wordStencil(kThreeLines, {velkaro::WordWeight::Bold}, rig.maze.state());
    velkaro::stampCells(rig.maze, *stencil);
    blocked = stencil->count();
  }
  state.counters["blocked"] = blocked;
}

void BM_DrawThreeLineWord(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const bool bold = state.range(1) != 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(velkaro::textStencilImage(kThreeLines, velkaro::wordStencilFont(),
                                                       bold ? QFont::Bold : QFont::Normal, n));
  }
}

void BM_BlockCellsOfThreeLineWord(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const velkaro::GreyImage word =
      *velkaro::textStencilImage(kThreeLines, velkaro::wordStencilFont(), QFont::Bold, n);
  for (auto _ : state) {
    benchmark::DoNotOptimize(velkaro::stencilCells(word, n));
  }
  state.counters["pixels"] = static_cast<double>(word.bytes.size());
}

void BM_PlanThreeLineWord(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Rig rig(n);
  const velkaro::CellMask cells = velkaro::stencilCells(
      *velkaro::textStencilImage(kThreeLines, velkaro::wordStencilFont(), QFont::Bold, n), n);
  for (auto _ : state) {
    benchmark::DoNotOptimize(velkaro::planStencil(cells, rig.maze.state()));
  }
}

// Only the stamp of the planned cells onto a reset maze.
void BM_StampCellsOfThreeLineWord(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Rig rig(n);
  const velkaro::Result<velkaro::CellMask> stencil =
      velkaro::wordStencil(kThreeLines, {velkaro::WordWeight::Bold}, rig.maze.state());
  for (auto _ : state) {
    rig.maze.reset(n);
    velkaro::stampCells(rig.maze, *stencil);
  }
}

// The word without the stamp.
void BM_WordStencilThreeLines(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Rig rig(n);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        velkaro::wordStencil(kThreeLines, {velkaro::WordWeight::Bold}, rig.maze.state()));
  }
}

BENCHMARK(BM_StampCellsOfThreeLineWord)->Arg(199)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordStencilThreeLines)->Arg(199)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StampThreeLineWord)->Arg(60)->Arg(199)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawThreeLineWord)->Args({199, 1})->Args({199, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlockCellsOfThreeLineWord)->Arg(199)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanThreeLineWord)->Arg(199)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
