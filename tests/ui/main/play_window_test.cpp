// The play window itself: the largest whole scale of the main window's picture that the screen
// takes, the window over the screen and F11 over all of it, the mouse walking along the corridors,
// 解答を表示 in the window, names for a screen reader, and closing back to the main window.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "tests/ui/main/play_fixture.h"

namespace velkaro {
namespace {

class PlayWindowTest : public PlayFixture {};

// The main window's picture is 400 x 416 logical pixels (6000 x 6240 twips).
TEST(PlayWindowScale, IsTheLargestWholeScaleThatFitsBothWays) {
  struct Case {
    QSize room;
    int scale;
  };
  const QSize picture(400, 416);
  for (const Case& c : std::vector<Case>{
           {{400, 416}, 1},    // just the picture
           {{799, 900}, 1},    // one pixel short across for twice
           {{800, 832}, 2},    // twice, exactly
           {{800, 831}, 1},    // one pixel short down for twice
           {{1280, 984}, 2},   // 1280 x 1024 less the window's bar
           {{1199, 1248}, 2},  // one pixel short across for three times
           {{1200, 1248}, 3},  // three times, exactly
           {{1200, 1247}, 2},  // one pixel short down for three times
           {{3840, 2080}, 5},  // a 4K screen less the bar: its height decides
           {{3840, 2079}, 4},
           {{300, 300}, 1},  // too small a screen still shows the picture once
       }) {
    EXPECT_EQ(PlayWindow::wholeScale(picture, c.room), c.scale)
        << c.room.width() << " x " << c.room.height();
  }
}

TEST_F(PlayWindowTest, FillsTheScreenWithThePicturesOwnLatticeMagnifiedAndCentred) {
  open(8, 60);
  click("intermediateButton");
  playAction()->trigger();
  ASSERT_TRUE(play().playing());
  const QRect available = form->screen()->availableGeometry();
  EXPECT_TRUE(QTest::qWaitFor([&] { return window().frameGeometry() == available; }));
  const qreal ratio = board().devicePixelRatioF();

  // Windows that take the picture twice and three times, with the bar below the maze.
  struct Size {
    QSize window;
    int scale;
  };
  for (const Size& size : {Size{{900, 1000}, 2}, Size{{1300, 1400}, 3}}) {
    window().resize(size.window);
    QApplication::processEvents();
    const int scale = window().scale();
    SCOPED_TRACE("scale " + std::to_string(scale));
    EXPECT_EQ(scale, size.scale);
    EXPECT_EQ(scale, PlayWindow::wholeScale(picture().size(), board().size()));
    // Every pixel of the maze's lattice, as the main window shows it, is scale x scale pixels
    // here: outside the marker and the entrance's arrow box, the very same picture.
    const QImage shown = window().shownImage();
    const QImage expected = magnify(picture().screenImage(ratio), scale);
    ASSERT_EQ(shown.size(), expected.size());
    const QRect marker = window().markerPixels();
    const QRect arrowBox = arrowBoxPixels();
    int differ = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        if (marker.contains(x, y) || arrowBox.contains(x, y)) continue;
        differ += shown.pixel(x, y) == expected.pixel(x, y) ? 0 : 1;
      }
    }
    EXPECT_EQ(differ, 0);
    // A cell of 100 units is 6 or 7 of the picture's pixels: here whole multiples of the scale.
    const QRect cell = window().cellPixels({30, 30});
    EXPECT_EQ(cell.width() % scale, 0);
    EXPECT_GE(cell.width(), 6 * scale * ratio);
    // Centred in the maze area.
    const QRect maze = window().mazeRect();
    EXPECT_LE(std::abs(maze.center().x() - board().rect().center().x()), 1);
    EXPECT_LE(std::abs(maze.center().y() - board().rect().center().y()), 1);
    EXPECT_TRUE(board().rect().contains(maze));
  }
}

TEST_F(PlayWindowTest, F11FillsTheWholeScreenAndBackAndTheKeysStillWalk) {
  open(5, 10);
  click("beginnerButton");
  const std::vector<Direction> way = wayDirections();
  ASSERT_GE(way.size(), 2u);
  playAction()->trigger();
  ASSERT_TRUE(becomesActive(&window()));
  QTest::keyClick(&board(), Qt::Key_F11);
  EXPECT_TRUE(window().isFullScreen());
  EXPECT_TRUE(
      QTest::qWaitFor([this] { return window().geometry() == window().screen()->geometry(); }));
  EXPECT_EQ(QApplication::focusWidget(), &board());
  play().step(way[0]);
  QTest::keyClick(&board(), Qt::Key_F11);
  EXPECT_FALSE(window().isFullScreen());
  EXPECT_EQ(QApplication::focusWidget(), &board());
  EXPECT_EQ(play().trail().steps(), 1);
}

// A maze drawn by hand: a corridor along the top row from (1, 1) to (3, 1) and down from (3, 1) to
// (3, 2); a wall between (3, 1) and (4, 1), and between (1, 1) and (1, 2).
TEST_F(PlayWindowTest, AClickWalksAlongAStraightOpenCorridorAndNeverThroughAWall) {
  open(1, 4);
  drawCells({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {3, 2}}, {{{1, 1}, {3, 1}}, {{3, 1}, {3, 2}}});
  playAction()->trigger();
  struct Click {
    CellPos on;
    CellPos after;
    int steps;
  };
  for (const Click& c : std::vector<Click>{
           {{3, 2}, {1, 1}, 0},  // not in a straight line
           {{1, 2}, {1, 1}, 0},  // straight, but a wall between
           {{4, 1}, {1, 1}, 0},  // straight, but a wall on the way: not even part of it
           {{1, 1}, {1, 1}, 0},  // the marker's own cell
           {{3, 1}, {3, 1}, 2},  // along the corridor, cell by cell
           {{3, 2}, {3, 2}, 3},  // down the next one
           {{1, 2}, {3, 2}, 3},  // across walls and cells
       }) {
    SCOPED_TRACE(testing::Message() << "click on " << c.on.x << ", " << c.on.y);
    QTest::mouseClick(&board(), Qt::LeftButton, {}, window().cellCentre(c.on));
    EXPECT_EQ(play().marker(), c.after);
    EXPECT_EQ(play().trail().steps(), c.steps);
  }
  EXPECT_EQ(play().trail().cells(), (std::vector<CellPos>{{1, 1}, {2, 1}, {3, 1}, {3, 2}}));
}

TEST_F(PlayWindowTest, ADragWalksCellByCellAndStopsAtAWall) {
  open(1, 4);
  drawCells({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {3, 2}}, {{{1, 1}, {3, 1}}, {{3, 1}, {3, 2}}});
  playAction()->trigger();
  const auto drag = [this](CellPos to) {
    QMouseEvent move(QEvent::MouseMove, QPointF(window().cellCentre(to)),
                     board().mapToGlobal(QPointF(window().cellCentre(to))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&board(), &move);
  };
  // Pressing where no straight corridor leads starts no drag.
  QTest::mousePress(&board(), Qt::LeftButton, {}, window().cellCentre({3, 2}));
  drag({3, 1});
  QTest::mouseRelease(&board(), Qt::LeftButton, {}, window().cellCentre({3, 1}));
  EXPECT_EQ(play().marker(), (CellPos{1, 1}));

  QTest::mousePress(&board(), Qt::LeftButton, {}, window().cellCentre({1, 1}));
  drag({4, 1});
  EXPECT_EQ(play().marker(), (CellPos{3, 1}));  // the wall stops it
  EXPECT_EQ(play().trail().cells().size(), 3u);
  drag({3, 2});
  EXPECT_EQ(play().marker(), (CellPos{3, 2}));
  drag({1, 1});  // back along the corridor, taking the trail back
  EXPECT_EQ(play().marker(), (CellPos{1, 1}));
  EXPECT_EQ(play().trail().cells().size(), 1u);
  QTest::mouseRelease(&board(), Qt::LeftButton, {}, window().cellCentre({1, 1}));
  drag({3, 1});  // released: moving walks no more
  EXPECT_EQ(play().marker(), (CellPos{1, 1}));
}

TEST_F(PlayWindowTest, TheMouseWalksToTheExitToo) {
  open(5, 10);
  click("advancedButton");
  const std::vector<Direction> way = wayDirections();
  ASSERT_FALSE(way.empty());
  playAction()->trigger();
  // A click at the end of each straight stretch of the way.
  CellPos at{1, 1};
  for (std::size_t k = 0; k < way.size(); ++k) {
    const Direction d = way[k];
    at = d == Direction::Left    ? CellPos{at.x - 1, at.y}
         : d == Direction::Right ? CellPos{at.x + 1, at.y}
         : d == Direction::Up    ? CellPos{at.x, at.y - 1}
                                 : CellPos{at.x, at.y + 1};
    if (k + 1 < way.size() && way[k + 1] == d) continue;
    QTest::mouseClick(&board(), Qt::LeftButton, {}, window().cellCentre(at));
    ASSERT_EQ(play().marker(), at);
  }
  EXPECT_EQ(play().trail().steps(), static_cast<int>(way.size()));
  EXPECT_EQ(dialogs.messageTitles, QStringList{QStringLiteral("ゴール!")});
}

TEST_F(PlayWindowTest, TheAnswerShowsInTheWindowWithCtrlROrItsButtonAndOnItsMenu) {
  open(5, 20);
  click("advancedButton");
  const std::vector<DrawOp> drawn = picture().drawing().ops();
  playAction()->trigger();
  ASSERT_TRUE(becomesActive(&window()));
  const auto reds = [this] {
    const QImage shown = window().shownImage();
    int count = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) count += sameColour(shown.pixel(x, y), kRedPixel);
    }
    return count;
  };
  EXPECT_EQ(reds(), 0);
  QTest::keyClick(&board(), Qt::Key_R, Qt::ControlModifier);
  EXPECT_TRUE(window().answerAction().isChecked());
  EXPECT_TRUE(window().findChild<QPushButton*>("playAnswerButton")->isChecked());
  const int way = reds();
  EXPECT_GT(way, 0);
  QTest::mouseClick(window().findChild<QPushButton*>("playAnswerButton"), Qt::LeftButton);
  EXPECT_FALSE(window().answerAction().isChecked());
  EXPECT_EQ(reds(), 0);
  EXPECT_EQ(QApplication::focusWidget(), &board()) << "the button leaves the keys to the maze";
  EXPECT_TRUE(board().actions().contains(&window().answerAction()));
  EXPECT_EQ(board().contextMenuPolicy(), Qt::ActionsContextMenu);
  EXPECT_EQ(picture().drawing().ops(), drawn);
  EXPECT_FALSE(picture().showsAnswer()) << "the main window's picture stays as it was";
}

TEST_F(PlayWindowTest, TheWindowAndItsControlsHaveNames) {
  open(5, 10);
  playAction()->trigger();
  EXPECT_EQ(window().accessibleName(), QStringLiteral("画面で遊ぶ"));
  EXPECT_EQ(window().windowTitle(), QStringLiteral("画面で遊ぶ"));
  EXPECT_EQ(board().accessibleName(), QStringLiteral("迷路"));
  for (QWidget* w : window().findChildren<QWidget*>()) {
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_FALSE(w->accessibleName().isEmpty());
    EXPECT_EQ(w->accessibleDescription().isEmpty(), w->toolTip().isEmpty() && w != &board());
  }
  // Through the accessibility interface as a screen reader reads it.
  QAccessibleInterface* maze = QAccessible::queryAccessibleInterface(&board());
  ASSERT_NE(maze, nullptr);
  EXPECT_EQ(maze->text(QAccessible::Name), QStringLiteral("迷路"));
  EXPECT_EQ(maze->text(QAccessible::Description), play().description());
}

TEST_F(PlayWindowTest, EveryWayOfClosingReturnsToTheMainWindowWithTheMazeUnchanged) {
  open(6, 12);
  click("advancedButton");
  const std::vector<DrawOp> drawn = picture().drawing().ops();
  const QImage shown = picture().shownImage(1);
  const std::vector<Direction> way = wayDirections();
  struct Close {
    const char* how;
    std::function<void()> close;
  };
  for (const Close& c : std::vector<Close>{
           {"Esc", [this] { QTest::keyClick(&board(), Qt::Key_Escape); }},
           {"its button",
            [this] {
              QTest::mouseClick(window().findChild<QPushButton*>("playCloseButton"),
                                Qt::LeftButton);
            }},
           {"the window manager", [this] { window().close(); }},
           {"画面で遊ぶ on the main window", [this] { playAction()->trigger(); }},
       }) {
    SCOPED_TRACE(c.how);
    playAction()->trigger();
    ASSERT_TRUE(play().playing());
    ASSERT_TRUE(becomesActive(&window()));
    for (const Direction d : way) play().step(d);
    QPointer<PlayWindow> closing(&window());
    c.close();
    settle();
    EXPECT_TRUE(closing.isNull());
    EXPECT_FALSE(play().playing());
    EXPECT_FALSE(playAction()->isChecked());
    EXPECT_TRUE(becomesActive(form.get()));
    EXPECT_EQ(picture().drawing().ops(), drawn);
    EXPECT_EQ(picture().shownImage(1), shown);
  }
}

}  // namespace
}  // namespace velkaro
