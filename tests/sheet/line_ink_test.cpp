// Mazes drawn in lines on the sheet and the worksheet: the same way as the solid maze, read back
// from the pixels of both; the ink they take; the width of their lines on paper; their walls as
// one stroked path in a PDF and an SVG, and as whole pixels in a PNG.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QXmlStreamReader>
#include <deque>
#include <iostream>
#include <map>
#include <vector>

#include "engine/maze.h"
#include "engine/maze_geometry.h"
#include "engine/seeded_random.h"
#include "engine/seen_maze.h"
#include "render/wall_lines.h"
#include "sheet/main_window_layout.h"
#include "sheet/page_layout.h"
#include "sheet/sheet_answer.h"
#include "sheet/sheet_files.h"
#include "sheet/sheet_layout.h"
#include "sheet/svg_sheet.h"
#include "tests/support/painted_page.h"

namespace velkaro {
namespace {

DrawingList mazePicture(std::int32_t n, std::uint64_t seed) {
  SeededRandom random(seed);
  RecordingSurface picture(static_cast<float>(mazePictureUnits().width()),
                           static_cast<float>(mazePictureUnits().height()));
  Maze maze(picture, random);
  maze.reset(n);
  maze.runLevel(Level::Advanced);
  return picture.list();
}

// One maze on a page of `layout`, inked as asked, with its answer or not.
LayoutPage onePage(PageLayout layout, const DrawingList& picture, std::int32_t n, SheetInk ink,
                   bool answer = false) {
  SheetContent plain(picture, QStringLiteral("No.2026/12/13-09:00:00"));
  plain.ink = ink;
  plain.size = n;
  const SheetContent content = answer ? withAnswer(plain, n) : plain;
  if (layout == PageLayout::Sheet) return sheetPage(content);
  LayoutPage page{layout, {}, {}};
  page.ink = ink;
  page.sheets.push_back({content, 1, {}, n});
  return page;
}

// Where a page's maze picture lies in an image of the page at `dpi`: its origin and its scale,
// in pixels.
struct PictureOnImage {
  QPointF origin;
  double pixelsPerUnit = 0;
  QPointF at(double ux, double uy) const { return origin + QPointF(ux, uy) * pixelsPerUnit; }
  // The picture's top square, from its origin to the exit square's far corner.
  QRect square() const {
    return QRectF(origin, QSizeF(kPictureExtent, kPictureExtent) * pixelsPerUnit).toRect();
  }
};
PictureOnImage pictureOn(const LayoutPage& page, const QPageSize& paper, int dpi) {
  const PageMaze maze = designPage(page, paper.size(QPageSize::Millimeter)).mazes().at(0);
  const double pixelsPerMm = dpi / 25.4;
  return {maze.place.topLeft() * pixelsPerMm,
          maze.place.width() / maze.shown.width() * pixelsPerMm};
}

bool dark(const QImage& image, QPointF p) {
  return qGray(image.pixel(qFloor(p.x()), qFloor(p.y()))) < 128;
}
// Whether the straight line from a to b crosses no dark pixel.
bool clear(const QImage& image, QPointF a, QPointF b) {
  const int steps = qCeil(std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y())));
  for (int k = 0; k <= steps; ++k) {
    if (dark(image, a + (b - a) * (static_cast<double>(k) / steps))) return false;
  }
  return true;
}

// The maze read back from a page's pixels: cells joined where the line between their middles
// is clear.
struct PixelMaze {
  std::int32_t n = 0;
  std::vector<bool> right;
  std::vector<bool> down;
  friend bool operator==(const PixelMaze&, const PixelMaze&) = default;
};
PixelMaze readMaze(const QImage& image, const PictureOnImage& picture, std::int32_t n) {
  const CellGeometry cells = CellGeometry::forSize(n);
  const auto middle = [&](int x, int y) {
    return picture.at(cells.cellStart(x) + cells.unit / 2.0, cells.cellStart(y) + cells.unit / 2.0);
  };
  PixelMaze maze{n, {}, {}};
  for (int y = 1; y <= n; ++y) {
    for (int x = 1; x <= n; ++x) {
      maze.right.push_back(x < n && clear(image, middle(x, y), middle(x + 1, y)));
      maze.down.push_back(y < n && clear(image, middle(x, y), middle(x, y + 1)));
    }
  }
  return maze;
}

// The way from (1, 1) to (n, n) by the joins, breadth first: the cells in order.
std::vector<int> wayThrough(const PixelMaze& maze) {
  const int n = maze.n;
  std::vector<int> from(static_cast<std::size_t>(n * n), -1);
  std::deque<int> queue{0};
  from[0] = 0;
  while (!queue.empty()) {
    const int k = queue.front();
    queue.pop_front();
    const int x = k % n;
    const int y = k / n;
    const auto go = [&](bool joined, int to) {
      if (joined && from[static_cast<std::size_t>(to)] < 0) {
        from[static_cast<std::size_t>(to)] = k;
        queue.push_back(to);
      }
    };
    go(maze.right[static_cast<std::size_t>(k)], k + 1);
    go(maze.down[static_cast<std::size_t>(k)], k + n);
    if (x > 0) go(maze.right[static_cast<std::size_t>(k - 1)], k - 1);
    if (y > 0) go(maze.down[static_cast<std::size_t>(k - n)], k - n);
  }
  std::vector<int> way;
  if (from.back() < 0) return way;
  for (int k = n * n - 1; k != 0; k = from[static_cast<std::size_t>(k)]) way.push_back(k);
  way.push_back(0);
  return way;
}

TEST(LineInkTest, TheLinesShowTheSameCorridorsAndWayAsTheSolidMaze) {
  struct Case {
    PageLayout layout;
    std::int32_t n;
    std::uint64_t seed;
  };
  const QPageSize a4(QPageSize::A4);
  constexpr int kDpi = 300;
  for (const Case c : {Case{PageLayout::Worksheet, 5, 1}, Case{PageLayout::Worksheet, 12, 2},
                       Case{PageLayout::Worksheet, 40, 3}, Case{PageLayout::Worksheet, 60, 4},
                       Case{PageLayout::Sheet, 12, 5}, Case{PageLayout::Sheet, 40, 6}}) {
    SCOPED_TRACE(testing::Message()
                 << pageLayoutName(c.layout).toStdString() << " n " << c.n << " seed " << c.seed);
    const DrawingList picture = mazePicture(c.n, c.seed);
    const LayoutPage solid = onePage(c.layout, picture, c.n, SheetInk::Solid);
    const LayoutPage lines = onePage(c.layout, picture, c.n, SheetInk::Lines);
    // A worksheet's lines need no frame, so their picture fills the whole maze square.
    const PictureOnImage solidAt = pictureOn(solid, a4, kDpi);
    const PictureOnImage linesAt = pictureOn(lines, a4, kDpi);
    const QImage solidImage = painted(solid, a4, kDpi);
    const QImage linesImage = painted(lines, a4, kDpi);
    const PixelMaze fromSolid = readMaze(solidImage, solidAt, c.n);
    const PixelMaze fromLines = readMaze(linesImage, linesAt, c.n);
    EXPECT_EQ(fromLines, fromSolid);
    EXPECT_EQ(wayThrough(fromLines), wayThrough(fromSolid));
    // The window's sheet writes its entrance arrow over the picture's corner, which may cross the
    // first cells' joins alike in both; elsewhere both are the maze the child sees.
    if (c.layout == PageLayout::Sheet) continue;
    const SeenMaze seen(picture, c.n);
    for (int y = 1; y <= c.n; ++y) {
      for (int x = 1; x <= c.n; ++x) {
        const auto k = static_cast<std::size_t>((y - 1) * c.n + x - 1);
        EXPECT_EQ(fromLines.right[k], x < c.n && seen.joinsRight({x, y})) << x << "," << y;
        EXPECT_EQ(fromLines.down[k], y < c.n && seen.joinsDown({x, y})) << x << "," << y;
      }
    }
    EXPECT_FALSE(wayThrough(fromLines).empty());
    // The entrance leads out to the left of the first cell and the exit to the right of the
    // last, through the solid maze's frame (as wide as a cell's margin) and 0.3 mm beyond it.
    const CellGeometry cells = CellGeometry::forSize(c.n);
    const double middle = cells.unit / 2.0;
    const double last = cells.cellStart(c.n) + middle;
    for (const auto& [image, at] :
         {std::pair{&solidImage, solidAt}, std::pair{&linesImage, linesAt}}) {
      const double beyond = cells.margin + 0.3 / 25.4 * kDpi / at.pixelsPerUnit;
      EXPECT_TRUE(clear(*image, at.at(middle, middle), at.at(-beyond, middle)));
      EXPECT_TRUE(clear(*image, at.at(last, last), at.at(kPictureExtent + beyond, last)));
    }
  }
}

// The ink over the maze picture's top square: each pixel's darkness, summed, as a share of the
// square.
double inkShare(const QImage& image, const QRect& square) {
  double ink = 0;
  for (int y = square.top(); y <= square.bottom(); ++y) {
    for (int x = square.left(); x <= square.right(); ++x) ink += 255 - qGray(image.pixel(x, y));
  }
  return ink / 255 / (static_cast<double>(square.width()) * square.height());
}

TEST(LineInkTest, LinesInkAtMostFifteenPercentOfTheMazeSquareAtForty) {
  const QPageSize a4(QPageSize::A4);
  constexpr int kDpi = 300;
  for (const PageLayout layout : {PageLayout::Sheet, PageLayout::Worksheet}) {
    for (const std::uint64_t seed : {11U, 12U, 13U}) {
      SCOPED_TRACE(testing::Message() << pageLayoutName(layout).toStdString() << " seed " << seed);
      const DrawingList picture = mazePicture(40, seed);
      const LayoutPage solid = onePage(layout, picture, 40, SheetInk::Solid);
      const LayoutPage lines = onePage(layout, picture, 40, SheetInk::Lines);
      const double solidInk =
          inkShare(painted(solid, a4, kDpi), pictureOn(solid, a4, kDpi).square());
      const double linesInk =
          inkShare(painted(lines, a4, kDpi), pictureOn(lines, a4, kDpi).square());
      std::cout << "ink at n = 40, " << pageLayoutName(layout).toStdString() << ", seed " << seed
                << ": solid " << solidInk * 100 << " %, lines " << linesInk * 100 << " %\n";
      EXPECT_GT(solidInk, 0.45);
      EXPECT_LE(linesInk, 0.15);
      EXPECT_GT(linesInk, 0.05);  // the walls are there
    }
  }
}

// A page of `layout` written as SVG: its stroked paths, each with its stroke width and how many
// runs its data starts.
struct StrokedPath {
  double width = 0;
  int runs = 0;
};
std::vector<StrokedPath> strokedPaths(const LayoutPage& page, QSizeF paperMm, int* paths) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(writeLayoutSvg(buffer, page, paperMm));
  std::vector<StrokedPath> stroked;
  QXmlStreamReader svg(buffer.data());
  *paths = 0;
  while (!svg.atEnd()) {
    if (svg.readNext() != QXmlStreamReader::StartElement || svg.name() != u"path") continue;
    ++*paths;
    const QXmlStreamAttributes a = svg.attributes();
    if (!a.hasAttribute(QStringLiteral("stroke"))) continue;
    stroked.push_back({a.value(QStringLiteral("stroke-width")).toDouble(),
                       static_cast<int>(a.value(QStringLiteral("d")).count(u'M'))});
  }
  return stroked;
}

TEST(LineInkTest, WallsPrintAtLeastPointOneSevenMillimetresOnTheSmallestPaperAtTheLargestSize) {
  struct Case {
    PageLayout layout;
    QPageSize::PageSizeId paper;
    std::int32_t n;
    double atLeastMm;
  };
  for (const Case c : {
           Case{PageLayout::Sheet, QPageSize::A5, 199, 0.17},
           Case{PageLayout::Worksheet, QPageSize::A5, 199, 0.17},
           Case{PageLayout::TwoUp, QPageSize::A5, 199, 0.17},
           Case{PageLayout::FourUp, QPageSize::A5, 125, 0.17},  // the largest that 4up on A5 takes
           Case{PageLayout::Worksheet, QPageSize::A4, 40, 0.3},
           Case{PageLayout::Sheet, QPageSize::A4, 40, 0.3},
           Case{PageLayout::Worksheet, QPageSize::A4, 5, 0.6},
       }) {
    const QPageSize paper(c.paper);
    const QSizeF paperMm = paper.size(QPageSize::Millimeter);
    SCOPED_TRACE(testing::Message() << pageLayoutName(c.layout).toStdString() << " "
                                    << paper.name().toStdString() << " n " << c.n);
    ASSERT_TRUE(checkPages(c.layout, paper, {}, c.n).ok());
    const DrawingList picture = mazePicture(c.n, 21);
    const LayoutPage page = onePage(c.layout, picture, c.n, SheetInk::Lines);
    const PageMaze maze = designPage(page, paperMm).mazes().at(0);
    const double mmPerUnit = maze.place.width() / maze.shown.width();
    int paths = 0;
    const std::vector<StrokedPath> stroked = strokedPaths(page, paperMm, &paths);
    ASSERT_EQ(stroked.size(), 1U);
    const double widthMm = stroked[0].width * mmPerUnit;
    std::cout << pageLayoutName(c.layout).toStdString() << " on " << paper.name().toStdString()
              << " at " << c.n << ": cell " << CellGeometry::forSize(c.n).unit * mmPerUnit
              << " mm, wall line " << widthMm << " mm\n";
    EXPECT_GE(widthMm, c.atLeastMm - 1e-9);
  }
}

// Counts what a vector page's painter is asked to draw.
class CountingEngine final : public QPaintEngine {
 public:
  CountingEngine() : QPaintEngine(AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState& changed) override {
    if (changed.state() & DirtyPen) pen_ = changed.pen();
    if (changed.state() & DirtyBrush) brush_ = changed.brush();
  }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawPath(const QPainterPath& path) override {
    if (pen_.style() != Qt::NoPen && brush_.style() == Qt::NoBrush) stroked.push_back(path);
  }
  Type type() const override { return User; }

  std::vector<QPainterPath> stroked;

 private:
  QPen pen_;
  QBrush brush_;
};
class CountingDevice final : public QPaintDevice {
 public:
  QPaintEngine* paintEngine() const override { return &engine; }
  mutable CountingEngine engine;

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
        return 2480;
      case PdmHeight:
        return 3508;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 300;
      case PdmDepth:
        return 32;
      case PdmWidthMM:
        return 210;
      case PdmHeightMM:
        return 297;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      default:
        return QPaintDevice::metric(m);
    }
  }
};

TEST(LineInkTest, AVectorPageStrokesAllWallsAsOnePathOfRuns) {
  const QPageSize a4(QPageSize::A4);
  const QSizeF paperMm = a4.size(QPageSize::Millimeter);
  const DrawingList picture = mazePicture(40, 31);
  const WallLines walls = wallLines(picture, 40);
  for (const PageLayout layout : {PageLayout::Sheet, PageLayout::Worksheet}) {
    SCOPED_TRACE(pageLayoutName(layout).toStdString());
    const LayoutPage page = onePage(layout, picture, 40, SheetInk::Lines, true);
    CountingDevice device;
    {
      QPainter painter(&device);
      PreparedPage(page, paperMm, SheetTarget::Vector).paint(painter, QRectF(0, 0, 2480, 3508));
    }
    ASSERT_EQ(device.engine.stroked.size(), 1U);
    int moves = 0;
    const QPainterPath& path = device.engine.stroked[0];
    for (int k = 0; k < path.elementCount(); ++k) moves += path.elementAt(k).isMoveTo() ? 1 : 0;
    EXPECT_EQ(moves, static_cast<int>(walls.runs.size()));
    // The same in the SVG: the white, the walls and the red way, no more.
    int paths = 0;
    const std::vector<StrokedPath> stroked = strokedPaths(page, paperMm, &paths);
    ASSERT_EQ(stroked.size(), 1U);
    EXPECT_EQ(stroked[0].runs, static_cast<int>(walls.runs.size()));
    EXPECT_EQ(paths, 2);
    std::cout << "n = 40: " << walls.runs.size() << " runs in one path\n";
  }
}

TEST(LineInkTest, APngPageDrawsTheLinesInWholePixelsAndTheAnswerInRedOverThem) {
  const QPageSize a4(QPageSize::A4);
  const DrawingList picture = mazePicture(40, 41);
  for (const PageLayout layout : {PageLayout::Sheet, PageLayout::Worksheet}) {
    SCOPED_TRACE(pageLayoutName(layout).toStdString());
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const LayoutPage lines = onePage(layout, picture, 40, SheetInk::Lines);
    ASSERT_TRUE(writeLayoutPage(buffer, SheetFormat::Png, lines, a4));
    const QImage image = QImage::fromData(buffer.data(), "PNG");
    ASSERT_FALSE(image.isNull());
    const QRect square = pictureOn(lines, a4, 300).square().adjusted(4, 4, -4, -4);
    long long grey = 0;
    for (int y = square.top(); y <= square.bottom(); ++y) {
      for (int x = square.left(); x <= square.right(); ++x) {
        const int g = qGray(image.pixel(x, y));
        grey += g != 0 && g != 255 ? 1 : 0;
      }
    }
    // The window's sheet writes its entrance arrow over the corner of the picture.
    EXPECT_LE(grey, layout == PageLayout::Sheet ? 400 : 0);

    // The answer's way in red over the lines, through the middle of every cell of the way the
    // lines show.
    const LayoutPage key = onePage(layout, picture, 40, SheetInk::Lines, true);
    const PictureOnImage at = pictureOn(key, a4, 150);
    const QImage keyImage = painted(key, a4, 150);
    // Read on the worksheet, where no arrow box covers the first cell.
    const LayoutPage worksheet = onePage(PageLayout::Worksheet, picture, 40, SheetInk::Lines);
    const std::vector<int> way =
        wayThrough(readMaze(painted(worksheet, a4, 150), pictureOn(worksheet, a4, 150), 40));
    ASSERT_GT(way.size(), 40U);
    const CellGeometry cells = CellGeometry::forSize(40);
    for (const int k : way) {
      if (layout == PageLayout::Sheet && k == 0) continue;  // the window's entrance arrow is there
      const QPointF middle = at.at(cells.cellStart(k % 40 + 1) + cells.unit / 2.0,
                                   cells.cellStart(k / 40 + 1) + cells.unit / 2.0);
      EXPECT_EQ(keyImage.pixel(middle.toPoint()) & 0xffffffU, 0xff0000U) << k;
    }
  }
}

}  // namespace
}  // namespace velkaro
