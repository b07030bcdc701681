// The merged area of a drawing list: later boxes over earlier ones, black closing white, boxes
// given corner first or last and reaching past the picture; held against the boxes replayed.
#include "sheet/painted_area.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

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

}  // namespace
}  // namespace velkaro
