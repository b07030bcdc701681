// Sheets made from the command line.
#include "app/batch.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <memory>

#include "engine/drawing_list.h"
#include "engine/maze_solver.h"
#include "engine/seeded_random.h"
#include "engine/stencil_stamp.h"
#include "platform/clock_random.h"
#include "platform/qt/clock_texts.h"
#include "sheet/sheet.h"
#include "sheet/sheet_answer.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_writer.h"
#include "ui/main/cell_stencils.h"
#include "ui/main/glyph_stencil.h"

namespace velkaro {

// The context of the run's texts in the translations.
class Batch {
  Q_DECLARE_TR_FUNCTIONS(velkaro::Batch)
};

namespace {

// The answer sheets come after all the mazes, so each maze is made a second time for its answer
// sheet rather than kept: a run may be thousands of large mazes. That needs a stream that can be
// started again, so a run with answers and no seed takes its seed from the clock once.
std::optional<std::uint64_t> seedFor(const BatchRequest& request) {
  if (request.seed || !request.answers) return request.seed;
  ClockRandom clock;
  return static_cast<std::uint64_t>(clock.draw() * 0x1.0p53);
}

std::unique_ptr<Random> randomFor(const std::optional<std::uint64_t>& seed) {
  if (seed) return std::make_unique<SeededRandom>(*seed);
  return std::make_unique<ClockRandom>();
}

}  // namespace

QString numberedName(const QString& output, int index, int count) {
  if (count <= 1) return output;
  const QFileInfo info(output);
  const int digits = std::max(3, static_cast<int>(QString::number(count).size()));
  const QString stem = output.left(output.size() - info.suffix().size() - 1);
  return QStringLiteral("%1-%2.%3")
      .arg(stem)
      .arg(index, digits, 10, QLatin1Char('0'))
      .arg(info.suffix());
}

namespace {

// The run's mazes, one after another, each as the request makes it.
class MazeMaker {
 public:
  MazeMaker(const BatchRequest& request, const std::optional<std::uint64_t>& seed,
            const BatchStencils& stencils)
      : request_(request),
        stencils_(stencils),
        random_(randomFor(seed)),
        picture_(static_cast<float>(mazePictureUnits().width()),
                 static_cast<float>(mazePictureUnits().height())),
        maze_(picture_, *random_),
        glyph_(request.glyph.isEmpty() ? QImage() : drawGlyph(request.glyph)) {}

  // The next maze's drawing, until the next call.
  const DrawingList& next() {
    maze_.reset(request_.size);
    if (!glyph_.isNull()) stampGlyph(glyph_, maze_);
    if (!stencils_.word.empty()) stampCells(maze_, stencils_.word);
    if (!stencils_.picture.empty()) stampCells(maze_, stencils_.picture);
    maze_.runLevel(request_.level);
    return picture_.list();
  }

 private:
  const BatchRequest& request_;
  const BatchStencils& stencils_;
  std::unique_ptr<Random> random_;
  RecordingSurface picture_;
  Maze maze_;
  QImage glyph_;  // drawn as the window draws it, so a text blocks the same cells
};

}  // namespace

BatchStencils planBatchStencils(const BatchRequest& request) {
  BatchStencils planned;
  if (request.word.isEmpty() && request.picture.isEmpty()) return planned;
  // The grid every maze of the run starts from: the reset, then the glyph.
  RecordingSurface surface(static_cast<float>(mazePictureUnits().width()),
                           static_cast<float>(mazePictureUnits().height()));
  SeededRandom unused(0);  // the reset and the stamps draw nothing
  Maze maze(surface, unused);
  maze.reset(request.size);
  if (!request.glyph.isEmpty()) stampGlyph(drawGlyph(request.glyph), maze);
  if (!request.word.isEmpty()) {
    CellStencil word = wordStencil(request.word, true, maze.state());
    if (!word.ok()) {
      planned.error = Batch::tr("--word: %1").arg(word.error);
      return planned;
    }
    stampCells(maze, word.cells);
    planned.word = std::move(word.cells);
  }
  if (!request.picture.isEmpty()) {
    CellStencil picture = pictureStencil(request.picture, kDefaultStencilThreshold, maze.state());
    if (!picture.ok()) {
      planned.error = Batch::tr("--picture: %1").arg(picture.error);
      return planned;
    }
    planned.picture = std::move(picture.cells);
  }
  return planned;
}

QString makeSheets(const BatchRequest& request,
                   const std::function<void(int done, int total)>& progress) {
  const BatchStencils stencils = planBatchStencils(request);
  if (!stencils.error.isEmpty()) return stencils.error;
  const std::optional<std::uint64_t> seed = seedFor(request);
  QtClockTexts clock(request.madeAt);
  const QString serial = serialLine(clock.dateText(), clock.timeText());
  const auto serialOf = [&](int k) {
    return request.count > 1 ? serial + QStringLiteral("-%1").arg(k) : serial;
  };
  const int total = request.answers ? 2 * request.count : request.count;

  // A PDF has every sheet as a page; otherwise each sheet is a file of its own.
  const bool oneDocument = request.format == SheetFormat::Pdf;
  const auto fileOf = [&](int k) {
    return oneDocument ? request.output : numberedName(request.output, k, request.count);
  };

  SheetWriter output(request.format, request.paper);
  output.setCreationDate(request.madeAt);
  MazeMaker mazes(request, seed, stencils);
  for (int k = 1; k <= request.count; ++k) {
    const DrawingList& drawing = mazes.next();
    // Only stamped cells can leave a run without a way; the files are not kept then.
    if (!request.glyph.isEmpty() && !solveMaze(drawing, request.size).found) {
      return QCoreApplication::translate(
                 "velkaro::CommandLine",
                 "--glyph「%1」は大きさ %2 の迷路の入口から出口への道をすべてふさぎます。")
          .arg(request.glyph)
          .arg(request.size);
    }
    const SheetContent sheet(drawing, serialOf(k));
    if (!output.add(sheet, fileOf(k))) return output.error();
    if (progress) progress(k, total);
  }
  if (request.answers) {
    // The same mazes again, from the same seed, in the same order.
    MazeMaker again(request, seed, stencils);
    for (int k = 1; k <= request.count; ++k) {
      const SheetContent sheet(again.next(), serialOf(k));
      const SheetContent answer = withAnswer(sheet, request.size);
      if (!output.add(answer, oneDocument ? fileOf(k) : answerFileName(fileOf(k)))) {
        return output.error();
      }
      if (progress) progress(request.count + k, total);
    }
  }
  if (!output.finish()) return output.error();
  return {};
}

}  // namespace velkaro
