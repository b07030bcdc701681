// A run of many sheets.
#include "batch/batch.h"

#include <QFileInfo>
#include <algorithm>
#include <memory>

#include "batch/batch_texts.h"
#include "batch/book.h"
#include "batch/cell_stencils.h"
#include "batch/class_set.h"
#include "batch/glyph_stencil.h"
#include "batch/maze_maker.h"
#include "batch/maze_picking.h"
#include "engine/drawing_list.h"
#include "engine/maze_difficulty.h"
#include "engine/maze_solver.h"
#include "engine/seeded_random.h"
#include "engine/stencil_stamp.h"
#include "platform/clock_random.h"
#include "platform/qt/clock_texts.h"
#include "sheet/page_layout.h"
#include "sheet/sheet.h"
#include "sheet/sheet_answer.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_writer.h"

namespace velkaro {

// Scales the clock's draw by 2^53 to make an integer seed; a given seed is used as it is, so the
// same request makes the same mazes.
std::uint64_t firstSeed(const BatchRequest& request) {
  if (request.seed) return *request.seed;
  ClockRandom clock;
  return static_cast<std::uint64_t>(clock.draw() * 0x1.0p53);
}

// For "out.png", index 7 and count 12: digits = max(3, 2) = 3 and the stem is "out" with the dot
// cut, giving "out-007.png"; a count of 1500 gives four digits.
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

// A plain flag poll: nothing else is ordered by it, so a relaxed load is enough.
bool cancelled(const std::atomic<bool>* cancel) {
  return cancel != nullptr && cancel->load(std::memory_order_relaxed);
}

}  // namespace

Result<BatchStencils> planBatchStencils(const BatchRequest& request) {
  BatchStencils planned;
  // With neither word nor picture, empty masks come back and no maze is built.
  if (request.word.isEmpty() && request.picture.isEmpty()) return planned;
  // The grid every maze of the run starts from: the reset, then the glyph.
  RecordingSurface surface(static_cast<float>(mazePictureUnits().width()),
                           static_cast<float>(mazePictureUnits().height()));
  SeededRandom unused(0);  // the reset and the stamps draw nothing
  Maze maze(surface, unused);
  maze.reset(request.size);
  // The glyph is stamped first so that the word and picture are planned over the cells it has
  // already taken.
  if (!request.glyph.isEmpty()) stampGlyph(drawGlyph(request.glyph), maze);
  if (!request.word.isEmpty()) {
    Result<CellMask> word =
        wordStencil(request.word, {request.weight, request.darkPercent}, maze.state());
    if (!word) return failure(Batch::tr("--word: %1").arg(word.error()));
    // The word is stamped before the picture is planned, and its mask is passed on too, so the
    // picture is fitted around the word's cells.
    stampCells(maze, *word);
    planned.word = std::move(*word);
  }
  if (!request.picture.isEmpty()) {
    Result<CellMask> picture = pictureStencil(request.picture, kDefaultStencilThreshold,
                                              maze.state(), request.darkPercent, planned.word);
    if (!picture) return failure(Batch::tr("--picture: %1").arg(picture.error()));
    planned.picture = std::move(*picture);
  }
  return planned;
}

Result<std::vector<SheetFigures>> makeMeasuredSheets(
    const BatchRequest& request, const std::function<void(int done, int total)>& progress,
    const std::atomic<bool>* cancel, bool measureAll) {
  // A book has its own checks, ordering and files; nothing below applies to it.
  if (request.layout == PageLayout::Book) return makeBook(request, progress, cancel);
  // A title that does not fit or walls too thin to print stop the run before anything is made.
  if (const Result<> fits = checkPages(request.layout, request.paper, request.title, request.size);
      !fits) {
    return failure(fits.error());
  }
  const Result<BatchStencils> planned = planBatchStencils(request);
  if (!planned) return failure(planned.error());
  const BatchStencils& stencils = *planned;
  const std::uint64_t first = firstSeed(request);
  QtClockTexts clock(request.madeAt);
  const QString serial = serialLine(clock.dateText(), clock.timeText());
  const auto serialOf = [&](int k) {
    return request.count > 1 ? serial + QStringLiteral("-%1").arg(k) : serial;
  };
  // Progress counts the mazes and then their answer sheets: a count of 5 with answers gives 10.
  const int total = request.answers ? 2 * request.count : request.count;
  const auto stopped = [] { return failure(Batch::tr("取り消しました。")); };
  MazeMaker mazes(request, stencils);

  // Which seeds make the sheets, with their figures where they are asked for or shown.
  const bool drawn = picksByDifficulty(request);  // picked among candidates, figures known
  // Figures are needed when the picking made them, when the caller asks for them, when a figures
  // file is written, or for the worksheet layout, which shows difficulty.
  const bool measure =
      drawn || measureAll || !request.figures.isEmpty() || request.layout == PageLayout::Worksheet;
  std::vector<SheetFigures> sheets;
  if (drawn) {
    Result<std::vector<SheetFigures>> picked = pickByDifficulty(request, mazes, first, {}, cancel);
    if (!picked) return failure(picked.error());
    sheets = std::move(*picked);
  } else {
    for (int k = 1; k <= request.count; ++k) {
      // Consecutive seeds, sheet k from first + k − 1, with figures left empty until the first
      // pass measures them.
      sheets.push_back({k, first + static_cast<std::uint64_t>(k - 1), {}});
    }
  }

  // A PDF has every page in it; otherwise each page is a file of its own.
  const bool oneDocument = request.format == SheetFormat::Pdf;
  const int perPage = mazesPerPage(request.layout);
  // Rounds up: 10 mazes at 4 a page make 3 pages, and numberedName numbers files by page, not by
  // sheet.
  const int pages = (request.count + perPage - 1) / perPage;
  const auto fileOf = [&](int page) {
    return oneDocument ? request.output : numberedName(request.output, page, pages);
  };

  SheetWriter output(request.format, request.paper);
  output.setCreationDate(request.madeAt);
  // The mazes, then if asked their answers, page by page in the same order.
  int done = 0;
  // The answer pass makes each maze again from its seed instead of keeping the first pass's
  // drawings, so only one page's mazes are held at a time.
  for (const bool answers : {false, true}) {
    if (answers && !request.answers) break;
    for (int page = 1; page <= pages; ++page) {
      const auto from = sheets.begin() + static_cast<std::ptrdiff_t>((page - 1) * perPage);
      // The last page may be partial: page 3 of 10 sheets at 4 a page covers sheets 9 and 10.
      const auto to =
          sheets.begin() + static_cast<std::ptrdiff_t>(std::min(page * perPage, request.count));
      std::vector<DrawingList> drawings;  // the page's mazes, all kept until it is written
      // The page's sheets refer to these drawings, and at most perPage are pushed, so this reserve
      // keeps push_back from moving them.
      drawings.reserve(static_cast<std::size_t>(perPage));
      LayoutPage laidOut{request.layout, request.title, {}};
      laidOut.ink = request.ink;
      for (auto s = from; s != to; ++s) {
        if (cancelled(cancel)) return stopped();
        drawings.push_back(mazes.make(s->seed));
        const DrawingList& drawing = drawings.back();
        // Only stamped cells can leave a run without a way; the files are not kept then.
        if (!answers && !request.glyph.isEmpty() && !solveMaze(drawing, request.size).found) {
          return failure(
              Batch::tr("--glyph「%1」は大きさ %2 の迷路の入口から出口への道をすべてふさぎます。")
                  .arg(request.glyph)
                  .arg(request.size));
        }
        // Picked sheets already carry their figures; the others are measured once, in the first
        // pass, and the answer pass reuses them.
        if (!answers && measure && !drawn) s->figures = measureMaze(drawing, request.size);
        const SheetContent sheet(drawing, serialOf(s->sheet));
        PageSheet placed{
            answers ? withAnswer(sheet, request.size) : sheet, s->sheet, {}, request.size};
        if (measure) placed.difficulty = s->figures.difficulty.value;
        laidOut.sheets.push_back(std::move(placed));
      }
      const QString name = fileOf(page);
      if (const Result<> added =
              output.addPage(laidOut, answers && !oneDocument ? answerFileName(name) : name);
          !added) {
        return failure(added.error());
      }
      done += static_cast<int>(laidOut.sheets.size());
      if (progress) progress(done, total);
    }
  }
  if (!request.figures.isEmpty()) {
    if (const Result<> added = output.addFile(request.figures, figuresTable(sheets, request.level));
        !added) {
      return failure(added.error());
    }
  }
  // A cancel that arrives after the last page still stops the run before the writer finishes.
  if (cancelled(cancel)) return stopped();
  if (const Result<> finished = output.finish(); !finished) return failure(finished.error());
  return sheets;
}

// The same run with the figures dropped; measureAll is false, so mazes are measured only when the
// request needs them.
Result<> makeSheets(const BatchRequest& request,
                    const std::function<void(int done, int total)>& progress,
                    const std::atomic<bool>* cancel) {
  const Result<std::vector<SheetFigures>> made =
      makeMeasuredSheets(request, progress, cancel, false);
  if (!made) return failure(made.error());
  return {};
}

}  // namespace velkaro
