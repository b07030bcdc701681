// A device that hands every write to a file whole, so that a full disk cannot go unnoticed.
#pragma once

#include <QFileDevice>
#include <QIODevice>
#include <QString>

namespace velkaro {

// A file that takes only part of a large write (a full disk, a file size limit) answers with a
// short count and no error, and writers such as QPdfWriter's do not look at the count: the file
// would be kept cut short. Here the rest is asked for again, so the failure shows as the file's
// error and as failed().
class WholeWrites final : public QIODevice {
 public:
  // Writes into `file`, which is open for writing and outlives this device.
  explicit WholeWrites(QFileDevice& file);
  // Flushes the file; false when any write, or the flush, fell short.
  bool finish();
  bool failed() const { return failed_; }
  // The file's own words for the first write that fell short; empty while none did.
  const QString& reason() const { return reason_; }

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 length) override;

 private:
  void fail();

  QFileDevice& file_;
  bool failed_ = false;
  QString reason_;
};

}  // namespace velkaro
