// A PNG written row by row over zlib.
#include "sheet/png_encoder.h"

#include <zlib.h>

#include <QIODevice>
#include <QtGlobal>
#include <array>
#include <cstdint>
#include <cstring>

namespace velkaro {
namespace {

constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// A page is mostly long runs of one byte, and after the "Up" filter mostly rows of zeros: deflate's
// run-length strategy packs an A4 maze page into half the bytes of level 1's usual search (about
// 41 KB against 83 KB) in about the same time.
constexpr int kLevel = 1;
constexpr int kStrategy = Z_RLE;
constexpr std::size_t kChunkBytes = 64 * 1024;

enum Filter : unsigned char { kNone = 0, kUp = 2 };
enum ColourType : unsigned char { kGrey = 0, kIndexed = 3 };

void putBigEndian(unsigned char* at, std::uint32_t value) {
  at[0] = static_cast<unsigned char>(value >> 24);
  at[1] = static_cast<unsigned char>(value >> 16);
  at[2] = static_cast<unsigned char>(value >> 8);
  at[3] = static_cast<unsigned char>(value);
}

// Each byte of `row` less the byte above it, modulo 256. Eight bytes at a time: with the top bit
// of each byte set aside, no borrow crosses into the next byte.
void upFilter(const unsigned char* row, const unsigned char* above, unsigned char* to,
              std::size_t width) {
  constexpr std::uint64_t kHigh = 0x8080808080808080U;
  std::size_t x = 0;
  for (; x + 8 <= width; x += 8) {
    std::uint64_t a;
    std::uint64_t b;
    std::memcpy(&a, row + x, 8);
    std::memcpy(&b, above + x, 8);
    const std::uint64_t difference = ((a | kHigh) - (b & ~kHigh)) ^ ((a ^ ~b) & kHigh);
    std::memcpy(to + x, &difference, 8);
  }
  for (; x < width; ++x) to[x] = static_cast<unsigned char>(row[x] - above[x]);
}

}  // namespace

struct PngEncoder::Stream {
  z_stream z{};
  bool open = false;
  ~Stream() {
    if (open) deflateEnd(&z);
  }
};

PngEncoder::PngEncoder(QIODevice& device, QSize size, int dpi, const QList<QRgb>& palette)
    : device_(device), size_(size), stream_(std::make_unique<Stream>()) {
  Q_ASSERT(size.width() > 0 && size.height() > 0 && palette.size() <= 256);
  const auto width = static_cast<std::size_t>(size.width());
  previous_.assign(width, 0);
  filtered_.resize(width + 1);
  idat_.resize(kChunkBytes);

  ok_ = device_.write(reinterpret_cast<const char*>(kSignature.data()), kSignature.size()) ==
        static_cast<qint64>(kSignature.size());
  std::array<unsigned char, 13> header{};
  putBigEndian(&header[0], static_cast<std::uint32_t>(size.width()));
  putBigEndian(&header[4], static_cast<std::uint32_t>(size.height()));
  header[8] = 8;  // bits a sample
  header[9] = palette.isEmpty() ? kGrey : kIndexed;
  // header[10..12]: deflate, adaptive filters, no interlace
  ok_ = ok_ && writeChunk("IHDR", header.data(), header.size());
  if (!palette.isEmpty()) {
    std::vector<unsigned char> entries;
    entries.reserve(static_cast<std::size_t>(palette.size()) * 3);
    for (QRgb c : palette) {
      entries.push_back(static_cast<unsigned char>(qRed(c)));
      entries.push_back(static_cast<unsigned char>(qGreen(c)));
      entries.push_back(static_cast<unsigned char>(qBlue(c)));
    }
    ok_ = ok_ && writeChunk("PLTE", entries.data(), entries.size());
  }
  std::array<unsigned char, 9> physical{};
  const auto dotsPerMeter = static_cast<std::uint32_t>(qRound(dpi / 0.0254));
  putBigEndian(&physical[0], dotsPerMeter);
  putBigEndian(&physical[4], dotsPerMeter);
  physical[8] = 1;  // the unit is the metre
  ok_ = ok_ && writeChunk("pHYs", physical.data(), physical.size());

  stream_->open = deflateInit2(&stream_->z, kLevel, Z_DEFLATED, 15, 8, kStrategy) == Z_OK;
  ok_ = ok_ && stream_->open;
  stream_->z.next_out = idat_.data();
  stream_->z.avail_out = static_cast<uInt>(idat_.size());
}

PngEncoder::~PngEncoder() = default;

bool PngEncoder::addRow(const unsigned char* row) {
  if (!ok_ || rows_ >= size_.height()) return false;
  const std::size_t width = previous_.size();
  if (rows_ == 0) {
    filtered_[0] = kNone;
    std::memcpy(&filtered_[1], row, width);
  } else {
    filtered_[0] = kUp;
    upFilter(row, previous_.data(), &filtered_[1], width);
  }
  std::memcpy(previous_.data(), row, width);
  ++rows_;
  ok_ = deflateRow(filtered_.data(), filtered_.size(), false);
  return ok_;
}

bool PngEncoder::finish() {
  if (!ok_ || rows_ != size_.height()) return ok_ = false;
  ok_ = deflateRow(nullptr, 0, true);
  const std::size_t pending = idat_.size() - stream_->z.avail_out;
  if (ok_ && pending > 0) ok_ = writeChunk("IDAT", idat_.data(), pending);
  ok_ = ok_ && writeChunk("IEND", nullptr, 0);
  return ok_;
}

bool PngEncoder::deflateRow(const unsigned char* bytes, std::size_t count, bool last) {
  z_stream& z = stream_->z;
  z.next_in = const_cast<unsigned char*>(bytes);  // zlib's API is not const; it only reads
  z.avail_in = static_cast<uInt>(count);
  for (;;) {
    const int result = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
    if (result == Z_STREAM_ERROR) return false;
    if (z.avail_out == 0) {
      if (!writeChunk("IDAT", idat_.data(), idat_.size())) return false;
      z.next_out = idat_.data();
      z.avail_out = static_cast<uInt>(idat_.size());
      continue;
    }
    // Room left: deflate has taken all it was given (and, at the end, written all it holds).
    if (!last || result == Z_STREAM_END) return true;
    if (result != Z_OK) return false;
  }
}

bool PngEncoder::writeChunk(const char* type, const unsigned char* data, std::size_t size) {
  std::array<unsigned char, 8> head{};
  putBigEndian(&head[0], static_cast<std::uint32_t>(size));
  std::memcpy(&head[4], type, 4);
  uLong crc = crc32(0, &head[4], 4);
  if (size > 0) crc = crc32(crc, data, static_cast<uInt>(size));
  std::array<unsigned char, 4> tail{};
  putBigEndian(tail.data(), static_cast<std::uint32_t>(crc));
  const auto put = [this](const unsigned char* bytes, std::size_t count) {
    return device_.write(reinterpret_cast<const char*>(bytes), static_cast<qint64>(count)) ==
           static_cast<qint64>(count);
  };
  return put(head.data(), head.size()) && (size == 0 || put(data, size)) &&
         put(tail.data(), tail.size());
}

}  // namespace velkaro
