// The merged area of a drawing list: later boxes over earlier ones, black closing white, boxes
// given corner first or last and reaching past the picture; held against the boxes replayed. And
// the covered picture a vector page fills: its ground, overlapping rectangles, its lattice.
#include "sheet/painted_area.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/qt/replay_drawing.h"

namespace velkaro {
namespace {

constexpr Rgb kRed{255, 0, 0};

struct Box {
  float x1, y1, x2, y2;
  Rgb colour;
};

DrawingList listOf(const std::vector<Box>& boxes) {
  DrawingList list(100, 80);
  list.add({DrawOp::Kind::Box, 0, 0, 100, 80, kBlack, {}});
  for (const Box& b : boxes) list.add({DrawOp::Kind::Box, b.x1, b.y1, b.x2, b.y2, b.colour, {}});
  return list;
}

// The picture at one pixel a unit.
QImage replayed(const DrawingList& list) {
  QImage image(100, 80, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  replayDrawing(painter, list, 0, QTransform(), QFont(), Qt::white);
  return image;
}

TEST(PaintedArea, TheMergedBoxesPaintTheSamePictureWithoutOverlapping) {
  struct Case {
    const char* what;
    std::vector<Box> boxes;
    std::size_t mostRects;
  };
  for (const Case& c : std::vector<Case>{
           {"one corridor drawn in three steps, corners either way round",
            {{10, 10, 30, 20, kWhite}, {40, 20, 30, 10, kWhite}, {40, 10, 60, 20, kWhite}},
            1},
           {"a black box closes the middle of a corridor",
            {{10, 10, 90, 20, kWhite}, {40, 5, 50, 25, kBlack}},
            2},
           {"a T: a column under a row", {{10, 10, 90, 20, kWhite}, {45, 20, 55, 70, kWhite}}, 2},
           {"boxes past the picture's edges are clipped",
            {{-20, -5, 30, 10, kWhite}, {70, 60, 140, 95, kWhite}},
            2},
           {"three colours, the later on top",
            {{0, 0, 60, 40, kWhite}, {30, 20, 90, 70, kRed}, {40, 30, 50, 35, kBlack}},
            8},
       }) {
    SCOPED_TRACE(c.what);
    const DrawingList list = listOf(c.boxes);
    const std::vector<ColourArea> areas = paintedAreas(list, kBlack);
    QImage merged(100, 80, QImage::Format_RGB32);
    merged.fill(Qt::black);
    QImage cover(100, 80, QImage::Format_Grayscale8);  // how often each pixel is painted
    cover.fill(0);
    std::size_t rects = 0;
    for (const ColourArea& area : areas) {
      EXPECT_NE(area.colour, kBlack);
      for (const AreaRect& r : area.rects) {
        ++rects;
        for (int y = static_cast<int>(r.top); y < static_cast<int>(r.bottom); ++y) {
          for (int x = static_cast<int>(r.left); x < static_cast<int>(r.right); ++x) {
            merged.setPixel(x, y, qRgb(area.colour.r, area.colour.g, area.colour.b));
            cover.scanLine(y)[x] = static_cast<uchar>(cover.scanLine(y)[x] + 1);
          }
        }
      }
    }
    EXPECT_EQ(merged, replayed(list));
    for (int y = 0; y < 80; ++y) {
      for (int x = 0; x < 100; ++x) ASSERT_LE(cover.scanLine(y)[x], 1) << x << "," << y;
    }
    EXPECT_LE(rects, c.mostRects);
    // The merged list replays to the same picture.
    EXPECT_EQ(replayed(mergedDrawing(list, kBlack)), replayed(list));
  }
}

// The covered picture at one pixel a unit: the ground, then the areas in the order given or in
// reverse, which paints the same only if no area reaches into another's.
QImage coveredImage(const CoveredPicture& picture, bool reversed) {
  QImage image(100, 80, QImage::Format_RGB32);
  image.fill(qRgb(picture.ground.r, picture.ground.g, picture.ground.b));
  QPainter painter(&image);
  painter.translate(picture.originX, picture.originY);
  painter.scale(picture.step, picture.step);
  painter.setPen(Qt::NoPen);
  std::vector<ColourArea> areas = picture.areas;
  if (reversed) std::reverse(areas.begin(), areas.end());
  for (const ColourArea& area : areas) {
    painter.setBrush(QColor(area.colour.r, area.colour.g, area.colour.b));
    for (const AreaRect& r : area.rects) {
      painter.drawRect(QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)));
    }
  }
  return image;
}

TEST(PaintedArea, TheCoveredPictureFillsTheSamePictureWithOverlappingRectangles) {
  struct Case {
    const char* what;
    std::vector<Box> boxes;
    Rgb ground;
    std::size_t mostRects;  // over every area but the ground
  };
  for (const Case& c : std::vector<Case>{
           // A merge by rows cuts the column into three.
           {"a cross: the row and the column each whole",
            {{10, 40, 90, 50, kWhite}, {45, 10, 55, 70, kWhite}},
            kBlack,
            2},
           // The background stays the ground even where white would take fewer rectangles.
           {"walls over a white picture: black is still the ground",
            {{0, 0, 100, 80, kWhite},
             {0, 20, 100, 25, kBlack},
             {0, 50, 100, 55, kBlack},
             {30, 0, 35, 80, kBlack}},
            kBlack,
            6},
           {"a block merged whole, with a column through it",
            {{10, 10, 60, 50, kWhite}, {30, 50, 40, 75, kWhite}},
            kBlack,
            2},
           {"three colours, the later on top",
            {{0, 0, 60, 40, kWhite}, {30, 20, 90, 70, kRed}, {40, 30, 50, 35, kBlack}},
            kBlack,
            6},
       }) {
    SCOPED_TRACE(c.what);
    const DrawingList list = listOf(c.boxes);
    const CoveredPicture picture = coveredPicture(list, kBlack);
    EXPECT_EQ(picture.ground, c.ground);
    std::size_t rects = 0;
    for (const ColourArea& area : picture.areas) {
      EXPECT_NE(area.colour, picture.ground);
      rects += area.rects.size();
    }
    EXPECT_LE(rects, c.mostRects);
    EXPECT_EQ(coveredImage(picture, false), replayed(list));
    EXPECT_EQ(coveredImage(picture, true), replayed(list));
  }
}

TEST(PaintedArea, TheCoveredPictureCountsInStepsOfTheEdgesCommonSpacing) {
  // Corridors 10 wide with walls 10 wide from x = 5 and y = 5: the edges keep a spacing of 10
  // from 5, and only the picture's own edges (0, 100 and 80) fall between.
  std::vector<Box> boxes;
  for (float y = 5; y < 75; y += 20) boxes.push_back({5, y, 95, y + 10, kWhite});
  for (float x = 5; x < 95; x += 20) boxes.push_back({x, 5, x + 10, 75, kWhite});
  const DrawingList list = listOf(boxes);
  const CoveredPicture picture = coveredPicture(list, kBlack);
  EXPECT_EQ(picture.step, 10);
  EXPECT_EQ(picture.originX, 5);
  EXPECT_EQ(picture.originY, 5);
  for (const ColourArea& area : picture.areas) {
    for (const AreaRect& r : area.rects) {
      for (const float v : {r.left, r.top, r.right, r.bottom}) {
        EXPECT_EQ(v * 2, std::round(v * 2)) << v;  // whole, or a picture edge half a step off
      }
    }
  }
  EXPECT_EQ(coveredImage(picture, false), replayed(list));
}

}  // namespace
}  // namespace velkaro
