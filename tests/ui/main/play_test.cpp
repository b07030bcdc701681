// 画面で遊ぶ from the main window: the play window takes the keyboard at once, the marker walks
// with the keys along the corridors, the blue trail, the message at the exit, the description
// read to a screen reader, and a walk that never reaches the maze, its drawing list or a sheet.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "engine/maze_geometry.h"
#include "render/pixel_lattice.h"
#include "tests/ui/main/play_fixture.h"
#include "ui/main/sheet_commands.h"

namespace velkaro {
namespace {

class PlayTest : public PlayFixture {};

Qt::Key keyOf(Direction d, int variant) {
  // Arrows, WASD and the keypad's digits, in turn.
  static const Qt::Key keys[3][4] = {{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down},
                                     {Qt::Key_A, Qt::Key_D, Qt::Key_W, Qt::Key_S},
                                     {Qt::Key_4, Qt::Key_6, Qt::Key_8, Qt::Key_2}};
  return keys[variant % 3][static_cast<int>(d) - 1];
}

TEST_F(PlayTest, CtrlGFromATextBoxOpensTheWindowWithTheKeyboardAndEscOrCtrlGClosesIt) {
  open(5, 10);
  click("advancedButton");
  const std::vector<Direction> way = wayDirections();
  ASSERT_FALSE(way.empty());
  sizeBox()->setFocus();
  QTest::keyClick(sizeBox(), Qt::Key_G, Qt::ControlModifier);
  ASSERT_TRUE(play().playing());
  EXPECT_TRUE(playAction()->isChecked());
  ASSERT_TRUE(becomesActive(&window()));
  EXPECT_TRUE(window().isWindow());
  EXPECT_NE(static_cast<QWidget*>(&window()), static_cast<QWidget*>(form.get()));
  EXPECT_EQ(QApplication::activeWindow(), &window());
  EXPECT_EQ(QApplication::focusWidget(), &board());
  EXPECT_EQ(play().marker(), (CellPos{1, 1}));
  EXPECT_EQ(sizeBox()->text(), QStringLiteral("10"));  // nothing typed into the box

  // The first key walks at once, wherever the keyboard goes now.
  QTest::keyClick(QApplication::focusWidget(), keyOf(way.front(), 0));
  EXPECT_EQ(play().trail().steps(), 1);

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  settle();
  EXPECT_FALSE(play().playing());
  EXPECT_FALSE(playAction()->isChecked());
  EXPECT_TRUE(becomesActive(form.get()));

  QTest::keyClick(sizeBox(), Qt::Key_G, Qt::ControlModifier);
  ASSERT_TRUE(play().playing());
  ASSERT_TRUE(becomesActive(&window()));
  QTest::keyClick(&board(), Qt::Key_G, Qt::ControlModifier);
  settle();
  EXPECT_FALSE(play().playing());
  EXPECT_FALSE(playAction()->isChecked());
}

TEST_F(PlayTest, KeysWalkTheWayToTheExitAndTheGoalTellsStepsShortestAndTime) {
  open(5, 10);
  click("advancedButton");
  const std::vector<Direction> way = wayDirections();
  ASSERT_FALSE(way.empty());
  QTest::keyClick(sizeBox(), Qt::Key_G, Qt::ControlModifier);
  ASSERT_TRUE(play().playing());

  // Keys toward the maze's edge at the entrance do nothing.
  for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_A, Qt::Key_W}) {
    QTest::keyClick(&board(), key);
    EXPECT_EQ(play().marker(), (CellPos{1, 1}));
  }
  EXPECT_EQ(play().trail().steps(), 0);

  stopwatch.now += 65'000;
  int k = 0;
  for (const Direction d : way) {
    const Qt::KeyboardModifiers mods =
        k % 3 == 2 ? Qt::KeyboardModifiers(Qt::KeypadModifier) : Qt::KeyboardModifiers();
    QTest::keyClick(&board(), keyOf(d, k), mods);
    ++k;
  }
  EXPECT_EQ(play().marker(), (CellPos{10, 10}));
  EXPECT_EQ(play().trail().cells().size(), way.size() + 1);
  ASSERT_EQ(dialogs.messageTitles, QStringList{QStringLiteral("ゴール!")});
  const QString steps =
      QStringLiteral("%1 歩でゴール! いちばん近い道は %2 歩").arg(way.size()).arg(way.size());
  EXPECT_EQ(dialogs.messages.front(), steps + QStringLiteral("\nかかった時間: 1 分 05 秒"));
  // The window itself says so too, below the maze.
  EXPECT_EQ(window().findChild<QLabel*>("playHint")->text(), steps);

  // The maze stays finished with its trail: no more steps, still shown.
  const CellPos back = play().marker();
  QTest::keyClick(&board(),
                  keyOf(way.back() == Direction::Right ? Direction::Left : Direction::Up, 0));
  EXPECT_EQ(play().marker(), back);
  EXPECT_TRUE(play().playing());
  EXPECT_EQ(dialogs.messages.size(), 1);
}

TEST_F(PlayTest, WalkingBackOverTheTrailTakesItBack) {
  open(9, 12);
  click("beginnerButton");
  const std::vector<Direction> way = wayDirections();
  ASSERT_GE(way.size(), 3u);
  playAction()->trigger();
  ASSERT_TRUE(play().step(way[0]));
  const QImage one = window().shownImage();
  ASSERT_TRUE(play().step(way[1]));
  const QImage two = window().shownImage();
  EXPECT_NE(one, two);
  const Direction back = way[1] == Direction::Left    ? Direction::Right
                         : way[1] == Direction::Right ? Direction::Left
                         : way[1] == Direction::Up    ? Direction::Down
                                                      : Direction::Up;
  ASSERT_TRUE(play().step(back));
  EXPECT_EQ(window().shownImage(), one);
  EXPECT_EQ(play().trail().steps(), 3);
}

TEST_F(PlayTest, AHeldKeyMovesAtMostEightCellsASecond) {
  open(1, 5);
  drawCells({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, {{{1, 1}, {5, 1}}});
  playAction()->trigger();
  const auto held = [this] {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&board(), &press);
  };
  QTest::keyClick(&board(), Qt::Key_Right);  // the first press moves at once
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

// At every size, with or without a stamped character, the window shows the main window's picture
// magnified, and what the walk adds outside the marker is pure blue, only over white, reaching
// every cell it passed. (The tests run once more at a device pixel ratio of 2.)
TEST_F(PlayTest, TheTrailIsPureBlueOnWhiteAtEverySize) {
  open(3, 10);
  for (const int size : {1, 2, 3, 7, 10, 33, 74, 75, 76, 120, 163, 199}) {
    SCOPED_TRACE("n " + std::to_string(size));
    sizeBox()->setText(QString::number(size));
    click("eraseButton");
    // Every third size with the stamped character, whose cells are walls.
    if (size % 3 == 0) click("stampButton");
    click(size % 2 == 0 ? "advancedButton" : "beginnerButton");
    const std::vector<Direction> way = wayDirections();
    playAction()->trigger();
    ASSERT_TRUE(play().playing());
    for (const Direction d : way) ASSERT_TRUE(play().step(d));
    const MazeState& s = form->maze().state();
    const qreal ratio = board().devicePixelRatioF();
    const int scale = window().scale();
    const QImage shown = window().shownImage();
    const QImage plain = magnify(picture().screenImage(ratio), scale);
    ASSERT_EQ(shown.size(), plain.size());
    const QRect marker = window().markerPixels();
    // The entrance's arrow box lies over the picture's corner, as in the main window.
    const QRect arrowBox = arrowBoxPixels();
    const PixelLattice columns(s.n, s.unit, s.margin, picture().drawing().width(),
                               plain.width() / scale);
    const PixelLattice rows(s.n, s.unit, s.margin, picture().drawing().height(),
                            plain.height() / scale);
    int blue = 0;
    int notOnWhite = 0;
    int notPureBlue = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        const QRgb p = shown.pixel(x, y);
        if (p == plain.pixel(x, y) || marker.contains(x, y) || arrowBox.contains(x, y)) continue;
        if (!sameColour(p, kBluePixel)) {
          ++notPureBlue;
          continue;
        }
        ++blue;
        notOnWhite += sameColour(plain.pixel(x, y), kWhitePixel) ? 0 : 1;
      }
    }
    EXPECT_EQ(notPureBlue, 0);
    EXPECT_EQ(notOnWhite, 0);
    if (!way.empty()) {
      EXPECT_GT(blue, 0);
      // Each cell passed, outside the marker, has blue in its inner square.
      const CellGeometry g = CellGeometry::forSize(s.n);
      int missed = 0;
      for (const CellPos& c : play().trail().cells()) {
        const QRect inner(
            QPoint(columns.from(g.innerStart(c.x)) * scale, rows.from(g.innerStart(c.y)) * scale),
            QPoint(columns.to(g.innerEnd(c.x)) * scale - 1, rows.to(g.innerEnd(c.y)) * scale - 1));
        if (marker.contains(inner) || arrowBox.contains(inner)) continue;
        bool found = false;
        for (int y = inner.top(); y <= inner.bottom() && !found; ++y) {
          for (int x = inner.left(); x <= inner.right() && !found; ++x) {
            found = sameColour(shown.pixel(x, y), kBluePixel);
          }
        }
        missed += found ? 0 : 1;
      }
      EXPECT_EQ(missed, 0);
    }
    playAction()->trigger();
    settle();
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
    QPointer<PlayWindow> shown(&window());
    click(button);
    settle();
    EXPECT_FALSE(play().playing());
    EXPECT_FALSE(playAction()->isChecked());
    EXPECT_TRUE(shown.isNull()) << "the window is gone";
  }
}

TEST_F(PlayTest, AnythingDrawnOnTheMazeEndsTheWalkAtTheNextRepaint) {
  open(4, 10);
  click("advancedButton");
  playAction()->trigger();
  ASSERT_TRUE(play().playing());
  picture().surface().fillBox(0, 0, 600, 600, kBlack);
  // The play window covers the main window, whose repaint waits for the event loop.
  picture().repaint();
  QApplication::processEvents();
  settle();
  EXPECT_FALSE(play().playing());
  EXPECT_FALSE(playAction()->isChecked());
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
    form->findChild<SheetCommands*>()->copyImage();
    return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  };
  const std::vector<DrawOp> drawn = picture().drawing().ops();
  const QByteArray before = savedPng(QStringLiteral("before"));
  const QImage copiedBefore = copied();
  const QImage shownBefore = picture().shownImage(1);
  ASSERT_FALSE(before.isEmpty());
  ASSERT_FALSE(copiedBefore.isNull());

  playAction()->trigger();
  for (const Direction d : wayDirections()) play().step(d);
  ASSERT_EQ(play().marker(), (CellPos{10, 10}));
  EXPECT_EQ(picture().drawing().ops(), drawn);
  EXPECT_EQ(savedPng(QStringLiteral("during")), before);
  EXPECT_EQ(copied(), copiedBefore);
  EXPECT_EQ(picture().shownImage(1), shownBefore) << "the main window's picture shows no walk";
  EXPECT_TRUE(play().playing());
}

TEST_F(PlayTest, TheDescriptionTellsTheCellAndTheWaysOpen) {
  open(1, 3);
  // (1, 1) - (2, 1) across, (1, 1) down to (1, 2); (3, 3) alone.
  drawCells({{1, 1}, {2, 1}, {1, 2}, {3, 3}}, {{{1, 1}, {2, 1}}, {{1, 1}, {1, 2}}});
  const QString resting = picture().accessibleDescription();
  playAction()->trigger();
  EXPECT_EQ(board().accessibleDescription(), QStringLiteral("1 列 1 行, 右と下に進めます"));
  EXPECT_EQ(play().description(), board().accessibleDescription());
  QTest::keyClick(&board(), Qt::Key_Right);
  EXPECT_EQ(board().accessibleDescription(), QStringLiteral("2 列 1 行, 左に進めます"));
  EXPECT_EQ(picture().accessibleDescription(), resting);
  // No way to the exit: the window says so when the walk starts.
  ASSERT_EQ(dialogs.messageTitles.size(), 1);
  EXPECT_EQ(dialogs.messages.front(),
            QStringLiteral("この迷路には出口までの道がありません。ゴールには着けません。"));
  QTest::keyClick(&board(), Qt::Key_Escape);
  settle();
  EXPECT_EQ(play().description(), QString());
  EXPECT_EQ(picture().accessibleDescription(), resting);
}

// From the moment the window opens, before any key, the marker stands on the entrance cell: one
// colour, neither the trail's blue nor the maze's black or white, at least 60 % of a cell and
// 8 logical pixels a side, and so it is painted in the window.
TEST_F(PlayTest, TheMarkerShowsAtTheEntranceFromTheStartLargeAndUnlikeTheTrail) {
  open(2, 10);
  for (const int size : {1, 4, 10, 40, 60, 75, 120, 199}) {
    SCOPED_TRACE("n " + std::to_string(size));
    sizeBox()->setText(QString::number(size));
    click("eraseButton");
    click("advancedButton");
    sizeBox()->setFocus();
    QTest::keyClick(sizeBox(), Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(play().playing());
    const qreal ratio = board().devicePixelRatioF();
    const QImage seen = window().shownImage();
    const QRect marker = window().markerPixels();
    ASSERT_FALSE(marker.isEmpty());
    const QRect cell = window().cellPixels({1, 1});
    EXPECT_TRUE(marker.contains(cell.center()));
    EXPECT_GE(marker.width(), 0.6 * cell.width()) << cell.width();
    EXPECT_GE(marker.height(), 0.6 * cell.height()) << cell.height();
    EXPECT_GE(marker.width(), 8 * ratio);
    EXPECT_GE(marker.height(), 8 * ratio);
    const QRgb colour = seen.pixel(marker.topLeft()) & 0xffffffU;
    int others = 0;
    for (int y = marker.top(); y <= marker.bottom(); ++y) {
      for (int x = marker.left(); x <= marker.right(); ++x) {
        others += sameColour(seen.pixel(x, y), colour) ? 0 : 1;
      }
    }
    EXPECT_EQ(others, 0);
    for (const QRgb unlike : {kBluePixel, kWhitePixel, kBlackPixel, kRedPixel}) {
      EXPECT_FALSE(sameColour(colour, unlike));
    }
    // The window as it is painted: every pixel of the marker shows its colour.
    const QImage painted = board().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint origin = (QPointF(window().mazeRect().topLeft()) * ratio).toPoint();
    int hidden = 0;
    for (int y = marker.top(); y <= marker.bottom(); ++y) {
      for (int x = marker.left(); x <= marker.right(); ++x) {
        hidden += sameColour(painted.pixel(origin + QPoint(x, y)), colour) ? 0 : 1;
      }
    }
    EXPECT_EQ(hidden, 0);
    playAction()->trigger();
    settle();
    ASSERT_FALSE(play().playing());
  }
}

}  // namespace
}  // namespace velkaro
