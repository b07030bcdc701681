// A class set: mazes that are equally hard, picked by their difficulty, and the table of their
// figures.
#pragma once

#include <QByteArray>
#include <QPageSize>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "batch/batch.h"
#include "engine/maze.h"
#include "engine/maze_solver.h"
#include "platform/result.h"
#include "sheet/page_layout.h"

namespace velkaro {

// What a class set is made of, as クラス分の迷路… asks for it.
struct ClassSetChoice {
  QString file;  // .pdf, .png or .svg, as on the command line
  int count = 30;
  int size = 40;
  Level level = Level::Advanced;
  std::optional<double> match = 10.0;  // percent of the set's median effort, or of the target
  std::optional<double> target;        // every maze's difficulty near this one; none: no target
  PageLayout layout = PageLayout::Worksheet;
  QPageSize paper{QPageSize::A4};
  QString title;  // over the mazes of every layout but the sheet
  bool answers = true;
  bool figures = false;  // a table of the figures beside the file, named like it with .csv
  SheetInk ink = SheetInk::Solid;  // the mazes' walls solid, or drawn as thin lines
  bool gaps = false;  // what each maze's level run left uncarved filled, as すき間 does
};

// One sheet's maze and its figures; `seed` makes that maze again on its own (--seed S --count 1).
struct SheetFigures {
  int sheet = 0;
  std::uint64_t seed = 0;
  MazeFigures figures;
};

// The median of a set of figures: the middle one, or halfway between the two middle ones.
double medianOf(std::vector<double> values);

// Among the candidates' efforts (a walker's expected steps), `count` of them that each lie within
// ±percent % of the median of those `count`: the tightest such window over the sorted efforts, the
// first drawn where two are as tight. Their indices in drawing order; empty when no window holds.
// Candidates without a way (effort 0) are never picked.
std::vector<std::size_t> matchedSet(const std::vector<double>& efforts, int count, double percent);

// The most candidates that lie within ±percent % of one of them: what a run that found no
// matched set reports.
int mostMatched(const std::vector<double>& efforts, double percent);

// makeSheets, also giving each sheet's maze and figures in sheet order; `measureAll` measures the
// mazes even where the request needs no figures.
Result<std::vector<SheetFigures>> makeMeasuredSheets(
    const BatchRequest& request, const std::function<void(int done, int total)>& progress,
    const std::atomic<bool>* cancel, bool measureAll);

// A made set as its difficulties: each maze's, in sheet order, and the band of difficulties the set
// was kept in (the median effort's ±match %, or the target's); none without either.
struct DifficultyBand {
  double low = 0;
  double high = 0;
};
struct ClassSetMade {
  std::vector<double> difficulties;
  std::optional<DifficultyBand> band;
};

// The figures file: a header line, then one line per sheet.
QByteArray figuresTable(const std::vector<SheetFigures>& sheets, Level level);

// The level's name in the session's language, for messages: 初級, 中級 or 上級 in Japanese.
QString levelName(Level level);

// The chosen set made by the command line's run (makeSheets), with a seed from the clock; or why
// it was not made, in one line. May run off the window's thread: `progress` is called from there,
// and `cancel` is read between two mazes.
Result<ClassSetMade> makeClassSet(const ClassSetChoice& choice,
                                  const std::function<void(int done, int total)>& progress,
                                  const std::atomic<bool>& cancel);

}  // namespace velkaro
