// 画面で遊ぶ in the real window: the marker walked with the keys and the mouse along the corridors,
// the blue trail over the maze on the screen, the message at the exit, the description read to a
// screen reader, and a walk that never reaches the maze, its drawing list or a sheet.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/maze_geometry.h"
#include "engine/maze_solver.h"
#include "engine/maze_walk.h"
#include "engine/seeded_random.h"
#include "platform/qt/picture_widget.h"
#include "render/pixel_lattice.h"
#include "tests/support/window_doubles.h"
#include "ui/main/main_window.h"
#include "ui/main/play_commands.h"
#include "ui/main/sheet_commands.h"

namespace velkaro {
namespace {

constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kWhitePixel = qRgb(255, 255, 255);

class PlayTest : public ::testing::Test {
 protected:
  void open(std::uint64_t seed, int n) {
    random = std::make_unique<SeededRandom>(seed);
    form = std::make_unique<MainWindow>(MainWindowServices{
        .random = random.get(), .clock = &clock, .dialogs = &dialogs, .stopwatch = &stopwatch});
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    sizeBox()->setText(QString::number(n));
    click("eraseButton");
  }
  void click(const char* name) {
    QTest::mouseClick(form->findChild<QPushButton*>(name), Qt::LeftButton);
  }
  QLineEdit* sizeBox() { return form->findChild<QLineEdit*>("sizeBox"); }
  QAction* playAction() { return form->findChild<QAction*>("playAction"); }
  PlayCommands& play() { return *form->findChild<PlayCommands*>(); }
  RetainedPicture& picture() { return form->mazePicture(); }
  int n() const { return form->maze().state().n; }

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

// What the walk adds to the screen outside the marker: each pixel that differs from the picture
// without it, which must be pure blue over white.
struct Trail {
  int blue = 0;
  int notOnWhite = 0;
  int notPureBlue = 0;
};

Trail trailOf(const QImage& shown, const QImage& plain, const QRect& marker) {
  Trail t;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const QRgb p = shown.pixel(x, y);
      if (p == plain.pixel(x, y) || marker.contains(x, y)) continue;
      if ((p & 0xffffffU) != (kBlue & 0xffffffU)) {
        ++t.notPureBlue;
        continue;
      }
      ++t.blue;
      t.notOnWhite += (plain.pixel(x, y) & 0xffffffU) == (kWhitePixel & 0xffffffU) ? 0 : 1;
    }
  }
  return t;
}

Qt::Key keyOf(Direction d, int variant) {
  // Arrows, WASD and the keypad's digits, in turn.
  static const Qt::Key keys[3][4] = {{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down},
                                     {Qt::Key_A, Qt::Key_D, Qt::Key_W, Qt::Key_S},
                                     {Qt::Key_4, Qt::Key_6, Qt::Key_8, Qt::Key_2}};
  return keys[variant % 3][static_cast<int>(d) - 1];
}

TEST_F(PlayTest, CtrlGFromATextBoxStartsAtTheEntranceAndEscOrCtrlGEndsIt) {
  open(5, 10);
  click("advancedButton");
  sizeBox()->setFocus();
  QTest::keyClick(sizeBox(), Qt::Key_G, Qt::ControlModifier);
  ASSERT_TRUE(play().playing());
  EXPECT_TRUE(playAction()->isChecked());
  EXPECT_TRUE(picture().hasFocus());
  EXPECT_TRUE(picture().showsWalk());
  EXPECT_EQ(play().marker(), (CellPos{1, 1}));
  EXPECT_EQ(sizeBox()->text(), QStringLiteral("10"));  // nothing typed into the box

  QTest::keyClick(&picture(), Qt::Key_Escape);
  EXPECT_FALSE(play().playing());
  EXPECT_FALSE(playAction()->isChecked());
  EXPECT_FALSE(picture().showsWalk());

  QTest::keyClick(&picture(), Qt::Key_G, Qt::ControlModifier);
  EXPECT_TRUE(play().playing());
  QTest::keyClick(&picture(), Qt::Key_G, Qt::ControlModifier);
  EXPECT_FALSE(play().playing());
}

TEST_F(PlayTest, KeysWalkTheWayToTheExitAndTheGoalTellsStepsShortestAndTime) {
  open(5, 10);
  click("advancedButton");
  const std::vector<Direction> way = wayDirections();
  ASSERT_FALSE(way.empty());
  QTest::keyClick(sizeBox(), Qt::Key_G, Qt::ControlModifier);

  // Keys toward the maze's edge at the entrance do nothing.
  for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_A, Qt::Key_W}) {
    QTest::keyClick(&picture(), key);
    EXPECT_EQ(play().marker(), (CellPos{1, 1}));
  }
  EXPECT_EQ(play().trail().steps(), 0);

  stopwatch.now += 65'000;
  int k = 0;
  for (const Direction d : way) {
    const Qt::KeyboardModifiers mods =
        k % 3 == 2 ? Qt::KeyboardModifiers(Qt::KeypadModifier) : Qt::KeyboardModifiers();
    QTest::keyClick(&picture(), keyOf(d, k), mods);
    ++k;
  }
  EXPECT_EQ(play().marker(), (CellPos{10, 10}));
  EXPECT_EQ(play().trail().cells().size(), way.size() + 1);
  ASSERT_EQ(dialogs.messageTitles, QStringList{QStringLiteral("ゴール!")});
  EXPECT_EQ(dialogs.messages.front(),
            QStringLiteral("%1 歩でゴール! いちばん近い道は %2 歩\nかかった時間: 1 分 05 秒")
                .arg(way.size())
                .arg(way.size()));

  // The maze stays finished with its trail: no more steps, still shown.
  const CellPos back = play().marker();
  QTest::keyClick(&picture(),
                  keyOf(way.back() == Direction::Right ? Direction::Left : Direction::Up, 0));
  EXPECT_EQ(play().marker(), back);
  EXPECT_TRUE(picture().showsWalk());
  EXPECT_EQ(dialogs.messages.size(), 1);
}

TEST_F(PlayTest, WalkingBackOverTheTrailTakesItBack) {
  open(9, 12);
  click("beginnerButton");
  const std::vector<Direction> way = wayDirections();
  ASSERT_GE(way.size(), 3u);
  playAction()->trigger();
  ASSERT_TRUE(play().step(way[0]));
  const QImage one = picture().shownImage(1);
  ASSERT_TRUE(play().step(way[1]));
  const QImage two = picture().shownImage(1);
  EXPECT_NE(one, two);
  const Direction back = way[1] == Direction::Left    ? Direction::Right
                         : way[1] == Direction::Right ? Direction::Left
                         : way[1] == Direction::Up    ? Direction::Down
                                                      : Direction::Up;
  ASSERT_TRUE(play().step(back));
  EXPECT_EQ(picture().shownImage(1), one);
  EXPECT_EQ(play().trail().steps(), 3);
}

TEST_F(PlayTest, AHeldKeyMovesAtMostEightCellsASecond) {
  open(1, 5);
  drawCells({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, {{{1, 1}, {5, 1}}});
  playAction()->trigger();
  const auto held = [this] {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&picture(), &press);
  };
  QTest::keyClick(&picture(), Qt::Key_Right);  // the first press moves at once
  EXPECT_EQ(play().marker().x, 2);
  held();
  EXPECT_EQ(play().marker().x, 2);
  stopwatch.now += 124;
  held();
  EXPECT_EQ(play().marker().x, 2);
  stopwatch.now += 1;
  held();
  EXPECT_EQ(play().marker().x, 3);
  stopwatch.now += 1000;
  held();
  held();
  EXPECT_EQ(play().marker().x, 4);
}

// At every size and at both device pixel ratios, with or without a stamped character, the trail is
// pure blue, only over white, and it reaches every cell it passed; the marker keeps at least three
// pixels a side.
TEST_F(PlayTest, TheTrailIsPureBlueOnWhiteAtEverySizeAndRatio) {
  open(3, 10);
  for (const int size : {1, 2, 3, 7, 10, 33, 74, 75, 76, 120, 163, 199}) {
    sizeBox()->setText(QString::number(size));
    click("eraseButton");
    // Every third size with the stamped character, whose cells are walls.
    if (size % 3 == 0) click("stampButton");
    click(size % 2 == 0 ? "advancedButton" : "beginnerButton");
    const std::vector<Direction> way = wayDirections();
    playAction()->trigger();
    ASSERT_TRUE(play().playing());
    for (const Direction d : way) ASSERT_TRUE(play().step(d)) << "n " << size;
    const MazeState& s = form->maze().state();
    for (const qreal ratio : {1.0, 2.0}) {
      SCOPED_TRACE("n " + std::to_string(size) + ", ratio " + std::to_string(ratio));
      const QImage shown = picture().shownImage(ratio);
      const QImage plain = picture().screenImage(ratio);
      const QRect marker = picture().markerPixels(ratio);
      EXPECT_GE(marker.width(), RetainedPicture::kMarkerPixels);
      EXPECT_GE(marker.height(), RetainedPicture::kMarkerPixels);
      const Trail t = trailOf(shown, plain, marker);
      EXPECT_EQ(t.notPureBlue, 0);
      EXPECT_EQ(t.notOnWhite, 0);
      if (way.empty()) continue;
      EXPECT_GT(t.blue, 0);
      // Each cell passed, outside the marker, has blue in its inner square.
      const PixelLattice columns(s.n, s.unit, s.margin, picture().drawing().width(), shown.width());
      const PixelLattice rows(s.n, s.unit, s.margin, picture().drawing().height(), shown.height());
      const CellGeometry g = CellGeometry::forSize(s.n);
      int missed = 0;
      for (const CellPos& c : play().trail().cells()) {
        const QRect inner(QPoint(columns.from(g.innerStart(c.x)), rows.from(g.innerStart(c.y))),
                          QPoint(columns.to(g.innerEnd(c.x)) - 1, rows.to(g.innerEnd(c.y)) - 1));
        if (marker.contains(inner)) continue;
        bool blue = false;
        for (int y = inner.top(); y <= inner.bottom() && !blue; ++y) {
          for (int x = inner.left(); x <= inner.right() && !blue; ++x) {
            blue = (shown.pixel(x, y) & 0xffffffU) == (kBlue & 0xffffffU);
          }
        }
        missed += blue ? 0 : 1;
      }
      EXPECT_EQ(missed, 0);
    }
    playAction()->trigger();
  }
}

TEST_F(PlayTest, EveryCommandThatChangesTheMazeEndsTheWalk) {
  open(4, 10);
  for (const char* button : {"beginnerButton", "intermediateButton", "advancedButton",
                             "extendButton", "gapsButton", "eraseButton", "stampButton"}) {
    SCOPED_TRACE(button);
    click("advancedButton");
    playAction()->trigger();
    ASSERT_TRUE(play().playing());
    click(button);
    EXPECT_FALSE(play().playing());
    EXPECT_FALSE(playAction()->isChecked());
    EXPECT_FALSE(picture().showsWalk());
  }
}

TEST_F(PlayTest, AnythingDrawnOnTheMazeEndsTheWalkAtTheNextRepaint) {
  open(4, 10);
  click("advancedButton");
  playAction()->trigger();
  ASSERT_TRUE(play().playing());
  picture().surface().fillBox(0, 0, 600, 600, kBlack);
  picture().repaint();
  EXPECT_FALSE(play().playing());
  EXPECT_FALSE(playAction()->isChecked());
  EXPECT_FALSE(picture().showsWalk());
}

TEST_F(PlayTest, NothingOfTheWalkReachesTheDrawingOrASheet) {
  open(6, 10);
  click("advancedButton");
  QTemporaryDir scratch;
  const auto savedPng = [&](const QString& name) {
    dialogs.fileName = scratch.filePath(name);
    dialogs.filter = QStringLiteral("PNG 画像 (*.png)");
    form->findChild<SheetCommands*>()->save();
    QFile file(scratch.filePath(name + QStringLiteral(".png")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
  };
  const auto copied = [this] {
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&picture(), Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  };
  const std::vector<DrawOp> drawn = picture().drawing().ops();
  const QByteArray before = savedPng(QStringLiteral("before"));
  picture().setFocus();
  const QImage copiedBefore = copied();
  ASSERT_FALSE(before.isEmpty());
  ASSERT_FALSE(copiedBefore.isNull());

  playAction()->trigger();
  for (const Direction d : wayDirections()) play().step(d);
  ASSERT_EQ(play().marker(), (CellPos{10, 10}));
  EXPECT_EQ(picture().drawing().ops(), drawn);
  EXPECT_EQ(savedPng(QStringLiteral("during")), before);
  EXPECT_EQ(copied(), copiedBefore);
  EXPECT_TRUE(play().playing());
}

TEST_F(PlayTest, TheDescriptionTellsTheCellAndTheWaysOpen) {
  open(1, 3);
  // (1, 1) - (2, 1) across, (1, 1) down to (1, 2); (3, 3) alone.
  drawCells({{1, 1}, {2, 1}, {1, 2}, {3, 3}}, {{{1, 1}, {2, 1}}, {{1, 1}, {1, 2}}});
  const QString resting = picture().accessibleDescription();
  playAction()->trigger();
  EXPECT_EQ(picture().accessibleDescription(), QStringLiteral("1 列 1 行, 右と下に進めます"));
  QTest::keyClick(&picture(), Qt::Key_Right);
  EXPECT_EQ(picture().accessibleDescription(), QStringLiteral("2 列 1 行, 左に進めます"));
  // No way to the exit: the window says so when the walk starts.
  ASSERT_EQ(dialogs.messageTitles.size(), 1);
  EXPECT_EQ(dialogs.messages.front(),
            QStringLiteral("この迷路には出口までの道がありません。ゴールには着けません。"));
  QTest::keyClick(&picture(), Qt::Key_Escape);
  EXPECT_EQ(picture().accessibleDescription(), resting);
}

TEST_F(PlayTest, DraggingTheMarkerWalksCellByCellAndStopsAtAWall) {
  open(1, 4);
  // A corridor along the top row to (3, 1), a wall before (4, 1), and down from (3, 1) to (3, 2).
  drawCells({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {3, 2}}, {{{1, 1}, {3, 1}}, {{3, 1}, {3, 2}}});
  playAction()->trigger();
  const QRect device = picture().markerPixels(picture().devicePixelRatioF());
  const qreal ratio = picture().devicePixelRatioF();
  const QPoint marker = (QPointF(device.center()) / ratio).toPoint();
  const CellGeometry g = CellGeometry::forSize(4);
  const auto pixelOf = [&](CellPos c) {
    const double perUnit = picture().width() / static_cast<double>(picture().drawing().width());
    return QPoint(static_cast<int>((g.innerStart(c.x) + g.innerEnd(c.x)) / 2 * perUnit),
                  static_cast<int>((g.innerStart(c.y) + g.innerEnd(c.y)) / 2 * perUnit));
  };
  // Pressing away from the marker starts no drag.
  QTest::mousePress(&picture(), Qt::LeftButton, {}, pixelOf({2, 1}));
  QTest::mouseMove(&picture(), pixelOf({3, 1}));
  QTest::mouseRelease(&picture(), Qt::LeftButton, {}, pixelOf({3, 1}));
  EXPECT_EQ(play().marker(), (CellPos{1, 1}));

  QTest::mousePress(&picture(), Qt::LeftButton, {}, marker);
  QMouseEvent move(QEvent::MouseMove, QPointF(pixelOf({4, 1})),
                   picture().mapToGlobal(QPointF(pixelOf({4, 1}))), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&picture(), &move);
  EXPECT_EQ(play().marker(), (CellPos{3, 1}));  // the wall stops it
  EXPECT_EQ(play().trail().cells().size(), 3u);
  QMouseEvent down(QEvent::MouseMove, QPointF(pixelOf({3, 2})),
                   picture().mapToGlobal(QPointF(pixelOf({3, 2}))), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&picture(), &down);
  EXPECT_EQ(play().marker(), (CellPos{3, 2}));
  QTest::mouseRelease(&picture(), Qt::LeftButton, {}, pixelOf({3, 2}));
}

// From the moment the walk starts, before any key, the marker stands on the entrance cell: one
// colour, neither the trail's blue nor the maze's black or white, at least 60 % of a cell and
// 8 pixels a side, at both device pixel ratios; and in the window as it is painted, where the
// entrance's text box lies over the entrance cell, it is in front.
TEST_F(PlayTest, TheMarkerShowsAtTheEntranceFromTheStartLargeAndUnlikeTheTrail) {
  open(2, 10);
  for (const int size : {1, 4, 10, 40, 60, 75, 120, 199}) {
    sizeBox()->setText(QString::number(size));
    click("eraseButton");
    click("advancedButton");
    sizeBox()->setFocus();
    QTest::keyClick(sizeBox(), Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(play().playing());
    const MazeState& s = form->maze().state();
    const CellGeometry g = CellGeometry::forSize(s.n);
    QRgb colour = 0;
    for (const qreal ratio : {1.0, 2.0}) {
      SCOPED_TRACE("n " + std::to_string(size) + ", ratio " + std::to_string(ratio));
      const QImage seen = picture().shownImage(ratio);
      const QRect marker = picture().markerPixels(ratio);
      ASSERT_FALSE(marker.isEmpty());
      const PixelLattice columns(s.n, s.unit, s.margin, picture().drawing().width(), seen.width());
      const PixelLattice rows(s.n, s.unit, s.margin, picture().drawing().height(), seen.height());
      const QRect cell(QPoint(columns.from(g.cellStart(1)), rows.from(g.cellStart(1))),
                       QPoint(columns.to(g.cellStart(2)) - 1, rows.to(g.cellStart(2)) - 1));
      EXPECT_TRUE(marker.contains(cell.center()));
      EXPECT_GE(marker.width(), 0.6 * cell.width()) << cell.width();
      EXPECT_GE(marker.height(), 0.6 * cell.height()) << cell.height();
      EXPECT_GE(marker.width(), 8 * ratio);
      EXPECT_GE(marker.height(), 8 * ratio);
      colour = seen.pixel(marker.topLeft()) & 0xffffffU;
      int others = 0;
      for (int y = marker.top(); y <= marker.bottom(); ++y) {
        for (int x = marker.left(); x <= marker.right(); ++x) {
          others += (seen.pixel(x, y) & 0xffffffU) == colour ? 0 : 1;
        }
      }
      EXPECT_EQ(others, 0);
      for (const QRgb unlike : {kBlue, kWhitePixel, qRgb(0, 0, 0)}) {
        EXPECT_NE(colour, unlike & 0xffffffU);
      }
    }
    // The whole window: every pixel of the marker shows its colour, over the entrance's box too.
    const QImage window = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = window.devicePixelRatio();
    const QRect device = picture().markerPixels(ratio);
    const QPoint origin = picture().mapTo(form.get(), QPoint(0, 0)) * ratio;
    int hidden = 0;
    for (int y = device.top(); y <= device.bottom(); ++y) {
      for (int x = device.left(); x <= device.right(); ++x) {
        hidden += (window.pixel(origin + QPoint(x, y)) & 0xffffffU) == colour ? 0 : 1;
      }
    }
    EXPECT_EQ(hidden, 0) << "n " << size;
    playAction()->trigger();
    ASSERT_FALSE(play().playing());
  }
}

}  // namespace
}  // namespace velkaro
