// Texts and picture files made grey for the cell stencils: sizes, cropping, pictures over white
// paper, SVG, the refusals, and a disc whose blocked cells are worked out from its geometry.
#include "platform/qt/stencil_images.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "engine/cell_stencil.h"

namespace velkaro {
namespace {

QFont wordFont() {
  QFont font;
  font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
  return font;
}

int darkPixels(const GreyImage& image) {
  return static_cast<int>(std::count_if(image.bytes.begin(), image.bytes.end(),
                                        [](std::uint8_t v) { return v < 128; }));
}

bool rowHasInk(const GreyImage& image, int y) {
  for (int x = 0; x < image.width; ++x) {
    if (image.at(x, y) < 128) return true;
  }
  return false;
}

bool columnHasInk(const GreyImage& image, int x) {
  for (int y = 0; y < image.height; ++y) {
    if (image.at(x, y) < 128) return true;
  }
  return false;
}

TEST(TextStencilImage, FillsTheRoomAtSixPixelsACellCroppedToTheInk) {
  for (const int n : {20, 60, 199}) {
    for (const char* text : {"字", "ねこ", "EMMA", "ゆうき\nたろう", "迷\n路\nA"}) {
      SCOPED_TRACE(::testing::Message() << text << " at n " << n);
      const StencilImage made = textStencilImage(QString::fromUtf8(text), wordFont(), true, n);
      ASSERT_TRUE(made.ok()) << made.error.toStdString();
      const GreyImage& image = made.image;
      EXPECT_EQ(std::max(image.width, image.height), (n - 2) * kStencilPixelsPerCell);
      EXPECT_EQ(image.bytes.size(), static_cast<std::size_t>(image.width * image.height));
      // The ink reaches every edge, so the fit fills the maze with the letters themselves.
      EXPECT_TRUE(rowHasInk(image, 0));
      EXPECT_TRUE(rowHasInk(image, image.height - 1));
      EXPECT_TRUE(columnHasInk(image, 0));
      EXPECT_TRUE(columnHasInk(image, image.width - 1));
    }
  }
}

TEST(TextStencilImage, LinesStackAndBoldIsThicker) {
  const auto made = [](const char* text, bool bold) {
    return textStencilImage(QString::fromUtf8(text), wordFont(), bold, 60).image;
  };
  const GreyImage one = made("ねこ", true);
  const GreyImage two = made("ね\nこ", true);
  EXPECT_GT(one.width, one.height);  // side by side
  EXPECT_GT(two.height, two.width);  // one under the other
  // Thicker outlines of the same letters: more of the picture is dark, and no letter is lost.
  const double regularShare = static_cast<double>(darkPixels(made("EMMA", false))) /
                              static_cast<double>(made("EMMA", false).bytes.size());
  const double boldShare = static_cast<double>(darkPixels(made("EMMA", true))) /
                           static_cast<double>(made("EMMA", true).bytes.size());
  EXPECT_GT(boldShare, regularShare * 1.15);
  // Short lines are centred under the longest.
  const GreyImage centred = made("迷路迷路\n字", true);
  int left = centred.width;
  int right = 0;
  for (int y = centred.height * 2 / 3; y < centred.height; ++y) {
    for (int x = 0; x < centred.width; ++x) {
      if (centred.at(x, y) >= 128) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  EXPECT_NEAR((left + right) / 2.0, centred.width / 2.0, centred.width * 0.03);
}

TEST(TextStencilImage, RefusesTextWithoutInkAndMoreThanThreeLines) {
  for (const char* text : {"", "   ", "\n\n", "　"}) {
    SCOPED_TRACE(text);
    const StencilImage made = textStencilImage(QString::fromUtf8(text), wordFont(), true, 60);
    EXPECT_FALSE(made.ok());
    EXPECT_TRUE(made.image.empty());
  }
  EXPECT_FALSE(textStencilImage(QStringLiteral("a\nb\nc\nd"), wordFont(), false, 60).ok());
  // Trailing empty lines do not count; three lines with one left empty do.
  EXPECT_TRUE(textStencilImage(QStringLiteral("a\nb\nc\n\n"), wordFont(), false, 60).ok());
  EXPECT_TRUE(textStencilImage(QStringLiteral("a\n\nc"), wordFont(), false, 60).ok());
}

class PictureFiles : public ::testing::Test {
 protected:
  QString write(const QString& name, const QImage& image) {
    const QString path = dir.filePath(name);
    EXPECT_TRUE(image.save(path));
    return path;
  }
  QString writeText(const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  QTemporaryDir dir;
};

TEST_F(PictureFiles, PicturesAreReadOverWhitePaper) {
  QImage opaque(3, 1, QImage::Format_RGB32);
  opaque.setPixel(0, 0, qRgb(255, 0, 0));
  opaque.setPixel(1, 0, qRgb(255, 255, 255));
  opaque.setPixel(2, 0, qRgb(0, 0, 0));
  const StencilImage fromOpaque = pictureStencilImage(write("opaque.png", opaque), 60);
  ASSERT_TRUE(fromOpaque.ok());
  EXPECT_EQ(fromOpaque.image.bytes, (std::vector<std::uint8_t>{87, 255, 0}));  // qGray's weights

  // Transparent is the paper's white, whatever colour the pixel holds; partly transparent colours
  // are blended with it.
  QImage transparent(5, 1, QImage::Format_ARGB32);
  transparent.setPixel(0, 0, qRgba(255, 255, 255, 255));
  transparent.setPixel(1, 0, qRgba(0, 0, 0, 0));
  transparent.setPixel(2, 0, qRgba(0, 0, 0, 102));
  transparent.setPixel(3, 0, qRgba(0, 0, 0, 128));
  transparent.setPixel(4, 0, qRgba(255, 0, 0, 128));
  const StencilImage fromTransparent = pictureStencilImage(write("shape.png", transparent), 60);
  ASSERT_TRUE(fromTransparent.ok());
  EXPECT_EQ(fromTransparent.image.bytes, (std::vector<std::uint8_t>{255, 255, 153, 127, 171}));

  // An alpha channel that is opaque everywhere reads as an opaque picture.
  QImage allOpaque(2, 1, QImage::Format_ARGB32);
  allOpaque.setPixel(0, 0, qRgba(255, 255, 255, 255));
  allOpaque.setPixel(1, 0, qRgba(0, 0, 0, 255));
  EXPECT_EQ(pictureStencilImage(write("opaque-alpha.png", allOpaque), 60).image.bytes,
            (std::vector<std::uint8_t>{255, 0}));

  QImage photo(4, 2, QImage::Format_RGB32);
  photo.fill(Qt::black);
  const StencilImage jpeg = pictureStencilImage(write("photo.jpg", photo), 60);
  ASSERT_TRUE(jpeg.ok());
  EXPECT_EQ(jpeg.image.width, 4);
  EXPECT_EQ(jpeg.image.height, 2);
}

TEST_F(PictureFiles, LargePicturesAreReducedToSixteenPixelsACell) {
  QImage large(2000, 1000, QImage::Format_RGB32);
  large.fill(Qt::white);
  const StencilImage made = pictureStencilImage(write("large.png", large), 40);
  ASSERT_TRUE(made.ok());
  EXPECT_EQ(made.image.width, 38 * 16);
  EXPECT_EQ(made.image.height, 38 * 8);
}

TEST_F(PictureFiles, SvgIsDrawnAtTheMazesResolution) {
  const QString path = writeText(
      "disc.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100" width="20" height="10">)"
      R"(<circle cx="50" cy="50" r="40" fill="#f0e000"/></svg>)");
  const StencilImage made = pictureStencilImage(path, 60);
  ASSERT_TRUE(made.ok()) << made.error.toStdString();
  EXPECT_EQ(made.image.width, 58 * kStencilPixelsPerCell);
  EXPECT_EQ(made.image.height, 29 * kStencilPixelsPerCell);
  // The yellow disc is its own grey over the paper, the transparent ground white.
  EXPECT_EQ(made.image.at(made.image.width / 4, made.image.height / 2), 194);
  EXPECT_EQ(made.image.at(made.image.width * 3 / 4, made.image.height / 2), 255);
}

TEST_F(PictureFiles, ADiscBlocksTheSameCellsWhateverTheTransparencyAround) {
  // A black disc of radius 30 in an 80 x 80 picture: about 44 % of the room's cells.
  const auto disc = [](QColor ground) {
    QImage image(80, 80, QImage::Format_ARGB32);
    image.fill(ground);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(40, 40), 30, 30);
    return image;
  };
  const QImage opaque = disc(Qt::white);
  QImage oneTransparent = opaque;
  oneTransparent.setPixel(0, 0, qRgba(255, 255, 255, 0));
  struct Row {
    const char* name;
    QImage image;
  };
  const CellMask expected =
      stencilCells(pictureStencilImage(write("disc.png", opaque), 40).image, 40);
  EXPECT_GT(expected.count(), 550);
  EXPECT_LT(expected.count(), 720);
  for (const Row& row : {Row{"white with one transparent pixel", oneTransparent},
                         Row{"transparent with an opaque disc", disc(Qt::transparent)}}) {
    SCOPED_TRACE(row.name);
    const StencilImage made =
        pictureStencilImage(write(QString::fromLatin1(row.name) + ".png", row.image), 40);
    ASSERT_TRUE(made.ok()) << made.error.toStdString();
    EXPECT_EQ(made.image.at(40, 40), 0);
    EXPECT_EQ(made.image.at(0, 0), 255);
    EXPECT_EQ(made.image.at(79, 79), 255);
    EXPECT_EQ(stencilCells(made.image, 40), expected);
  }
}

TEST_F(PictureFiles, RefusesMissingAndUnreadableFiles) {
  const QString missing = dir.filePath("nowhere.png");
  for (const QString& path : {missing, writeText("text.png", "not a picture"),
                              writeText("broken.svg", "<svg"), dir.path()}) {
    SCOPED_TRACE(path.toStdString());
    const StencilImage made = pictureStencilImage(path, 60);
    EXPECT_FALSE(made.ok());
    EXPECT_TRUE(made.image.empty());
  }
  EXPECT_TRUE(pictureStencilImage(missing, 60).error.contains(missing));
}

TEST_F(PictureFiles, AFilledDiscBlocksTheCellsItsGeometryPredicts) {
  // 608 pixels on a side at n = 40: the picture fills cells 2..39 at exactly 16 pixels a cell,
  // so cell (x, y) holds pixels 16 (x - 2) .. 16 (x - 2) + 15 across, and likewise down.
  constexpr int kN = 40;
  constexpr int kSide = 608;
  constexpr int kCell = 16;
  const double cx = 300.3;
  const double cy = 290.7;
  const double r = 230.4;
  const auto inDisc = [&](int px, int py) {
    const double dx = px + 0.5 - cx;
    const double dy = py + 0.5 - cy;
    return dx * dx + dy * dy <= r * r;
  };
  QImage disc(kSide, kSide, QImage::Format_RGB32);
  for (int py = 0; py < kSide; ++py) {
    for (int px = 0; px < kSide; ++px)
      disc.setPixel(px, py, inDisc(px, py) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
  }
  const StencilImage made = pictureStencilImage(write("disc.png", disc), kN);
  ASSERT_TRUE(made.ok());
  const CellMask cells = stencilCells(made.image, kN);

  // Half a cell's pixels or more in the disc.
  CellMask expected(kN);
  for (int x = 2; x < kN; ++x) {
    for (int y = 2; y < kN; ++y) {
      int inside = 0;
      for (int py = (y - 2) * kCell; py < (y - 1) * kCell; ++py) {
        for (int px = (x - 2) * kCell; px < (x - 1) * kCell; ++px) inside += inDisc(px, py) ? 1 : 0;
      }
      expected.set(x, y, 2 * inside >= kCell * kCell);
    }
  }
  // A row's centre line (pixel row 8 of the cell) that crosses the disc where none of the cells
  // under the chord is blocked blocks the cell at the chord's middle; the same for columns.
  for (int line = 2; line < kN; ++line) {
    const double centre = (line - 2) * kCell + 8 + 0.5;
    const double halfY = std::sqrt(std::max(0.0, r * r - (centre - cy) * (centre - cy)));
    const double halfX = std::sqrt(std::max(0.0, r * r - (centre - cx) * (centre - cx)));
    const auto thicken = [&](double middle, double half, bool alongRow) {
      if (half <= 0) return;
      const int first = static_cast<int>((middle - half) / kCell) + 2;
      const int last = static_cast<int>((middle + half) / kCell) + 2;
      for (int c = first; c <= last; ++c) {
        if (alongRow ? expected.contains(c, line) : expected.contains(line, c)) return;
      }
      const int mid = static_cast<int>(middle / kCell) + 2;
      alongRow ? expected.set(mid, line, true) : expected.set(line, mid, true);
    };
    thicken(cx, halfY, true);
    thicken(cy, halfX, false);
  }
  EXPECT_GT(expected.count(), 600);  // a disc of about 14 cells' radius
  for (int x = 1; x <= kN; ++x) {
    for (int y = 1; y <= kN; ++y) {
      EXPECT_EQ(cells.contains(x, y), expected.contains(x, y)) << "cell " << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace velkaro
