// The opening window: the title animation on its timer and the hand-over to the main window.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QLabel;

namespace velkaro {

// Makes the main window at the hand-over. The default makes a MainWindow.
using MainWindowFactory = std::function<QWidget*()>;

class AnimationClock;

class OpeningWindow final : public QWidget {
 public:
  // Builds the window and loads it: the clock starts counting here, before the window is shown.
  // The window deletes itself when it is closed or has handed over. Without a `clock` of the
  // caller's (which must outlive the window), a Qt timer drives the animation.
  explicit OpeningWindow(MainWindowFactory makeMainWindow = {}, AnimationClock* clock = nullptr);
  ~OpeningWindow() override;

  // One animation step; the 26th hands over to the main window.
  void onTimer();

  std::int16_t tick() const { return tick_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildControls();
  void load();
  void handOver();
  void unload();

  MainWindowFactory makeMainWindow_;
  std::int16_t tick_ = 0;

  std::unique_ptr<AnimationClock> ownClock_;
  AnimationClock* clock_ = nullptr;
  QLabel* title_ = nullptr;
  QLabel* mottoCover_ = nullptr;
  std::array<QLabel*, 12> frameBoxes_{};
  std::array<QLabel*, 12> coverBoxes_{};
};

}  // namespace velkaro
