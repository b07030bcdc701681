// Files written beside their targets and moved onto them together.
#include "sheet/staged_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "platform/qt/whole_writes.h"

namespace velkaro {
namespace {

// The signals that end the program when a person or the system asks it to stop.
constexpr std::array<int, 3> kEndingSignals{SIGINT, SIGTERM, SIGHUP};

// Every StagedFiles alive, the newest first, for the signal handler.
StagedFiles* newest = nullptr;
// What the program did on each signal before the first StagedFiles; whether it is taken over.
std::array<struct sigaction, kEndingSignals.size()> previousEnding{};
std::array<bool, kEndingSignals.size()> takenOver{};
struct sigaction previousFileSize {};

// Held while the list of StagedFiles or their temporary names change, and by the signal handler
// while it removes the files. Whoever changes them has blocked the ending signals first, so a
// handler that finds the lock taken runs on another thread and waits only until the change is
// done; it never waits for its own thread.
std::atomic_flag busy = ATOMIC_FLAG_INIT;

void lock() {
  while (busy.test_and_set(std::memory_order_acquire)) {
  }
}
void unlock() { busy.clear(std::memory_order_release); }

// Blocks the ending signals on this thread and takes the lock; a signal that comes meanwhile
// waits until the guard ends.
class Guard {
 public:
  Guard() {
    sigset_t ending;
    sigemptyset(&ending);
    for (int s : kEndingSignals) sigaddset(&ending, s);
    pthread_sigmask(SIG_BLOCK, &ending, &saved_);
    lock();
  }
  ~Guard() {
    unlock();
    pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
  }
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;

 private:
  sigset_t saved_{};
};

std::size_t indexOf(int signal) {
  std::size_t k = 0;
  while (k + 1 < kEndingSignals.size() && kEndingSignals[k] != signal) ++k;
  return k;
}

// Errors that say the file system cannot swap two names or keep a name from being taken.
bool unsupported(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

}  // namespace

StagedFiles::StagedFiles() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  permissionsForNew_ = 0666U & ~static_cast<unsigned>(mask);

  const Guard guard;
  if (newest == nullptr) {
    struct sigaction handler {};
    handler.sa_handler = &StagedFiles::removeAllOnSignal;
    sigemptyset(&handler.sa_mask);
    for (int s : kEndingSignals) sigaddset(&handler.sa_mask, s);
    for (std::size_t k = 0; k < kEndingSignals.size(); ++k) {
      sigaction(kEndingSignals[k], nullptr, &previousEnding[k]);
      // A signal the program was started to ignore (nohup, a background job) stays ignored.
      takenOver[k] = previousEnding[k].sa_handler != SIG_IGN;
      if (takenOver[k]) sigaction(kEndingSignals[k], &handler, nullptr);
    }
    // Past a file size limit a write then fails with EFBIG, which is reported like a full disk,
    // instead of the signal ending the program without a word.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, &previousFileSize);
  }
  next_ = newest;
  newest = this;
}

StagedFiles::~StagedFiles() {
  discard();
  const Guard guard;
  for (StagedFiles** p = &newest; *p != nullptr; p = &(*p)->next_) {
    if (*p == this) {
      *p = next_;
      break;
    }
  }
  if (newest == nullptr) {
    for (std::size_t k = 0; k < kEndingSignals.size(); ++k) {
      if (takenOver[k]) sigaction(kEndingSignals[k], &previousEnding[k], nullptr);
    }
    sigaction(SIGXFSZ, &previousFileSize, nullptr);
  }
}

void StagedFiles::removeAllOnSignal(int signal) {
  lock();
  for (const StagedFiles* s = newest; s != nullptr; s = s->next_) {
    for (const Staged& file : s->staged_) ::unlink(file.temporary.constData());
  }
  // The program then ends as it would have without us: with the signal's own status.
  sigaction(signal, &previousEnding[indexOf(signal)], nullptr);
  unlock();
  raise(signal);
}

Result<QIODevice*> StagedFiles::begin(const QString& target) {
  if (Result<> ended = end(); !ended) return Failure{ended.error()};
  const QFileInfo info(target);
  if (info.isDir()) return failure(tr("「%1」はフォルダーです。").arg(target));
  // A hidden name in the same folder, so that the final move is a rename on one file system.
  auto file = std::make_unique<QTemporaryFile>(
      info.dir().filePath(QStringLiteral(".%1.XXXXXX").arg(info.fileName())));
  file->setAutoRemove(false);
  {
    const Guard guard;
    if (!file->open()) return fail(target, file->errorString());
    staged_.push_back({target, QFile::encodeName(file->fileName())});
  }
  current_ = std::move(file);
  device_ = std::make_unique<WholeWrites>(*current_);
  return static_cast<QIODevice*>(device_.get());
}

Result<> StagedFiles::end(bool complete) {
  if (!current_) return {};
  const bool written = device_->finish() && complete;
  const QString reason =
      !device_->reason().isEmpty() ? device_->reason() : tr("書き込みが途中で止まりました");
  device_.reset();
  current_->close();
  current_.reset();
  if (!written) return fail(staged_.back().target, reason);
  return {};
}

bool StagedFiles::moveOntoTarget(Staged& file) const {
  const QByteArray target = QFile::encodeName(file.target);
  const char* temporary = file.temporary.constData();
  struct stat old {};
  const bool exists = ::lstat(target.constData(), &old) == 0;
  // A folder that took the name since commit() looked is not swapped away.
  if (exists && S_ISDIR(old.st_mode)) {
    errno = EISDIR;
    return false;
  }
  // A temporary file is private to its owner; the file it becomes keeps the old file's
  // permissions, or has the ones the umask leaves.
  const bool keepOld = exists && S_ISREG(old.st_mode);
  ::chmod(temporary, keepOld ? (old.st_mode & 07777) : permissionsForNew_);
  if (exists) {
    // Swapped, the old file keeps its contents under the temporary name until all are moved.
    if (::renameat2(AT_FDCWD, temporary, AT_FDCWD, target.constData(), RENAME_EXCHANGE) == 0) {
      file.move = Move::Swapped;
      return true;
    }
    if (!unsupported(errno) || std::rename(temporary, target.constData()) != 0) return false;
    file.move = Move::Replaced;
    return true;
  }
  // A name that was free is taken only while it is still free.
  if (::renameat2(AT_FDCWD, temporary, AT_FDCWD, target.constData(), RENAME_NOREPLACE) != 0 &&
      (!unsupported(errno) || std::rename(temporary, target.constData()) != 0)) {
    return false;
  }
  file.move = Move::Free;
  return true;
}

Result<> StagedFiles::commit() {
  if (Result<> ended = end(); !ended) return ended;
  // A folder cannot be replaced by a file; said before anything moves.
  for (const Staged& file : staged_) {
    if (QFileInfo(file.target).isDir())
      return failure(tr("「%1」はフォルダーです。").arg(file.target));
  }
  // Nothing stops the moves half done: an ending signal waits until all are moved or put back.
  const Guard guard;
  for (std::size_t k = 0; k < staged_.size(); ++k) {
    if (!moveOntoTarget(staged_[k])) {
      const QString reason = QString::fromLocal8Bit(std::strerror(errno));
      putBack(k);
      Failure failed = fail(staged_[k].target, reason);
      removeTemporaries();
      return failed;
    }
  }
  // The old files, now under the temporary names, go.
  removeTemporaries();
  return {};
}

void StagedFiles::putBack(std::size_t moved) {
  for (std::size_t k = moved; k-- > 0;) {
    Staged& file = staged_[k];
    const QByteArray target = QFile::encodeName(file.target);
    switch (file.move) {
      case Move::Swapped:
        ::renameat2(AT_FDCWD, file.temporary.constData(), AT_FDCWD, target.constData(),
                    RENAME_EXCHANGE);
        break;
      case Move::Free:
        ::unlink(target.constData());
        break;
      case Move::Replaced:  // the old file is gone; the new one stays
      case Move::None:
        break;
    }
    file.move = Move::None;
  }
}

void StagedFiles::discard() {
  device_.reset();
  if (current_) current_->close();
  current_.reset();
  const Guard guard;
  removeTemporaries();
}

void StagedFiles::removeTemporaries() {
  for (const Staged& file : staged_) ::unlink(file.temporary.constData());
  staged_.clear();
}

Failure StagedFiles::fail(const QString& target, const QString& reason) {
  return failure(tr("「%1」に書き込めません: %2").arg(target, reason));
}

}  // namespace velkaro
