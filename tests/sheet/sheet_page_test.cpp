// The sheet as a page: centred on every paper with the same margins in every format, the maze as
// one path per colour that viewers draw without seams, the answer's mark clear of the serial line,
// SVG texts that are never clipped, and images in one byte a pixel.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QProcess>
#include <QRegion>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTransform>
#include <QTranslator>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/drawing_list.h"
#include "engine/maze.h"
#include "engine/seeded_random.h"
#include "sheet/sheet.h"
#include "sheet/sheet_answer.h"
#include "sheet/sheet_files.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_writer.h"

namespace velkaro {
namespace {

// The window's proportions in twips: the sheet, and the maze picture at its top-left corner.
constexpr double kSheetWidth = 6285;
constexpr double kSheetHeight = 7215;
constexpr double kMazeWidth = 6000;

// A maze as the window makes it at the advanced level.
class MazeFixture {
 public:
  explicit MazeFixture(std::int32_t n, std::uint64_t seed = 3) : random_(seed) {
    maze_.reset(n);
    maze_.runLevel(Level::Advanced);
  }
  const DrawingList& drawing() const { return picture_.list(); }

 private:
  SeededRandom random_;
  RecordingSurface picture_{static_cast<float>(mazePictureUnits().width()),
                            static_cast<float>(mazePictureUnits().height())};
  Maze maze_{picture_, random_};
};

QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    ADD_FAILURE() << program.toStdString()
                  << " failed: " << process.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

QByteArray written(SheetFormat format, const SheetContent& content, const QPageSize& paper) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(writeSheet(buffer, format, content, paper));
  return data;
}

QString saved(const QTemporaryDir& dir, const QString& name, const QByteArray& data) {
  const QString path = dir.filePath(name);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(data);
  return path;
}

// Page `page` of a PDF drawn by mupdf or Ghostscript at `dpi`.
QImage rendered(const QString& renderer, const QString& pdf, int page, int dpi,
                const QTemporaryDir& dir) {
  const QString out = dir.filePath(QStringLiteral("%1-%2.png").arg(renderer).arg(page));
  if (renderer == QLatin1String("mutool")) {
    run(QStringLiteral("mutool"),
        {QStringLiteral("draw"), QStringLiteral("-q"), QStringLiteral("-r"), QString::number(dpi),
         QStringLiteral("-o"), out, pdf, QString::number(page)});
  } else {
    run(QStringLiteral("gs"),
        {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
         QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=png16m"),
         QStringLiteral("-r%1").arg(dpi), QStringLiteral("-dFirstPage=%1").arg(page),
         QStringLiteral("-dLastPage=%1").arg(page), QStringLiteral("-sOutputFile=") + out, pdf});
  }
  return QImage(out).convertToFormat(QImage::Format_RGB32);
}

bool dark(QRgb p) { return qGray(p) < 64; }
bool inked(QRgb p) { return qGray(p) < 200; }

// The smallest rectangle holding every pixel `is` picks.
QRect boundsOf(const QImage& image, bool (*is)(QRgb)) {
  int left = image.width();
  int top = image.height();
  int right = -1;
  int bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (!is(row[x])) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  return {QPoint(left, top), QPoint(right, bottom)};
}

struct Paper {
  const char* name;
  QPageSize::PageSizeId id;
  double widthMm, heightMm;
};

const std::vector<Paper> kPapers{
    {"A4", QPageSize::A4, 210, 297},          {"A3", QPageSize::A3, 297, 420},
    {"A5", QPageSize::A5, 148, 210},          {"JIS B5", QPageSize::JisB5, 182, 257},
    {"ISO B5", QPageSize::B5, 176, 250},      {"Letter", QPageSize::Letter, 215.9, 279.4},
    {"Legal", QPageSize::Legal, 215.9, 355.6}};

// Where the maze picture must lie on the paper, in millimetres: every paper here is narrower than
// the sheet's proportions, so the sheet spans the width between the 10 mm margins and is centred
// up and down.
struct Expected {
  double left, top, right;
};
Expected expectedMaze(const Paper& p) {
  const double width = p.widthMm - 20;
  return {10, (p.heightMm - width * kSheetHeight / kSheetWidth) / 2,
          10 + width * kMazeWidth / kSheetWidth};
}

TEST(SheetPage, TheSheetIsCentredInsideTenMillimetresOnEveryPaperAndFormat) {
  QTemporaryDir dir;
  const MazeFixture maze(30);
  const SheetContent content(maze.drawing(), QStringLiteral("No.2026/12/13-04:18:45-12"));
  constexpr int kDpi = 100;
  constexpr double kPixelMm = 25.4 / kDpi;
  for (const Paper& paper : kPapers) {
    SCOPED_TRACE(paper.name);
    const QPageSize size(paper.id);
    const Expected want = expectedMaze(paper);
    const QString pdf =
        saved(dir, QStringLiteral("page.pdf"), written(SheetFormat::Pdf, content, size));
    for (const auto& [format, page] :
         {std::pair{"pdf", rendered(QStringLiteral("mutool"), pdf, 1, kDpi, dir)},
          std::pair{"png", pageImage(content, size, kDpi).convertToFormat(QImage::Format_RGB32)}}) {
      SCOPED_TRACE(format);
      EXPECT_NEAR(page.width() * kPixelMm, paper.widthMm, 1.0);
      EXPECT_NEAR(page.height() * kPixelMm, paper.heightMm, 1.0);
      // The maze picture is what is dark in the page's upper half; the exit arrow lies lower.
      const QRect picture = boundsOf(page.copy(0, 0, page.width(), page.height() / 2), dark);
      EXPECT_NEAR(picture.left() * kPixelMm, want.left, 0.6);
      EXPECT_NEAR(picture.top() * kPixelMm, want.top, 0.6);
      EXPECT_NEAR((picture.right() + 1) * kPixelMm, want.right, 0.6);
      // Nothing at all, texts included, within 10 mm of an edge.
      const QRect ink = boundsOf(page, inked);
      EXPECT_GE(ink.left() * kPixelMm, 10 - 0.3);
      EXPECT_GE(ink.top() * kPixelMm, 10 - 0.3);
      EXPECT_LE((ink.right() + 1) * kPixelMm, paper.widthMm - 10 + 0.3);
      EXPECT_LE((ink.bottom() + 1) * kPixelMm, paper.heightMm - 10 + 0.3);
    }

    // The SVG page is the paper, and places the sheet the same way.
    const QString svg = QString::fromUtf8(written(SheetFormat::Svg, content, size));
    const QRegularExpression page(QStringLiteral(R"re(width="([\d.]+)mm" height="([\d.]+)mm")re"));
    const auto pageMatch = page.match(svg);
    ASSERT_TRUE(pageMatch.hasMatch());
    EXPECT_NEAR(pageMatch.captured(1).toDouble(), paper.widthMm, 0.5);
    EXPECT_NEAR(pageMatch.captured(2).toDouble(), paper.heightMm, 0.5);
    const QRegularExpression placed(
        QStringLiteral(R"re(transform="translate\(([\d.]+) ([\d.]+)\) scale\(([\d.e-]+)\)")re"));
    const auto placedMatch = placed.match(svg);
    ASSERT_TRUE(placedMatch.hasMatch());
    const double scale = placedMatch.captured(3).toDouble();
    EXPECT_NEAR(placedMatch.captured(1).toDouble(), want.left, 0.3);
    EXPECT_NEAR(placedMatch.captured(2).toDouble(), want.top, 0.3);
    EXPECT_NEAR(placedMatch.captured(1).toDouble() + scale * mazePictureRect().width(), want.right,
                0.3);
  }
}

// The fill operators of every page's content, as qpdf writes them out uncompressed.
int fillOperators(const QString& pdf, const QTemporaryDir& dir) {
  const QString qdf = dir.filePath(QStringLiteral("qdf.pdf"));
  run(QStringLiteral("qpdf"),
      {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), pdf, qdf});
  QFile file(qdf);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  int fills = 0;
  for (const QByteArray& line : file.readAll().split('\n')) {
    const QByteArray op = line.trimmed().split(' ').last();
    fills += op == "f" || op == "f*" || op == "F" || op == "B" || op == "B*" ? 1 : 0;
  }
  return fills;
}

// Pixels drawn grey or darker where the page is white all around (5 x 5) inside the maze
// picture, away from the text plates over it: a seam across a corridor. The reference is the page
// painted without smoothing.
long long seamPixels(const QImage& drawn, const QImage& reference, const SheetContent& content,
                     int dpi) {
  const QRectF sheet = sheetRect(pageArea(QRectF(reference.rect()), dpi));
  const QTransform toPage = QTransform::fromScale(sheet.width() / sheetSize().width(),
                                                  sheet.height() / sheetSize().height()) *
                            QTransform::fromTranslate(sheet.left(), sheet.top());
  QRegion corridors(toPage.mapRect(QRectF(mazePictureRect())).toAlignedRect());
  for (const SheetText& t : sheetTexts(content)) {
    corridors -= toPage.mapRect(QRectF(t.place)).toAlignedRect().adjusted(-3, -3, 3, 3);
  }
  const int width = std::min(drawn.width(), reference.width());
  const int height = std::min(drawn.height(), reference.height());
  std::vector<int> whiteRun(static_cast<std::size_t>(width), 0);  // white rows above, per column
  long long seams = 0;
  for (int y = 0; y < height; ++y) {
    const auto* ref = reinterpret_cast<const QRgb*>(reference.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      whiteRun[static_cast<std::size_t>(x)] =
          (ref[x] & 0xffffffU) == 0xffffffU ? whiteRun[static_cast<std::size_t>(x)] + 1 : 0;
    }
    if (y < 4) continue;
    const auto* row = reinterpret_cast<const QRgb*>(drawn.constScanLine(y - 2));
    int across = 0;  // columns to the left with five white rows
    for (int x = 0; x < width; ++x) {
      across = whiteRun[static_cast<std::size_t>(x)] >= 5 ? across + 1 : 0;
      if (across < 5) continue;
      const QRgb p = row[x - 2];
      seams +=
          std::min({qRed(p), qGreen(p), qBlue(p)}) < 250 && corridors.contains(QPoint(x - 2, y - 2))
              ? 1
              : 0;
    }
  }
  return seams;
}

TEST(SheetPage, ThePdfMazeIsOnePathPerColourAndViewersShowNoSeams) {
  QTemporaryDir dir;
  const MazeFixture maze(199);
  const SheetContent sheet(maze.drawing(), QStringLiteral("No.2026/12/13-04:18:45-12"));
  const SheetContent answer = withAnswer(sheet, 199);
  ASSERT_FALSE(answer.answer->line.points.empty());
  const QPageSize a4(QPageSize::A4);
  // Both pages in one document, as a save with its answer writes them.
  const QString pdf = dir.filePath(QStringLiteral("maze.pdf"));
  ASSERT_EQ(saveSheetWithAnswer(pdf, SheetFormat::Pdf, sheet, answer, a4).error(), QString());
  // A box per corridor was 25,000 fills at this size; now a page fills its plates, the maze's
  // black, its white and the way's red.
  const int fills = fillOperators(pdf, dir);
  EXPECT_GT(fills, 0);
  EXPECT_LT(fills, 40);

  constexpr int kDpi = 300;
  for (int page = 1; page <= 2; ++page) {
    const QImage reference =
        pageImage(page == 1 ? sheet : answer, a4, kDpi).convertToFormat(QImage::Format_RGB32);
    for (const char* renderer : {"mutool", "gs"}) {
      SCOPED_TRACE(renderer);
      SCOPED_TRACE(page);
      const QImage drawn = rendered(QString::fromLatin1(renderer), pdf, page, kDpi, dir);
      ASSERT_FALSE(drawn.isNull());
      EXPECT_EQ(seamPixels(drawn, reference, page == 1 ? sheet : answer, kDpi), 0);
    }
  }
}

// Turns "解答" into English as the English translation does, and leaves everything else.
class EnglishAnswerMark final : public QTranslator {
 public:
  QString translate(const char*, const char* source, const char*, int) const override {
    return QByteArray(source) == "解答" ? QStringLiteral("Answer") : QString();
  }
  bool isEmpty() const override { return false; }
};

TEST(SheetPage, TheAnswerMarkKeepsAGapFromTheSerialLineInEveryLanguage) {
  const MazeFixture maze(20);
  QImage device(1, 1, QImage::Format_RGB32);
  device.setDotsPerMeterX(qRound(kSheetDpi / 0.0254));
  device.setDotsPerMeterY(qRound(kSheetDpi / 0.0254));
  for (const bool english : {false, true}) {
    EnglishAnswerMark translator;
    if (english) QCoreApplication::installTranslator(&translator);
    for (const char* serial :
         {"No.2026/12/12-21:10:05", "No.2026/12/13-04:18:45-12", "No.2026/12/13-04:18:45-10000"}) {
      SCOPED_TRACE(serial);
      SCOPED_TRACE(english ? "en" : "ja");
      const SheetContent content(maze.drawing(), QString::fromLatin1(serial));
      const std::vector<SheetText> texts = sheetTexts(withAnswer(content, 20));
      const auto serialText = std::find_if(
          texts.begin(), texts.end(), [&](const SheetText& t) { return t.text == content.serial; });
      const auto mark = std::find_if(texts.begin(), texts.end(), [&](const SheetText& t) {
        return t.text == (english ? QStringLiteral("Answer") : QStringLiteral("解答"));
      });
      ASSERT_NE(serialText, texts.end());
      ASSERT_NE(mark, texts.end());
      // The serial line's ink, as wide as its text runs.
      const QFontMetricsF metrics(serialText->font, &device);
      const QRectF ink(
          serialText->line.topLeft(),
          QSizeF(metrics.horizontalAdvance(serialText->text), serialText->line.height()));
      const QRectF plate(mark->place);
      EXPECT_FALSE(plate.intersects(ink));
      const double gap = std::max(plate.left() - ink.right(), plate.top() - ink.bottom());
      EXPECT_GE(gap, 2.0);
      // Still on the sheet.
      EXPECT_TRUE(QRectF(QPointF(0, 0), sheetSize()).contains(plate));
    }
    if (english) QCoreApplication::removeTranslator(&translator);
  }
}

TEST(SheetPage, SvgTextsOffTheMazeAreNeverClippedAndNameFallbackFonts) {
  // A maze without a way out: the answer sheet carries every text there is.
  RecordingSurface blocked(static_cast<float>(mazePictureUnits().width()),
                           static_cast<float>(mazePictureUnits().height()));
  blocked.fillBox(0, 0, blocked.list().width(), blocked.list().height(), kBlack);
  const SheetContent content(blocked.list(), QStringLiteral("No.2026/12/13-04:18:45-12"));
  const SheetContent answer = withAnswer(content, 10);
  QXmlStreamReader svg(written(SheetFormat::Svg, answer, QPageSize(QPageSize::A4)));
  // Each text with the viewport just above it, where it is a nested one.
  std::vector<std::pair<QString, QRectF>> texts;
  std::vector<QString> open;
  std::vector<QRectF> viewports;
  while (!svg.atEnd()) {
    const auto token = svg.readNext();
    if (token == QXmlStreamReader::EndElement) {
      if (open.back() == QLatin1String("svg")) viewports.pop_back();
      open.pop_back();
    }
    if (token != QXmlStreamReader::StartElement) continue;
    const QString name = svg.name().toString();
    EXPECT_NE(name, QStringLiteral("clipPath"));
    EXPECT_FALSE(svg.attributes().hasAttribute(QStringLiteral("clip-path")));
    const auto number = [&](const char* key) {
      return svg.attributes().value(QLatin1String(key)).toDouble();
    };
    if (name == QLatin1String("svg")) {
      viewports.emplace_back(number("x"), number("y"), number("width"), number("height"));
    }
    open.push_back(name);
    if (name == QLatin1String("text")) {
      const QStringList families = svg.attributes()
                                       .value(QStringLiteral("font-family"))
                                       .toString()
                                       .split(QStringLiteral(", "));
      EXPECT_GE(families.size(), 3);
      EXPECT_EQ(families.last(), QStringLiteral("sans-serif"));
      // Only the document's own viewport above it, or one nested for a text on the maze.
      const QRectF nested = viewports.size() > 1 ? viewports.back() : QRectF();
      texts.emplace_back(svg.readElementText(), nested);
      open.pop_back();
    }
  }
  EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
  ASSERT_GE(texts.size(), 6u);  // the arrows, serial, credit, the answer's mark and its words
  // The texts on the maze square are clipped to their boxes: the entrance arrow to its 9 x 11
  // pixel box at the picture's corner, and the words that say there is no way. The others, the
  // exit arrow first, are not.
  int nestedTexts = 0;
  for (const auto& [text, nested] : texts) {
    SCOPED_TRACE(text.toStdString());
    if (nested.isNull()) continue;
    ++nestedTexts;
    EXPECT_TRUE(text == noWayText() || nested == QRectF(0, 0, 9, 11)) << nested.width();
  }
  EXPECT_EQ(nestedTexts, 2);
  EXPECT_EQ(texts.front().second, QRectF());  // the exit arrow
}

TEST(SheetPage, PagesAreOneByteAPixelWithPureBlackWhiteAndRed) {
  const MazeFixture maze(60);
  const SheetContent sheet(maze.drawing(), QStringLiteral("No.2026/12/13-04:18:45-1"));
  const SheetContent answer = withAnswer(sheet, 60);
  const QPageSize a4(QPageSize::A4);
  for (const bool answered : {false, true}) {
    SCOPED_TRACE(answered ? "answer" : "maze");
    QImage png;
    ASSERT_TRUE(png.loadFromData(written(SheetFormat::Png, answered ? answer : sheet, a4), "PNG"));
    EXPECT_EQ(png.format(), answered ? QImage::Format_Indexed8 : QImage::Format_Grayscale8);
    EXPECT_EQ(png.size(), a4.sizePixels(300));
    // The maze in exactly the colours it is painted in, the way pure red.
    const QImage rgb = png.convertToFormat(QImage::Format_RGB32);
    long long black = 0;
    long long white = 0;
    long long red = 0;
    for (int y = 0; y < rgb.height(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
      for (int x = 0; x < rgb.width(); ++x) {
        const QRgb p = row[x] & 0xffffffU;
        black += p == 0 ? 1 : 0;
        white += p == 0xffffffU ? 1 : 0;
        red += p == 0xff0000U ? 1 : 0;
      }
    }
    EXPECT_GT(black, 1000000);
    EXPECT_GT(white, 1000000);
    if (answered) {
      EXPECT_GT(red, 10000);
    } else {
      EXPECT_EQ(red, 0);
    }
    // Nothing else but the smoothed edges of the texts.
    EXPECT_LT(rgb.width() * static_cast<long long>(rgb.height()) - black - white - red, 20000);
  }
}

// A PNG page is the sheet painted whole at once in full colour, as onto a printer: painting it in
// bands, in greys and to the palette only brings each pixel to the nearest of the page's
// colours. Pure black, white and red stay exact, greys within a step.
TEST(SheetPage, APngPageIsTheSheetPaintedWholeInThePagesColours) {
  const MazeFixture maze(60);
  const SheetContent sheet(maze.drawing(), QStringLiteral("No.2026/12/13-04:18:45-1"));
  const SheetContent answer = withAnswer(sheet, 60);
  const QPageSize a4(QPageSize::A4);
  for (const bool answered : {false, true}) {
    SCOPED_TRACE(answered ? "answer" : "maze");
    const SheetContent& content = answered ? answer : sheet;
    QImage png;
    ASSERT_TRUE(png.loadFromData(written(SheetFormat::Png, content, a4), "PNG"));
    const QImage page = png.convertToFormat(QImage::Format_RGB32);
    QImage whole(a4.sizePixels(300), QImage::Format_RGB32);
    whole.setDotsPerMeterX(png.dotsPerMeterX());
    whole.setDotsPerMeterY(png.dotsPerMeterY());
    whole.fill(Qt::white);
    {
      QPainter painter(&whole);
      paintSheet(painter, content, QRectF(whole.rect()));
    }
    ASSERT_EQ(page.size(), whole.size());
    long long changed = 0;  // pure colours that came out otherwise
    long long greys = 0;
    int worstGrey = 0;
    for (int y = 0; y < whole.height(); ++y) {
      const auto* want = reinterpret_cast<const QRgb*>(whole.constScanLine(y));
      const auto* got = reinterpret_cast<const QRgb*>(page.constScanLine(y));
      for (int x = 0; x < whole.width(); ++x) {
        const QRgb w = want[x] & 0xffffffU;
        const QRgb g = got[x] & 0xffffffU;
        if (w == 0 || w == 0xffffffU || w == 0xff0000U) {
          changed += g != w ? 1 : 0;
        } else if (qRed(w) == qGreen(w) && qGreen(w) == qBlue(w)) {
          ++greys;
          worstGrey = std::max({worstGrey, std::abs(qRed(g) - qRed(w)),
                                std::abs(qGreen(g) - qRed(w)), std::abs(qBlue(g) - qRed(w))});
        }
      }
    }
    EXPECT_EQ(changed, 0);
    EXPECT_GT(greys, 1000);  // the texts' smoothed edges
    EXPECT_LE(worstGrey, 1);
  }
}

}  // namespace
}  // namespace velkaro
