// The main window from a click on a level button to the maze on the screen: the run, then the one
// repaint of the maze picture from its drawing list.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "engine/maze_geometry.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/picture_widget.h"
#include "ui/main/main_window.h"

namespace {

void clickToScreen(benchmark::State& state, const char* button) {
  const int size = static_cast<int>(state.range(0));
  velkaro::MainWindow form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) {
    state.SkipWithError("window not exposed");
    return;
  }
  form.findChild<QLineEdit*>("sizeBox")->setText(QString::number(size));
  for (auto _ : state) {
    state.PauseTiming();
    form.onEraseClicked();
    form.mazePicture().repaint();
    state.ResumeTiming();
    QTest::mouseClick(form.findChild<QPushButton*>(button), Qt::LeftButton);
    form.mazePicture().repaint();  // what the event loop does once the handler returns
  }
  state.counters["drawn"] = static_cast<double>(form.mazePicture().drawing().ops().size());
}

void BM_ClickAdvancedToScreen(benchmark::State& state) { clickToScreen(state, "advancedButton"); }
void BM_ClickBeginnerToScreen(benchmark::State& state) { clickToScreen(state, "beginnerButton"); }

BENCHMARK(BM_ClickAdvancedToScreen)->Arg(60)->Arg(velkaro::kMaxSize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClickBeginnerToScreen)->Arg(60)->Arg(velkaro::kMaxSize)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
