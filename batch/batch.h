// A run of many sheets, from the command line or a window's dialog: new mazes written to PDF, PNG
// or SVG files.
#pragma once

#include <QDateTime>
#include <QPageSize>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

#include "batch/cell_stencils.h"
#include "engine/cell_mask.h"
#include "engine/maze.h"
#include "platform/result.h"
#include "sheet/book_cover.h"
#include "sheet/page_layout.h"
#include "sheet/sheet_files.h"

namespace velkaro {

// What a run makes, already checked.
struct BatchRequest {
  QString output;  // a PDF gets every sheet; a PNG or SVG name is numbered for each sheet
  SheetFormat format = SheetFormat::Pdf;
  std::int32_t size = 60;
  Level level = Level::Advanced;
  QString glyph;  // stamped into each maze before its run, as 描字 does; empty for none
  QString word;  // a word of up to three lines stamped after the glyph, as 文字を入れる… does
  QString picture;  // a PNG, JPEG or SVG file stamped after the word, as 絵を入れる… does
  WordWeight weight = WordWeight::Bold;  // how heavy the word's letters are
  int darkPercent =
      kDefaultDarkPercent;  // how much of a cell must be dark for the stamps to block it
  int count = 1;
  QPageSize paper{QPageSize::A4};
  std::optional<std::uint64_t> seed;  // the same seed makes the same mazes; none: the clock
  bool answers = false;  // after all the mazes, an answer sheet for each, in the same order
  // The moment the sheets say they were made (the serial line, a PDF's date), in UTC; none: now.
  std::optional<QDateTime> madeAt;
  // Each maze within this many percent of the set's median effort (the walker's expected steps),
  // drawn from up to
  // kCandidatesPerSheet * count candidates; none: the mazes as they come.
  std::optional<double> match;
  // Each maze's difficulty within ±match % (10 % without one) of this, drawn from up to
  // kCandidatesPerSheet * count candidates in the seed's order; none: no target.
  std::optional<double> target;
  QString figures;                        // a table of each sheet's figures (.csv); empty for none
  PageLayout layout = PageLayout::Sheet;  // how the mazes are laid out on the pages
  QString title;                          // over the mazes of the layouts other than the sheet
  SheetInk ink = SheetInk::Solid;         // how the mazes' walls are inked
  // A book's: the line under its title, the largest size its mazes rise to from `size` (none:
  // one size), how many answers share a page, its wraparound cover (.pdf; empty for none) and
  // the paper its spine is measured for.
  QString subtitle;
  std::optional<std::int32_t> sizeTo;
  int answersPerPage = 4;
  QString cover;
  PaperStock paperStock = PaperStock::White;
  // After each maze's level run, what it left uncarved filled as すき間 does in the window.
  bool gaps = false;
};

inline constexpr int kCandidatesPerSheet = 20;
// How closely a target is met when no --match is given, in percent.
inline constexpr double kDefaultMatchPercent = 10;

inline constexpr int kMaxSheets = 10000;

// The file the `index`-th of `count` sheets goes to when each sheet is a file of its own:
// name-001.png, name-002.png, ... for more than one sheet, the name itself for one.
QString numberedName(const QString& output, int index, int count);

// The run's first seed: the one asked for, or one from the clock, so that each maze can be made
// again from its own seed.
std::uint64_t firstSeed(const BatchRequest& request);

// The cells that the request's word and picture block, planned once over a fresh maze of the
// request's size (with its glyph stamped): every maze of the run starts from that same grid, so
// they block the same cells in each. A failure is why the run cannot be made, in one line.
struct BatchStencils {
  CellMask word;
  CellMask picture;
};
Result<BatchStencils> planBatchStencils(const BatchRequest& request);

// Makes the sheets: one new maze each, with the run's serial line and, when there are several,
// the sheet's number after it; then, if asked, the answer sheets: in a PDF the pages after the
// mazes', otherwise a file beside each maze's named with "-answer" before the extension, and the
// figures file. Nothing is left on the disk unless every file was written; a word or picture
// that cannot be stamped stops the run before any file is begun. Each maze is made
// from a seed of its own: the run's seed for the first candidate, one more for each next one,
// so `--seed S --count 1` makes again the maze drawn from S. `progress` hears of each sheet done;
// a set `cancel` stops the run between two mazes, leaving nothing. A failure says why in one
// line.
Result<> makeSheets(const BatchRequest& request,
                    const std::function<void(int done, int total)>& progress = {},
                    const std::atomic<bool>* cancel = nullptr);

}  // namespace velkaro
