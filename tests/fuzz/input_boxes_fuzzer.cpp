// Fuzzes the two input boxes of the main window: arbitrary text as the size (then 消去) and as the
// glyph (then 描字), through the handlers the buttons call.
//
// A size is accepted exactly when it is a whole number from 1 to 199, possibly with blanks around
// it and with full-width digits; an accepted size leaves the same state as a fresh reset of that
// size and a black picture; a refused one shows the message and changes nothing at all. The
// stencil only ever turns cells into blocked ones, paints only their squares black and leaves the
// walker and the step count alone.
#include <fuzzer/FuzzedDataProvider.h>

#include <QApplication>
#include <QLineEdit>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/drawing_list.h"
#include "engine/maze.h"
#include "engine/maze_geometry.h"
#include "engine/seeded_random.h"
#include "platform/clock_texts.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/picture_widget.h"
#include "tests/support/window_doubles.h"
#include "ui/main/main_window.h"

namespace velkaro {
namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "input boxes fuzzer: %s\n", what);
  std::abort();
}

void check(bool ok, const char* what) {
  if (!ok) fail(what);
}

// What the size box promises, read from the box's own text: blanks (ASCII or ideographic) around
// an optional plus sign and a run of ASCII or full-width digits whose value is 1..199.
std::optional<int> expectedSize(const QString& text) {
  const auto blank = [](QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == QChar(0x3000);
  };
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && blank(text[begin])) ++begin;
  while (end > begin && blank(text[end - 1])) --end;
  if (begin < end && (text[begin] == u'+' || text[begin] == QChar(0xFF0B))) ++begin;
  if (begin == end) return std::nullopt;
  long long value = 0;
  for (qsizetype k = begin; k < end; ++k) {
    const char16_t c = text[k].unicode();
    int digit = -1;
    if (c >= u'0' && c <= u'9') digit = c - u'0';
    if (c >= 0xFF10 && c <= 0xFF19) digit = c - 0xFF10;
    if (digit < 0) return std::nullopt;
    value = std::min<long long>(value * 10 + digit, 1000);
  }
  if (value < kMinSize || value > kMaxSize) return std::nullopt;
  return static_cast<int>(value);
}

struct Rig {
  SeededRandom random{0};
  FixedClock clock;
  FakeDialogs dialogs;
  MainWindow form{MainWindowServices{.random = &random, .clock = &clock, .dialogs = &dialogs}};
  QLineEdit* sizeBox = form.findChild<QLineEdit*>(QStringLiteral("sizeBox"));
  QLineEdit* glyphBox = form.findChild<QLineEdit*>(QStringLiteral("glyphBox"));
};

Rig* rig = nullptr;

void sizeThenErase(const QString& text) {
  const MazeState before = rig->form.maze().state();
  const std::vector<DrawOp> drawnBefore = rig->form.mazePicture().drawing().ops();
  const qsizetype warningsBefore = rig->dialogs.warnings.size();

  rig->sizeBox->setText(text);
  const std::optional<int> expected = expectedSize(rig->sizeBox->text());
  rig->form.onEraseClicked();
  const MazeState& after = rig->form.maze().state();

  if (!expected) {
    check(rig->dialogs.warnings.size() == warningsBefore + 1, "a refused size showed no message");
    check(after == before, "a refused size changed the maze state");
    check(rig->form.mazePicture().drawing().ops() == drawnBefore,
          "a refused size changed the picture");
    return;
  }
  check(rig->dialogs.warnings.size() == warningsBefore, "an accepted size showed a message");
  check(after.n == *expected, "the size read is not the one typed");

  RecordingSurface surface(rig->form.mazePicture().drawing().width(),
                           rig->form.mazePicture().drawing().height());
  SeededRandom unused{0};
  Maze fresh(surface, unused);
  fresh.reset(*expected);
  MazeState want = fresh.state();
  want.neighbours = before.neighbours;  // the reset leaves the last step's neighbours as they were
  check(after == want, "an accepted size left a state unlike a fresh reset");
  check(rig->form.mazePicture().drawing().ops() == surface.list().ops(),
        "an accepted size left a picture unlike a fresh reset");
}

void glyphThenStencil(const QString& text) {
  const MazeState before = rig->form.maze().state();
  const std::size_t drawnBefore = rig->form.mazePicture().drawing().ops().size();
  const std::size_t generationBefore = rig->form.mazePicture().drawing().generation();

  rig->glyphBox->setText(text);
  rig->form.onStampClicked();
  const MazeState& after = rig->form.maze().state();

  MazeState same = after;
  same.cell = before.cell;
  check(same == before, "the stencil changed more than cells");
  const int unit = after.unit;
  for (int x = 0; x < kGridSide; ++x) {
    for (int y = 0; y < kGridSide; ++y) {
      const auto was = before.cell[x][y];
      const auto is = after.cell[x][y];
      if (was == is) continue;
      check(is == Cell::Stencil, "the stencil wrote a value other than 2");
      check(x >= 1 && x <= after.n && y >= 1 && y <= after.n, "the stencil left the maze");
    }
  }
  const DrawingList& list = rig->form.mazePicture().drawing();
  check(list.generation() == generationBefore, "the stencil covered the whole picture");
  for (std::size_t k = drawnBefore; k < list.ops().size(); ++k) {
    const DrawOp& op = list.ops()[k];
    check(op.kind == DrawOp::Kind::Box && op.colour == kBlack, "the stencil drew something else");
    const int x = static_cast<int>(op.x1) / unit + 1;
    const int y = static_cast<int>(op.y1) / unit + 1;
    check(op.x1 == static_cast<float>((x - 1) * unit) &&
              op.y1 == static_cast<float>((y - 1) * unit) &&
              op.x2 == static_cast<float>(x * unit) && op.y2 == static_cast<float>(y * unit),
          "a stencil box is not one cell's square");
    check(after.cell[x][y] == Cell::Stencil, "a stencil box over a cell that is not blocked");
  }
}

}  // namespace
}  // namespace velkaro

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(*argc, *argv);
  velkaro::rig = new velkaro::Rig;
  velkaro::rig->form.show();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velkaro;
  FuzzedDataProvider input(data, size);
  const std::uint8_t plan = input.ConsumeIntegral<std::uint8_t>();
  const std::string sizeText = input.ConsumeRandomLengthString(64);
  const std::string glyphText = input.ConsumeRemainingBytesAsString();

  // Every input starts from the same 60 x 60 grid and the same draws, so that it reproduces alone.
  rig->sizeBox->setText(QStringLiteral("60"));
  rig->form.onEraseClicked();
  rig->random = SeededRandom(0);

  // Sometimes grow the maze first, so that a refused size has something to keep.
  if ((plan & 1) != 0) rig->form.onBeginnerClicked();
  sizeThenErase(QString::fromUtf8(sizeText.data(), static_cast<qsizetype>(sizeText.size())));
  if ((plan & 2) != 0) {
    glyphThenStencil(QString::fromUtf8(glyphText.data(), static_cast<qsizetype>(glyphText.size())));
    // The walker never enters a blocked cell: every 2 survives a walk, but for the cell the
    // walker stood on when it was stamped, which it carves as it leaves.
    if ((plan & 4) != 0 && rig->form.maze().state().n <= 60) {
      const MazeState stencilled = rig->form.maze().state();
      rig->form.onExtendClicked();
      for (int x = 0; x < kGridSide; ++x) {
        for (int y = 0; y < kGridSide; ++y) {
          if (stencilled.cell[x][y] != Cell::Stencil || (x == stencilled.x && y == stencilled.y))
            continue;
          check(rig->form.maze().state().cell[x][y] == Cell::Stencil,
                "a walk entered a blocked cell");
        }
      }
    }
  }
  return 0;
}
