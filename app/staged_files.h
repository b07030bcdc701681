// Files written beside their targets under temporary names and moved onto them together once all
// are complete, so that a run that fails leaves no half-written file and no damaged old one.
#pragma once

#include <QString>
#include <QTemporaryFile>
#include <memory>
#include <utility>
#include <vector>

#include "platform/qt/whole_writes.h"

namespace velkaro {

class StagedFiles {
 public:
  StagedFiles() = default;
  // Removes the temporary files of a run that did not commit.
  ~StagedFiles();
  StagedFiles(const StagedFiles&) = delete;
  StagedFiles& operator=(const StagedFiles&) = delete;

  // A new temporary file in `target`'s folder, open for writing; null when it cannot be made, with
  // the reason in error().
  QIODevice* begin(const QString& target);
  // Closes the file begun last; false when not all of it could be written.
  bool end();
  // Moves every file onto its target, keeping an old target's permissions.
  bool commit();
  const QString& error() const { return error_; }

 private:
  std::unique_ptr<QTemporaryFile> current_;
  std::unique_ptr<WholeWrites> device_;
  QString currentTarget_;
  std::vector<std::pair<QString, QString>> closed_;  // temporary name, target
  QString error_;
};

}  // namespace velkaro
