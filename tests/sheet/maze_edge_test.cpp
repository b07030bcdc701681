// A maze's outer edges on the class-set pages, read from the page's pixels: each as wide as a wall
// inside, in both inks and at small and large sizes alike, and in lines the outer corridors as
// wide as the inner ones.
#include <gtest/gtest.h>

#include <QImage>
#include <QPageSize>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/maze.h"
#include "engine/maze_geometry.h"
#include "engine/seeded_random.h"
#include "sheet/main_window_layout.h"
#include "sheet/page_layout.h"
#include "tests/support/painted_page.h"

namespace velkaro {
namespace {

DrawingList mazePicture(std::int32_t n) {
  SeededRandom random(7);
  RecordingSurface picture(static_cast<float>(mazePictureUnits().width()),
                           static_cast<float>(mazePictureUnits().height()));
  Maze maze(picture, random);
  maze.reset(n);
  maze.runLevel(Level::Advanced);
  return picture.list();
}

// The page holds its sheets' pictures by reference: `picture` must outlive it.
LayoutPage pageOf(PageLayout layout, const DrawingList& picture, std::int32_t n, SheetInk ink) {
  LayoutPage page{layout, {}, {}};
  page.ink = ink;
  SheetContent content(picture, QStringLiteral("No.2026/12/14-05:00:00"));
  content.size = n;
  for (int k = 0; k < mazesPerPage(layout); ++k) page.sheets.push_back({content, k + 1, {}, n});
  return page;
}

struct Run {
  int first, length;
};

// The dark and the light runs of pixels along a line of the image, from `from` to `to` (one
// coordinate fixed).
std::vector<std::pair<bool, Run>> runsAlong(const QImage& image, QPoint from, QPoint to) {
  std::vector<std::pair<bool, Run>> runs;
  const QPoint step = to.x() != from.x() ? QPoint(1, 0) : QPoint(0, 1);
  int k = 0;
  for (QPoint p = from; p != to; p += step, ++k) {
    const bool dark = qGray(image.pixel(p)) < 128;
    if (runs.empty() || runs.back().first != dark) runs.push_back({dark, {k, 0}});
    ++runs.back().second.length;
  }
  return runs;
}

// The outer edges and the walls inside, across the middle of a cell row and down the middle
// of a cell column near the maze's middle, in pixels.
struct Edges {
  int left = 0, right = 0, top = 0, bottom = 0;
  int wall = 0;     // the width most inner walls have
  double cell = 0;  // a cell's side
  // The light runs beside the outer edges: from an edge to the next wall across.
  std::vector<int> outerCorridors;
};
Edges edgesOf(const QImage& image, const QRectF& place, std::int32_t n, int dpi) {
  const double px = dpi / 25.4;
  const QRectF p(place.topLeft() * px, place.size() * px);
  const double cell = p.width() / n;
  const int reach = qRound(2 * px);  // from 2 mm outside the place
  const int mid = qRound(p.top() + (n / 2 + 0.5) * cell);
  const int centre = qRound(p.left() + (n / 2 + 0.5) * cell);
  const auto across = runsAlong(image, QPoint(qRound(p.left()) - reach, mid),
                                QPoint(qRound(p.right()) + reach, mid));
  const auto down = runsAlong(image, QPoint(centre, qRound(p.top()) - reach),
                              QPoint(centre, qRound(p.bottom()) + reach));
  Edges e;
  std::map<int, int> walls;
  for (const auto* runs : {&across, &down}) {
    // Light outside, the edge, the maze, the edge, light outside.
    if (runs->size() < 5) return e;
    for (std::size_t k = 2; k + 2 < runs->size(); ++k) {
      if ((*runs)[k].first) ++walls[(*runs)[k].second.length];
    }
    e.outerCorridors.push_back((*runs)[2].second.length);
    e.outerCorridors.push_back((*runs)[runs->size() - 3].second.length);
  }
  e.left = across[1].second.length;
  e.right = across[across.size() - 2].second.length;
  e.top = down[1].second.length;
  e.bottom = down[down.size() - 2].second.length;
  const auto most = [](const std::map<int, int>& m) {
    if (m.empty()) return 0;
    return std::max_element(m.begin(), m.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
  };
  e.wall = most(walls);
  e.cell = cell;
  return e;
}

// Within a quarter of `want` either way, or a pixel where that is more.
void expectNear(int got, int want, const char* what) {
  const double slack = std::max(1.0, 0.25 * want);
  EXPECT_GE(got, want - slack) << what;
  EXPECT_LE(got, want + slack) << what;
}

TEST(MazeEdgeTest, EveryOuterEdgePrintsAsWideAsAWallInsideInBothInks) {
  constexpr int kDpi = 200;
  const QPageSize a4(QPageSize::A4);
  struct Case {
    PageLayout layout;
    std::int32_t n;
  };
  for (const Case c :
       {Case{PageLayout::Worksheet, 30}, Case{PageLayout::Worksheet, 100},
        Case{PageLayout::Worksheet, 199}, Case{PageLayout::TwoUp, 30}, Case{PageLayout::TwoUp, 100},
        Case{PageLayout::FourUp, 30}, Case{PageLayout::FourUp, 100}}) {
    const DrawingList picture = mazePicture(c.n);
    for (const SheetInk ink : {SheetInk::Solid, SheetInk::Lines}) {
      SCOPED_TRACE(testing::Message() << pageLayoutName(c.layout).toStdString() << " size " << c.n
                                      << (ink == SheetInk::Lines ? " lines" : " solid"));
      const LayoutPage page = pageOf(c.layout, picture, c.n, ink);
      const PageMaze maze = designPage(page, a4.size(QPageSize::Millimeter)).mazes().at(0);
      // The square the maze fills: its place, and in lines less the half lines shown beyond it.
      const double inset = -maze.from.x() * maze.place.width() / maze.shown.width();
      const QRectF cells = maze.place.adjusted(inset, inset, -inset, -inset);
      const Edges e = edgesOf(painted(page, a4, kDpi), cells, c.n, kDpi);
      ASSERT_GT(e.wall, 0);
      expectNear(e.left, e.wall, "left");
      expectNear(e.right, e.wall, "right");
      expectNear(e.top, e.wall, "top");
      expectNear(e.bottom, e.wall, "bottom");
      if (ink == SheetInk::Lines) {
        // Lines lie centred on the cells' edges, the outer ones too: a run of corridor from an
        // outer edge to the next wall, and a wall, make whole cells, as they do inside.
        for (const int run : e.outerCorridors) {
          const double inCells = (run + e.wall) / e.cell;
          EXPECT_LE(std::abs(inCells - std::round(inCells)) * e.cell, 1.5)
              << "outer corridor " << run;
        }
      }
    }
  }
}

}  // namespace
}  // namespace velkaro
