// The opening window: its animation schedule step by step, its pictures, and the hand-over.
#include "ui/opening/opening_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "ui/opening/animation_clock.h"

namespace velkaro {
namespace {

QLabel* box(const QWidget& w, const QString& name) {
  auto* found = w.findChild<QLabel*>(name);
  EXPECT_NE(found, nullptr) << name.toStdString();
  return found;
}
QLabel* frameBox(const QWidget& w, int k) { return box(w, QStringLiteral("frameBox_%1").arg(k)); }
QLabel* coverBox(const QWidget& w, int k) { return box(w, QStringLiteral("coverBox_%1").arg(k)); }

bool isDark(QRgb c) { return qRed(c) < 64 && qGreen(c) < 64 && qBlue(c) < 64; }

// A clock the test drives: each fire() is the next event, one interval after the one before.
class ManualClock final : public AnimationClock {
 public:
  void onEvent(std::function<void()> handler) override { handler_ = std::move(handler); }
  void start() override { active_ = true; }
  void stop() override { active_ = false; }
  void setInterval(int ms) override { interval_ = ms; }
  int interval() const override { return interval_; }
  bool isActive() const override { return active_; }

  // The next event, if the clock runs; false if it does not.
  bool fire() {
    if (!active_ || !handler_) return false;
    now += interval_;
    handler_();
    return true;
  }
  int now = 0;  // nominal milliseconds since the window loaded

 private:
  std::function<void()> handler_;
  int interval_ = 0;
  bool active_ = false;
};

// An opening window on a clock the test drives, whose hand-over makes a plain stand-in main window
// and counts them.
struct Opening {
  ManualClock clock;
  std::vector<QPointer<QWidget>> mains;
  QPointer<OpeningWindow> window = new OpeningWindow(
      [this] {
        auto* w = new QWidget;
        mains.emplace_back(w);
        return w;
      },
      &clock);

  ~Opening() {
    delete window.data();
    for (const auto& w : mains) delete w.data();
  }
};

// What the window shows after an event: the one visible frame (-1: none), how many footprints
// are uncovered (cover boxes 0 up to that count hidden), and whether the motto is still covered.
struct Step {
  int event;  // 0: after load, before the first event
  int tickBefore;
  int tickAfter;
  int interval;  // ms, the timer's interval after the event
  int frame;
  int uncovered;
  bool mottoCovered;
};

// Event 26 hands over; the window is gone after it, so the table ends at 25.
constexpr Step kSchedule[] = {
    {0, 0, 0, 50, -1, 0, true},      {1, 0, 1, 50, 0, 1, true},
    {2, 1, 2, 50, 1, 2, true},       {3, 2, 3, 51, 2, 3, true},
    {4, 3, 4, 53, 3, 4, true},       {5, 4, 5, 55, 4, 5, true},
    {6, 5, 6, 58, 5, 6, true},       {7, 6, 7, 62, 6, 7, true},
    {8, 7, 8, 66, 7, 8, true},       {9, 8, 9, 71, 8, 9, true},
    {10, 9, 10, 77, 9, 10, true},    {11, 10, 11, 83, 10, 11, true},
    {12, 11, 13, 90, 11, 12, false}, {13, 13, 14, 90, 11, 12, false},
    {14, 14, 15, 90, 11, 12, false}, {15, 15, 16, 90, 11, 12, false},
    {16, 16, 17, 90, 11, 12, false}, {17, 17, 18, 90, 11, 12, false},
    {18, 18, 19, 90, 11, 12, false}, {19, 19, 20, 90, 11, 12, false},
    {20, 20, 21, 90, 11, 12, false}, {21, 21, 22, 90, 11, 12, false},
    {22, 22, 23, 90, 11, 12, false}, {23, 23, 24, 90, 11, 12, false},
    {24, 24, 25, 90, 11, 12, false}, {25, 25, 26, 90, 11, 12, false},
};

TEST(OpeningWindow, PlaysTheScheduleAndHandsOverAtTheTwentySixthEvent) {
  Opening opening;
  OpeningWindow& w = *opening.window;
  w.show();
  const ManualClock& timer = opening.clock;
  EXPECT_TRUE(timer.isActive());

  for (const Step& s : kSchedule) {
    SCOPED_TRACE(testing::Message() << "event " << s.event);
    EXPECT_EQ(w.tick(), s.tickBefore);
    if (s.event > 0) {
      EXPECT_NE(w.tick(), 12);
      ASSERT_TRUE(opening.clock.fire());
    }
    EXPECT_EQ(w.tick(), s.tickAfter);
    EXPECT_EQ(timer.interval(), s.interval);
    for (int k = 0; k < 12; ++k) {
      EXPECT_EQ(frameBox(w, k)->isVisible(), k == s.frame) << "frame box " << k;
      EXPECT_EQ(coverBox(w, k)->isVisible(), k >= s.uncovered) << "cover box " << k;
    }
    EXPECT_EQ(box(w, QStringLiteral("mottoCover"))->isVisible(), s.mottoCovered);
    EXPECT_TRUE(opening.mains.empty());
  }

  ASSERT_TRUE(opening.clock.fire());
  EXPECT_EQ(w.tick(), 27);
  ASSERT_EQ(opening.mains.size(), 1u);
  EXPECT_TRUE(opening.mains[0]->isVisible());
  EXPECT_FALSE(w.isVisible());
  EXPECT_FALSE(timer.isActive());
  EXPECT_FALSE(opening.clock.fire()) << "no event after the hand-over";
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(opening.window.isNull()) << "the opening window is unloaded";
  ASSERT_EQ(opening.mains.size(), 1u);
}

TEST(OpeningWindow, IsAFixedWhiteToolWindowWithItsBoxesInDesignOrder) {
  Opening opening;
  const OpeningWindow& w = *opening.window;
  EXPECT_EQ(w.windowTitle(), QStringLiteral("オープニング"));
  EXPECT_EQ(w.windowType(), Qt::Tool);
  EXPECT_EQ(w.minimumSize(), QSize(426, 222));
  EXPECT_EQ(w.maximumSize(), QSize(426, 222));
  EXPECT_TRUE(w.testAttribute(Qt::WA_QuitOnClose));
  EXPECT_FALSE(w.windowIcon().isNull());

  // Children are stacked back to front.
  QStringList backToFront;
  for (const QObject* child : box(w, QStringLiteral("titlePicture"))->children()) {
    backToFront << child->objectName();
  }
  QStringList expected;
  for (int k = 11; k >= 0; --k) expected << QStringLiteral("coverBox_%1").arg(k);
  for (int k = 0; k <= 11; ++k) expected << QStringLiteral("frameBox_%1").arg(k);
  expected << QStringLiteral("mottoCover");
  EXPECT_EQ(backToFront.join(u' ').toStdString(), expected.join(u' ').toStdString());
}

TEST(OpeningWindow, CoversHideEveryFootprintUntilTheirHop) {
  Opening opening;
  OpeningWindow& w = *opening.window;
  const QImage before = w.grab().toImage();
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      ASSERT_FALSE(isDark(before.pixel(x, y))) << "footprint showing at " << x << ", " << y;
    }
  }
  for (int e = 0; e < 12; ++e) w.onTimer();
  const QImage after = w.grab().toImage();
  // Footprint 11 lies under the globe.
  for (int k = 0; k < 11; ++k) {
    const QRect cover = coverBox(w, k)->geometry();
    bool shows = false;
    for (int y = cover.top(); y <= cover.bottom(); ++y) {
      for (int x = cover.left(); x <= cover.right(); ++x)
        shows = shows || isDark(after.pixel(x, y));
    }
    EXPECT_TRUE(shows) << "footprint " << k;
  }
}

TEST(OpeningWindow, BoxesTakeTheSystemWindowColour) {
  const QPalette saved = QApplication::palette();
  QPalette scheme = saved;
  const QColor tint(200, 220, 255);
  scheme.setColor(QPalette::Base, tint);
  QApplication::setPalette(scheme);
  {
    Opening opening;
    OpeningWindow& w = *opening.window;
    w.onTimer();  // frame 0 on footprint 0
    const QImage shot = w.grab().toImage();
    // Compared as #rrggbb so that a failure names the colours.
    const auto at = [&shot](QPoint p) { return QColor(shot.pixel(p)).name().toStdString(); };
    const std::string tintName = tint.name().toStdString();
    EXPECT_EQ(at(box(w, QStringLiteral("mottoCover"))->geometry().center()), tintName);
    EXPECT_EQ(at(coverBox(w, 5)->geometry().center()), tintName);
    const QRect frame = frameBox(w, 0)->geometry();
    EXPECT_EQ(at(frame.bottomRight()), tintName) << "beyond the 64 x 63 frame image";
    EXPECT_EQ(at(frame.topLeft() + QPoint(1, 2)), tintName) << "transparent ground of the ball";
    EXPECT_NE(at(frame.center()), tintName) << "the ball itself";
    EXPECT_EQ(at(QPoint(5, 5)), "#ffffff") << "the title image's own ground";
  }
  QApplication::setPalette(saved);
}

// Runs the event loop until it quits; a loop still running after the deadline fails the test.
int execWithDeadline(int deadlineMs) {
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  deadline.start(deadlineMs);
  return QApplication::exec();
}

TEST(OpeningWindow, ClosedBeforeTheHandOverEndsTheProgramWithoutTheMainWindow) {
  Opening opening;
  opening.window->show();
  QTimer::singleShot(300, opening.window.data(), &QWidget::close);
  EXPECT_EQ(execWithDeadline(5000), 0) << "the program did not end";
  EXPECT_TRUE(opening.window.isNull());
  EXPECT_TRUE(opening.mains.empty());
  EXPECT_FALSE(opening.clock.fire()) << "the clock stopped with the window";
}

// The schedule's nominal times: the real main window appears at the 26th event, 1986 ms after
// load, and only once.
TEST(OpeningWindow, HandsOverToTheMainWindowAtTheTwentySixthEventAfter1986Milliseconds) {
  const auto mainWindows = [] {
    std::vector<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == QStringLiteral("MainWindow") && w->isVisible()) found.push_back(w);
    }
    return found;
  };
  ManualClock clock;
  QPointer<OpeningWindow> opening = new OpeningWindow({}, &clock);
  opening->show();
  EXPECT_EQ(clock.interval(), 50);
  for (int event = 1; event <= 25; ++event) {
    ASSERT_TRUE(clock.fire()) << "event " << event;
    ASSERT_TRUE(mainWindows().empty()) << "event " << event;
  }
  EXPECT_EQ(clock.now, 1896);
  ASSERT_TRUE(clock.fire());
  EXPECT_EQ(clock.now, 1986);
  const std::vector<QWidget*> shown = mainWindows();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_FALSE(clock.fire()) << "later events would make a second main window";
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(opening.isNull());
  EXPECT_EQ(mainWindows().size(), 1u);
  delete shown.front();
}

// The real timer: loaded, it runs at 50 ms and is named for the window's children.
TEST(OpeningWindow, RunsOnAPreciseQtTimerOfItsOwnByDefault) {
  QPointer<OpeningWindow> opening = new OpeningWindow([] { return new QWidget; });
  const auto* timer = opening->findChild<QTimer*>(QStringLiteral("animationTimer"));
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 50);
  EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
  delete opening.data();
}

}  // namespace
}  // namespace velkaro
