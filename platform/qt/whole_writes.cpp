// A device that hands every write to a file whole.
#include "platform/qt/whole_writes.h"

#include <cerrno>
#include <cstring>

namespace velkaro {

WholeWrites::WholeWrites(QFileDevice& file) : file_(file) { open(QIODevice::WriteOnly); }

bool WholeWrites::finish() {
  errno = 0;
  if (!file_.flush()) fail();
  return !failed_;
}

void WholeWrites::fail() {
  // The file's buffer, cut short, keeps no words of its own for why: the system's are taken
  // while they are fresh. A later write clears the file's error, so the first one's are kept.
  if (!failed_) {
    reason_ = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : file_.errorString();
  }
  failed_ = true;
}

qint64 WholeWrites::readData(char* /*data*/, qint64 /*maxSize*/) { return -1; }

qint64 WholeWrites::writeData(const char* data, qint64 length) {
  for (qint64 done = 0; done < length;) {
    errno = 0;
    const qint64 written = file_.write(data + done, length - done);
    if (written <= 0) {
      fail();
      return -1;
    }
    done += written;
  }
  return length;
}

}  // namespace velkaro
