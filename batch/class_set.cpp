// A class set of equally hard mazes.
#include "batch/class_set.h"

#include <QFileInfo>
#include <algorithm>
#include <numeric>

#include "batch/batch.h"
#include "batch/batch_texts.h"
#include "batch/maze_picking.h"
#include "engine/maze_difficulty.h"

namespace velkaro {

// Sorts its own copy of the values. An empty list gives 0, and an even count averages the two
// middle values: {1, 3, 5, 7} gives (3 + 5) / 2 = 4.
double medianOf(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  if (values.size() % 2 == 1) return values[mid];
  return (values[mid - 1] + values[mid]) / 2;
}

namespace {

// The band is inclusive at both ends and scales with the median: a median of 200 and 10 percent
// accept 180 through 220.
bool within(double value, double median, double percent) {
  const double slack = median * percent / 100;
  return value >= median - slack && value <= median + slack;
}

}  // namespace

// Looks for `count` mazes whose efforts are close together and returns their indices. Efforts of 0
// or less are left out. The rest are sorted by effort, and every run of `count` neighbours is
// tried in turn. A run counts only if both its lowest and its highest effort lie within `percent`
// of the run's own median. The result is empty when `count` is below 1, when there are too few
// positive efforts, or when no run qualifies.
std::vector<std::size_t> matchedSet(const std::vector<double>& efforts, int count, double percent) {
  std::vector<std::size_t> order;
  for (std::size_t k = 0; k < efforts.size(); ++k) {
    if (efforts[k] > 0) order.push_back(k);
  }
  const auto wanted = static_cast<std::size_t>(count);
  if (count < 1 || order.size() < wanted) return {};
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return efforts[a] < efforts[b]; });

  // `order.size()` marks that no run has qualified yet, since no real start can reach it.
  std::size_t best = order.size();
  double bestSpread = 0;
  std::vector<double> window(wanted);
  for (std::size_t s = 0; s + wanted <= order.size(); ++s) {
    for (std::size_t k = 0; k < wanted; ++k) window[k] = efforts[order[s + k]];
    const double median = medianOf(window);
    if (!within(window.front(), median, percent) || !within(window.back(), median, percent)) {
      continue;
    }
    // The spread is divided by the median so that runs of high and low effort compare fairly; the
    // median is positive because only positive efforts are kept. The strict `<` keeps the earliest
    // of runs that tie.
    const double spread = (window.back() - window.front()) / median;
    if (best == order.size() || spread < bestSpread) {
      best = s;
      bestSpread = spread;
    }
  }
  if (best == order.size()) return {};
  std::vector<std::size_t> picked(order.begin() + static_cast<std::ptrdiff_t>(best),
                                  order.begin() + static_cast<std::ptrdiff_t>(best + wanted));
  // The picked indices are sorted back into input order, so sheets keep the order in which they
  // were made.
  std::sort(picked.begin(), picked.end());
  return picked;
}

// The band here is centred on each positive effort in turn, not on a median, and each centre
// counts itself. The result is the largest such count, or 0 when no effort is positive.
int mostMatched(const std::vector<double>& efforts, double percent) {
  int most = 0;
  for (const double centre : efforts) {
    if (centre <= 0) continue;
    const auto near = std::count_if(efforts.begin(), efforts.end(),
                                    [&](double d) { return d > 0 && within(d, centre, percent); });
    most = std::max(most, static_cast<int>(near));
  }
  return most;
}

// Advanced, and any value the switch does not list, both give the advanced name.
QString levelName(Level level) {
  switch (level) {
    case Level::Beginner:
      return Batch::tr("初級");
    case Level::Intermediate:
      return Batch::tr("中級");
    case Level::Advanced:
      break;
  }
  return Batch::tr("上級");
}

namespace {

// The figures file names the level as the command line takes it, whatever the session's language,
// so that a table reads the same from every session.
QByteArray levelColumn(Level level) {
  switch (level) {
    case Level::Beginner:
      return QByteArrayLiteral("初級");
    case Level::Intermediate:
      return QByteArrayLiteral("中級");
    case Level::Advanced:
      break;
  }
  return QByteArrayLiteral("上級");
}

}  // namespace

// Every row carries the same level, and difficulty and walker steps are written with one decimal.
QByteArray figuresTable(const std::vector<SheetFigures>& sheets, Level level) {
  QByteArray table(
      "sheet,seed,size,level,way_cells,decisions,side_cells,dead_ends,difficulty,walker_steps\n");
  const QByteArray levelText = levelColumn(level);
  for (const SheetFigures& s : sheets) {
    const Difficulty& d = s.figures.difficulty;
    table += QByteArray::number(s.sheet) + ',' + QByteArray::number(s.seed) + ',' +
             QByteArray::number(s.figures.n) + ',' + levelText + ',' +
             QByteArray::number(d.wayCells) + ',' + QByteArray::number(d.decisions) + ',' +
             QByteArray::number(d.sideCells) + ',' + QByteArray::number(s.figures.deadEnds) + ',' +
             QByteArray::number(d.value, 'f', 1) + ',' + QByteArray::number(d.walkerSteps, 'f', 1) +
             '\n';
  }
  return table;
}

Result<ClassSetMade> makeClassSet(const ClassSetChoice& choice,
                                  const std::function<void(int done, int total)>& progress,
                                  const std::atomic<bool>& cancel) {
  BatchRequest request;
  request.output = choice.file;
  const auto format = sheetFormatOf(choice.file);
  // An unknown extension is refused before any sheet is made.
  if (!format) {
    return failure(
        Batch::tr("「%1」の拡張子が分かりません。.pdf、.png、.svg のどれかにしてください。")
            .arg(choice.file));
  }
  request.format = *format;
  request.count = choice.count;
  request.size = choice.size;
  request.level = choice.level;
  request.match = choice.match;
  request.target = choice.target;
  request.layout = choice.layout;
  request.paper = choice.paper;
  request.title = choice.title;
  request.answers = choice.answers;
  request.ink = choice.ink;
  request.gaps = choice.gaps;
  if (choice.figures) {
    const QFileInfo info(choice.file);
    // The figures file takes the output's name with its suffix replaced: "set.pdf" gives
    // "set.csv".
    request.figures =
        choice.file.left(choice.file.size() - info.suffix().size()) + QStringLiteral("csv");
  }
  const Result<std::vector<SheetFigures>> sheets =
      makeMeasuredSheets(request, progress, &cancel, true);
  if (!sheets) return failure(sheets.error());
  ClassSetMade made;
  std::vector<double> efforts;
  for (const SheetFigures& s : *sheets) {
    made.difficulties.push_back(s.figures.difficulty.value);
    efforts.push_back(s.figures.difficulty.walkerSteps);
  }
  // A target takes precedence and uses the match percent or its default. Without a target, the
  // match percent sets a band around the median walker steps. With neither, the band keeps its
  // default.
  if (choice.target) {
    made.band = targetBand(*choice.target, choice.match.value_or(kDefaultMatchPercent));
  } else if (choice.match) {
    made.band = matchedBand(medianOf(efforts), *choice.match);
  }
  return made;
}

}  // namespace velkaro
