// The one place where velkaro writes files: each is written beside its target under a temporary
// name and closed as it goes, and all of them replace their targets only once every one is
// complete, so a save or a run that fails leaves no half-written file and no damaged old one.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <memory>
#include <vector>

#include "platform/result.h"

class QIODevice;
class QTemporaryFile;

namespace velkaro {

class WholeWrites;

// While one lives, SIGINT, SIGTERM and SIGHUP remove its temporary files before the program ends
// as the signal asks (a signal the program ignores stays ignored), and a file size limit shows as
// a failed write instead of ending the program.
class StagedFiles {
  Q_DECLARE_TR_FUNCTIONS(velkaro::StagedFiles)

 public:
  StagedFiles();
  // Removes every temporary file that was not committed.
  ~StagedFiles();
  StagedFiles(const StagedFiles&) = delete;
  StagedFiles& operator=(const StagedFiles&) = delete;

  // Each failure says why in words for the user, naming the file.
  //
  // A new temporary file beside `target`, open for writing. Closes the file begun before.
  Result<QIODevice*> begin(const QString& target);
  // Closes the file begun last; `complete` says whether its writer put all of it into the device.
  // A failure when the file is not complete.
  Result<> end(bool complete = true);
  // Moves every file onto its target. If one cannot be moved, the ones moved before are put back
  // as they were and none of the new files stays. A new file takes an old target's permissions,
  // otherwise the ones the umask leaves.
  Result<> commit();
  // Closes the file begun last and removes every temporary file; nothing is committed after.
  void discard();

 private:
  // What commit() did with a file.
  enum class Move {
    None,
    Swapped,   // took the old file's name; the old file has the temporary name now
    Free,      // took a name no file had
    Replaced,  // took the old file's name on a file system that cannot swap; the old file is gone
  };
  struct Staged {
    QString target;
    QByteArray temporary;  // its name on the disk
    Move move = Move::None;
  };

  static Failure fail(const QString& target, const QString& reason);
  // Moves one file onto its target; false with errno set.
  bool moveOntoTarget(Staged& file) const;
  // Puts the targets of the first `moved` files back as they were before commit().
  void putBack(std::size_t moved);
  // Removes every file still under a temporary name. The caller blocks the ending signals.
  void removeTemporaries();
  // Removes the temporary files of every StagedFiles alive, then ends as the signal asks.
  static void removeAllOnSignal(int signal);

  std::unique_ptr<QTemporaryFile> current_;
  std::unique_ptr<WholeWrites> device_;
  std::vector<Staged> staged_;
  unsigned permissionsForNew_ = 0;
  StagedFiles* next_ = nullptr;  // the StagedFiles alive made before this one
};

}  // namespace velkaro
