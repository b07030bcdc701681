// 本を作る…: a maze book made from the window, by the same run as the command line's (--layout
// book), with a progress bar and a Cancel that leaves nothing on the disk.
#pragma once

#include <QDialog>
#include <QObject>
#include <QSet>
#include <QString>

#include "batch/batch.h"
#include "engine/maze.h"
#include "platform/result.h"
#include "ui/main/background_run.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace velkaro {

class Dialogs;
class MazeMenu;
class MazeSession;
class SheetCommands;
struct WindowStart;

class BookDialog final : public QDialog {
  Q_OBJECT

 public:
  // The controls start from `start`, whose other fields the book keeps. `dialogs` chooses the
  // files for 参照… and asks before files that are there are replaced.
  BookDialog(const BatchRequest& start, Dialogs& dialogs, QWidget* parent = nullptr);
  // The fields are remembered.
  ~BookDialog() override;

  // What the dialog starts from when the window opens it: the fields it remembers from its last
  // opening (kept between sessions), with the window's level and ink, its size as the last
  // maze's, and its paper when that is a book's trim (else the trim last chosen here, or
  // 8.5x11in).
  static BatchRequest startFrom(const WindowStart& window);

  // The run the controls ask for: a book in a PDF.
  BatchRequest request() const;
  bool running() const { return run_.running(); }
  // What the last run said: empty while none has ended.
  const QString& outcome() const { return outcome_; }

 signals:
  void finished(bool made);

 private:
  // A file name from the save dialog, a PDF's; empty when it was cancelled.
  QString choosePdf(const QString& title, const QString& current);
  void showReady();
  // Whether the book may be written: none of its files is there yet, or the user lets them go.
  bool mayReplace(const BatchRequest& r);
  void start();
  void cancelOrClose();
  void ended(const Result<>& made);
  void reject() override;
  // However the dialog ends (作成 and 閉じる, キャンセル, the window's close box), its fields are
  // remembered for the next opening.
  void done(int result) override;
  void remember() const;

  BatchRequest start_;
  Dialogs& dialogs_;
  // The names the file dialog gave, which it already asked about replacing.
  QSet<QString> confirmed_;
  QLineEdit* title_;
  QLineEdit* subtitle_;
  QSpinBox* count_;
  QSpinBox* sizeFrom_;
  QSpinBox* sizeTo_;
  QComboBox* level_;
  QComboBox* ink_;
  QComboBox* trim_;
  QCheckBox* answers_;
  QComboBox* answersPerPage_;
  QLineEdit* cover_;
  QComboBox* stock_;
  QLineEdit* file_;
  QProgressBar* bar_;
  QLabel* status_;
  QPushButton* make_;
  QPushButton* cancel_;
  QString outcome_;
  BackgroundRun<void> run_{*this};  // last: it stops before the rest goes
};

// The menu entry that opens the dialog at the window's level, paper and ink, its sizes rising to
// the maze's.
class BookCommand final : public QObject {
  Q_OBJECT

 public:
  BookCommand(QWidget& window, const MazeSession& session, const SheetCommands& sheets,
              Dialogs& dialogs);
  void addTo(MazeMenu& menu);

 private:
  QWidget& window_;
  const MazeSession& session_;
  const SheetCommands& sheets_;
  Dialogs& dialogs_;
};

}  // namespace velkaro
