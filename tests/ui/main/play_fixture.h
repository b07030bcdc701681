// The main window with 画面で遊ぶ at hand: a maze made or drawn by hand, its shortest walk, the
// play window once it is open, and the screen's pixels it is checked against.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/maze_geometry.h"
#include "engine/maze_walk.h"
#include "engine/seeded_random.h"
#include "platform/qt/picture_widget.h"
#include "render/pixel_lattice.h"
#include "tests/support/window_doubles.h"
#include "ui/main/main_window.h"
#include "ui/main/play_commands.h"
#include "ui/main/play_window.h"

namespace velkaro {

inline constexpr QRgb kBluePixel = qRgb(0, 0, 255);
inline constexpr QRgb kRedPixel = qRgb(255, 0, 0);
inline constexpr QRgb kWhitePixel = qRgb(255, 255, 255);
inline constexpr QRgb kBlackPixel = qRgb(0, 0, 0);

inline bool sameColour(QRgb a, QRgb b) { return (a & 0xffffffU) == (b & 0xffffffU); }

class PlayFixture : public ::testing::Test {
 protected:
  void open(std::uint64_t seed, int n) {
    random = std::make_unique<SeededRandom>(seed);
    form = std::make_unique<MainWindow>(MainWindowServices{
        .random = random.get(), .clock = &clock, .dialogs = &dialogs, .stopwatch = &stopwatch});
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(becomesActive(form.get()));
    sizeBox()->setText(QString::number(n));
    click("eraseButton");
  }
  void click(const char* name) {
    QTest::mouseClick(form->findChild<QPushButton*>(name), Qt::LeftButton);
  }
  QLineEdit* sizeBox() { return form->findChild<QLineEdit*>("sizeBox"); }
  QAction* playAction() { return form->findChild<QAction*>("playAction"); }
  PlayCommands& play() { return *form->findChild<PlayCommands*>(); }
  // The open play window; the test stops where there is none.
  PlayWindow& window() {
    PlayWindow* w = play().playWindow();
    if (w == nullptr) throw std::runtime_error("no play window");
    return *w;
  }
  QWidget& board() { return window().board(); }
  RetainedPicture& picture() { return form->mazePicture(); }
  int n() const { return form->maze().state().n; }
  // Waits until `w` is the active window. (QTest's own wait takes a window with a transient child
  // open over it for active too, and the child for active while its parent is.)
  static bool becomesActive(QWidget* w) {
    return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; });
  }
  // The entrance arrow's box (135 x 165 twips over the picture's corner) in the play window's
  // pixels, where it is drawn over the picture as the main window's text box is.
  QRect arrowBoxPixels() {
    const MazeState& s = form->maze().state();
    const qreal ratio = board().devicePixelRatioF();
    const int scale = window().scale();
    const QImage plain = picture().screenImage(ratio);
    const PixelLattice columns(s.n, s.unit, s.margin, picture().drawing().width(), plain.width());
    const PixelLattice rows(s.n, s.unit, s.margin, picture().drawing().height(), plain.height());
    return QRect(QPoint(0, 0), QPoint(columns.to(135 * 301.0 / 300) * scale - 1,
                                      rows.to(165 * 301.0 / 300) * scale - 1));
  }
  // Lets a closed window go, as the event loop would.
  static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // White boxes on the reset's black picture: the inner squares of `cells` and the strips
  // between the pairs in `joins`, a maze drawn by hand.
  void drawCells(const std::vector<CellPos>& cells,
                 const std::vector<std::pair<CellPos, CellPos>>& joins) {
    const CellGeometry g = CellGeometry::forSize(n());
    Surface& s = picture().surface();
    const auto f = [](int v) { return static_cast<float>(v); };
    for (const CellPos& c : cells) {
      s.fillBox(f(g.innerStart(c.x)), f(g.innerStart(c.y)), f(g.innerEnd(c.x)), f(g.innerEnd(c.y)),
                kWhite);
    }
    for (const auto& [a, b] : joins) {
      s.fillBox(f(g.innerStart(a.x)), f(g.innerStart(a.y)), f(g.innerEnd(b.x)), f(g.innerEnd(b.y)),
                kWhite);
    }
  }

  // A shortest walk from the entrance cell to the exit cell, one direction per step; empty
  // where there is none.
  std::vector<Direction> wayDirections() {
    const MazeWalk walk(picture().drawing(), n());
    const int size = n();
    const auto index = [size](CellPos c) {
      return static_cast<std::size_t>((c.y - 1) * size + c.x - 1);
    };
    std::vector<int> from(static_cast<std::size_t>(size * size), -1);
    std::vector<CellPos> queue{{1, 1}};
    from[0] = 0;
    for (std::size_t q = 0; q < queue.size(); ++q) {
      for (int d = 1; d <= 4; ++d) {
        const auto next = walk.step(queue[q], static_cast<Direction>(d));
        if (!next || from[index(*next)] >= 0) continue;
        from[index(*next)] = d;
        queue.push_back(*next);
      }
    }
    std::vector<Direction> steps;
    if (from[index({size, size})] < 0) return steps;
    for (CellPos c{size, size}; !(c == CellPos{1, 1});) {
      const auto d = static_cast<Direction>(from[index(c)]);
      steps.insert(steps.begin(), d);
      c = d == Direction::Left    ? CellPos{c.x + 1, c.y}
          : d == Direction::Right ? CellPos{c.x - 1, c.y}
          : d == Direction::Up    ? CellPos{c.x, c.y + 1}
                                  : CellPos{c.x, c.y - 1};
    }
    return steps;
  }

  FixedClock clock;
  FakeDialogs dialogs;
  FakeStopwatch stopwatch;
  std::unique_ptr<SeededRandom> random;
  std::unique_ptr<MainWindow> form;
};

// Every pixel of `image` as a square of `scale` pixels a side: what the play window must show of
// the main window's picture.
inline QImage magnify(const QImage& image, int scale) {
  QImage big(image.size() * scale, QImage::Format_RGB32);
  for (int y = 0; y < big.height(); ++y) {
    for (int x = 0; x < big.width(); ++x) big.setPixel(x, y, image.pixel(x / scale, y / scale));
  }
  return big;
}

}  // namespace velkaro
