// The main window: the maze picture, the control row and the handlers behind the buttons.
#pragma once

#include <QWidget>
#include <array>
#include <map>
#include <memory>

#include "engine/maze.h"
#include "platform/result.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace velkaro {

struct ControlDesign;
class ClockTexts;
class Dialogs;
class MazeSession;
class PlayCommands;
class PrintDialog;
class RasterPicture;
class RetainedPicture;
class SheetCommands;
class SheetPrinter;
class Stopwatch;

// What the window calls on outside itself. Any left null is made with the real implementation.
struct MainWindowServices {
  Random* random = nullptr;
  ClockTexts* clock = nullptr;
  Dialogs* dialogs = nullptr;
  SheetPrinter* printer = nullptr;
  PrintDialog* printDialog = nullptr;
  Stopwatch* stopwatch = nullptr;
};

class MainWindow final : public QWidget {
 public:
  explicit MainWindow(MainWindowServices services = {});
  ~MainWindow() override;

  // What each button does when clicked.
  void onBeginnerClicked();
  void onIntermediateClicked();
  void onAdvancedClicked();
  void onExtendClicked();
  void onGapsClicked();
  void onEraseClicked();
  void onStampClicked();
  void onPrintClicked();

  // True when the maze has had a level run and the last command left it without a way from the
  // entrance to the exit; the title says so.
  bool hasNoWay() const;

  // The maze, its picture and its way, which every button and command changes and reads.
  MazeSession& session() const { return *session_; }
  const Maze& maze() const;
  Maze& maze();
  RetainedPicture& mazePicture() const { return *mazePicture_; }

 private:
  // Makes every control of the design table, each as its kind, then stacks them and sets the tab
  // order as the table says.
  void buildControls();
  QPushButton* makeButton(const ControlDesign& d);
  QLineEdit* makeTextBox(const ControlDesign& d);
  QLabel* makeLabel(const ControlDesign& d);
  RetainedPicture* makeMazePicture(const ControlDesign& d);
  RasterPicture* makeGlyphPicture(const ControlDesign& d);
  // Names and places a control as its design row says, and keeps it for the stacking and tabs.
  void place(QWidget* w, const ControlDesign& d);
  // Writes the serial line and starts the first maze.
  void load();
  // The size in the size box, or why it is refused: a size must be a whole number 1..199.
  Result<int> sizeFromBox() const;
  // The reset with the size from the size box; a refused size is said in a message, and nothing
  // changes.
  void resetFromSizeBox();
  // The title says when the maze has no way, so nothing covers the maze and no control moves.
  void showWayInTitle();

  struct OwnedServices;
  std::unique_ptr<OwnedServices> owned_;
  MainWindowServices services_;

  QPushButton* beginnerButton_ = nullptr;
  QPushButton* intermediateButton_ = nullptr;
  QPushButton* advancedButton_ = nullptr;
  QPushButton* extendButton_ = nullptr;
  QPushButton* eraseButton_ = nullptr;
  QPushButton* printButton_ = nullptr;
  QPushButton* stampButton_ = nullptr;
  QPushButton* gapsButton_ = nullptr;
  QLineEdit* sizeBox_ = nullptr;
  QLineEdit* glyphBox_ = nullptr;
  QLineEdit* serialBox_ = nullptr;
  QLineEdit* creditBox_ = nullptr;
  QLineEdit* arrowBox_ = nullptr;
  RasterPicture* glyphPicture_ = nullptr;
  RetainedPicture* mazePicture_ = nullptr;
  // Destroyed before the window's children: the maze draws on the picture, which is one of them.
  std::unique_ptr<MazeSession> session_;
  QObject* enterPresses_ = nullptr;                    // Enter and Return on every button
  std::map<const ControlDesign*, QWidget*> controls_;  // by design row, for the stacking and tabs
  SheetCommands* sheetCommands_ = nullptr;
  PlayCommands* playCommands_ = nullptr;
};

}  // namespace velkaro
