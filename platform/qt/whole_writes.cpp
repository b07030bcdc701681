// A device that hands every write to a file whole.
#include "platform/qt/whole_writes.h"

namespace velkaro {

WholeWrites::WholeWrites(QFileDevice& file) : file_(file) { open(QIODevice::WriteOnly); }

bool WholeWrites::finish() {
  if (!file_.flush()) failed_ = true;
  return !failed_;
}

qint64 WholeWrites::readData(char* /*data*/, qint64 /*maxSize*/) { return -1; }

qint64 WholeWrites::writeData(const char* data, qint64 length) {
  for (qint64 done = 0; done < length;) {
    const qint64 written = file_.write(data + done, length - done);
    if (written <= 0) {
      failed_ = true;
      return -1;
    }
    done += written;
  }
  return length;
}

}  // namespace velkaro
