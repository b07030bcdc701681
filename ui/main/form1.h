// Form1, the main window: the maze picture, the control row and the handlers behind the buttons.
#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "engine/maze.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace velkaro {

class ClockTexts;
class Dialogs;
class RasterPicture;
class RetainedPicture;
class SheetPrinter;

// What the window calls on outside itself. Any left null is made with the real implementation.
struct Form1Services {
  Random* random = nullptr;
  ClockTexts* clock = nullptr;
  Dialogs* dialogs = nullptr;
  SheetPrinter* printer = nullptr;
};

class Form1 final : public QWidget {
 public:
  explicit Form1(Form1Services services = {});
  ~Form1() override;

  // The handlers, named after their controls.
  void hajimeru_Click();
  void hajimerub_Click();
  void hajimeruc_Click();
  void step_Click();
  void siage_Click();
  void kesu_Click();
  void Command1_Click();
  void pout_Click();

  const Maze& engine() const { return *engine_; }
  Maze& engine() { return *engine_; }
  RetainedPicture& mazePicture() const { return *maze_; }

 private:
  void buildControls();
  void Form_Load();
  // The reset with the size from the size box; a size that is not 1..199 is refused with a
  // message and nothing changes.
  void kesuyo();

  struct OwnedServices;
  std::unique_ptr<OwnedServices> owned_;
  Form1Services services_;

  QPushButton* hajimeru = nullptr;
  QPushButton* hajimerub = nullptr;
  QPushButton* hajimeruc = nullptr;
  QPushButton* step = nullptr;
  QPushButton* kesu = nullptr;
  QPushButton* pout = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* siage = nullptr;
  QLineEdit* Text1 = nullptr;
  QLineEdit* Text3 = nullptr;
  QLineEdit* Text4 = nullptr;
  std::array<QLineEdit*, 2> Text2{};
  std::array<QLabel*, 2> Label1{};
  RasterPicture* Picture1 = nullptr;
  RetainedPicture* maze_ = nullptr;
  std::unique_ptr<Maze> engine_;
};

}  // namespace velkaro
