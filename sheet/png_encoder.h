// A PNG written row by row as it is made: 8-bit grey or 8-bit palette, each row filtered "Up" and
// deflated fast, so that a page never needs to be held whole, neither as pixels nor as a file.
#pragma once

#include <QList>
#include <QRgb>
#include <QSize>
#include <cstddef>
#include <memory>
#include <vector>

class QIODevice;

namespace velkaro {

class PngEncoder {
 public:
  // An image of `size` at `dpi` into `device`: grey without a palette, else indexed by `palette`
  // (at most 256 colours). The header goes out at once.
  PngEncoder(QIODevice& device, QSize size, int dpi, const QList<QRgb>& palette = {});
  ~PngEncoder();
  PngEncoder(const PngEncoder&) = delete;
  PngEncoder& operator=(const PngEncoder&) = delete;

  // The next row, top to bottom: width() bytes of grey values or palette indices. False once the
  // device has refused a write (or every row has been given): the rest is not worth making.
  bool addRow(const unsigned char* row);
  // Ends the image. True when every row was given and the device took every byte.
  bool finish();

  int width() const { return size_.width(); }

 private:
  bool deflateRow(const unsigned char* bytes, std::size_t count, bool last);
  bool writeChunk(const char* type, const unsigned char* data, std::size_t size);

  struct Stream;
  QIODevice& device_;
  QSize size_;
  int rows_ = 0;
  bool ok_ = true;
  std::unique_ptr<Stream> stream_;
  std::vector<unsigned char> previous_;  // the row before, for the "Up" filter
  std::vector<unsigned char> filtered_;  // the filter type byte, then the differences
  std::vector<unsigned char> idat_;      // deflated bytes not yet written as a chunk
};

}  // namespace velkaro
