// The opening window: the title animation on its timer and the hand-over to the main window.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

class QLabel;
class QTimer;

namespace velkaro {

// Makes the main window at the hand-over. The default makes a MainWindow.
using MainWindowFactory = std::function<QWidget*()>;

class OpeningWindow final : public QWidget {
 public:
  // Builds the window and loads it: the timer starts counting here, before the window is shown.
  // The window deletes itself when it is closed or has handed over.
  explicit OpeningWindow(MainWindowFactory makeMainWindow = {});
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

  QTimer* timer_ = nullptr;
  QLabel* title_ = nullptr;
  QLabel* mottoCover_ = nullptr;
  std::array<QLabel*, 12> frameBoxes_{};
  std::array<QLabel*, 12> coverBoxes_{};
};

}  // namespace velkaro
