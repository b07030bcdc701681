// Checks the pictures compiled into the program: sizes, palettes, transparency, the ball's colour
// walk, and that everything on the title picture lies where the opening window covers or shows it.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/qt/twips.h"
#include "ui/opening/opening_layout.h"

namespace {

using velkaro::kTwipsPerPixel;

// The opening window's boxes over the title picture, from the window's own design.
using TwipsBox = velkaro::opening::BoxDesign;
// These aliases refer to the layout's own designs, so the tests check the picture against the same
// numbers the opening window uses.
constexpr const TwipsBox& kMottoCover = velkaro::opening::kMottoCover;
constexpr const auto& kCoverBoxes = velkaro::opening::kCoverBoxes;
constexpr const auto& kFrameBoxes = velkaro::opening::kFrameBoxes;

// True when the pixel at (x, y) lies wholly inside the box.
bool holds(const TwipsBox& box, int x, int y) {
  // A pixel spans the twips from x * kTwipsPerPixel up to (x + 1) * kTwipsPerPixel, and it counts
  // only when that whole span lies inside the box. For instance, at 15 twips per pixel a box with
  // left 100 holds pixel 7 (105 to 120) but not pixel 6 (90 to 105).
  return x * kTwipsPerPixel >= box.left && (x + 1) * kTwipsPerPixel <= box.left + box.width &&
         y * kTwipsPerPixel >= box.top && (y + 1) * kTwipsPerPixel <= box.top + box.height;
}

// The opening window's client area is 3330 twips high: rows from here on are never seen.
constexpr int kFirstHiddenRow = velkaro::opening::kClientHeightTwips / kTwipsPerPixel;

// True when the pixel row lies below every box of the opening window, where nothing covers it.
bool belowAllBoxes(int y) {
  // The lowest bottom edge of the motto cover, all cover boxes and all frame boxes. A row counts
  // as below only if its top edge lies at or under that line.
  int bottom = kMottoCover.top + kMottoCover.height;
  for (const TwipsBox& box : kCoverBoxes) bottom = std::max(bottom, box.top + box.height);
  for (const TwipsBox& box : kFrameBoxes) bottom = std::max(bottom, box.top + box.height);
  return y * kTwipsPerPixel >= bottom;
}

QByteArray readResource(const QString& path) {
  QFile file(path);
  // An unreadable resource gives an empty array. `parseGifHeader` then reports it as not valid.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

QImage loadImage(const QString& path) {
  // Converting to ARGB32 makes `pixel()` carry alpha for every picture, so a paletted transparent
  // entry reads as alpha 0.
  return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

struct GifHeader {
  bool valid = false;
  int width = 0, height = 0;
  bool hasGlobalTable = false;
  int globalTableSize = 0;
};

GifHeader parseGifHeader(const QByteArray& bytes) {
  GifHeader h;
  // 13 bytes are the 6-byte signature and the 7-byte logical screen descriptor. "GIF8" matches
  // both 87a and 89a.
  if (bytes.size() < 13 || !bytes.startsWith("GIF8")) return h;
  const auto byte = [&](int i) { return static_cast<uint8_t>(bytes[i]); };
  h.valid = true;
  // Width and height are little-endian 16-bit values in bytes 6 to 9.
  h.width = byte(6) | (byte(7) << 8);
  h.height = byte(8) | (byte(9) << 8);
  // In the packed byte 10, the top bit flags a global colour table and the low three bits N give
  // its size as 2^(N+1): N = 7 gives 256 entries, N = 3 gives 16.
  h.hasGlobalTable = (byte(10) & 0x80) != 0;
  h.globalTableSize = 1 << ((byte(10) & 0x07) + 1);
  return h;
}

struct AssetCase {
  const char* name;
  int width, height;
  int tableSize;     // entries in the GIF's global colour table
  bool transparent;  // the ground is see-through
};

constexpr AssetCase kAssets[] = {
    {"title.gif", 425, 225, 256, false},  {"frame0.gif", 64, 63, 256, true},
    {"frame1.gif", 64, 63, 256, true},    {"frame2.gif", 64, 63, 256, true},
    {"frame3.gif", 64, 63, 256, true},    {"frame4.gif", 64, 63, 256, true},
    {"frame5.gif", 64, 63, 256, true},    {"frame6.gif", 64, 63, 256, true},
    {"frame7.gif", 64, 63, 256, true},    {"frame8.gif", 64, 63, 256, true},
    {"frame9.gif", 64, 63, 256, true},    {"frame10.gif", 64, 63, 256, true},
    {"frame11.gif", 64, 64, 256, false},  {"opening_icon.gif", 30, 30, 256, true},
    {"main_icon.gif", 32, 32, 16, false},
};

// Makes gtest print a case by its file name instead of its raw bytes.
void PrintTo(const AssetCase& c, std::ostream* os) { *os << c.name; }

class AssetImage : public testing::TestWithParam<AssetCase> {};

TEST_P(AssetImage, IsAPalettedGifOfItsSizeAndTransparency) {
  const AssetCase& c = GetParam();
  const QString path = QStringLiteral(":/assets/") + QString::fromLatin1(c.name);

  const GifHeader header = parseGifHeader(readResource(path));
  ASSERT_TRUE(header.valid) << path.toStdString() << " is missing or not a GIF";
  EXPECT_EQ(header.width, c.width);
  EXPECT_EQ(header.height, c.height);
  EXPECT_TRUE(header.hasGlobalTable);
  EXPECT_EQ(header.globalTableSize, c.tableSize);

  const QImage image = loadImage(path);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), c.width);
  EXPECT_EQ(image.height(), c.height);

  // Every pixel must be either fully clear or fully solid. Transparent assets need a clear corner
  // and a solid middle, and the others may have no clear pixel at all.
  int clear = 0, opaque = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int alpha = qAlpha(image.pixel(x, y));
      clear += alpha == 0;
      opaque += alpha == 255;
    }
  }
  EXPECT_EQ(clear + opaque, image.width() * image.height()) << "partly transparent pixels";
  if (c.transparent) {
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "corner should be see-through";
    EXPECT_EQ(qAlpha(image.pixel(c.width / 2, c.height / 2)), 255) << "middle should be solid";
  } else {
    EXPECT_EQ(clear, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, AssetImage, testing::ValuesIn(kAssets),
                         [](const testing::TestParamInfo<AssetCase>& param) {
                           std::string name = param.param.name;
                           // gtest test names may not contain a dot, so the extension is cut off:
                           // "frame0.gif" becomes "frame0".
                           name = name.substr(0, name.find('.'));
                           return name;
                         });

// Hue measured from red towards blue the short way through magenta: red 0, magenta 60, blue 120.
int hueFromRed(QRgb rgb) {
  // `hsvHue` returns -1 for greys, and this function then returns -1. Qt places red at 0, magenta
  // at 300 and blue at 240, so 360 minus the hue gives 0, 60 and 120. A red leaning orange, at hue
  // 10, gives 350 and fails the first check.
  const int hue = QColor(rgb).hsvHue();
  return hue < 0 ? -1 : (360 - hue) % 360;
}

TEST(AssetFrames, BallColourStepsEvenlyFromRedThroughMagentaToBlue) {
  // Allowance for the palette's rounding when checking that red never rises and blue never falls.
  constexpr int kPaletteSlack = 6;
  std::vector<QRgb> centres;
  // Frames 0 to 10 hold the ball. Frame 11 is left out.
  for (int k = 0; k <= 10; ++k) {
    const QImage frame = loadImage(QStringLiteral(":/assets/frame%1.gif").arg(k));
    ASSERT_FALSE(frame.isNull()) << k;
    centres.push_back(frame.pixel(frame.width() / 2, frame.height() / 2));
  }
  EXPECT_LE(hueFromRed(centres.front()), 6);
  EXPECT_NEAR(hueFromRed(centres[5]), 60, 6) << "ball 5 should be magenta";
  EXPECT_NEAR(hueFromRed(centres.back()), 120, 6);
  for (int k = 1; k <= 10; ++k) {
    const int step = hueFromRed(centres[k]) - hueFromRed(centres[k - 1]);
    // Eleven frames make ten steps over 120 degrees, so each step should be about 12, within 4.
    EXPECT_NEAR(step, 12, 4) << "from ball " << k - 1 << " to " << k;
    // Red never rises and blue never falls, up to what the palette rounds away.
    EXPECT_LE(qRed(centres[k]), qRed(centres[k - 1]) + kPaletteSlack) << k;
    EXPECT_GE(qBlue(centres[k]) + kPaletteSlack, qBlue(centres[k - 1])) << k;
  }
  // At the ends one channel must dominate: red at least four times blue at the start, and blue at
  // least four times red at the end.
  EXPECT_GT(qRed(centres.front()), 4 * qBlue(centres.front()));
  EXPECT_GT(qBlue(centres.back()), 4 * qRed(centres.back()));
}

TEST(AssetFrames, GlobeShowsOceanAndLand) {
  const QImage globe = loadImage(QStringLiteral(":/assets/frame11.gif"));
  ASSERT_FALSE(globe.isNull());
  int ocean = 0, land = 0;
  for (int y = 0; y < globe.height(); ++y) {
    for (int x = 0; x < globe.width(); ++x) {
      const QRgb p = globe.pixel(x, y);
      // Ocean needs blue above both other channels by more than 30, and land needs green above
      // both by more than 20.
      ocean += qBlue(p) > qGreen(p) + 30 && qBlue(p) > qRed(p) + 30;
      land += qGreen(p) > qBlue(p) + 20 && qGreen(p) > qRed(p) + 20;
    }
  }
  EXPECT_GT(ocean, 500);
  EXPECT_GT(land, 200);
}

enum class Ink { White, Yellow, Black, Green, Other };

// The checks run in order, so the first match wins. White must be exactly 255 in all three
// channels; a near-white pixel falls through to Other.
Ink classify(QRgb p) {
  const int r = qRed(p), g = qGreen(p), b = qBlue(p);
  if (r == 255 && g == 255 && b == 255) return Ink::White;
  if (r > 200 && g > 120 && b < 110) return Ink::Yellow;
  if (r < 60 && g < 60 && b < 60) return Ink::Black;
  if (g > r + 50 && g > b + 30) return Ink::Green;
  return Ink::Other;
}

class TitleImage : public testing::Test {
 protected:
  void SetUp() override {
    title = loadImage(QStringLiteral(":/assets/title.gif"));
    // An ASSERT in SetUp stops the test before its body runs when the size is wrong.
    ASSERT_EQ(title.size(), QSize(425, 225));
  }
  // Applies the predicate to every pixel together with its class and returns how many pass.
  int count(const std::function<bool(int, int, Ink)>& where) const {
    int n = 0;
    for (int y = 0; y < title.height(); ++y)
      for (int x = 0; x < title.width(); ++x) n += where(x, y, classify(title.pixel(x, y)));
    return n;
  }
  QImage title;
};

TEST_F(TitleImage, MottoIsYellowAndWhollyUnderItsCover) {
  // The top corners must be pure white.
  EXPECT_EQ(title.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(title.pixel(424, 0), qRgb(255, 255, 255));
  // More than 500 yellow pixels lie under the motto cover, and none lie anywhere else.
  EXPECT_GT(
      count([](int x, int y, Ink ink) { return ink == Ink::Yellow && holds(kMottoCover, x, y); }),
      500);
  const int yellowElsewhere =
      count([](int x, int y, Ink ink) { return ink == Ink::Yellow && !holds(kMottoCover, x, y); });
  EXPECT_EQ(yellowElsewhere, 0);
}

TEST_F(TitleImage, EachFootprintIsBlackAndWhollyUnderItsCoverBox) {
  for (size_t k = 0; k < kCoverBoxes.size(); ++k) {
    const TwipsBox box = kCoverBoxes[k];
    EXPECT_GT(count([&](int x, int y, Ink ink) { return ink == Ink::Black && holds(box, x, y); }),
              40)
        << "footprint " << k;
  }
  // Any non-white pixel counts as stray unless it is under the motto cover, in a row below every
  // box, or under some cover box. Frame boxes do not hide ink here, so ink under a frame box
  // alone, above the bottom line, still counts as stray.
  const int strayInk = count([](int x, int y, Ink ink) {
    if (ink == Ink::White || holds(kMottoCover, x, y) || belowAllBoxes(y)) return false;
    return std::none_of(kCoverBoxes.begin(), kCoverBoxes.end(),
                        [&](const TwipsBox& box) { return holds(box, x, y); });
  });
  EXPECT_EQ(strayInk, 0) << "ink that no cover box hides";
}

TEST_F(TitleImage, CreditLineIsGreenAlongTheBottomUncoveredAndAboveTheCutOffRows) {
  // The credit line must have more than 300 green pixels, every one of them in rows below all
  // boxes.
  EXPECT_GT(count([](int, int, Ink ink) { return ink == Ink::Green; }), 300);
  EXPECT_EQ(count([](int, int y, Ink ink) { return ink == Ink::Green && !belowAllBoxes(y); }), 0)
      << "green ink that a box of the opening window can cover";
  // Rows from kFirstHiddenRow down must be pure white.
  EXPECT_EQ(count([](int, int y, Ink ink) { return y >= kFirstHiddenRow && ink != Ink::White; }), 0)
      << "nothing may be drawn in the rows the window cuts off";
}

TEST(AssetIcons, MainIconUsesAtMostSixteenColours) {
  const QImage icon = loadImage(QStringLiteral(":/assets/main_icon.gif"));
  ASSERT_FALSE(icon.isNull());
  // A linear search suffices for a 32 by 32 icon. The check demands between 2 and 16 distinct
  // colours.
  std::vector<QRgb> seen;
  for (int y = 0; y < icon.height(); ++y) {
    for (int x = 0; x < icon.width(); ++x) {
      const QRgb p = icon.pixel(x, y);
      if (std::find(seen.begin(), seen.end(), p) == seen.end()) seen.push_back(p);
    }
  }
  EXPECT_LE(seen.size(), 16u);
  EXPECT_GE(seen.size(), 2u) << "an icon of one colour shows nothing";
}

}  // namespace
