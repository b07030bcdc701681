// A book's wraparound cover: its paper for the page count and the paper stock, the title on the
// spine only of a book thick enough, the barcode's area left clear, everything inside the safe
// area, and a title that fits the front or is refused.
#include "sheet/book_cover.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "engine/maze.h"
#include "engine/seeded_random.h"
#include "sheet/sheet.h"
#include "sheet/sheet_layout.h"

namespace velkaro {
namespace {

constexpr double kMm = 25.4;  // per inch

BookCover coverOf(double widthIn, double heightIn, int pages, PaperStock stock,
                  const QString& title = QStringLiteral("Maze Adventures"),
                  const QString& subtitle = QStringLiteral("40 mazes that get harder")) {
  BookCover cover;
  cover.trimMm = QSizeF(widthIn * kMm, heightIn * kMm);
  cover.pages = pages;
  cover.stock = stock;
  cover.title = title;
  cover.subtitle = subtitle;
  cover.mazeSize = 30;
  return cover;
}

// Where an item of the cover lays ink, in millimetres on its paper.
std::vector<QRectF> inkOf(const PageDesign& design) {
  std::vector<QRectF> out;
  for (const PageItem& item : design.items) {
    if (const auto* maze = std::get_if<PageMaze>(&item)) out.push_back(maze->place);
    if (const auto* plate = std::get_if<PagePlate>(&item)) out.push_back(plate->place);
    if (const auto* text = std::get_if<PageText>(&item)) out.push_back(textExtent(*text));
    EXPECT_FALSE(std::holds_alternative<PageGroup>(item));
  }
  return out;
}

std::vector<PageText> spineTexts(const PageDesign& design) {
  std::vector<PageText> out;
  for (const PageText& t : design.texts()) {
    if (t.quarterTurns % 2 == 1) out.push_back(t);
  }
  return out;
}

struct Trim {
  const char* name;
  double width;
  double height;
};
constexpr Trim kTrims[] = {
    {"8.5x11in", 8.5, 11}, {"8.25x11in", 8.25, 11}, {"8x10in", 8, 10},
    {"7x10in", 7, 10},     {"6x9in", 6, 9},
};

TEST(BookCover, PaperIsTwoTrimsAndTheSpineWithTheBleedRoundInPoints) {
  struct Case {
    double width, height;
    int pages;
    PaperStock stock;
    double spineIn, widthPt, heightPt;
  };
  // 0.002252 in a page on white paper, 0.0025 on cream; a bleed of 0.125 in on each outer edge.
  for (const Case& c : {
           Case{8.5, 11, 48, PaperStock::White, 0.108096, 1249.782912, 810},
           Case{8.5, 11, 160, PaperStock::White, 0.36032, 1267.94304, 810},
           Case{8.5, 11, 48, PaperStock::Cream, 0.12, 1250.64, 810},
           Case{6, 9, 48, PaperStock::White, 0.108096, 889.782912, 666},
           Case{6, 9, 160, PaperStock::Cream, 0.4, 910.8, 666},
       }) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << c.pages);
    const BookCover cover = coverOf(c.width, c.height, c.pages, c.stock);
    EXPECT_NEAR(spineInches(c.pages, c.stock), c.spineIn, 1e-12);
    const QSizeF points = coverPaper(cover).size(QPageSize::Point);
    EXPECT_NEAR(points.width(), c.widthPt, 1e-6);
    EXPECT_NEAR(points.height(), c.heightPt, 1e-6);
    const auto design = designCover(cover);
    ASSERT_TRUE(design.ok()) << design.error().toStdString();
    EXPECT_NEAR(design->paperMm.width(), c.widthPt / 72 * kMm, 1e-6);
    EXPECT_NEAR(design->paperMm.height(), c.heightPt / 72 * kMm, 1e-6);
  }
}

TEST(BookCover, TheSpineCarriesTheTitleCentredAndClearOnlyOverAHundredPages) {
  struct Case {
    int pages;
    PaperStock stock;
    bool titled;
  };
  for (const Trim& trim : kTrims) {
    // A title under 7 pt is left off: 101 pages of white paper make a spine too thin for it.
    for (const Case& c : {Case{100, PaperStock::White, false}, Case{101, PaperStock::White, false},
                          Case{102, PaperStock::White, true}, Case{100, PaperStock::Cream, false},
                          Case{101, PaperStock::Cream, true}, Case{700, PaperStock::White, true}}) {
      SCOPED_TRACE(testing::Message() << trim.name << " " << c.pages);
      const auto design = designCover(coverOf(trim.width, trim.height, c.pages, c.stock));
      ASSERT_TRUE(design.ok());
      const std::vector<PageText> spine = spineTexts(*design);
      ASSERT_EQ(spine.size(), c.titled ? 1U : 0U);
      if (!c.titled) continue;
      EXPECT_EQ(spine[0].text, QStringLiteral("Maze Adventures"));
      const double left = (0.125 + trim.width) * kMm;
      const double right = left + spineInches(c.pages, c.stock) * kMm;
      const QRectF ink = textExtent(spine[0]);
      EXPECT_GE(ink.left(), left + 0.0625 * kMm - 1e-9);
      EXPECT_LE(ink.right(), right - 0.0625 * kMm + 1e-9);
      EXPECT_NEAR(ink.center().x(), (left + right) / 2, 1e-6);
      EXPECT_NEAR(ink.center().y(), design->paperMm.height() / 2, 1e-6);
      EXPECT_GT(ink.height(), ink.width());  // it runs along the spine
    }
  }
}

TEST(BookCover, EverythingLiesInsideTheSafeAreaAndNothingOnTheBackOrTheBarcode) {
  for (const Trim& trim : kTrims) {
    for (const int pages : {48, 160}) {
      SCOPED_TRACE(testing::Message() << trim.name << " " << pages);
      const BookCover cover = coverOf(trim.width, trim.height, pages, PaperStock::White);
      const double spine = spineInches(pages, PaperStock::White) * kMm;
      // A quarter inch inside the trim and the spine's folds, the bleed before it.
      const double top = (0.125 + 0.25) * kMm;
      const double bottom = (0.125 + trim.height - 0.25) * kMm;
      const QRectF front(QPointF((0.125 + trim.width + 0.25) * kMm + spine, top),
                         QPointF((0.125 + 2 * trim.width - 0.25) * kMm + spine, bottom));
      const QRectF spineBand(QPointF((0.125 + trim.width + 0.0625) * kMm, top),
                             QPointF((0.125 + trim.width - 0.0625) * kMm + spine, bottom));
      // The barcode's 2 x 1.2 in at the lower right of the back, inside its safe area.
      const QRectF barcode(
          QPointF((0.125 + trim.width - 0.25 - 2) * kMm, (0.125 + trim.height - 0.25 - 1.2) * kMm),
          QSizeF(2 * kMm, 1.2 * kMm));
      const QRectF area = coverBarcodeArea(cover);
      EXPECT_NEAR(area.left(), barcode.left(), 1e-9);
      EXPECT_NEAR(area.top(), barcode.top(), 1e-9);
      EXPECT_NEAR(area.width(), barcode.width(), 1e-9);
      EXPECT_NEAR(area.height(), barcode.height(), 1e-9);

      const auto design = designCover(cover);
      ASSERT_TRUE(design.ok());
      const std::vector<QRectF> ink = inkOf(*design);
      ASSERT_FALSE(ink.empty());
      for (const QRectF& r : ink) {
        // The spine's title may fill its band.
        EXPECT_TRUE(front.contains(r) || spineBand.adjusted(-1e-9, 0, 1e-9, 0).contains(r))
            << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        EXPECT_FALSE(r.intersects(barcode));
      }
      // The front's maze is large: most of the trim's width.
      const std::vector<PageMaze> mazes = design->mazes();
      ASSERT_EQ(mazes.size(), 1U);
      EXPECT_EQ(mazes[0].sheet, 0U);
      EXPECT_GT(mazes[0].place.width(), 0.6 * trim.width * kMm);
      EXPECT_TRUE(front.contains(mazes[0].place));
    }
  }
}

TEST(BookCover, ALongTitleIsFittedToTheFrontOrRefused) {
  const QString words = QStringLiteral("The Great Big Book of Mazes for Curious Young Explorers");
  struct Case {
    QString title;
    QString subtitle;
    std::size_t lines;  // the title's on the front; 0: refused
  };
  for (const Trim& trim : {kTrims[0], kTrims[4]}) {
    for (const Case& c : {
             Case{QStringLiteral("Mazes"), {}, 1},
             Case{words, {}, 2},
             Case{words + QStringLiteral(" ") + words, {}, 2},
             Case{QStringLiteral("めいろ").repeated(12), {}, 2},
             Case{(words + QStringLiteral(" ")).repeated(4), {}, 0},
             Case{QStringLiteral("ABCDEFGHIJ").repeated(12), {}, 0},  // nowhere to break
             Case{QStringLiteral("Mazes"), words, 1},
             Case{QStringLiteral("Mazes"), words.repeated(3), 0},
         }) {
      SCOPED_TRACE(trim.name + (" " + c.title.toStdString()));
      const BookCover cover =
          coverOf(trim.width, trim.height, 160, PaperStock::White, c.title, c.subtitle);
      const auto design = designCover(cover);
      ASSERT_EQ(design.ok(), c.lines > 0) << design.error().toStdString();
      if (!design.ok()) {
        EXPECT_FALSE(design.error().isEmpty());
        continue;
      }
      // The front's safe area across, the spine before it.
      const double spine = spineInches(160, PaperStock::White) * kMm;
      const double left = (0.125 + trim.width + 0.25) * kMm + spine;
      const double right = (0.125 + 2 * trim.width - 0.25) * kMm + spine;
      std::size_t lines = 0;
      for (const PageText& t : design->texts()) {
        if (t.quarterTurns != 0 || t.font.bold() == false || t.text == QStringLiteral("→"))
          continue;
        ++lines;
        const QRectF ink = textExtent(t);
        EXPECT_GE(ink.left(), left);
        EXPECT_LE(ink.right(), right);
      }
      EXPECT_EQ(lines, c.lines);
    }
  }
}

// The cover painted with a maze: the spine's title turned into the spine and the back white.
TEST(BookCover, ThePaintedCoverHasItsTitleInTheSpineAndABlankBack) {
  SeededRandom random(3);
  RecordingSurface picture(static_cast<float>(mazePictureUnits().width()),
                           static_cast<float>(mazePictureUnits().height()));
  Maze maze(picture, random);
  maze.reset(30);
  maze.runLevel(Level::Advanced);
  const DrawingList drawing = picture.list();
  const std::vector<PreparedSheet> sheets{
      PreparedSheet(SheetContent(drawing, QStringLiteral("No.1")))};

  constexpr double kDpi = 100;
  const BookCover cover = coverOf(6, 9, 400, PaperStock::White);
  const auto design = designCover(cover);
  ASSERT_TRUE(design.ok());
  const QSizeF paper = design->paperMm * (kDpi / kMm);
  QImage image(qCeil(paper.width()), qCeil(paper.height()), QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    paintDesign(painter, *design, sheets, QRectF(QPointF(0, 0), paper));
  }
  const auto darkIn = [&](double leftIn, double rightIn) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = qRound(leftIn * kDpi); x < qRound(rightIn * kDpi); ++x) {
        if (qGray(image.pixel(x, y)) < 128) ++dark;
      }
    }
    return dark;
  };
  const double spine = spineInches(400, PaperStock::White);
  EXPECT_EQ(darkIn(0, 0.125 + 6), 0);  // the back, the barcode's area in it
  EXPECT_GT(darkIn(0.125 + 6 + 0.0625, 0.125 + 6 + spine - 0.0625), 200);
  EXPECT_EQ(darkIn(0.125 + 6, 0.125 + 6 + 0.05), 0);  // clear of the folds
  EXPECT_EQ(darkIn(0.125 + 6 + spine - 0.05, 0.125 + 6 + spine), 0);
  EXPECT_GT(darkIn(0.125 + 6 + spine, 0.125 + 2 * 6 + spine), 10000);  // the front's maze and texts
}

}  // namespace
}  // namespace velkaro
