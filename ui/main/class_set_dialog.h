// クラス分の迷路…: a class set of mazes made in one go from the window, by the same run as the
// command line's, with a progress bar and a Cancel that leaves nothing on the disk.
#pragma once

#include <QDialog>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>

#include "batch/class_set.h"
#include "engine/maze.h"
#include "platform/result.h"
#include "sheet/page_layout.h"
#include "ui/main/background_run.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace velkaro {

class Dialogs;
class DifficultyChart;
class MazeMenu;
class MazeSession;
class SheetCommands;
struct WindowStart;

// Makes the set, or says why not in one line: makeClassSet, or a stand-in. Runs off the window's
// thread: `progress` may be called from there, and `cancel` is read between two mazes.
using ClassSetMaker = std::function<Result<ClassSetMade>(
    const ClassSetChoice&, const std::function<void(int done, int total)>&,
    const std::atomic<bool>& cancel)>;

class ClassSetDialog final : public QDialog {
  Q_OBJECT

 public:
  // `dialogs` chooses the file for 参照… and asks before files that are there are replaced.
  ClassSetDialog(const ClassSetChoice& start, ClassSetMaker maker, Dialogs& dialogs,
                 QWidget* parent = nullptr);
  // A run still going is cancelled and waited for; the fields are remembered.
  ~ClassSetDialog() override;

  // What the dialog starts from when the window opens it: the fields it remembers from its last
  // opening (kept between sessions), with the window's size, level, paper and ink.
  static ClassSetChoice startFrom(const WindowStart& window);

  ClassSetChoice choice() const;
  bool running() const { return run_.running(); }
  // What the last run said: empty while none has ended.
  const QString& outcome() const { return outcome_; }

 signals:
  void finished(bool made);

 private:
  PageLayout chosenLayout() const;
  void browse();
  // Whether the set may be written: none of its files is there yet, or the user lets them go.
  bool mayReplace(const ClassSetChoice& c);
  void start();
  void cancelOrClose();
  void ended(const Result<ClassSetMade>& made);
  void reject() override;
  // However the dialog ends (作成 and 閉じる, キャンセル, the window's close box), its fields are
  // remembered for the next opening.
  void done(int result) override;
  void remember() const;

  ClassSetMaker maker_;
  Dialogs& dialogs_;
  // The name the file dialog last gave, which it already asked about replacing.
  QString confirmed_;
  QLineEdit* file_;
  QSpinBox* count_;
  QSpinBox* size_;
  QComboBox* level_;
  QCheckBox* matchOn_;
  QDoubleSpinBox* match_;
  QCheckBox* targetOn_;
  QDoubleSpinBox* target_;
  QComboBox* layout_;
  QComboBox* paper_;
  QComboBox* ink_;
  QLineEdit* title_;
  QCheckBox* answers_;
  QCheckBox* figures_;
  QCheckBox* gaps_;
  QProgressBar* bar_;
  QLabel* status_;
  DifficultyChart* chart_;
  QPushButton* make_;
  QPushButton* cancel_;
  QString outcome_;
  BackgroundRun<ClassSetMade> run_{*this};  // last: it stops before the rest goes
};

// The menu entry that opens the dialog at the window's size, level, paper and ink.
class ClassSetCommand final : public QObject {
  Q_OBJECT

 public:
  ClassSetCommand(QWidget& window, const MazeSession& session, const SheetCommands& sheets,
                  Dialogs& dialogs);
  void addTo(MazeMenu& menu);

 private:
  QWidget& window_;
  const MazeSession& session_;
  const SheetCommands& sheets_;
  Dialogs& dialogs_;
};

}  // namespace velkaro
