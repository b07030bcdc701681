// A maze book, from its request to its files.
#include "batch/book.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "batch/batch_texts.h"
#include "batch/maze_maker.h"
#include "batch/maze_picking.h"
#include "engine/maze_difficulty.h"
#include "engine/maze_solver.h"
#include "engine/size_text.h"
#include "platform/qt/qt_sheet_printer.h"
#include "sheet/book_cover.h"
#include "sheet/book_layout.h"
#include "sheet/page_layout.h"
#include "sheet/sheet.h"
#include "sheet/sheet_answer.h"
#include "sheet/sheet_writer.h"

namespace velkaro {

// "12" gives {12, 12}, "10-30" gives {10, 30}, and "30-10" gives none. Only the first dash splits,
// so in "10-20-30" the upper part "20-30" must parse as one size.
std::optional<SizeRange> sizeRangeOf(const QString& text) {
  const auto sizeOf = [](const QString& part) { return parseMazeSize(part.toStdString()); };
  const qsizetype dash = text.indexOf(QLatin1Char('-'));
  if (dash < 0) {
    const auto n = sizeOf(text);
    if (!n) return std::nullopt;
    return SizeRange{*n, *n};
  }
  const auto from = sizeOf(text.left(dash));
  const auto to = sizeOf(text.mid(dash + 1));
  if (!from || !to || *from > *to) return std::nullopt;
  return SizeRange{*from, *to};
}

// Even steps rounded to the nearest size: from 10 to 30 with count 5, along is 0, .25, .5, .75 and
// 1, giving 10, 15, 20, 25 and 30. A count of 1 gives only `from`, and zero or less gives none.
std::vector<std::int32_t> risingSizes(std::int32_t from, std::int32_t to, int count) {
  std::vector<std::int32_t> sizes;
  sizes.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int k = 0; k < count; ++k) {
    const double along = count > 1 ? static_cast<double>(k) / (count - 1) : 0;
    sizes.push_back(static_cast<std::int32_t>(std::lround(from + (to - from) * along)));
  }
  return sizes;
}

void orderByDifficulty(std::vector<SheetFigures>& mazes) {
  // A stable sort keeps mazes with equal walker steps in the order they were drawn.
  std::stable_sort(mazes.begin(), mazes.end(), [](const SheetFigures& a, const SheetFigures& b) {
    return a.figures.difficulty.walkerSteps < b.figures.difficulty.walkerSteps;
  });
  // Sheet numbers are given again after sorting, so maze 1 is the easiest and the last is the
  // hardest.
  for (std::size_t k = 0; k < mazes.size(); ++k) mazes[k].sheet = static_cast<int>(k) + 1;
}

namespace {

bool cancelled(const std::atomic<bool>* cancel) {
  return cancel != nullptr && cancel->load(std::memory_order_relaxed);
}

Failure stopped() { return failure(Batch::tr("取り消しました。")); }

// What a book's request asks that cannot be made, before anything is: in one line; none when
// it can.
std::optional<QString> refusalOf(const BatchRequest& request) {
  // Checked in order, and the first refusal is the one reported.
  if (request.format != SheetFormat::Pdf) {
    return Batch::tr("本は PDF (.pdf) にだけ書き出せます。");
  }
  if (!isAnswersPerPage(request.answersPerPage)) {
    return Batch::tr("1 ページの解答の数「%1」は 1、2、4、6、9 のどれかにしてください。")
        .arg(request.answersPerPage);
  }
  const std::int32_t to = request.sizeTo.value_or(request.size);
  if (to < request.size) {
    return Batch::tr("大きさの範囲 %1-%2 は小さいほうから書いてください。")
        .arg(request.size)
        .arg(to);
  }
  // Difficulty picking and a rising size range are not combined; only a single size allows --match
  // or --target.
  if (to != request.size && (request.match || request.target)) {
    return Batch::tr(
        "--match と --target は大きさが 1 つの本で使えます (大きさの範囲では"
        "難しさが上がっていきます)。");
  }
  if (to != request.size && (!request.word.isEmpty() || !request.picture.isEmpty())) {
    return Batch::tr("--word と --picture は大きさが 1 つの本で使えます。");
  }
  return std::nullopt;
}

// Picks the book's mazes: by target or match as a class set picks them (pickByDifficulty);
// otherwise one maze a place, its size rising with the place. In the order they were drawn, each
// with its seed, size and figures.
Result<std::vector<SheetFigures>> pickMazes(const BatchRequest& request, MazeMaker& maker,
                                            std::uint64_t first,
                                            const std::function<void()>& measured,
                                            const std::atomic<bool>* cancel) {
  if (picksByDifficulty(request)) return pickByDifficulty(request, maker, first, measured, cancel);
  // The sheet number is left at 0 here; orderByDifficulty assigns the real numbers afterwards.
  const auto measure = [&](std::uint64_t seed, std::int32_t size) {
    MazeFigures figures = measureMaze(maker.make(seed, size), size);
    return SheetFigures{0, seed, std::move(figures)};
  };
  std::vector<SheetFigures> picked;
  const std::vector<std::int32_t> sizes =
      risingSizes(request.size, request.sizeTo.value_or(request.size), request.count);
  for (int k = 0; k < request.count; ++k) {
    if (cancelled(cancel)) return stopped();
    picked.push_back(
        measure(first + static_cast<std::uint64_t>(k), sizes[static_cast<std::size_t>(k)]));
    // Only stamped cells can leave a maze without a way.
    if (picked.back().figures.difficulty.wayCells == 0) {
      return failure(
          Batch::tr("--glyph「%1」は大きさ %2 の迷路の入口から出口への道をすべてふさぎます。")
              .arg(request.glyph)
              .arg(picked.back().figures.n));
    }
    // Called once for each maze measured; makeBook uses it to advance progress by one.
    if (measured) measured();
  }
  return picked;
}

}  // namespace

Result<std::vector<SheetFigures>> makeBook(const BatchRequest& request,
                                           const std::function<void(int done, int total)>& progress,
                                           const std::atomic<bool>* cancel) {
  if (const auto refused = refusalOf(request)) return failure(*refused);
  const std::int32_t largest = request.sizeTo.value_or(request.size);
  // An answers-per-page value of 0 asks the plan for no answer pages when answers are not wanted.
  const BookPlan plan = planBook(request.count, request.answers ? request.answersPerPage : 0);
  if (const Result<> fits =
          checkBook(request.paper, request.title, request.subtitle, largest, plan);
      !fits) {
    return failure(fits.error());
  }
  // The cover's texts must fit as much as the title page's.
  BookCover cover{request.paper.size(QPageSize::Millimeter),
                  plan.pages,
                  request.paperStock,
                  request.title,
                  request.subtitle,
                  request.ink,
                  largest};
  if (!request.cover.isEmpty()) {
    if (const Result<PageDesign> design = designCover(cover); !design) {
      return failure(design.error());
    }
  }
  const Result<BatchStencils> planned = planBatchStencils(request);
  if (!planned) return failure(planned.error());
  MazeMaker maker(request, *planned);

  const bool withCover = !request.cover.isEmpty();
  const int total =
      request.count * (request.answers ? 3 : 2) + (withCover ? 1 : 0);  // measured, paged, cover
  int done = 0;
  const auto advance = [&](int by) {
    done += by;
    if (progress) progress(done, total);
  };
  Result<std::vector<SheetFigures>> picked = pickMazes(
      request, maker, firstSeed(request), [&] { advance(1); }, cancel);
  if (!picked) return failure(picked.error());
  std::vector<SheetFigures> mazes = std::move(*picked);
  // After this, mazes[k] holds the book's (k + 1)-th maze in order of difficulty, and the answer
  // pages follow the same order.
  orderByDifficulty(mazes);

  SheetWriter output(SheetFormat::Pdf, request.paper);
  output.setCreationDate(request.madeAt);
  output.setTitle(request.title);
  const auto pageOf = [&](BookPart part, int page) {
    LayoutPage laidOut{PageLayout::Book, request.title, {}, request.ink};
    laidOut.book = {part, page, plan.pages, request.answersPerPage, false, request.subtitle};
    return laidOut;
  };
  const auto sheetOf = [&](const SheetFigures& maze, const SheetContent& content) {
    return PageSheet{content, maze.sheet, maze.figures.difficulty.value, maze.figures.n};
  };
  // Every page of the plan is written, including title and blank pages; only pages that hold
  // sheets advance progress.
  for (int page = 1; page <= plan.pages; ++page) {
    if (cancelled(cancel)) return stopped();
    LayoutPage laidOut = pageOf(partOf(plan, page), page);
    // The page's mazes, all kept until it is written: its sheets refer to them.
    std::vector<DrawingList> drawings;
    // The sheets refer to these drawings, so the reserve must cover every push on the page. The
    // larger of answersPerPage and 1 does, and the plan's answersPerPage may be 0 when there are
    // no answers.
    drawings.reserve(static_cast<std::size_t>(std::max(plan.answersPerPage, 1)));
    const auto take = [&](const SheetFigures& maze, bool answer) {
      drawings.push_back(maker.make(maze.seed, maze.figures.n));
      SheetContent content(drawings.back(), QString());
      // A press prints no thinner line: the walls in lines and the answer's way are widened to it.
      content.thinnestLineMm = kBookThinnestLineMm;
      laidOut.sheets.push_back(
          sheetOf(maze, answer ? withAnswer(content, maze.figures.n) : content));
    };
    switch (laidOut.book.part) {
      case BookPart::Maze:
        // Maze pages hold one maze each, so page kFirstMazePage shows mazes[0].
        take(mazes[static_cast<std::size_t>(page - kFirstMazePage)], false);
        break;
      case BookPart::Answers: {
        // Answers begin on the page that maze number mazes + 1 would have had. With 4 a page, the
        // second answer page covers mazes[4] to mazes[7], and the last page stops at mazes.size().
        const int firstAnswers = pageOfMaze(plan.mazes + 1);
        laidOut.book.opensAnswers = page == firstAnswers;
        const auto from = static_cast<std::size_t>((page - firstAnswers) * plan.answersPerPage);
        const std::size_t to =
            std::min(mazes.size(), from + static_cast<std::size_t>(plan.answersPerPage));
        for (std::size_t k = from; k < to; ++k) {
          if (cancelled(cancel)) return stopped();
          take(mazes[k], true);
        }
        break;
      }
      case BookPart::Title:
      case BookPart::Blank:
        break;
    }
    // Every page of the book goes to the one output file.
    if (const Result<> added = output.addPage(laidOut, request.output); !added) {
      return failure(added.error());
    }
    if (!laidOut.sheets.empty()) advance(static_cast<int>(laidOut.sheets.size()));
  }
  if (!request.figures.isEmpty()) {
    if (const Result<> added = output.addFile(request.figures, figuresTable(mazes, request.level));
        !added) {
      return failure(added.error());
    }
  }
  if (withCover) {
    if (cancelled(cancel)) return stopped();
    // The front's maze: the book's last, its hardest.
    const SheetFigures& front = mazes.back();
    cover.mazeSize = front.figures.n;
    const Result<PageDesign> design = designCover(cover);
    if (!design) return failure(design.error());
    const QPageSize paper = coverPaper(cover);
    const DrawingList drawing = maker.make(front.seed, front.figures.n);
    SheetContent content(drawing, QString());
    content.thinnestLineMm = kBookThinnestLineMm;
    const std::vector<PreparedSheet> sheets{PreparedSheet(content, SheetTarget::Vector)};
    // The cover is a separate one-page PDF on its own paper, written through the same writer as
    // the book so that it is kept or dropped together with the book's file.
    const Result<> added = output.addFile(request.cover, [&](QIODevice& device) {
      PdfPages pdf(device, paper, request.madeAt, request.title);
      return pdf.add([&](QPainter& painter, const QRectF& on) {
        paintDesign(painter, *design, sheets, on);
      }) && pdf.finish();
    });
    if (!added) return failure(added.error());
    advance(1);
  }
  if (cancelled(cancel)) return stopped();
  if (const Result<> finished = output.finish(); !finished) return failure(finished.error());
  // The mazes come back in book order, with their new sheet numbers, seeds, sizes and figures.
  return mazes;
}

}  // namespace velkaro
