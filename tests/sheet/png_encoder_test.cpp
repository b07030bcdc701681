// The PNG encoder: what it writes reads back pixel for pixel, with its resolution, and a device
// that refuses a write ends the image.
#include "sheet/png_encoder.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QIODevice>
#include <QImage>
#include <cstdint>
#include <cstring>
#include <vector>

namespace velkaro {
namespace {

struct Case {
  const char* name;
  int width, height;
  bool palette;
  bool noise;  // every byte random (deflates to more than one IDAT chunk when large)
};

// Rows with long runs, steps between rows in both directions and, for noise, bytes whose
// differences borrow across every byte boundary.
std::vector<unsigned char> pixelsOf(const Case& c) {
  std::vector<unsigned char> pixels(static_cast<std::size_t>(c.width) * c.height);
  std::uint32_t state = 12345;
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {
      state = state * 1664525U + 1013904223U;
      const unsigned char runs = ((x / 5 + y / 3) % 3 == 0) ? 0 : (y % 2 == 0 ? 255 : 7);
      pixels[static_cast<std::size_t>(y) * c.width + x] =
          c.noise ? static_cast<unsigned char>(state >> 24) : runs;
    }
  }
  return pixels;
}

QList<QRgb> testPalette() {
  QList<QRgb> palette;
  for (int k = 0; k < 256; ++k) palette.push_back(qRgb(k, 255 - k, (k * 7) % 256));
  return palette;
}

TEST(PngEncoder, WhatItWritesReadsBackExactlyWithItsResolution) {
  const std::vector<Case> cases{
      {"grey 1 x 1", 1, 1, false, false},
      {"grey 7 x 5", 7, 5, false, false},
      {"grey 13 x 9 noise", 13, 9, false, true},
      {"palette 3 x 4", 3, 4, true, false},
      {"palette 29 x 11 noise", 29, 11, true, true},
      {"grey 401 x 333 noise", 401, 333, false, true},  // about 130 KB deflated
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<unsigned char> pixels = pixelsOf(c);
    const QList<QRgb> palette = c.palette ? testPalette() : QList<QRgb>();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    constexpr int kDpi = 300;
    PngEncoder encoder(buffer, QSize(c.width, c.height), kDpi, palette);
    for (int y = 0; y < c.height; ++y) {
      ASSERT_TRUE(encoder.addRow(&pixels[static_cast<std::size_t>(y) * c.width]));
    }
    ASSERT_TRUE(encoder.finish());

    QImage image;
    ASSERT_TRUE(image.loadFromData(png, "PNG"));
    ASSERT_EQ(image.size(), QSize(c.width, c.height));
    EXPECT_EQ(image.format(), c.palette ? QImage::Format_Indexed8 : QImage::Format_Grayscale8);
    EXPECT_EQ(image.colorTable(), palette);   // none for grey
    EXPECT_EQ(image.dotsPerMeterX(), 11811);  // 300 dpi
    EXPECT_EQ(image.dotsPerMeterY(), 11811);
    for (int y = 0; y < c.height; ++y) {
      ASSERT_EQ(std::memcmp(image.constScanLine(y), &pixels[static_cast<std::size_t>(y) * c.width],
                            static_cast<std::size_t>(c.width)),
                0)
          << "row " << y;
    }
  }
}

// Takes `limit` bytes, then refuses every write and counts the ones still asked of it.
class RefusingDevice final : public QIODevice {
 public:
  explicit RefusingDevice(qint64 limit) : limit_(limit) { open(QIODevice::WriteOnly); }
  int writesAfterRefusal = 0;

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char*, qint64 size) override {
    if (refused_ || taken_ + size > limit_) {
      writesAfterRefusal += refused_ ? 1 : 0;
      refused_ = true;
      return -1;
    }
    taken_ += size;
    return size;
  }

 private:
  qint64 limit_;
  qint64 taken_ = 0;
  bool refused_ = false;
};

TEST(PngEncoder, ARefusedWriteMakesItFalseAndEndsTheImage) {
  const Case noise{"noise", 401, 333, false, true};
  const std::vector<unsigned char> pixels = pixelsOf(noise);
  QByteArray whole;
  {
    QBuffer buffer(&whole);
    buffer.open(QIODevice::WriteOnly);
    PngEncoder encoder(buffer, QSize(noise.width, noise.height), 300);
    for (int y = 0; y < noise.height; ++y) {
      encoder.addRow(&pixels[static_cast<std::size_t>(y) * noise.width]);
    }
    ASSERT_TRUE(encoder.finish());
  }
  // In the signature, in the header, in the first IDAT chunk, and in the last chunk.
  for (qint64 limit : {qint64{0}, qint64{20}, qint64{30000}, whole.size() - 1}) {
    SCOPED_TRACE(limit);
    RefusingDevice device(limit);
    PngEncoder encoder(device, QSize(noise.width, noise.height), 300);
    bool rowsTaken = true;
    for (int y = 0; y < noise.height && rowsTaken; ++y) {
      rowsTaken = encoder.addRow(&pixels[static_cast<std::size_t>(y) * noise.width]);
    }
    EXPECT_FALSE(encoder.finish());
    EXPECT_EQ(device.writesAfterRefusal, 0);
  }
}

TEST(PngEncoder, AnImageShortOfRowsIsNotFinished) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  PngEncoder encoder(buffer, QSize(4, 3), 300);
  const unsigned char row[4] = {1, 2, 3, 4};
  EXPECT_TRUE(encoder.addRow(row));
  EXPECT_TRUE(encoder.addRow(row));
  EXPECT_FALSE(encoder.finish());
}

}  // namespace
}  // namespace velkaro
