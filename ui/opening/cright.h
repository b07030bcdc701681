// cright, the opening window: the title animation on its timer and the hand-over to Form1.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

class QLabel;
class QTimer;

namespace velkaro {

// Makes the main window at the hand-over. The default makes a Form1.
using MainWindowFactory = std::function<QWidget*()>;

class cright final : public QWidget {
 public:
  // Builds the window and loads it: the timer starts counting here, before the window is shown.
  // The window deletes itself when it is closed or has handed over.
  explicit cright(MainWindowFactory makeMainWindow = {});
  ~cright() override;

  // One animation step; the 26th hands over to the main window.
  void Timer1_Timer();

  std::int16_t tick() const { return tick_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildControls();
  void Form_Load();
  void handOver();
  void Unload();

  MainWindowFactory makeMainWindow_;
  std::int16_t tick_ = 0;
  std::int16_t k_ = 0;

  QTimer* Timer1 = nullptr;
  QLabel* Picture7 = nullptr;
  QLabel* Picture2 = nullptr;
  std::array<QLabel*, 12> Picture8{};
  std::array<QLabel*, 12> Picture1{};
};

}  // namespace velkaro
