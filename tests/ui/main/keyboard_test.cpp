// The main window from the keyboard: Enter and Return press the focused button, and the maze
// picture shows when it has the focus without changing the maze's own pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "engine/seeded_random.h"
#include "platform/qt/picture_widget.h"
#include "sheet/main_window_layout.h"
#include "tests/support/print_doubles.h"
#include "ui/main/main_window.h"

namespace velkaro {
namespace {

class KeyboardTest : public ::testing::Test {
 protected:
  KeyboardTest() {
    form.show();
    QApplication::setActiveWindow(&form);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  SeededRandom random{7};
  FixedClock clock;
  FakeDialogs dialogs;
  MainWindow form{{&random, &clock, &dialogs}};
  RecordingPrinter printer{form};
  RetainedPicture& picture() { return form.mazePicture(); }
};

TEST_F(KeyboardTest, EnterAndReturnPressTheFocusedButtonOnceEach) {
  // The print button prints through a stand-in; every other button runs the maze.
  MainWindow window{{&random, &clock, &dialogs, &printer}};
  dialogs.answerYes = true;  // print even if a stamped glyph cut the way
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool autoRepeat;
    int clicks;
  };
  const std::vector<Press> presses{
      {Qt::Key_Return, Qt::NoModifier, false, 1},
      {Qt::Key_Enter, Qt::KeypadModifier, false, 1},
      {Qt::Key_Return, Qt::NoModifier, true, 0},  // held down: the first press was the click
      {Qt::Key_Return, Qt::ControlModifier, false, 0},
  };
  int buttons = 0;
  for (const ControlDesign& d : kMainWindowDesign) {
    if (d.kind != ControlKind::Button) continue;
    ++buttons;
    auto* button = window.findChild<QPushButton*>(
        QString::fromUtf8(d.name.data(), static_cast<qsizetype>(d.name.size())));
    ASSERT_NE(button, nullptr);
    int clicks = 0;
    const auto counting = QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    for (const Press& p : presses) {
      SCOPED_TRACE(testing::Message() << d.name << " key " << p.key << " repeat " << p.autoRepeat);
      button->setFocus(Qt::TabFocusReason);
      ASSERT_TRUE(button->hasFocus());
      clicks = 0;
      QKeyEvent press(QEvent::KeyPress, p.key, p.modifiers, QString(), p.autoRepeat);
      QApplication::sendEvent(button, &press);
      QKeyEvent release(QEvent::KeyRelease, p.key, p.modifiers, QString(), p.autoRepeat);
      QApplication::sendEvent(button, &release);
      EXPECT_EQ(clicks, p.clicks);
    }
    QObject::disconnect(counting);
  }
  EXPECT_EQ(buttons, 8);
  EXPECT_GE(printer.pages, 2) << "Enter and Return on 印刷 printed";
}

TEST_F(KeyboardTest, EnterRunsTheLevelOfTheFocusedButton) {
  auto* beginner = form.findChild<QPushButton*>(QStringLiteral("beginnerButton"));
  ASSERT_TRUE(beginner->hasFocus()) << "初級 has the focus when the window opens";
  const auto before = form.maze().state().count;
  QTest::keyClick(beginner, Qt::Key_Return);
  EXPECT_GT(form.maze().state().count, before);
}

// The mark is a frame along the picture's edge, on the screen only.
TEST_F(KeyboardTest, TheFocusedMazePictureShowsAFrameOverItsEdgeOnly) {
  form.onAdvancedClicked();
  const std::vector<DrawOp> drawn = picture().drawing().ops();
  const QImage unfocused = picture().grab().toImage();
  picture().setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(picture().hasFocus());
  const QImage focused = picture().grab().toImage();
  ASSERT_EQ(focused.size(), unfocused.size());

  const int w = focused.width();
  const int h = focused.height();
  int changedOnEdge = 0;
  int blackOnEdge = 0;
  int whiteOnEdge = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
      const QRgb now = focused.pixel(x, y);
      if (!edge) {
        ASSERT_EQ(now, unfocused.pixel(x, y)) << "inside the frame at " << x << ", " << y;
        continue;
      }
      changedOnEdge += now != unfocused.pixel(x, y) ? 1 : 0;
      blackOnEdge += now == qRgb(0, 0, 0) ? 1 : 0;
      whiteOnEdge += now == qRgb(255, 255, 255) ? 1 : 0;
    }
  }
  const int edgePixels = 2 * (w + h) - 4;
  // Black and white dots in turn: about half of the edge changes whatever lies under it.
  EXPECT_GT(changedOnEdge, edgePixels / 4);
  EXPECT_GT(blackOnEdge, edgePixels / 3);
  EXPECT_GT(whiteOnEdge, edgePixels / 3);
  EXPECT_EQ(picture().drawing().ops(), drawn) << "the mark is not drawn into the maze";
  EXPECT_EQ(picture().snapshot(), picture().screenImage(picture().devicePixelRatioF()));

  form.findChild<QPushButton*>(QStringLiteral("eraseButton"))->setFocus(Qt::TabFocusReason);
  ASSERT_FALSE(picture().hasFocus());
  EXPECT_EQ(picture().grab().toImage(), unfocused) << "the mark goes with the focus";
}

}  // namespace
}  // namespace velkaro
