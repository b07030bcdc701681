// The maze the readers see against the maze picture as a page paints it, read back pixel by pixel.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QXmlStreamReader>
#include <cmath>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/drawing_list.h"
#include "engine/maze.h"
#include "engine/maze_solver.h"
#include "engine/seeded_random.h"
#include "engine/seen_maze.h"
#include "engine/walker_steps.h"
#include "sheet/page_layout.h"
#include "sheet/sheet.h"
#include "sheet/sheet_layout.h"
#include "sheet/svg_sheet.h"

namespace velkaro {
namespace {

// The readers' arrow is the one the sheet prints: the glyph written in white on a black picture,
// read at a quarter of a unit, is white over at least half of a unit exactly where the table of
// its ink has a box, but for a few units along its edges.
TEST(SeenPixels, TheArrowsInkIsWhereTheSheetPrintsIt) {
  const QSizeF units = mazePictureUnits();
  DrawingList d(static_cast<float>(units.width()), static_cast<float>(units.height()));
  d.add(DrawOp{DrawOp::Kind::Box, 0, 0, 6020, 6020, kBlack, {}});
  d.add(DrawOp{DrawOp::Kind::Text, kArrowAt.x, kArrowAt.y, 0, 0, {}, std::string(kArrowText)});
  const SheetContent content(d, QString());
  const PreparedSheet sheet(content);
  constexpr int kScale = 4;
  constexpr int kSide = 300;  // units of the picture's top-left corner read
  QImage image(kSide * kScale, kSide * kScale, QImage::Format_RGB32);
  image.fill(Qt::red);
  {
    QPainter painter(&image);
    sheet.paintPicture(painter, QRectF(QPointF(0, 0), units * kScale), false);
  }
  const auto inTable = [](int x, int y) {
    const float cx = static_cast<float>(x) + 0.5F;
    const float cy = static_cast<float>(y) + 0.5F;
    for (const PictureRect& r : arrowInk()) {
      if (cx > r.left && cx < r.right && cy > r.top && cy < r.bottom) return true;
    }
    return false;
  };
  int ink = 0;
  int differ = 0;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      int white = 0;
      for (int k = 0; k < kScale * kScale; ++k) {
        white += qGray(image.pixel(x * kScale + k % kScale, y * kScale + k / kScale)) >= 128;
      }
      const bool printed = white * 2 >= kScale * kScale;
      ink += printed ? 1 : 0;
      differ += printed != inTable(x, y) ? 1 : 0;
    }
  }
  EXPECT_GT(ink, 1000);  // the arrow is there, some 3,100 units of it
  EXPECT_LE(differ, ink / 100);
}

// A maze as a level run draws it.
DrawingList drawnMaze(int n, Level level, std::uint64_t seed) {
  SeededRandom random(seed);
  RecordingSurface picture(static_cast<float>(mazePictureUnits().width()),
                           static_cast<float>(mazePictureUnits().height()));
  Maze maze(picture, random);
  maze.reset(n);
  maze.runLevel(level);
  return picture.list();
}

// The maze read back from the pixels of its picture as a sheet paints it, with the entrance box
// white, at about `corridorPixels` pixels a corridor. Pixels count where their centres lie. A cell
// is open where a pixel of its inner square is white; two neighbours are joined where rows (or
// columns) of white pixels cross from the one's inner square over the wall into the other's,
// side by side at least half a corridor wide, as a pencil takes it.
class PixelMaze {
 public:
  PixelMaze(const DrawingList& drawing, int n, double corridorPixels)
      : g_(CellGeometry::forSize(n)), scale_(corridorPixels / (g_.unit - 2 * g_.margin)) {
    const SheetContent content(drawing, QString());
    const PreparedSheet sheet(content);
    const int side = static_cast<int>(std::ceil(kPictureExtent * scale_));
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    sheet.paintPicture(painter, QRectF(QPointF(0, 0), sheet.units() * scale_), true);
    painter.end();
    side_ = side;
    white_.resize(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
    for (int y = 0; y < side; ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < side; ++x) {
        white_[static_cast<std::size_t>(y) * static_cast<std::size_t>(side) +
               static_cast<std::size_t>(x)] = qGray(line[x]) >= 128 ? 1 : 0;
      }
    }
    const auto cells = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
    ways_ = {n, std::vector<std::uint8_t>(cells), std::vector<std::uint8_t>(cells)};
    open_.assign(cells, 0);
    for (int y = 1; y <= n; ++y) {
      for (int x = 1; x <= n; ++x) {
        const std::size_t k = index(x, y);
        const Pixels xs = inner(x);
        const Pixels ys = inner(y);
        for (int py = ys.first; py < ys.last && open_[k] == 0; ++py) {
          for (int px = xs.first; px < xs.last && open_[k] == 0; ++px) {
            open_[k] = white(px, py) ? 1 : 0;
          }
        }
        if (x < n) ways_.right[k] = band(ys, xs.last - 1, inner(x + 1).first, false) ? 1 : 0;
        if (y < n) ways_.down[k] = band(xs, ys.last - 1, inner(y + 1).first, true) ? 1 : 0;
      }
    }
  }

  const CellWays& ways() const { return ways_; }

  // The fewest cells from (1, 1) to (n, n) over the joins, both counted; 0 without a way.
  int wayCells() const {
    const int n = g_.n;
    std::vector<int> steps(static_cast<std::size_t>(n * n), 0);
    std::deque<std::pair<int, int>> queue{{1, 1}};
    steps[index(1, 1)] = 1;
    while (!queue.empty()) {
      const auto [x, y] = queue.front();
      queue.pop_front();
      const int here = steps[index(x, y)];
      const auto go = [&](int tx, int ty, bool joined) {
        if (!joined || steps[index(tx, ty)] != 0) return;
        steps[index(tx, ty)] = here + 1;
        queue.emplace_back(tx, ty);
      };
      if (x < n) go(x + 1, y, ways_.right[index(x, y)] != 0);
      if (y < n) go(x, y + 1, ways_.down[index(x, y)] != 0);
      if (x > 1) go(x - 1, y, ways_.right[index(x - 1, y)] != 0);
      if (y > 1) go(x, y - 1, ways_.down[index(x, y - 1)] != 0);
    }
    return steps[index(n, n)];
  }

 private:
  struct Pixels {
    int first;
    int last;  // one past
  };
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y - 1) * static_cast<std::size_t>(g_.n) +
           static_cast<std::size_t>(x - 1);
  }
  // The pixels whose centres lie in cell c's inner square, along either axis.
  Pixels inner(int c) const {
    const auto first = [this](int v) { return static_cast<int>(std::ceil(v * scale_ - 0.5)); };
    return {first(g_.innerStart(c)), first(g_.innerEnd(c))};
  }
  bool white(int px, int py) const {
    return white_[static_cast<std::size_t>(py) * static_cast<std::size_t>(side_) +
                  static_cast<std::size_t>(px)] != 0;
  }
  // Whether lines of white from `from` to `to` (inclusive) along one axis, side by side over
  // `across`, make a band at least half a corridor wide.
  bool band(Pixels across, int from, int to, bool down) const {
    const double least = (g_.unit - 2 * g_.margin) / 2.0 * scale_;
    int run = 0;
    for (int k = across.first; k < across.last; ++k) {
      bool all = true;
      for (int a = from; a <= to && all; ++a) all = down ? white(k, a) : white(a, k);
      run = all ? run + 1 : 0;
      if (run >= least - 0.5) return true;
    }
    return false;
  }

  CellGeometry g_;
  double scale_;
  int side_ = 0;
  std::vector<std::uint8_t> white_;
  std::vector<std::uint8_t> open_;
  CellWays ways_;
};

// The answer's way is the shortest through the sheet's pixels, and the walker's figure an exact
// solve over the maze read from them, at sizes from 2 to 199 and every level.
TEST(SeenPixels, TheFiguresReadTheMazeAsItsPixelsShowIt) {
  struct Case {
    int n;
    std::uint64_t seed;
  };
  for (const Case& c :
       std::vector<Case>{{2, 1}, {5, 2}, {33, 5}, {56, 7}, {99, 5}, {177, 123}, {199, 4}}) {
    for (const Level level : {Level::Beginner, Level::Intermediate, Level::Advanced}) {
      SCOPED_TRACE("n " + std::to_string(c.n) + " seed " + std::to_string(c.seed) + " level " +
                   std::to_string(static_cast<int>(level)));
      const DrawingList drawing = drawnMaze(c.n, level, c.seed);
      const MazeFigures figures = measureMaze(drawing, c.n);
      const PixelMaze pixels(drawing, c.n, 8);
      EXPECT_EQ(figures.wayCells, pixels.wayCells());
      const std::optional<double> steps = expectedWalkerSteps(pixels.ways());
      ASSERT_TRUE(steps.has_value());
      EXPECT_NEAR(figures.difficulty.walkerSteps, *steps, *steps * 0.001);
    }
  }
}

// Every page shows one entrance arrow and one exit arrow per maze, at every level and in both
// inks: the white arrow a 初級 run writes on the picture is paper, not an arrow (in lines the walls
// it cuts are left out instead). Counted as the arrows an SVG page writes in a colour that shows.
TEST(SeenPixels, EveryPageShowsOneEntranceArrowAndOneExitArrow) {
  const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
  for (const Level level : {Level::Beginner, Level::Intermediate, Level::Advanced}) {
    const DrawingList drawing = drawnMaze(20, level, 4);
    for (const SheetInk ink : {SheetInk::Solid, SheetInk::Lines}) {
      for (const PageLayout layout :
           {PageLayout::Sheet, PageLayout::Worksheet, PageLayout::TwoUp, PageLayout::FourUp}) {
        SCOPED_TRACE(pageLayoutName(layout).toStdString() + " level " +
                     std::to_string(static_cast<int>(level)) +
                     (ink == SheetInk::Lines ? " lines" : " solid"));
        SheetContent content(drawing, QStringLiteral("No.1"));
        content.ink = ink;
        content.size = 20;
        LayoutPage page =
            layout == PageLayout::Sheet ? sheetPage(content) : LayoutPage{layout, {}, {}, ink, {}};
        if (layout != PageLayout::Sheet) {
          for (int k = 0; k < mazesPerPage(layout); ++k)
            page.sheets.push_back({content, k + 1, {}, 20});
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(writeLayoutSvg(buffer, page, a4));
        QXmlStreamReader svg(bytes);
        int arrows = 0;
        while (!svg.atEnd()) {
          if (svg.readNext() != QXmlStreamReader::StartElement) continue;
          if (svg.name() != QLatin1String("text")) continue;
          const bool white =
              svg.attributes().value(QLatin1String("fill")) == QLatin1String("#ffffff");
          if (svg.readElementText() == QStringLiteral("→") && !white) ++arrows;
        }
        EXPECT_FALSE(svg.hasError());
        EXPECT_EQ(arrows, 2 * mazesPerPage(layout));
      }
    }
  }
}

}  // namespace
}  // namespace velkaro
