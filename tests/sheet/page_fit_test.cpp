// Class-set pages fitted to their paper: titles set within the margins or refused, walls that
// print, the frame round each maze, and texts that never meet, on every layout, paper and
// language.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/maze.h"
#include "engine/maze_geometry.h"
#include "engine/seeded_random.h"
#include "sheet/page_layout.h"
#include "sheet/sheet_answer.h"
#include "sheet/sheet_layout.h"
#include "tests/support/english_session.h"
#include "tests/support/painted_page.h"

namespace velkaro {
namespace {

constexpr std::array<QPageSize::PageSizeId, 7> kPapers{
    QPageSize::A3, QPageSize::A4,     QPageSize::A5,   QPageSize::JisB5,
    QPageSize::B5, QPageSize::Letter, QPageSize::Legal};
constexpr std::array<PageLayout, 4> kLayouts{PageLayout::Sheet, PageLayout::Worksheet,
                                             PageLayout::TwoUp, PageLayout::FourUp};

QSizeF millimetres(QPageSize::PageSizeId id) { return QPageSize(id).size(QPageSize::Millimeter); }

// The paper less its margins.
QRectF insideMargins(QSizeF paper) {
  return {QPointF(kPageMarginMm, kPageMarginMm),
          paper - QSizeF(2 * kPageMarginMm, 2 * kPageMarginMm)};
}

std::string nameOf(QPageSize::PageSizeId paper, PageLayout layout) {
  return QPageSize(paper).name().toStdString() + " " + pageLayoutName(layout).toStdString();
}

// Four mazes of `n` cells a side.
class Mazes {
 public:
  explicit Mazes(std::int32_t n) : n_(n) {
    for (int k = 0; k < 4; ++k) {
      SeededRandom random(static_cast<std::uint64_t>(k) + 7);
      RecordingSurface picture(static_cast<float>(mazePictureUnits().width()),
                               static_cast<float>(mazePictureUnits().height()));
      Maze maze(picture, random);
      maze.reset(n);
      maze.runLevel(Level::Advanced);
      drawings_.push_back(picture.list());
    }
  }
  // A full page of the layout, numbered from 9997 so that the numbers run long, answers or not;
  // each sheet says it has `size` cells a side (the mazes' own by default).
  // Serial lines as the clock writes them in Japanese, or as given (without the number).
  LayoutPage page(PageLayout layout, bool answers, const QString& title = {}, std::int32_t size = 0,
                  const QString& serial = QStringLiteral("No.2026/12/13-09:00:00")) const {
    LayoutPage page{layout, title, {}};
    for (int k = 0; k < mazesPerPage(layout); ++k) {
      const SheetContent sheet(drawings_[static_cast<std::size_t>(k)],
                               serial + QStringLiteral("-%1").arg(9997 + k));
      page.sheets.push_back(
          {answers ? withAnswer(sheet, n_) : sheet, 9997 + k, 12345 + k, size == 0 ? n_ : size});
    }
    return page;
  }

 private:
  std::int32_t n_;
  std::vector<DrawingList> drawings_;
};

const QString kLongTitle = QStringLiteral(
    "Class 3A mazes for the autumn term: find the way from the arrow to the exit door");

// The texts of a page that make its title: those in the title's row at the top.
std::vector<PageText> titleLines(const PageDesign& design) {
  std::vector<PageText> lines;
  for (const PageText& t : design.texts()) {
    if (t.box.bottom() <= kPageMarginMm + 12 + 1e-9 && t.font.bold()) lines.push_back(t);
  }
  return lines;
}

TEST(PageFit, TitlesKeepTheDesignSizeShrinkAndWrapInsideTheMarginsOrAreRefused) {
  const Mazes mazes(12);
  ASSERT_EQ(kLongTitle.size(), 80);
  const QString wide = QString(10000, QLatin1Char('m'));
  QString words;
  while (words.size() < 10000) words += QStringLiteral("迷路 ");
  words.truncate(10000);
  for (const auto paper : kPapers) {
    const QSizeF mm = millimetres(paper);
    for (const PageLayout layout : {PageLayout::Worksheet, PageLayout::TwoUp, PageLayout::FourUp}) {
      SCOPED_TRACE(nameOf(paper, layout));
      // A short title at the design's 7 mm, on the whole row between the margins.
      const std::vector<PageText> shortTitle =
          titleLines(designPage(mazes.page(layout, false, QStringLiteral("3ねん1くみ")), mm));
      ASSERT_EQ(shortTitle.size(), 1U);
      EXPECT_EQ(shortTitle[0].text, QStringLiteral("3ねん1くみ"));
      EXPECT_DOUBLE_EQ(shortTitle[0].height, 7);
      EXPECT_EQ(shortTitle[0].box, QRectF(10, 10, mm.width() - 20, 12));
      // 80 letters: one line or two, no smaller than 9 points, every word kept, inside the margins.
      EXPECT_TRUE(checkPages(layout, QPageSize(paper), kLongTitle, 60).ok());
      const std::vector<PageText> longTitle =
          titleLines(designPage(mazes.page(layout, false, kLongTitle), mm));
      ASSERT_GE(longTitle.size(), 1U);
      ASSERT_LE(longTitle.size(), 2U);
      QStringList joined;
      for (const PageText& t : longTitle) {
        joined << t.text;
        EXPECT_GE(t.height, 9 * 25.4 / 72);
        EXPECT_LE(t.height, 7);
        EXPECT_TRUE(insideMargins(mm).contains(textExtent(t))) << t.text.toStdString();
        EXPECT_LE(textWidth(t.text, t.font, t.height), mm.width() - 20);
      }
      EXPECT_EQ(joined.join(QLatin1Char(' ')), kLongTitle);
      // Ten thousand letters, with places to break or without: refused in one line.
      for (const QString& title : {wide, words}) {
        EXPECT_FALSE(fitTitle(title, mm).has_value());
        const Result<> checked = checkPages(layout, QPageSize(paper), title, 60);
        ASSERT_FALSE(checked.ok());
        EXPECT_FALSE(checked.error().contains(QLatin1Char('\n')));
        EXPECT_LT(checked.error().size(), 120);
      }
    }
  }
}

TEST(PageFit, TheLongestTitleOfFullWidthLettersIsTwoLinesOf9PointsAcrossTheMargins) {
  // A full-width letter is an em wide: 9 points is 3.175 mm, and a line takes 98 % of the width
  // between the margins. A5: 128 mm, 39 letters a line.
  struct Case {
    QPageSize::PageSizeId paper;
    int fits;  // letters; one more is refused
  };
  for (const Case& c :
       {Case{QPageSize::A5, 78}, Case{QPageSize::B5, 96}, Case{QPageSize::JisB5, 100},
        Case{QPageSize::A4, 116}, Case{QPageSize::Letter, 120}, Case{QPageSize::Legal, 120},
        Case{QPageSize::A3, 170}}) {
    SCOPED_TRACE(QPageSize(c.paper).name().toStdString());
    const QString fits(c.fits, QChar(0x6F22));  // 漢
    const std::optional<FittedTitle> fitted = fitTitle(fits, millimetres(c.paper));
    ASSERT_TRUE(fitted.has_value());
    ASSERT_EQ(fitted->lines.size(), 2U);
    EXPECT_EQ(fitted->lines[0].size(), c.fits / 2);
    EXPECT_NEAR(fitted->height, 9 * 25.4 / 72, 0.05);
    EXPECT_FALSE(fitTitle(fits + QChar(0x6F22), millimetres(c.paper)).has_value());
  }
}

// How thick the thinnest walls or corridors of the design's first maze print, for mazes of `n`
// cells a side, in millimetres: the picture's units over the place the design gives it.
double designedWallMm(const PageDesign& design, std::int32_t n) {
  const PageMaze maze = design.mazes().at(0);
  const double unitMm = maze.place.width() / maze.shown.width();
  const CellGeometry cells = CellGeometry::forSize(n);
  return std::min(2 * cells.margin, cells.unit - 2 * cells.margin) * unitMm;
}

TEST(PageFit, WallsThinnerThanTheThinnestThatPrintsAreRefusedNamingTheLargestSizeThatPrints) {
  struct Case {
    QPageSize::PageSizeId paper;
    PageLayout layout;
    std::int32_t largest;  // the largest size that prints; the next is refused
  };
  std::vector<Case> cases = {
      {QPageSize::A5, PageLayout::FourUp, 136},     {QPageSize::B5, PageLayout::FourUp, 167},
      {QPageSize::JisB5, PageLayout::FourUp, 187},  {QPageSize::A4, PageLayout::FourUp, 199},
      {QPageSize::Letter, PageLayout::FourUp, 199}, {QPageSize::Legal, PageLayout::FourUp, 199},
      {QPageSize::A3, PageLayout::FourUp, 199},
  };
  for (const auto paper : kPapers) {
    for (const PageLayout layout : {PageLayout::Sheet, PageLayout::Worksheet, PageLayout::TwoUp}) {
      cases.push_back({paper, layout, 199});
    }
  }
  const Mazes mazes(12);
  for (const Case& c : cases) {
    SCOPED_TRACE(nameOf(c.paper, c.layout));
    const QSizeF mm = millimetres(c.paper);
    for (const QString& title : {QString(), QStringLiteral("3ねん1くみ")}) {
      const auto designed = [&](std::int32_t n) {
        return designedWallMm(designPage(mazes.page(c.layout, false, title, n), mm), n);
      };
      EXPECT_TRUE(checkPages(c.layout, QPageSize(c.paper), title, c.largest).ok());
      EXPECT_GE(designed(c.largest), 0.15);
      EXPECT_NEAR(printedWallMm(c.layout, mm, !title.isEmpty(), c.largest), designed(c.largest),
                  1e-9);
      if (c.largest == kMaxSize) continue;
      EXPECT_LT(designed(c.largest + 1), 0.15);
      const Result<> refused = checkPages(c.layout, QPageSize(c.paper), title, c.largest + 1);
      ASSERT_FALSE(refused.ok());
      EXPECT_TRUE(refused.error().contains(QString::number(c.largest)))
          << refused.error().toStdString();
      EXPECT_FALSE(refused.error().contains(QLatin1Char('\n')));
    }
  }
  // The user's example: 4up on A5 at 199 prints its walls about 0.1 mm wide and is refused,
  // naming the next larger paper on which it prints; on A4 they are about 0.168 mm.
  const Mazes large(199);
  EXPECT_NEAR(
      designedWallMm(designPage(large.page(PageLayout::FourUp, false), millimetres(QPageSize::A5)),
                     199),
      0.095, 0.001);
  EXPECT_NEAR(
      designedWallMm(designPage(large.page(PageLayout::FourUp, false), millimetres(QPageSize::A4)),
                     199),
      0.168, 0.001);
  const Result<> a5 = checkPages(PageLayout::FourUp, QPageSize(QPageSize::A5), {}, 199);
  ASSERT_FALSE(a5.ok());
  EXPECT_TRUE(a5.error().contains(QStringLiteral("136"))) << a5.error().toStdString();
  EXPECT_TRUE(a5.error().contains(QStringLiteral("Letter"))) << a5.error().toStdString();
  EXPECT_TRUE(checkPages(PageLayout::FourUp, QPageSize(QPageSize::A4), {}, 199).ok());
  // The window's sheet keeps its picture: on the smallest paper its walls still print.
  EXPECT_NEAR(
      designedWallMm(designPage(large.page(PageLayout::Sheet, false), millimetres(QPageSize::A5)),
                     199),
      0.284, 0.001);
}

TEST(PageFit, TextsNeverMeetAndStayInsideTheMarginsOnEveryLayoutPaperAndLanguage) {
  const Mazes mazes(20);
  for (const bool english : {false, true}) {
    std::optional<English> translated;
    if (english) translated.emplace();
    ASSERT_EQ(answerMarkText(), english ? QStringLiteral("Answer") : QStringLiteral("解答"));
    for (const auto paper : kPapers) {
      const QSizeF mm = millimetres(paper);
      for (const PageLayout layout : kLayouts) {
        // The window's sheet writes its serial line and entrance arrow over its maze picture, as
        // the window does; its entrance arrow runs past its box, unclipped.
        const bool windowSheet = layout == PageLayout::Sheet;
        for (const bool answers : {false, true}) {
          for (const QString& title : {QString(), kLongTitle}) {
            SCOPED_TRACE(nameOf(paper, layout) + (english ? " en" : " ja") +
                         (answers ? " answers" : "") + (title.isEmpty() ? "" : " titled"));
            // The longest serial line the English clock writes.
            const PageDesign design =
                designPage(english ? mazes.page(layout, answers, title, 0,
                                                QStringLiteral("No.12/31/27-11:59:59 PM"))
                                   : mazes.page(layout, answers, title),
                           mm);
            const std::vector<PageText> texts = design.texts();
            std::vector<QRectF> framed;  // each maze with its frame
            for (const PageMaze& m : design.mazes()) {
              const double frame =
                  CellGeometry::forSize(20).margin * m.place.width() / m.shown.width();
              framed.push_back(windowSheet ? QRectF()
                                           : m.place.adjusted(-frame, -frame, frame, frame));
            }
            for (std::size_t a = 0; a < texts.size(); ++a) {
              const QRectF ink = textExtent(texts[a]);
              const std::string text = texts[a].text.toStdString();
              EXPECT_TRUE(insideMargins(mm).contains(ink)) << text;
              EXPECT_TRUE(windowSheet || ink.width() <= texts[a].box.width()) << text;
              for (std::size_t b = 0; b < a; ++b) {
                EXPECT_FALSE(ink.intersects(textExtent(texts[b])))
                    << text << " | " << texts[b].text.toStdString();
              }
              for (const QRectF& maze : framed) {
                EXPECT_FALSE(ink.intersects(maze)) << text;
              }
            }
          }
        }
      }
    }
  }
}

TEST(PageFit, ALongTitleIsPaintedInsideTheMargins) {
  const Mazes mazes(12);
  constexpr int kDpi = 200;
  const double pixelsPerMm = kDpi / 25.4;
  for (const PageLayout layout : {PageLayout::Worksheet, PageLayout::FourUp}) {
    SCOPED_TRACE(pageLayoutName(layout).toStdString());
    const QImage image =
        painted(mazes.page(layout, false, kLongTitle), QPageSize(QPageSize::A5), kDpi);
    // The title's row, the margins either side of it included: ink only between the margins,
    // and most of the way across.
    int left = image.width();
    int right = -1;
    for (int y = qRound(10 * pixelsPerMm); y < qRound(22 * pixelsPerMm); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, y)) >= 128) continue;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    EXPECT_GE(left, kPageMarginMm * pixelsPerMm);
    EXPECT_LT(right, image.width() - kPageMarginMm * pixelsPerMm);
    EXPECT_GT(right - left, image.width() / 2);
  }
}

TEST(PageFit, EachMazeIsFramedSoItsEdgeIsAWallWideAndOpenAtTheEntranceAndTheExit) {
  struct Case {
    std::int32_t n;
    int entrance;  // how far along its edges the picture is open at the entrance, in its units
    int exit;      // and at the exit
  };
  // At 20 the corner squares reach the corner cells; at 15 boxes join them to the cells, and the
  // picture is open as far as the first cell's corridor and from the last one's.
  for (const Case& c : {Case{20, 100, 100}, Case{15, 300, 320}}) {
    const Mazes mazes(c.n);
    const CellGeometry cells = CellGeometry::forSize(c.n);
    constexpr int kDpi = 200;
    for (const PageLayout layout : {PageLayout::Worksheet, PageLayout::TwoUp, PageLayout::FourUp}) {
      for (const bool answers : {false, true}) {
        SCOPED_TRACE(std::to_string(c.n) + " " + pageLayoutName(layout).toStdString() +
                     (answers ? " answers" : ""));
        const LayoutPage page = mazes.page(layout, answers);
        const QImage image = painted(page, QPageSize(QPageSize::A4), kDpi);
        for (const PageMaze& m : designPage(page, millimetres(QPageSize::A4)).mazes()) {
          const double perUnit = m.place.width() / m.shown.width() * kDpi / 25.4;
          // Whether the page is dark at a point of the maze picture, in its units.
          const auto dark = [&](double x, double y) {
            return qGray(image.pixel(qFloor(m.place.left() * kDpi / 25.4 + x * perUnit),
                                     qFloor(m.place.top() * kDpi / 25.4 + y * perUnit))) < 128;
          };
          // How wide the dark band is that a line across an edge meets, from a point outside the
          // frame inwards, in units.
          const auto band = [&](double x, double y, double dx, double dy) {
            while (!dark(x, y)) x += dx, y += dy;
            double width = 0;
            for (; dark(x, y); x += dx, y += dy) width += std::abs(dx + dy);
            return width;
          };
          const double middle = cells.cellStart(3) + cells.unit / 2.0;  // of the third cell
          const double step = 1 / perUnit / 4;
          const double outside = -2.0 * cells.margin;
          const double wall = 2 * cells.margin;
          const double pixel = 2 / perUnit;
          EXPECT_NEAR(band(outside, middle, step, 0), wall, pixel);  // the left edge
          EXPECT_NEAR(band(middle, outside, 0, step), wall, pixel);  // the top
          // The right and bottom edges run past the cells to the picture's edge: wider still.
          EXPECT_GE(band(kPictureExtent - outside, middle, -step, 0), wall - pixel);
          EXPECT_GE(band(middle, kPictureExtent - outside, 0, -step), wall - pixel);
          // Open over and beside the entrance as far as the picture is, closed from there on;
          // the same under and beside the exit.
          const double half = cells.margin / 2.0;
          const double far = kPictureExtent + half;
          for (const double along : {c.entrance - 2 * pixel, 0.0 + pixel}) {
            EXPECT_FALSE(dark(along, -half)) << along;
            EXPECT_FALSE(dark(-half, along)) << along;
          }
          EXPECT_TRUE(dark(c.entrance + 2 * pixel, -half));
          EXPECT_TRUE(dark(-half, c.entrance + 2 * pixel));
          for (const double along : {kPictureExtent - c.exit + 2 * pixel, kPictureExtent - pixel}) {
            EXPECT_FALSE(dark(along, far)) << along;
            EXPECT_FALSE(dark(far, along)) << along;
          }
          EXPECT_TRUE(dark(kPictureExtent - c.exit - 2 * pixel, far));
          EXPECT_TRUE(dark(far, kPictureExtent - c.exit - 2 * pixel));
        }
      }
    }
  }
}

}  // namespace
}  // namespace velkaro
