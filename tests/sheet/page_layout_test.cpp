// The class-set layouts: where each puts its mazes and texts on several papers, and what a page
// painted from that design shows.
#include "sheet/page_layout.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QXmlStreamReader>
#include <QtMath>
#include <algorithm>

#include "engine/maze.h"
#include "engine/seeded_random.h"
#include "engine/seen_maze.h"
#include "sheet/main_window_layout.h"
#include "sheet/page_design.h"
#include "sheet/sheet_answer.h"
#include "sheet/sheet_layout.h"
#include "sheet/svg_sheet.h"
#include "tests/support/painted_page.h"

namespace velkaro {
namespace {

class Mazes {
 public:
  explicit Mazes(int count, int n = 12) : n_(n) {
    for (int k = 0; k < count; ++k) {
      SeededRandom random(static_cast<std::uint64_t>(k) + 1);
      RecordingSurface picture(static_cast<float>(mazePictureUnits().width()),
                               static_cast<float>(mazePictureUnits().height()));
      Maze maze(picture, random);
      maze.reset(n);
      maze.runLevel(Level::Advanced);
      drawings_.push_back(picture.list());
    }
  }
  // A page of the layout with the first `count` mazes, numbered from 1, answers or not.
  LayoutPage page(PageLayout layout, int count, bool answers, const QString& title = {}) const {
    LayoutPage page{layout, title, {}};
    for (int k = 0; k < count; ++k) {
      const SheetContent sheet(drawings_[static_cast<std::size_t>(k)],
                               QStringLiteral("No.2026/12/13-09:00:00-%1").arg(k + 1));
      page.sheets.push_back({answers ? withAnswer(sheet, n_) : sheet, k + 1, 400 + k});
    }
    return page;
  }

 private:
  int n_;
  std::vector<DrawingList> drawings_;
};

bool contains(const PageDesign& design, const QString& text) {
  const std::vector<PageText> texts = design.texts();
  return std::any_of(texts.begin(), texts.end(),
                     [&](const PageText& t) { return t.text.contains(text); });
}

TEST(PageLayout, NamesAndMazesPerPage) {
  struct Case {
    const char* name;
    PageLayout layout;
    int mazes;
  };
  for (const Case& c :
       {Case{"sheet", PageLayout::Sheet, 1}, Case{"worksheet", PageLayout::Worksheet, 1},
        Case{"2up", PageLayout::TwoUp, 2}, Case{"4up", PageLayout::FourUp, 4}}) {
    EXPECT_EQ(pageLayoutOf(QString::fromLatin1(c.name)), c.layout) << c.name;
    EXPECT_EQ(pageLayoutName(c.layout), QString::fromLatin1(c.name));
    EXPECT_EQ(mazesPerPage(c.layout), c.mazes) << c.name;
  }
  EXPECT_FALSE(pageLayoutOf(QStringLiteral("3up")).has_value());
  EXPECT_FALSE(pageLayoutOf(QString()).has_value());
}

TEST(PageLayout, EachLayoutKeepsItsMazesSquareApartAndInsideTheMarginsOnEveryPaper) {
  const Mazes mazes(4);
  for (const QPageSize::PageSizeId id :
       {QPageSize::A4, QPageSize::JisB5, QPageSize::Letter, QPageSize::A5}) {
    const QSizeF paper = QPageSize(id).size(QPageSize::Millimeter);
    const QRectF inside(QPointF(kPageMarginMm, kPageMarginMm),
                        paper - QSizeF(2 * kPageMarginMm, 2 * kPageMarginMm));
    for (const PageLayout layout :
         {PageLayout::Sheet, PageLayout::Worksheet, PageLayout::TwoUp, PageLayout::FourUp}) {
      // The window's sheet writes its serial line over the maze picture's lower band and its
      // entrance arrow over the picture's corner, and has no title or numbers.
      const bool windowSheet = layout == PageLayout::Sheet;
      for (int count = 1; count <= mazesPerPage(layout); ++count) {
        for (const bool answers : {false, true}) {
          SCOPED_TRACE(QPageSize(id).name().toStdString() + " " +
                       pageLayoutName(layout).toStdString() + " " + std::to_string(count) +
                       (answers ? " answers" : ""));
          const PageDesign design =
              designPage(mazes.page(layout, count, answers, QStringLiteral("3ねん1くみ")), paper);
          const std::vector<PageMaze> placed = design.mazes();
          const std::vector<PageText> texts = design.texts();
          ASSERT_EQ(placed.size(), static_cast<std::size_t>(count));
          EXPECT_EQ(design.answers(), answers);
          for (std::size_t k = 0; k < placed.size(); ++k) {
            const QRectF place = placed[k].place;
            EXPECT_EQ(placed[k].sheet, k);
            EXPECT_EQ(placed[k].answer, answers);
            if (windowSheet) {
              // The whole picture, its aspect kept, where the sheet puts it: every paper here is
              // narrower than the window, whose 6285 twips then span the width between the
              // margins, the picture's 6000 of them from the left margin.
              EXPECT_NEAR(place.width() / placed[k].shown.width() /
                              (place.height() / placed[k].shown.height()),
                          1, 1e-6);
              EXPECT_NEAR(place.left(), kPageMarginMm, 1e-9);
              EXPECT_NEAR(place.width(), (paper.width() - 2 * kPageMarginMm) * 6000 / 6285, 1e-9);
            } else {
              EXPECT_NEAR(place.width(), place.height(), 1e-9);
            }
            EXPECT_GT(place.width(), 40);
            EXPECT_TRUE(inside.contains(place));
            for (std::size_t j = 0; j < k; ++j) {
              EXPECT_FALSE(place.intersects(placed[j].place));
            }
          }
          for (const PageText& t : texts) {
            EXPECT_TRUE(inside.contains(t.box)) << t.text.toStdString();
            for (const PageMaze& m : placed) {
              EXPECT_TRUE(windowSheet || !t.box.intersects(m.place)) << t.text.toStdString();
            }
          }
          EXPECT_EQ(contains(design, QStringLiteral("3ねん1くみ")), !windowSheet);
          // Every maze its number; the answer key says so at each.
          for (int k = 1; k <= count; ++k) {
            EXPECT_EQ(contains(design, QStringLiteral("No.%1").arg(k)), !windowSheet);
          }
          const auto marks = std::count_if(texts.begin(), texts.end(), [](const PageText& t) {
            return t.text.contains(answerMarkText());
          });
          EXPECT_EQ(marks, answers ? count : 0);
          // The arrows: one at the entrance and one at the exit of every maze.
          const auto arrows = std::count_if(texts.begin(), texts.end(),
                                            [](const PageText& t) { return t.text == "→"; });
          EXPECT_EQ(arrows, 2 * count);
        }
      }
    }
  }
}

TEST(PageLayout, AWorksheetHasItsMazeAsLargeAsThePageAllowsWithNameLineNumberAndDifficulty) {
  const Mazes mazes(1);
  const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
  const PageDesign sheet = designPage(mazes.page(PageLayout::Worksheet, 1, false), a4);
  // The page's width less its margins and room for the arrows.
  EXPECT_GT(sheet.mazes().at(0).place.width(), 165);
  EXPECT_NEAR(sheet.mazes().at(0).place.center().x(), a4.width() / 2, 1e-9);
  EXPECT_TRUE(contains(sheet, nameCaption()));
  EXPECT_TRUE(contains(sheet, QStringLiteral("400")));  // the difficulty
  EXPECT_TRUE(contains(sheet, QStringLiteral("2026/12/13-09:00:00-1")));
  // Without a title the maze may grow; the answer key keeps it where it was, without the name line.
  const PageDesign titled =
      designPage(mazes.page(PageLayout::Worksheet, 1, false, QStringLiteral("A")), a4);
  const PageDesign key =
      designPage(mazes.page(PageLayout::Worksheet, 1, true, QStringLiteral("A")), a4);
  EXPECT_EQ(key.mazes().at(0).place, titled.mazes().at(0).place);
  EXPECT_FALSE(contains(key, nameCaption()));
  EXPECT_GE(sheet.mazes().at(0).place.width(), titled.mazes().at(0).place.width());
}

TEST(PageLayout, PaintedMazesStayInTheirSquaresAndTheWayShowsOnlyOnTheKey) {
  const Mazes mazes(4);
  const QPageSize a4(QPageSize::A4);
  constexpr int kDpi = 100;
  const double pixelsPerMm = kDpi / 25.4;
  for (const bool answers : {false, true}) {
    SCOPED_TRACE(answers ? "answers" : "mazes");
    const LayoutPage page = mazes.page(PageLayout::FourUp, 4, answers, QStringLiteral("T"));
    const QImage image = painted(page, a4, kDpi);
    const PageDesign design = designPage(page, a4.size(QPageSize::Millimeter));
    QImage outside = image;  // what is left once each maze's square is blanked out
    {
      QPainter blank(&outside);
      for (const PageMaze& m : design.mazes()) {
        const QRectF square(m.place.topLeft() * pixelsPerMm, m.place.size() * pixelsPerMm);
        blank.fillRect(square.adjusted(-1, -1, 1, 1), Qt::white);
        // The square is the maze: its black walls and white corridors, red only on the key.
        int black = 0;
        int red = 0;
        for (int y = qCeil(square.top()); y < square.bottom(); ++y) {
          for (int x = qCeil(square.left()); x < square.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            black += qGray(p) < 40 && qRed(p) < 40 ? 1 : 0;
            red += qRed(p) > 200 && qGreen(p) < 60 ? 1 : 0;
          }
        }
        EXPECT_GT(black, square.width() * square.height() / 4);
        EXPECT_EQ(red > 0, answers);
        // Under the square, where the maze picture's lower band would show if the square did
        // not clip it: white.
        int below = 0;
        for (int y = qCeil(square.bottom()) + 1; y < square.bottom() + square.height() / 20; ++y) {
          for (int x = qCeil(square.left()); x < square.right(); ++x) {
            below += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
          }
        }
        EXPECT_EQ(below, 0);
      }
    }
    // Outside the squares only texts, and nothing on the margins.
    int dark = 0;
    for (int y = 0; y < outside.height(); ++y) {
      for (int x = 0; x < outside.width(); ++x) {
        const bool onMargin = x < kPageMarginMm * pixelsPerMm - 1 ||
                              y < kPageMarginMm * pixelsPerMm - 1 ||
                              x > outside.width() - kPageMarginMm * pixelsPerMm ||
                              y > outside.height() - kPageMarginMm * pixelsPerMm;
        const bool isDark = qGray(outside.pixel(x, y)) < 128;
        EXPECT_FALSE(onMargin && isDark) << x << "," << y;
        if (onMargin && isDark) return;
        dark += isDark ? 1 : 0;
      }
    }
    EXPECT_GT(dark, 100);  // the texts' ink
  }
}

// The engine reads the entrance box at the window's arrow box, in the maze picture's units.
TEST(PageLayout, TheEnginesEntranceBoxIsTheWindowsArrowBox) {
  const ControlDesign& box = designOf("arrowBox");
  const ControlDesign& picture = designOf("mazePicture");
  const auto units = [](int twips) { return static_cast<float>(twips * kMazeUnitsPerTwip); };
  EXPECT_FLOAT_EQ(kEntranceBox.left, units(box.left - picture.left));
  EXPECT_FLOAT_EQ(kEntranceBox.top, units(box.top - picture.top));
  EXPECT_FLOAT_EQ(kEntranceBox.right, units(box.left + box.width - picture.left));
  EXPECT_FLOAT_EQ(kEntranceBox.bottom, units(box.top + box.height - picture.top));
}

// A class-set page draws its arrows beside the maze, so it paints the window's arrow box white on
// the maze: the one change from the window's picture, and the maze the child sees everywhere.
TEST(PageLayout, AWorksheetPaintsTheEntranceBoxWhiteOverTheMazeAndNothingElse) {
  // At n = 60 the box reaches over the walls round (1, 1); at smaller sizes the white square the
  // level run paints round (1, 1) holds it.
  const Mazes mazes(1, 60);
  const QPageSize a4(QPageSize::A4);
  constexpr int kDpi = 300;
  const double pixelsPerMm = kDpi / 25.4;
  for (const bool answers : {false, true}) {
    SCOPED_TRACE(answers ? "answers" : "mazes");
    const LayoutPage page = mazes.page(PageLayout::Worksheet, 1, answers);
    PageDesign design = designPage(page, a4.size(QPageSize::Millimeter));
    std::vector<PreparedSheet> sheets;
    sheets.emplace_back(page.sheets[0].content);
    const auto paint = [&] {
      QImage image(a4.sizePixels(kDpi), QImage::Format_RGB32);
      image.fill(Qt::white);
      QPainter painter(&image);
      paintDesign(painter, design, sheets, QRectF(image.rect()));
      return image;
    };
    const QImage seen = paint();
    ASSERT_EQ(design.mazes().size(), 1U);
    const PageMaze maze = design.mazes()[0];
    EXPECT_TRUE(maze.entranceOpen);
    for (PageItem& item : design.items) {
      if (auto* m = std::get_if<PageMaze>(&item)) m->entranceOpen = false;
    }
    const QImage drawn = paint();
    // The box on the page, in pixels: within it no wall; elsewhere on the maze the two pages agree
    // (the texts round it are left out: the first page painted may draw them a shade apart).
    const double scale = maze.place.width() / maze.shown.width() * pixelsPerMm;
    const QRectF box(maze.place.left() * pixelsPerMm + kEntranceBox.left * scale,
                     maze.place.top() * pixelsPerMm + kEntranceBox.top * scale,
                     (kEntranceBox.right - kEntranceBox.left) * scale,
                     (kEntranceBox.bottom - kEntranceBox.top) * scale);
    const QRect inside = box.adjusted(1, 1, -1, -1).toAlignedRect();
    const QRect near = box.adjusted(-1, -1, 1, 1).toAlignedRect();
    const QRect square =
        QRectF(maze.place.topLeft() * pixelsPerMm, maze.place.size() * pixelsPerMm).toAlignedRect();
    int changed = 0;
    int darkInside = 0;  // wall ink inside the box
    int changedOutside = 0;
    for (int y = square.top(); y <= square.bottom(); ++y) {
      for (int x = square.left(); x <= square.right(); ++x) {
        const bool differs = seen.pixel(x, y) != drawn.pixel(x, y);
        changed += differs ? 1 : 0;
        changedOutside += differs && !near.contains(x, y) ? 1 : 0;
        // Black or grey, not the way's red.
        darkInside += inside.contains(x, y) && qRed(seen.pixel(x, y)) < 200 ? 1 : 0;
      }
    }
    EXPECT_GT(changed, 0);
    EXPECT_EQ(changedOutside, 0);
    EXPECT_EQ(darkInside, 0);
  }
}

TEST(PageLayout, TheSvgPageHoldsEachMazeTheTitleAndTheNameLine) {
  const Mazes mazes(2);
  for (const PageLayout layout : {PageLayout::Worksheet, PageLayout::TwoUp}) {
    const LayoutPage page =
        mazes.page(layout, mazesPerPage(layout), false, QStringLiteral("3ねん"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(writeLayoutSvg(buffer, page, QPageSize(QPageSize::A4).size(QPageSize::Millimeter)));
    QXmlStreamReader svg(bytes);
    int viewports = 0;
    int writingLines = 0;
    int cutLines = 0;
    QStringList texts;
    while (!svg.atEnd()) {
      if (svg.readNext() != QXmlStreamReader::StartElement) continue;
      if (svg.name() == QLatin1String("svg")) ++viewports;
      if (svg.name() == QLatin1String("text")) texts << svg.readElementText();
      if (svg.name() == QLatin1String("line")) {
        const bool dashed =
            svg.attributes().value(QLatin1String("stroke-dasharray")) == QLatin1String("2 1.5");
        (dashed ? cutLines : writingLines) += 1;
      }
    }
    EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    EXPECT_EQ(viewports, 1 + mazesPerPage(layout));  // the document and each maze's
    EXPECT_TRUE(texts.contains(QStringLiteral("3ねん")));
    EXPECT_EQ(texts.count(nameCaption()), mazesPerPage(layout));
    EXPECT_EQ(texts.count(startLabel()), mazesPerPage(layout));
    EXPECT_EQ(texts.count(goalLabel()), mazesPerPage(layout));
    // The worksheet's name and date; a 2up maze's name, and the cut between the two.
    EXPECT_EQ(writingLines, 2);
    EXPECT_EQ(cutLines, layout == PageLayout::TwoUp ? 1 : 0);
    EXPECT_TRUE(texts.contains(QStringLiteral("2026/12/13-09:00:00-2")) ||
                layout == PageLayout::Worksheet);
  }
}

}  // namespace
}  // namespace velkaro
