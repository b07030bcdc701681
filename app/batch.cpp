// Sheets made from the command line.
#include "app/batch.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <memory>

#include "app/staged_files.h"
#include "engine/drawing_list.h"
#include "engine/seeded_random.h"
#include "platform/clock_random.h"
#include "platform/qt/clock_texts.h"
#include "platform/qt/qt_sheet_printer.h"
#include "sheet/sheet.h"
#include "sheet/sheet_answer.h"
#include "sheet/sheet_layout.h"
#include "ui/main/glyph_stencil.h"

namespace velkaro {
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

// Where the run's sheets go: the pages of one PDF document, or a PNG or SVG file each. Nothing
// replaces a file on the disk before finish().
class SheetOutput {
 public:
  explicit SheetOutput(const BatchRequest& request) : request_(request) {}

  // Adds a sheet; `fileName` names its file when each sheet has one. False with error().
  bool add(const SheetContent& sheet, const QString& fileName) {
    if (request_.format == SheetFormat::Pdf) {
      if (!pdf_) {
        QIODevice* device = files_.begin(request_.output);
        if (device == nullptr) return false;
        pdf_ = std::make_unique<PdfPages>(*device, request_.paper);
      }
      return pdf_->add([&sheet](QPainter& painter, const QRectF& printable) {
        paintSheet(painter, sheet, printable);
      }) || fail(request_.output);
    }
    QIODevice* device = files_.begin(fileName);
    if (device == nullptr) return false;
    // A write the device refused shows when the file is closed, if not before.
    const bool written = writeSheet(*device, request_.format, sheet, request_.paper);
    return (files_.end() && written) || fail(fileName);
  }

  // Ends the document and moves every file into place.
  bool finish() {
    if (pdf_ && !pdf_->finish()) return fail(request_.output);
    pdf_.reset();
    return files_.commit() || fail(request_.output);
  }

  const QString& error() const { return files_.error().isEmpty() ? error_ : files_.error(); }

 private:
  bool fail(const QString& target) {
    error_ = QCoreApplication::translate("velkaro::Batch", "「%1」を書き終えられませんでした。")
                 .arg(target);
    return false;
  }

  const BatchRequest& request_;
  StagedFiles files_;
  std::unique_ptr<PdfPages> pdf_;  // writes into a file of files_, so it goes first
  QString error_;
};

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
  MazeMaker(const BatchRequest& request, const std::optional<std::uint64_t>& seed)
      : request_(request),
        random_(randomFor(seed)),
        picture_(static_cast<float>(mazePictureUnits().width()),
                 static_cast<float>(mazePictureUnits().height())),
        maze_(picture_, *random_),
        glyph_(request.glyph.isEmpty() ? QImage() : drawGlyph(request.glyph)) {}

  // The next maze's drawing, until the next call.
  const DrawingList& next() {
    maze_.reset(request_.size);
    if (!glyph_.isNull()) stampGlyph(glyph_, maze_);
    maze_.runLevel(request_.level);
    return picture_.list();
  }

 private:
  const BatchRequest& request_;
  std::unique_ptr<Random> random_;
  RecordingSurface picture_;
  Maze maze_;
  QImage glyph_;  // drawn as the window draws it, so a text blocks the same cells
};

}  // namespace

QString makeSheets(const BatchRequest& request,
                   const std::function<void(int done, int total)>& progress) {
  const std::optional<std::uint64_t> seed = seedFor(request);
  QtClockTexts clock;
  const QString serial = serialLine(clock.dateText(), clock.timeText());
  const auto serialOf = [&](int k) {
    return request.count > 1 ? serial + QStringLiteral("-%1").arg(k) : serial;
  };
  const int total = request.answers ? 2 * request.count : request.count;

  SheetOutput output(request);
  MazeMaker mazes(request, seed);
  for (int k = 1; k <= request.count; ++k) {
    const SheetContent sheet(mazes.next(), serialOf(k));
    if (!output.add(sheet, numberedName(request.output, k, request.count))) return output.error();
    if (progress) progress(k, total);
  }
  if (request.answers) {
    // The same mazes again, from the same seed, in the same order.
    MazeMaker again(request, seed);
    for (int k = 1; k <= request.count; ++k) {
      const SheetContent sheet(again.next(), serialOf(k));
      const SheetContent answer = withAnswer(sheet, request.size);
      if (!output.add(answer, answerFileName(numberedName(request.output, k, request.count)))) {
        return output.error();
      }
      if (progress) progress(request.count + k, total);
    }
  }
  if (!output.finish()) return output.error();
  return {};
}

}  // namespace velkaro
