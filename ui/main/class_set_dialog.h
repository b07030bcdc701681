// クラス分の迷路…: a class set of mazes made in one go from the window, by the same run as the
// command line's, with a progress bar and a Cancel that leaves nothing on the disk.
#pragma once

#include <QDialog>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <optional>

#include "engine/maze.h"
#include "sheet/page_layout.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QThread;

namespace velkaro {

class MazeMenu;

// What the dialog asks for.
struct ClassSetChoice {
  QString file;  // .pdf, .png or .svg, as on the command line
  int count = 30;
  int size = 40;
  Level level = Level::Advanced;
  std::optional<double> match = 10.0;  // percent of the set's median difficulty
  PageLayout layout = PageLayout::Worksheet;
  QString title;  // over the mazes of every layout but the sheet
  bool answers = true;
  bool figures = false;  // a table of the figures beside the file, named like it with .csv
};

// Makes the set and returns an empty text, or the reason in one line. Runs off the window's
// thread: `progress` may be called from there, and `cancel` is read between two mazes.
using ClassSetMaker =
    std::function<QString(const ClassSetChoice&, const std::function<void(int done, int total)>&,
                          const std::atomic<bool>& cancel)>;

// The program installs its run here before any window opens.
void setClassSetMaker(ClassSetMaker maker);
const ClassSetMaker& classSetMaker();

class ClassSetDialog final : public QDialog {
  Q_OBJECT

 public:
  ClassSetDialog(const ClassSetChoice& start, ClassSetMaker maker, QWidget* parent = nullptr);
  // A run still going is cancelled and waited for.
  ~ClassSetDialog() override;

  ClassSetChoice choice() const;
  bool running() const { return worker_ != nullptr; }
  // What the last run said: empty while none has ended.
  const QString& outcome() const { return outcome_; }

 signals:
  void finished(bool made);

 private:
  PageLayout chosenLayout() const;
  void start();
  void cancelOrClose();
  void ended(const QString& error);
  void reject() override;

  ClassSetMaker maker_;
  QLineEdit* file_;
  QSpinBox* count_;
  QSpinBox* size_;
  QComboBox* level_;
  QCheckBox* matchOn_;
  QDoubleSpinBox* match_;
  QComboBox* layout_;
  QLineEdit* title_;
  QCheckBox* answers_;
  QCheckBox* figures_;
  QProgressBar* bar_;
  QLabel* status_;
  QPushButton* make_;
  QPushButton* cancel_;
  QThread* worker_ = nullptr;
  std::atomic<bool> stop_ = false;
  QString outcome_;
};

// The menu entry that opens the dialog, set to the maze's size.
class ClassSetCommand final : public QObject {
  Q_OBJECT

 public:
  ClassSetCommand(QWidget& window, const Maze& maze);
  void addTo(MazeMenu& menu);

 private:
  QWidget& window_;
  const Maze& maze_;
};

}  // namespace velkaro
