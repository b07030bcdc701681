// Files written beside their targets and moved onto them together.
#include "app/staged_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace velkaro {

// The device writes into current_, so it is released before current_ is removed; every closed file
// still listed in closed_ has not been moved onto its target, so it is deleted and the run leaves
// nothing behind.
StagedFiles::~StagedFiles() {
  device_.reset();
  if (current_) current_->remove();
  for (const auto& [temporary, target] : closed_) QFile::remove(temporary);
}

// Closing the previous file comes first: if it could not be fully written, no new file is begun
// and error() keeps that file's reason.
QIODevice* StagedFiles::begin(const QString& target) {
  if (!end()) return nullptr;
  const QFileInfo info(target);
  if (info.isDir()) {
    error_ =
        QCoreApplication::translate("velkaro::StagedFiles", "「%1」はフォルダーです。").arg(target);
    return nullptr;
  }
  // A hidden name in the same folder, so that the final move is a rename on one file system.
  current_ = std::make_unique<QTemporaryFile>(
      info.dir().filePath(QStringLiteral(".%1.XXXXXX").arg(info.fileName())));
  // The file has to outlive its QTemporaryFile so that commit can rename it later; the destructor
  // removes it instead when no commit happens.
  current_->setAutoRemove(false);
  if (!current_->open()) {
    error_ = QCoreApplication::translate("velkaro::StagedFiles", "「%1」に書き込めません: %2")
                 .arg(target, current_->errorString());
    current_.reset();
    return nullptr;
  }
  currentTarget_ = target;
  device_ = std::make_unique<WholeWrites>(*current_);
  return device_.get();
}

// Succeeds at once with no file open, so begin and commit can call it unconditionally. The reason
// is read before closing, which may change it. The temporary joins closed_ even when writing
// failed, so the destructor still removes it.
bool StagedFiles::end() {
  if (!current_) return true;
  const bool written = device_->finish();
  const QString reason = current_->errorString();
  device_.reset();
  current_->close();
  closed_.emplace_back(current_->fileName(), currentTarget_);
  current_.reset();
  if (!written) {
    error_ = QCoreApplication::translate("velkaro::StagedFiles", "「%1」に書き込めません: %2")
                 .arg(currentTarget_, reason);
  }
  return written;
}

bool StagedFiles::commit() {
  if (!end()) return false;
  for (std::size_t k = 0; k < closed_.size(); ++k) {
    const auto& [temporary, target] = closed_[k];
    // A temporary file is private to its owner; the file it becomes is readable as usual.
    const QFileDevice::Permissions permissions =
        QFileInfo::exists(target) ? QFile::permissions(target)
                                  : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QFile::setPermissions(temporary, permissions);
    if (std::rename(QFile::encodeName(temporary).constData(),
                    QFile::encodeName(target).constData()) != 0) {
      error_ = QCoreApplication::translate("velkaro::StagedFiles", "「%1」に書き込めません: %2")
                   .arg(target, QString::fromLocal8Bit(std::strerror(errno)));
      // Files already moved are dropped so the destructor does not touch them; with three files
      // and a failure at k = 1, entries 1 and 2 stay and are removed later, while the target
      // written at k = 0 keeps its new contents.
      closed_.erase(closed_.begin(), closed_.begin() + static_cast<std::ptrdiff_t>(k));
      return false;
    }
  }
  closed_.clear();
  return true;
}

}  // namespace velkaro
