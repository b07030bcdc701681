// Texts and picture files made grey for the cell stencils: sizes, cropping, pictures over white
// paper, SVG, the refusals, and a disc whose blocked cells are worked out from its geometry.
#include "platform/qt/stencil_images.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "engine/cell_stencil.h"

namespace velkaro {
namespace {

// Qt tries the listed families in order and takes the first one installed, so the text tests still
// run where neither is present; only the weight varies between the calls below.
QFont wordFont() {
  QFont font;
  font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
  return font;
}

// Counts bytes under 128. These tests use that threshold throughout to call a grey pixel dark, so
// antialiased edges count by which side of mid-grey they fall on.
int darkPixels(const GreyImage& image) {
  return static_cast<int>(std::count_if(image.bytes.begin(), image.bytes.end(),
                                        [](std::uint8_t v) { return v < 128; }));
}

// Finds out whether row `y` holds any dark pixel. With `columnHasInk` it shows that the picture
// was cropped tight: after cropping, every border row and column touches the letters.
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

// The room is the maze less its ring of border cells, n - 2 cells on a side. At n = 20 the longer
// side of the picture is 18 cells, and at n = 199 it is 197 cells, each kStencilPixelsPerCell
// wide.
TEST(TextStencilImage, FillsTheRoomAtSixPixelsACellCroppedToTheInk) {
  for (const int n : {20, 60, 199}) {
    // One character, two kana, Latin capitals, two lines and three lines: the longer side is
    // sometimes the width and sometimes the height, so both ways of fitting are checked.
    for (const char* text : {"字", "ねこ", "EMMA", "ゆうき\nたろう", "迷\n路\nA"}) {
      SCOPED_TRACE(::testing::Message() << text << " at n " << n);
      const Result<GreyImage> made =
          textStencilImage(QString::fromUtf8(text), wordFont(), QFont::Bold, n);
      ASSERT_TRUE(made.ok()) << made.error().toStdString();
      const GreyImage& image = *made;
      EXPECT_EQ(std::max(image.width, image.height), (n - 2) * kStencilPixelsPerCell);
      // One byte per pixel with no row padding, which is what `at(x, y)` and `darkPixels` rely on.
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
  // Unwraps the result without checking it. Every text passed here has ink and at most three
  // lines, so each call succeeds.
  const auto made = [](const char* text, bool bold) {
    return *textStencilImage(QString::fromUtf8(text), wordFont(),
                             bold ? QFont::Bold : QFont::Normal, 60);
  };
  const GreyImage one = made("ねこ", true);
  const GreyImage two = made("ね\nこ", true);
  // The same two characters on one line come out wider than tall, and on two lines taller than
  // wide. Only a line break, not wrapping, stacks them.
  EXPECT_GT(one.width, one.height);  // side by side
  EXPECT_GT(two.height, two.width);  // one under the other
  // Thicker outlines of the same letters: more of the picture is dark, and no letter is lost.
  const double regularShare = static_cast<double>(darkPixels(made("EMMA", false))) /
                              static_cast<double>(made("EMMA", false).bytes.size());
  // Dark pixels are divided by the picture's own size because the cropped bold and regular
  // pictures need not be the same size. Comparing raw counts would reward whichever one was scaled
  // larger.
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
  // Empty text, plain spaces, nothing but line breaks, and a single wide space: none of them
  // leaves any ink, so each one is refused rather than yielding an empty picture.
  for (const char* text : {"", "   ", "\n\n", "　"}) {
    SCOPED_TRACE(text);
    const Result<GreyImage> made =
        textStencilImage(QString::fromUtf8(text), wordFont(), QFont::Bold, 60);
    EXPECT_FALSE(made.ok());
  }
  // Four non-empty lines are one more than allowed, so this is refused.
  EXPECT_FALSE(textStencilImage(QStringLiteral("a\nb\nc\nd"), wordFont(), QFont::Normal, 60).ok());
  // Trailing empty lines do not count; three lines with one left empty do.
  EXPECT_TRUE(textStencilImage(QStringLiteral("a\nb\nc\n\n"), wordFont(), QFont::Normal, 60).ok());
  EXPECT_TRUE(textStencilImage(QStringLiteral("a\n\nc"), wordFont(), QFont::Normal, 60).ok());
}

// Each test gets its own temporary folder, which is removed with the fixture, so names such as
// "disc.png" or "fifo.png" can be reused across tests without clashing.
class PictureFiles : public ::testing::Test {
 protected:
  // QImage::save takes the format from the file's suffix, so the name alone decides whether PNG,
  // JPEG or BMP is written.
  QString write(const QString& name, const QImage& image) {
    const QString path = dir.filePath(name);
    EXPECT_TRUE(image.save(path));
    return path;
  }
  // Writes the bytes just as given. It is used for SVG source and for files that are not valid
  // pictures at all.
  QString writeText(const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  // Static because it touches no fixture state; it returns the whole file, for embedding or
  // truncating a real PNG.
  static QByteArray contentsOf(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }
  QTemporaryDir dir;
};

TEST_F(PictureFiles, PicturesAreReadOverWhitePaper) {
  QImage opaque(3, 1, QImage::Format_RGB32);
  // Red: qGray weighs red 11, green 16 and blue 5 out of 32, so 255 × 11 / 32 = 87.6, which
  // truncates to 87.
  opaque.setPixel(0, 0, qRgb(255, 0, 0));
  opaque.setPixel(1, 0, qRgb(255, 255, 255));
  opaque.setPixel(2, 0, qRgb(0, 0, 0));
  const Result<GreyImage> fromOpaque = pictureStencilImage(write("opaque.png", opaque), 60);
  ASSERT_TRUE(fromOpaque.ok());
  EXPECT_EQ(fromOpaque->bytes, (std::vector<std::uint8_t>{87, 255, 0}));  // qGray's weights

  // Transparent is the paper's white, whatever colour the pixel holds; partly transparent colours
  // are blended with it.
  QImage transparent(5, 1, QImage::Format_ARGB32);
  transparent.setPixel(0, 0, qRgba(255, 255, 255, 255));
  // Fully transparent black still reads 255. For the next pixels, alpha 102 black over white gives
  // 255 × (255 − 102) / 255 = 153, and alpha 128 gives 127. Half-transparent red blends to (255,
  // 127, 127), and qGray of that is 5472 / 32 = 171.
  transparent.setPixel(1, 0, qRgba(0, 0, 0, 0));
  transparent.setPixel(2, 0, qRgba(0, 0, 0, 102));
  transparent.setPixel(3, 0, qRgba(0, 0, 0, 128));
  transparent.setPixel(4, 0, qRgba(255, 0, 0, 128));
  const Result<GreyImage> fromTransparent =
      pictureStencilImage(write("shape.png", transparent), 60);
  ASSERT_TRUE(fromTransparent.ok());
  EXPECT_EQ(fromTransparent->bytes, (std::vector<std::uint8_t>{255, 255, 153, 127, 171}));

  // An alpha channel that is opaque everywhere reads as an opaque picture.
  QImage allOpaque(2, 1, QImage::Format_ARGB32);
  allOpaque.setPixel(0, 0, qRgba(255, 255, 255, 255));
  allOpaque.setPixel(1, 0, qRgba(0, 0, 0, 255));
  EXPECT_EQ(pictureStencilImage(write("opaque-alpha.png", allOpaque), 60)->bytes,
            (std::vector<std::uint8_t>{255, 0}));

  // JPEG is lossy, so only the size is checked. A 4 × 2 picture is far under the room, and it
  // keeps its own pixels rather than being enlarged.
  QImage photo(4, 2, QImage::Format_RGB32);
  photo.fill(Qt::black);
  const Result<GreyImage> jpeg = pictureStencilImage(write("photo.jpg", photo), 60);
  ASSERT_TRUE(jpeg.ok());
  EXPECT_EQ(jpeg->width, 4);
  EXPECT_EQ(jpeg->height, 2);
}

TEST_F(PictureFiles, LargePicturesAreReducedToSixteenPixelsACell) {
  // At n = 40 the room is 38 cells, and 16 pixels a cell caps the longer side at 608. The 2:1
  // ratio then makes the height 304.
  QImage large(2000, 1000, QImage::Format_RGB32);
  large.fill(Qt::white);
  const Result<GreyImage> made = pictureStencilImage(write("large.png", large), 40);
  ASSERT_TRUE(made.ok());
  EXPECT_EQ(made->width, 38 * 16);
  EXPECT_EQ(made->height, 38 * 8);
}

TEST_F(PictureFiles, SvgIsDrawnAtTheMazesResolution) {
  // The view box is 200 × 100 while the declared size is only 20 × 10 pixels. The expected 58 × 29
  // cells show that the picture is drawn to fill the room at the view box's ratio, ignoring the
  // declared pixel size.
  const QString path = writeText(
      "disc.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100" width="20" height="10">)"
      R"(<circle cx="50" cy="50" r="40" fill="#f0e000"/></svg>)");
  const Result<GreyImage> made = pictureStencilImage(path, 60);
  ASSERT_TRUE(made.ok()) << made.error().toStdString();
  EXPECT_EQ(made->width, 58 * kStencilPixelsPerCell);
  EXPECT_EQ(made->height, 29 * kStencilPixelsPerCell);
  // The yellow disc is its own grey over the paper, the transparent ground white.
  EXPECT_EQ(made->at(made->width / 4, made->height / 2), 194);
  EXPECT_EQ(made->at(made->width * 3 / 4, made->height / 2), 255);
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
  // One transparent corner pixel means the alpha channel is no longer opaque everywhere, so this
  // picture takes the blending path that the plain white one does not.
  oneTransparent.setPixel(0, 0, qRgba(255, 255, 255, 0));
  struct Row {
    const char* name;
    QImage image;
  };
  // The opaque picture fixes the expected cells. The two variants must give the identical mask,
  // not merely a similar count.
  const CellMask expected = stencilCells(*pictureStencilImage(write("disc.png", opaque), 40), 40);
  EXPECT_GT(expected.count(), 550);
  EXPECT_LT(expected.count(), 720);
  for (const Row& row : {Row{"white with one transparent pixel", oneTransparent},
                         Row{"transparent with an opaque disc", disc(Qt::transparent)}}) {
    SCOPED_TRACE(row.name);
    const Result<GreyImage> made =
        pictureStencilImage(write(QString::fromLatin1(row.name) + ".png", row.image), 40);
    ASSERT_TRUE(made.ok()) << made.error().toStdString();
    // 80 pixels is under the 608 cap, so the picture is not reduced and (40, 40) is still the
    // disc's centre.
    EXPECT_EQ(made->at(40, 40), 0);
    EXPECT_EQ(made->at(0, 0), 255);
    EXPECT_EQ(made->at(79, 79), 255);
    EXPECT_EQ(stencilCells(*made, 40), expected);
  }
}

TEST_F(PictureFiles, RefusesMissingAndUnreadableFiles) {
  const QString missing = dir.filePath("nowhere.png");
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::black);
  // A real BMP made by Qt: readable as a picture, yet refused because of its kind.
  const QString bitmap = write("image.bmp", picture);  // a picture, but not of the three kinds
  // Cutting 20 bytes removes the 12-byte IEND chunk and the end of the image data, so the PNG
  // header is still valid but decoding fails.
  QByteArray png = contentsOf(write("cut.png", picture));
  const QString truncated = writeText("truncated.png", png.left(png.size() - 20));
  for (const QString& path :
       {missing, writeText("text.png", "not a picture"), writeText("broken.svg", "<svg"),
        writeText("compressed.svgz", qCompress(QByteArray("<svg/>"))), truncated, bitmap}) {
    SCOPED_TRACE(path.toStdString());
    const Result<GreyImage> made = pictureStencilImage(path, 60);
    EXPECT_FALSE(made.ok());
    // Every refusal names the file and stays on one line, whatever the cause.
    EXPECT_TRUE(made.error().contains(QFileInfo(path).fileName())) << made.error().toStdString();
    EXPECT_FALSE(made.error().contains('\n'));
  }
  // For a file that does not exist, the whole path is given, not just the name.
  EXPECT_TRUE(pictureStencilImage(missing, 60).error().contains(missing));

  // The reader's own reason is in the refusal, and nothing else is said while it is read.
  QImageReader reader(truncated);
  EXPECT_TRUE(reader.read().isNull());
  const QString reason = reader.errorString();
  // QtMessageHandler is a plain function pointer, so the handler lambda cannot capture anything;
  // it must reach a static list instead. The list is cleared first in case the test runs again.
  static QStringList said;
  said.clear();
  const QtMessageHandler before = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& text) { said << text; });
  const QString refusal = pictureStencilImage(truncated, 60).error();
  // The earlier handler is put back before the checks, so a failing expectation cannot leave Qt's
  // messages captured.
  qInstallMessageHandler(before);
  EXPECT_TRUE(refusal.contains(reason)) << refusal.toStdString() << " / " << reason.toStdString();
  EXPECT_TRUE(said.isEmpty()) << said.join('|').toStdString();
}

TEST_F(PictureFiles, OnlyRegularFilesOfAtMost32MiBAreOpened) {
  // A FIFO that nobody writes to would keep an open() waiting for ever: it must be refused by its
  // status. A device, even behind a symbolic link, and a folder likewise.
  const QString fifo = dir.filePath("fifo.png");
  // Nothing ever opens the write end, so any open() for reading on this FIFO would block. The
  // check has to refuse it from its file status alone.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.filePath("zero.png")));
  ASSERT_TRUE(QFile::link(fifo, dir.filePath("link-to-fifo.png")));
  // "gone.png" is never created, so this link points at nothing.
  ASSERT_TRUE(QFile::link(dir.filePath("gone.png"), dir.filePath("dangling.png")));
  struct Row {
    QString path;
    QString reason;  // a part of the refusal that says why
  };
  // zero.png appears twice so that the refusal is shown to contain both the kind of file and the
  // link's target.
  for (const Row& row : std::vector<Row>{
           {fifo, QStringLiteral("FIFO")},
           {dir.filePath("zero.png"), QStringLiteral("デバイス")},
           {dir.filePath("zero.png"), QStringLiteral("/dev/zero")},
           {dir.filePath("link-to-fifo.png"), QStringLiteral("FIFO")},
           {dir.path(), QStringLiteral("フォルダ")},
           {dir.filePath("dangling.png"), QStringLiteral("リンクの先がありません")},
       }) {
    SCOPED_TRACE(row.path.toStdString());
    const Result<GreyImage> made = pictureStencilImage(row.path, 60);
    EXPECT_FALSE(made.ok());
    EXPECT_TRUE(made.error().contains(row.path)) << made.error().toStdString();
    EXPECT_TRUE(made.error().contains(row.reason)) << made.error().toStdString();
    // The same refusal before the picture is wanted, as the command line checks it.
    const Result<> file = checkPictureFile(row.path);
    EXPECT_FALSE(file.ok());
    EXPECT_EQ(file.error(), made.error());
  }
  EXPECT_TRUE(checkPictureFile(write("fine.png", QImage(2, 2, QImage::Format_RGB32))).ok());
  // A file of exactly 32 MiB is read (and then found to be no picture); one byte more is refused
  // for its size.
  const auto sized = [this](const char* name, qint64 bytes) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_TRUE(file.resize(bytes));
    return path;
  };
  // 32 << 20 is 33,554,432 bytes. At exactly that size the file is read and refused only as not
  // being a picture, so the size limit must not be named.
  const Result<GreyImage> largest = pictureStencilImage(sized("largest.png", 32 << 20), 60);
  EXPECT_FALSE(largest.ok());
  EXPECT_FALSE(largest.error().contains(QStringLiteral("32 MiB"))) << largest.error().toStdString();
  const Result<GreyImage> tooLarge =
      pictureStencilImage(sized("too-large.png", (32 << 20) + 1), 60);
  EXPECT_FALSE(tooLarge.ok());
  EXPECT_TRUE(tooLarge.error().contains(QStringLiteral("32 MiB")))
      << tooLarge.error().toStdString();
}

// The CRC of a PNG chunk (its type and data).
quint32 pngCrc(const QByteArray& bytes) {
  // This is the CRC-32 that PNG uses: start from all ones, shift out each bit, and invert at the
  // end. `0U - (crc & 1U)` is all ones when the low bit is set and zero otherwise, which applies
  // the polynomial without a branch.
  quint32 crc = 0xffffffffU;
  for (const char byte : bytes) {
    crc ^= static_cast<quint8>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320U & (0U - (crc & 1U)));
  }
  return ~crc;
}

// A PNG that declares `width` x `height` grey pixels but holds only a few rows of them.
QByteArray pngDeclaring(quint32 width, quint32 height) {
  const auto bigEndian = [](quint32 value) {
    // PNG stores integers with the most significant byte first. For example, 100000 is 0x000186A0,
    // written as 00 01 86 A0.
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((value >> (24 - 8 * i)) & 0xffU);
    return bytes;
  };
  const auto chunk = [&](const char* type, const QByteArray& data) {
    // The length field counts only the data, while the CRC covers the type and the data together.
    const QByteArray typed = QByteArray(type) + data;
    return bigEndian(static_cast<quint32>(data.size())) + typed + bigEndian(pngCrc(typed));
  };
  // After the width and height come a bit depth of 8 and colour type 0 for grey, then no special
  // compression, filtering or interlacing.
  const QByteArray header = bigEndian(width) + bigEndian(height) + QByteArray("\x08\0\0\0\0", 5);
  // qCompress puts a four-byte length in front of the zlib stream; dropping it leaves the stream
  // that IDAT holds. 1000 zero bytes are far fewer than the declared size needs.
  const QByteArray rows = qCompress(QByteArray(1000, '\0')).mid(4);  // a zlib stream
  // The eight-byte PNG signature comes first, then the chunks in the order PNG requires.
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", rows) +
         chunk("IEND", {});
}

TEST_F(PictureFiles, RasterPicturesOfMoreThan32MillionPixelsAreNotDecoded) {
  // 6400 x 5000 is exactly 32 million: decoded; 6401 x 5000 is refused by its declared size.
  const auto blackMono = [](int width, int height) {
    // A mono picture keeps the 32-million-pixel file small to write and to read.
    QImage image(width, height, QImage::Format_Mono);
    image.fill(0);  // colour 0 of Qt's mono table is black
    return image;
  };
  const Result<GreyImage> largest =
      pictureStencilImage(write("largest.png", blackMono(6400, 5000)), 40);
  ASSERT_TRUE(largest.ok()) << largest.error().toStdString();
  // 6400 × 5000 is reduced to the 608-pixel cap across, and (10, 10) still lands in the black.
  EXPECT_EQ(largest->width, 38 * 16);
  EXPECT_EQ(largest->at(10, 10), 0);
  const Result<GreyImage> tooMany =
      pictureStencilImage(write("too-many.png", blackMono(6401, 5000)), 40);
  EXPECT_FALSE(tooMany.ok());
  // 6401 × 5000 is 32,005,000 pixels. The refusal quotes the size found in the header.
  EXPECT_TRUE(tooMany.error().contains(QStringLiteral("6401 × 5000")))
      << tooMany.error().toStdString();
  // A picture that only claims a vast size is refused before its pixels are made.
  const Result<GreyImage> vast =
      pictureStencilImage(writeText("vast.png", pngDeclaring(100000, 100000)), 40);
  EXPECT_FALSE(vast.ok());
  EXPECT_TRUE(vast.error().contains(QStringLiteral("100000 × 100000")))
      << vast.error().toStdString();
}

TEST_F(PictureFiles, SvgIsDrawnOnlyWhenItRefersToNothingOutsideItself) {
  // The references point at a FIFO: a renderer that followed one would wait for ever.
  const QString fifo = dir.filePath("fifo.png");
  // Every outside reference below points at this FIFO, so following any one of them would block
  // the test instead of failing it.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  QImage black(4, 4, QImage::Format_RGB32);
  black.fill(Qt::black);
  const QByteArray blackPng = contentsOf(write("black.png", black));
  // An SVG whose only image is the FIFO. It is embedded as base64 further down, so the check must
  // look inside data: URIs that hold SVG as well.
  const QByteArray nested =
      R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
      R"(viewBox="0 0 4 4"><image xlink:href=")" +
      fifo.toUtf8() + R"(" width="4" height="4"/></svg>)";
  // `head` goes before the root element, leaving room for a DOCTYPE or a style-sheet instruction.
  const auto svg = [](const QByteArray& head, const QByteArray& body) {
    return head +
           R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
           R"(viewBox="0 0 100 100">)" +
           body + "</svg>";
  };
  // The id lets the last row reach the disc through `<use>` by fragment alone.
  const QByteArray disc = R"(<circle id="c" cx="50" cy="50" r="40"/>)";
  struct Row {
    const char* name;
    QByteArray svg;
    bool drawn;
  };
  const QByteArray to = fifo.toUtf8();
  // "import in two pieces" splits @import across a CDATA boundary, and "url in a style attribute"
  // writes URL in capitals. A check therefore has to read the joined text and ignore case.
  const std::vector<Row> rows{
      {"image of a file",
       svg({}, R"(<image xlink:href=")" + to + R"(" width="100" height="100"/>)"), false},
      {"image by a relative name",
       svg({}, R"(<image xlink:href="fifo.png" width="100" height="100"/>)"), false},
      {"image by plain href", svg({}, R"(<image href=")" + to + R"(" width="100" height="100"/>)"),
       false},
      {"image by file URL",
       svg({}, R"(<image xlink:href="file://)" + to + R"(" width="9" height="9"/>)"), false},
      {"use of another file", svg({}, R"(<use xlink:href="other.svg#c"/>)"), false},
      {"link", svg({}, R"(<a xlink:href="https://example.invalid/">)" + disc + "</a>"), false},
      {"style sheet", svg(R"(<?xml-stylesheet href="fifo.css" type="text/css"?>)", disc), false},
      {"import", svg({}, "<style>@import url(fifo.css);</style>" + disc), false},
      {"url in a style element",
       svg({}, "<style><![CDATA[circle { fill: url( 'other.svg#g') }]]></style>" + disc), false},
      {"import in two pieces", svg({}, "<style>@im<![CDATA[port 'fifo.css';]]></style>" + disc),
       false},
      {"url in a style attribute",
       svg({}, R"svg(<circle cx="50" cy="50" r="40" style="fill:URL(other.svg#g)"/>)svg"), false},
      {"url in a fill",
       svg({}, R"svg(<circle cx="50" cy="50" r="40" fill="url(other.svg#g)"/>)svg"), false},
      {"font by URI",
       svg({},
           R"(<font-face font-family="x"><font-face-src><font-face-uri xlink:href="f.svg#x"/></font-face-src></font-face>)" +
               disc),
       false},
      {"entities",
       svg(R"(<!DOCTYPE svg [<!ENTITY x SYSTEM ")" + to + R"(">]>)", "<text>&x;</text>" + disc),
       false},
      {"an SVG inside that refers outside",
       svg({}, R"(<image xlink:href="data:image/svg+xml;base64,)" + nested.toBase64() +
                   R"(" width="100" height="100"/>)"),
       false},
      {"fragments and a PNG inside",
       svg(R"(<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd">)",
           R"(<defs><linearGradient id="g"><stop offset="0" stop-color="#000"/></linearGradient>)" +
               disc +
               R"svg(</defs><use xlink:href="#c" style="fill: url(#g)"/>)svg"
               R"(<image xlink:href="data:image/png;base64,)" +
               blackPng.toBase64() + R"(" x="0" y="0" width="10" height="10"/>)"),
       true},
  };
  // Only the last row is drawn. It refers only to fragments within the document, an embedded PNG,
  // and a public DTD named in its DOCTYPE.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const QString path = writeText(QString::fromLatin1(row.name) + ".svg", row.svg);
    const Result<GreyImage> made = pictureStencilImage(path, 60);
    // ASSERT, not EXPECT: a refused row has no picture to inspect, and a drawn one has no error to
    // check.
    ASSERT_EQ(made.ok(), row.drawn) << made.error().toStdString();
    if (!row.drawn) {
      EXPECT_TRUE(made.error().contains(QFileInfo(path).fileName())) << made.error().toStdString();
      EXPECT_FALSE(made.error().contains('\n'));
      continue;
    }
    // The disc through <use> and its gradient, and the embedded black square in the corner.
    const int side = made->width;
    EXPECT_EQ(made->at(side / 2, side / 2), 0);
    EXPECT_EQ(made->at(side / 40, side / 40), 0);
    EXPECT_EQ(made->at(side - 2, side / 20), 255);
  }
}

TEST_F(PictureFiles, SvgSymbolsAndPlainHrefsAreDrawnAsABrowserDrawsThem) {
  QImage black(4, 4, QImage::Format_RGB32);
  black.fill(Qt::black);
  const QByteArray png = contentsOf(write("black.png", black));
  // Two wrappers: plain SVG, and one that declares the xlink namespace, which the xlink:href rows
  // need.
  const auto svg = [](const QByteArray& body) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)" + body + "</svg>";
  };
  const auto xlinkSvg = [](const QByteArray& body) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
           R"(viewBox="0 0 100 100">)" +
           body + "</svg>";
  };
  // A disc of radius 5 in a symbol of its own 10 x 10 units, drawn only where it is used.
  const QByteArray symbol =
      R"(<symbol id="s" viewBox="0 0 10 10"><circle cx="5" cy="5" r="5"/></symbol>)";
  struct Row {
    const char* name;
    QByteArray svg;
    std::vector<QPoint> dark;  // points of the 100 x 100 picture
    std::vector<QPoint> white;
  };
  // Points are in viewBox units, which equal pixels here because the picture is exactly 100 wide.
  // In the wide-box row the symbol keeps its ratio: a disc of radius 25 centred at (50, 50), so
  // (30, 50) is dark and (10, 50) is white. Without a view box, the 20-unit square is shifted by x
  // and y to cover (60..80, 10..30).
  const std::vector<Row> rows{
      {"symbol used by href, filling the picture",
       svg(symbol + R"(<use href="#s" width="100" height="100"/>)"),
       {{50, 50}, {10, 50}, {90, 50}, {50, 90}},
       {{3, 3}, {97, 97}}},
      {"symbol used by xlink:href before it is defined, in the lower right quarter",
       xlinkSvg(R"(<use xlink:href="#s" x="50" y="50" width="50" height="50"/>)" + symbol),
       {{75, 75}, {55, 75}, {95, 75}},
       {{25, 25}, {75, 25}, {25, 75}, {52, 52}}},
      {"symbol in defs, fitted into a wide box at its middle",
       svg("<defs>" + symbol + R"(</defs><use href="#s" y="25" width="100" height="50"/>)"),
       {{50, 50}, {50, 30}, {30, 50}, {70, 50}},
       {{10, 50}, {90, 50}, {50, 10}, {50, 90}}},
      {"symbol without a viewBox, moved by x and y",
       svg(R"(<symbol id="t"><rect width="20" height="20"/></symbol><use href="#t" x="60" y="10"/>)"),
       {{70, 20}},
       {{10, 10}, {50, 50}, {70, 50}}},
      {"picture inside by href",
       svg(R"(<image href="data:image/png;base64,)" + png.toBase64() +
           R"(" width="50" height="50"/>)"),
       {{10, 10}, {40, 40}},
       {{75, 75}, {75, 25}}},
      {"picture inside by xlink:href",
       xlinkSvg(R"(<image xlink:href="data:image/png;base64,)" + png.toBase64() +
                R"(" x="50" y="50" width="50" height="50"/>)"),
       {{60, 60}, {90, 90}},
       {{25, 25}, {25, 75}}},
      {"picture inside, percent-encoded",
       svg(R"(<image href="data:image/png,)" + png.toPercentEncoding() +
           R"(" width="50" height="50"/>)"),
       {{10, 10}},
       {{75, 75}}},
      {"href preferred to xlink:href",
       xlinkSvg(
           R"(<rect id="a" width="20" height="20"/><rect id="b" x="80" width="20" height="20"/>)"
           R"(<use href="#a" xlink:href="#b" y="60"/>)"),
       {{10, 70}},
       {{90, 70}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Result<GreyImage> made =
        pictureStencilImage(writeText(QStringLiteral("picture.svg"), row.svg), 27);
    ASSERT_TRUE(made.ok()) << made.error().toStdString();
    ASSERT_EQ(made->width, 100);  // 25 cells of room at 4 pixels a cell
    // Dark means under 128 so that antialiased edges pass, while white must be exactly 255,
    // meaning no ink at all.
    for (const QPoint& p : row.dark)
      EXPECT_LT(made->at(p.x(), p.y()), 128) << p.x() << "," << p.y();
    for (const QPoint& p : row.white)
      EXPECT_EQ(made->at(p.x(), p.y()), 255) << p.x() << "," << p.y();
  }
  // A symbol that nothing uses is not drawn.
  const Result<GreyImage> unused =
      pictureStencilImage(writeText(QStringLiteral("unused.svg"), svg(symbol)), 27);
  ASSERT_TRUE(unused.ok()) << unused.error().toStdString();
  EXPECT_EQ(darkPixels(*unused), 0);
}

TEST_F(PictureFiles, PicturesInsideAnSvgAreCheckedByWhatTheyHold) {
  const auto svg = [](const QByteArray& images) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)" + images + "</svg>";
  };
  const auto image = [](const QByteArray& uri) {
    return R"(<image href=")" + uri + R"(" width="100" height="100"/>)";
  };
  // 50000² is 2.5 × 10⁹ pixels. 4000² is 16,000,000, exactly half the limit, and 4000 × 4001 is
  // 16,004,000, so those two together make 32,004,000, just over.
  const QByteArray vast = "data:image/png;base64," + pngDeclaring(50000, 50000).toBase64();
  const QByteArray half = "data:image/png;base64," + pngDeclaring(4000, 4000).toBase64();
  const QByteArray justOver = "data:image/png;base64," + pngDeclaring(4000, 4001).toBase64();
  struct Row {
    const char* name;
    QByteArray svg;
    QString reason;  // a part of the refusal
  };
  const std::vector<Row> rows{
      {"a PNG that claims 50000 x 50000", svg(image(vast)), QStringLiteral("50000 × 50000")},
      {"pictures of more than 32 million pixels together", svg(image(half) + image(justOver)),
       QStringLiteral("合わせて")},
      {"text", svg(image("data:text/plain;base64," + QByteArray("hello").toBase64())),
       QStringLiteral("text/plain")},
      {"an SVG", svg(image("data:image/svg+xml;base64," + svg({}).toBase64())),
       QStringLiteral("image/svg+xml")},
      {"text said to be a PNG",
       svg(image("data:image/png;base64," + QByteArray("hello").toBase64())),
       QStringLiteral("PNG でも JPEG でもありません")},
      {"use of another file by href", svg(R"(<use href="other.svg#c"/>)"), QStringLiteral("<use>")},
      {"image of an address by href", svg(image("http://example.invalid/a.png")),
       QStringLiteral("<image>")},
  };
  // Each refusal must quote its reason, name the SVG file, and stay on one line.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Result<GreyImage> made =
        pictureStencilImage(writeText(QStringLiteral("inside.svg"), row.svg), 40);
    ASSERT_FALSE(made.ok());
    EXPECT_TRUE(made.error().contains(row.reason)) << made.error().toStdString();
    EXPECT_TRUE(made.error().contains(QStringLiteral("inside.svg"))) << made.error().toStdString();
    EXPECT_FALSE(made.error().contains('\n'));
  }
  // 32 million pixels together are still taken: the document is then refused only for the end
  // it lacks, found after the pictures, before any is decoded.
  const Result<GreyImage> together = pictureStencilImage(
      writeText(
          QStringLiteral("together.svg"),
          svg(image(half) + image(half)).chopped(static_cast<qsizetype>(sizeof "</svg>") - 1)),
      40);
  // sizeof counts the terminating null, so minus one chops exactly the six characters of "</svg>".
  // The two halves total exactly 32 million and pass; the document is then refused for being
  // unfinished, not for the pixels.
  ASSERT_FALSE(together.ok());
  EXPECT_FALSE(together.error().contains(QStringLiteral("合わせて")))
      << together.error().toStdString();
  EXPECT_TRUE(together.error().contains(QStringLiteral("together.svg")));
}

TEST_F(PictureFiles, AFilledDiscBlocksTheCellsItsGeometryPredicts) {
  // 608 pixels on a side at n = 40: the picture fills cells 2..39 at exactly 16 pixels a cell,
  // so cell (x, y) holds pixels 16 (x - 2) .. 16 (x - 2) + 15 across, and likewise down.
  constexpr int kN = 40;
  constexpr int kSide = 608;
  constexpr int kCell = 16;
  // The centre and radius are off the pixel grid. Membership is tested at pixel centres, the + 0.5
  // in `inDisc`.
  const double cx = 300.3;
  const double cy = 290.7;
  const double r = 230.4;
  const auto inDisc = [&](int px, int py) {
    const double dx = px + 0.5 - cx;
    const double dy = py + 0.5 - cy;
    return dx * dx + dy * dy <= r * r;
  };
  // 608 = 38 × 16, so the picture is taken without scaling, and each pixel falls in exactly one
  // cell.
  QImage disc(kSide, kSide, QImage::Format_RGB32);
  for (int py = 0; py < kSide; ++py) {
    for (int px = 0; px < kSide; ++px)
      disc.setPixel(px, py, inDisc(px, py) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
  }
  const Result<GreyImage> made = pictureStencilImage(write("disc.png", disc), kN);
  ASSERT_TRUE(made.ok());
  const CellMask cells = stencilCells(*made, kN);

  // Half a cell's pixels or more in the disc.
  CellMask expected(kN);
  for (int x = 2; x < kN; ++x) {
    for (int y = 2; y < kN; ++y) {
      int inside = 0;
      for (int py = (y - 2) * kCell; py < (y - 1) * kCell; ++py) {
        for (int px = (x - 2) * kCell; px < (x - 1) * kCell; ++px) inside += inDisc(px, py) ? 1 : 0;
      }
      // The majority rule: 128 or more of a cell's 256 pixels must lie inside the disc.
      expected.set(x, y, 2 * inside >= kCell * kCell);
    }
  }
  // A row's centre line (pixel row 8 of the cell) that crosses the disc where none of the cells
  // under the chord is blocked blocks the cell at the chord's middle; the same for columns.
  for (int line = 2; line < kN; ++line) {
    // For cell row 6 the centre line is at y = 72.5, and the half chord is √(230.4² − 218.2²) ≈
    // 74.0. The chord then spans cells 16..25 with its middle at cell 20, which the majority rule
    // has already blocked, so nothing is added.
    const double centre = (line - 2) * kCell + 8 + 0.5;
    const double halfY = std::sqrt(std::max(0.0, r * r - (centre - cy) * (centre - cy)));
    const double halfX = std::sqrt(std::max(0.0, r * r - (centre - cx) * (centre - cx)));
    const auto thicken = [&](double middle, double half, bool alongRow) {
      // A centre line that misses the disc has a zero half-chord, clamped by max(0, …), and adds
      // nothing.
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
  // π × 230.4² ≈ 166,800 pixels, or about 651 cells of 256 pixels; the radius is 14.4 cells.
  EXPECT_GT(expected.count(), 600);  // a disc of about 14 cells' radius
  // Rows and columns 1 and 40 hold no pixels of the picture, so they must be unblocked in both
  // masks.
  for (int x = 1; x <= kN; ++x) {
    for (int y = 1; y <= kN; ++y) {
      EXPECT_EQ(cells.contains(x, y), expected.contains(x, y)) << "cell " << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace velkaro
