// The maze on the screen as drawn: at every size and at device pixel ratios 1 and 2 the corridors
// of a finished maze are one piece without loops, and corridors and walls keep even widths.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/maze.h"
#include "engine/maze_geometry.h"
#include "engine/seeded_random.h"
#include "platform/qt/picture_widget.h"
#include "render/pixel_lattice.h"

namespace velkaro {
namespace {

// The main window's maze picture: 400 x 416 pixels, 6020 x 6260.8 units.
constexpr auto kWidth = static_cast<float>(kPictureExtent);
const auto kHeight = static_cast<float>(6240.0 * 301.0 / 300.0);

struct Rect {
  int left, top, right, bottom;  // pixels [left, right) x [top, bottom)
};

// The picture as two colours, one entry per pixel. Boxes are filled, never blended, so any other
// colour is a fault.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> white;
  int otherColours = 0;
  bool at(int x, int y) const { return white[static_cast<std::size_t>(y * width + x)] != 0; }
};

Pixels twoColours(const QImage& image) {
  Pixels p{image.width(), image.height(), {}, 0};
  p.white.reserve(static_cast<std::size_t>(p.width * p.height));
  for (int y = 0; y < p.height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < p.width; ++x) {
      const QRgb c = row[x] & 0xffffffU;
      p.otherColours += c == 0U || c == 0xffffffU ? 0 : 1;
      p.white.push_back(c == 0xffffffU ? 1 : 0);
    }
  }
  return p;
}

// Floods the pixels of colour `white` from `reached` (already marked) through 4- or 8-neighbours.
void flood(const Pixels& p, bool white, bool eight, std::vector<std::uint8_t>& reached) {
  std::vector<int> todo;
  for (int k = 0; k < p.width * p.height; ++k) {
    if (reached[static_cast<std::size_t>(k)] != 0) todo.push_back(k);
  }
  while (!todo.empty()) {
    const int k = todo.back();
    todo.pop_back();
    const int x = k % p.width;
    const int y = k / p.width;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if ((dx == 0 && dy == 0) || (!eight && dx != 0 && dy != 0)) continue;
        const int nx = x + dx;
        const int ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= p.width || ny >= p.height || p.at(nx, ny) != white) continue;
        const auto next = static_cast<std::size_t>(ny * p.width + nx);
        if (reached[next] == 0) {
          reached[next] = 1;
          todo.push_back(ny * p.width + nx);
        }
      }
    }
  }
}

int whitePieces(const Pixels& p) {
  std::vector<std::uint8_t> reached(p.white.size(), 0);
  int pieces = 0;
  for (std::size_t k = 0; k < p.white.size(); ++k) {
    if (p.white[k] != 0 && reached[k] == 0) {
      ++pieces;
      reached[k] = 1;
      flood(p, true, false, reached);
    }
  }
  return pieces;
}

// Black pixels that no 8-connected black path links to the picture's edge or to one of `open`
// (the openings, which cover walls by design): each such piece is a wall ringed by corridors.
int enclosedBlackPixels(const Pixels& p, const std::vector<Rect>& open) {
  std::vector<std::uint8_t> reached(p.white.size(), 0);
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      const bool edge = x == 0 || y == 0 || x == p.width - 1 || y == p.height - 1;
      const bool opened = std::any_of(open.begin(), open.end(), [&](const Rect& r) {
        return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
      });
      if ((edge && !p.at(x, y)) || opened) reached[static_cast<std::size_t>(y * p.width + x)] = 1;
    }
  }
  flood(p, false, true, reached);
  int enclosed = 0;
  for (std::size_t k = 0; k < p.white.size(); ++k) {
    enclosed += p.white[k] == 0 && reached[k] == 0 ? 1 : 0;
  }
  return enclosed;
}

class PictureLatticeTest : public ::testing::Test {
 protected:
  RetainedPicture picture{nullptr, QSize(400, 416), kWidth, kHeight, Qt::black, Qt::white};

  // A finished advanced maze of size n, its cell geometry handed over after the reset as the
  // main window does. The screen cache is filled once before, so the geometry must replace it.
  void drawFinishedMaze(int n) {
    SeededRandom random(0x5eed0000U + static_cast<std::uint64_t>(n));
    Maze maze(picture.surface(), random);
    maze.reset(n);
    picture.snapshot();
    const MazeState& s = maze.state();
    picture.setCellGeometry({s.n, s.unit, s.margin});
    maze.runLevel(Level::Advanced);
    geometry = {s.n, s.unit, s.margin};
  }

  // Where the boxes that open the entrance and the exit lie on a screen of `size` pixels: the
  // white boxes touching the picture's top-left corner or the exit square's far corner.
  std::vector<Rect> openings(QSize size) const {
    const PixelLattice columns(geometry.n, geometry.unit, geometry.margin, kWidth, size.width());
    const PixelLattice rows(geometry.n, geometry.unit, geometry.margin, kHeight, size.height());
    std::vector<Rect> found;
    for (const DrawOp& op : picture.drawing().ops()) {
      const float left = std::min(op.x1, op.x2);
      const float top = std::min(op.y1, op.y2);
      const float right = std::max(op.x1, op.x2);
      const float bottom = std::max(op.y1, op.y2);
      const bool opens = op.kind == DrawOp::Kind::Box && op.colour == kWhite &&
                         ((left == 0 && top == 0) || (right == kWidth && bottom == kWidth));
      if (opens) {
        found.push_back({columns.from(left), rows.from(top), columns.to(right), rows.to(bottom)});
      }
    }
    return found;
  }

  struct {
    int n, unit, margin;
  } geometry{};
};

TEST_F(PictureLatticeTest, EveryFinishedMazeShowsOneCorridorTreeAtEverySizeAndRatio) {
  std::vector<std::string> faults;
  for (int n = kMinSize; n <= kMaxSize; ++n) {
    drawFinishedMaze(n);
    // The cache filled box by box after the reset is the same as a picture painted afresh.
    const QImage shown = picture.snapshot();
    ASSERT_EQ(shown, picture.screenImage(picture.devicePixelRatioF())) << "n " << n;
    for (const qreal ratio : {1.0, 2.0}) {
      const QImage image = picture.screenImage(ratio);
      ASSERT_EQ(image.size(), QSize(400, 416) * ratio);
      const Pixels p = twoColours(image);
      const int white = whitePieces(p);
      const int enclosed = enclosedBlackPixels(p, openings(image.size()));
      if (white != 1 || enclosed != 0 || p.otherColours != 0) {
        faults.push_back("n " + std::to_string(n) + " ratio " +
                         std::to_string(static_cast<int>(ratio)) + ": " + std::to_string(white) +
                         " white pieces, " + std::to_string(enclosed) + " enclosed black pixels, " +
                         std::to_string(p.otherColours) + " pixels neither black nor white");
      }
    }
  }
  std::string all;
  for (const std::string& f : faults) all += f + "\n";
  EXPECT_TRUE(faults.empty()) << all;
}

// Across a corridor or a wall, perpendicular to it: a corridor is a white run between two black
// pixels on a line through the walls between two rows of cells; a wall is a black run between two
// white pixels on a line through the inner squares of a row. At n = 60 both are 50 units.
TEST_F(PictureLatticeTest, CorridorsAndWallsOfEqualUnitsDifferByAtMostOnePixel) {
  const int n = 60;
  drawFinishedMaze(n);
  for (const qreal ratio : {1.0, 2.0}) {
    SCOPED_TRACE(testing::Message() << "ratio " << ratio);
    const Pixels p = twoColours(picture.screenImage(ratio));
    ASSERT_EQ(p.otherColours, 0);
    const double scale = p.width / static_cast<double>(kWidth);
    std::vector<int> corridors;
    std::vector<int> walls;
    // Runs of `white` bounded by the other colour on both sides, along one row or column.
    const auto boundedRuns = [&](int line, bool across, bool white, std::vector<int>& into) {
      const int length = across ? p.width : p.height;
      const auto pixel = [&](int i) { return across ? p.at(i, line) : p.at(line, i); };
      int start = -1;
      for (int i = 1; i < length; ++i) {
        if (pixel(i) == white && pixel(i - 1) != white) start = i;
        if (pixel(i) != white && pixel(i - 1) == white && start > 0) into.push_back(i - start);
      }
    };
    // Away from the first and last cells, where the openings are.
    for (int c = 2; c <= n - 1; ++c) {
      const auto innerLine = static_cast<int>((c - 0.5) * geometry.unit * scale);
      const auto wallLine = static_cast<int>(c * geometry.unit * scale);
      for (const bool across : {true, false}) {
        boundedRuns(innerLine, across, false, walls);
        if (c < n - 1) boundedRuns(wallLine, across, true, corridors);
      }
    }
    ASSERT_GT(corridors.size(), 100U);
    ASSERT_GT(walls.size(), 100U);
    const auto [thinCorridor, wideCorridor] =
        std::minmax_element(corridors.begin(), corridors.end());
    const auto [thinWall, wideWall] = std::minmax_element(walls.begin(), walls.end());
    EXPECT_LE(std::max(*wideCorridor, *wideWall) - std::min(*thinCorridor, *thinWall), 1)
        << "corridors " << *thinCorridor << ".." << *wideCorridor << " px, walls " << *thinWall
        << ".." << *wideWall << " px";
  }
}

// Without cell geometry (before the first reset hands it over) units map to pixels in proportion.
TEST_F(PictureLatticeTest, WithoutCellGeometryBoxesMapInProportion) {
  picture.surface().fillBox(0, 0, kWidth, kHeight, kBlack);
  picture.surface().fillBox(200, 100, 100, 200, kWhite);  // corners in either order
  const QImage shown = picture.screenImage(1.0);
  // 100 units: 6.64 pixels across, 6.64 down; 200 units: 13.29 and 13.29. Each edge rounds to
  // the nearest pixel boundary.
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      const bool inside = x >= 7 && x < 13 && y >= 7 && y < 13;
      ASSERT_EQ(shown.pixel(x, y), inside ? qRgb(255, 255, 255) : qRgb(0, 0, 0)) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace velkaro
