// One sheet written as each kind of file into memory: a maze of 60 x 60 cells at the advanced
// level, drawn once before the timing, as the command line writes its sheets; and a PDF of 100
// such pages, each painted as the program paints a PDF page (its maze as the fewest rectangles
// in whole steps of the maze's lattice) and deflated by Qt's PDF writer as it always does.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QString>
#include <cstdint>
#include <optional>

#include "engine/drawing_list.h"
#include "engine/maze.h"
#include "engine/seeded_random.h"
#include "platform/qt/qt_sheet_printer.h"
#include "sheet/sheet.h"
#include "sheet/sheet_answer.h"
#include "sheet/sheet_files.h"
#include "sheet/sheet_layout.h"

namespace {

using velkaro::SheetFormat;

constexpr std::int32_t kCells = 60;

// The maze and its answer, made once for all cases.
struct Drawing {
  velkaro::RecordingSurface picture{static_cast<float>(velkaro::mazePictureUnits().width()),
                                    static_cast<float>(velkaro::mazePictureUnits().height())};
  velkaro::SeededRandom random{3};
  velkaro::Maze maze{picture, random};
  // Made after the maze is drawn: the answer is solved from the picture.
  std::optional<velkaro::SheetContent> sheet;
  std::optional<velkaro::SheetContent> answer;

  Drawing() {
    maze.reset(kCells);
    maze.runLevel(velkaro::Level::Advanced);
    sheet.emplace(picture.list(), QStringLiteral("No.2026/12/13-04:18:45-1"));
    answer.emplace(velkaro::withAnswer(*sheet, kCells));
  }
};

const Drawing& drawing() {
  static const Drawing made;
  return made;
}

void BM_WriteSheet(benchmark::State& state, SheetFormat format, bool answer) {
  const velkaro::SheetContent& content = answer ? *drawing().answer : *drawing().sheet;
  const QPageSize a4(QPageSize::A4);
  qint64 bytes = 0;
  for (auto _ : state) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!velkaro::writeSheet(buffer, format, content, a4)) state.SkipWithError("write refused");
    benchmark::DoNotOptimize(data.data());
    bytes = data.size();
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
}

// The pages of one PDF document of 100 sheets, as a batch writes them: the document's own work
// (its fonts, its end) shared among its pages. "page" is the time a page.
void BM_PdfDocumentOf100(benchmark::State& state) {
  constexpr int kPages = 100;
  const velkaro::SheetContent& content = *drawing().sheet;
  const QPageSize a4(QPageSize::A4);
  qint64 bytes = 0;
  for (auto _ : state) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    velkaro::PdfPages pdf(buffer, a4);
    for (int k = 0; k < kPages; ++k) {
      if (!pdf.add([&content](QPainter& painter, const QRectF& paper) {
            velkaro::paintSheet(painter, content, paper);
          })) {
        state.SkipWithError("page refused");
      }
    }
    if (!pdf.finish()) state.SkipWithError("document refused");
    bytes = data.size();
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
  state.counters["page"] = benchmark::Counter(
      kPages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_PdfDocumentOf100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WriteSheet, pdf, SheetFormat::Pdf, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WriteSheet, png, SheetFormat::Png, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WriteSheet, svg, SheetFormat::Svg, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WriteSheet, png_answer, SheetFormat::Png, true)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
