// The screen's pixel lattice: cell edges on whole pixels, every inner square and wall kept, the
// mapping monotone, for every maze size at device pixel ratios 1 and 2.
#include "render/pixel_lattice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/maze_geometry.h"

namespace velkaro {
namespace {

// The maze picture: 6020 units over 400 logical pixels across, 6260.8 over 416 down.
struct Axis {
  const char* name;
  double extent;
  int logicalPixels;
};
constexpr double kExtent = kPictureExtent;
constexpr Axis kAxes[] = {{"across", kExtent, 400}, {"down", 6240.0 * 301.0 / 300.0, 416}};

TEST(PixelLatticeTest, EveryInnerSquareAndWallKeepsAPixelAndTheyDifferByAtMostOne) {
  for (const Axis& axis : kAxes) {
    for (const int ratio : {1, 2}) {
      const int pixels = axis.logicalPixels * ratio;
      for (int n = kMinSize; n <= kMaxSize; ++n) {
        SCOPED_TRACE(testing::Message() << axis.name << " ratio " << ratio << " n " << n);
        const CellGeometry g = CellGeometry::forSize(n);
        const PixelLattice lattice(n, g.unit, g.margin, axis.extent, pixels);
        std::vector<int> runs;  // inner squares and the walls between them
        for (int c = 1; c <= n; ++c) {
          runs.push_back(lattice.from(g.innerEnd(c)) - lattice.from(g.innerStart(c)));
          if (c < n) {
            runs.push_back(lattice.from(g.innerStart(c + 1)) - lattice.from(g.innerEnd(c)));
          }
        }
        const auto [shortest, longest] = std::minmax_element(runs.begin(), runs.end());
        ASSERT_GE(*shortest, 1);
        ASSERT_LE(*longest - *shortest, 1);
        // The outer walls too, and every cell edge inside its wall.
        ASSERT_GE(lattice.from(g.innerStart(1)), 1);
        ASSERT_GE(lattice.from(g.cellStart(n + 1)) - lattice.from(g.innerEnd(n)), 1);
        for (int c = 2; c <= n; ++c) {
          ASSERT_LE(lattice.from(g.innerEnd(c - 1)), lattice.from(g.cellStart(c)));
          ASSERT_LE(lattice.from(g.cellStart(c)), lattice.from(g.innerStart(c)));
        }
      }
    }
  }
}

// Snapping moves an edge at most a few pixels from its place in proportion (the largest maze
// stretches by two pixels so that each wall keeps one), and the picture's ends stay its ends.
TEST(PixelLatticeTest, CellEdgesStayNearTheirProportionalPlace) {
  for (const Axis& axis : kAxes) {
    for (const int ratio : {1, 2}) {
      const int pixels = axis.logicalPixels * ratio;
      const double scale = pixels / axis.extent;
      for (int n = kMinSize; n <= kMaxSize; ++n) {
        SCOPED_TRACE(testing::Message() << axis.name << " ratio " << ratio << " n " << n);
        const CellGeometry g = CellGeometry::forSize(n);
        const PixelLattice lattice(n, g.unit, g.margin, axis.extent, pixels);
        EXPECT_EQ(lattice.from(0), 0);
        EXPECT_EQ(lattice.from(axis.extent), pixels);
        EXPECT_EQ(lattice.from(-50), 0);
        EXPECT_EQ(lattice.from(axis.extent + 50), pixels);
        double worst = 0;
        for (int c = 1; c <= n + 1; ++c) {
          for (const double u : {g.cellStart(c), g.innerStart(c), g.innerEnd(c)}) {
            if (u <= axis.extent) worst = std::max(worst, std::abs(lattice.from(u) - u * scale));
          }
        }
        EXPECT_LE(worst, ratio == 1 ? 2.5 : 1.5);
      }
    }
  }
}

// Between cell edges (the entrance and exit squares, the reset's far corner, text positions) a box
// covers the pixel its edge falls in; nothing runs backwards, at whole and fractional units alike.
TEST(PixelLatticeTest, EveryCoordinateMapsMonotonically) {
  for (const Axis& axis : kAxes) {
    for (const int n : {1, 7, 16, 60, 131, 150, 199}) {
      for (const int pixels : {axis.logicalPixels, axis.logicalPixels * 2, 300}) {
        SCOPED_TRACE(testing::Message() << axis.name << " pixels " << pixels << " n " << n);
        const CellGeometry g = CellGeometry::forSize(n);
        const PixelLattice lattice(n, g.unit, g.margin, axis.extent, pixels);
        const std::vector<double>& knots = lattice.knots();
        const std::vector<int>& boundaries = lattice.boundaries();
        // The lattice's own coordinates land on their own boundaries.
        for (std::size_t k = 0; k < knots.size(); ++k) {
          ASSERT_EQ(lattice.from(knots[k]), boundaries[k]);
          ASSERT_EQ(lattice.to(knots[k]), boundaries[k]);
        }
        int previousFrom = 0;
        int previousTo = 0;
        for (double u = 0.25; u <= axis.extent + 1; u += 0.25) {
          const int first = lattice.from(u);
          const int end = lattice.to(u);
          ASSERT_GE(first, previousFrom) << "at " << u;
          ASSERT_GE(end, previousTo) << "at " << u;
          ASSERT_LE(end, pixels);
          const auto next = std::upper_bound(knots.begin(), knots.end(), u);
          if (next != knots.end() && *(next - 1) != u) {
            // Inside a stretch: the pixel there that u falls in (none if u is on a boundary), so
            // a box from u to the stretch's end, or from its start to u, keeps a pixel.
            const auto k = static_cast<std::size_t>(next - knots.begin());
            ASSERT_GE(first, boundaries[k - 1]) << "at " << u;
            ASSERT_LE(end, boundaries[k]) << "at " << u;
            ASSERT_LE(end - first, 1) << "at " << u;
            if (boundaries[k] > boundaries[k - 1]) {
              ASSERT_LT(first, boundaries[k]) << "at " << u;
              ASSERT_GT(end, boundaries[k - 1]) << "at " << u;
            }
          }
          previousFrom = first;
          previousTo = end;
        }
      }
    }
  }
}

// Whether the units from `a` to `b` meet a stretch between two lattice coordinates that has pixels
// (half a wall can have none when the wall is one pixel wide).
bool overlapHasPixels(const PixelLattice& lattice, double a, double b) {
  const std::vector<double>& knots = lattice.knots();
  const auto first = std::upper_bound(knots.begin(), knots.end(), a) - knots.begin() - 1;
  const auto last = std::lower_bound(knots.begin(), knots.end(), b) - knots.begin();
  return lattice.boundaries()[static_cast<std::size_t>(last)] >
         lattice.boundaries()[static_cast<std::size_t>(first)];
}

// Boxes that overlap in units overlap in pixels: the entrance square reaches 7 units into the
// first inner square at n = 16, far less than a pixel, and must still open into it.
TEST(PixelLatticeTest, BoxesThatOverlapInUnitsOverlapInPixels) {
  for (const int n : {16, 60, 131, 199}) {
    for (const int pixels : {400, 800}) {
      SCOPED_TRACE(testing::Message() << "pixels " << pixels << " n " << n);
      const CellGeometry g = CellGeometry::forSize(n);
      const PixelLattice lattice(n, g.unit, g.margin, kExtent, pixels);
      std::vector<double> at{0, 50, 100, 5920, 6020};
      for (int c = 1; c <= std::min(n, 6); ++c) {
        for (const int edge :
             {g.cellStart(c), g.innerStart(c), g.innerEnd(c), g.cellStart(n + 1 - c),
              g.innerStart(n + 1 - c), g.innerEnd(n + 1 - c)}) {
          at.push_back(edge);
        }
      }
      for (const double a : at) {
        for (const double b : at) {
          for (const double c : at) {
            for (const double d : at) {
              const double start = std::max(a, c);
              const double end = std::min(b, d);
              if (a < b && c < d && start < end && overlapHasPixels(lattice, start, end)) {
                ASSERT_LT(std::max(lattice.from(a), lattice.from(c)),
                          std::min(lattice.to(b), lattice.to(d)))
                    << "[" << a << ", " << b << "] and [" << c << ", " << d << "]";
              }
            }
          }
        }
      }
    }
  }
}

TEST(PixelLatticeTest, WithoutUsableGeometryTheMappingIsProportional) {
  struct Row {
    const char* what;
    int n, unit, margin;
  };
  const PixelLattice plain(kExtent, 400);
  for (const Row& row :
       {Row{"no cells", 0, 30, 7}, Row{"no margin", 199, 30, 0}, Row{"margins meet", 10, 20, 10},
        Row{"wider than the picture", 3, 3000, 750}}) {
    SCOPED_TRACE(row.what);
    const PixelLattice lattice(row.n, row.unit, row.margin, kExtent, 400);
    for (const double u : {0.0, 7.0, 100.0, 3010.0, 5919.5, 6020.0}) {
      // Both edges of a box round to the nearest pixel boundary.
      EXPECT_EQ(lattice.from(u), static_cast<int>(std::floor(u * 400 / kExtent + 0.5))) << u;
      EXPECT_EQ(lattice.to(u), lattice.from(u)) << u;
      EXPECT_EQ(lattice.from(u), plain.from(u)) << u;
      EXPECT_EQ(lattice.to(u), plain.to(u)) << u;
    }
  }
}

// With fewer pixels than inner squares and walls, the lattice cannot keep them all; it still
// spans the picture and follows the proportion.
TEST(PixelLatticeTest, WithoutRoomTheLatticeFollowsTheProportion) {
  const CellGeometry g = CellGeometry::forSize(kMaxSize);
  const PixelLattice lattice(g.n, g.unit, g.margin, kExtent, 200);
  EXPECT_EQ(lattice.from(kExtent), 200);
  for (int c = 1; c <= g.n; ++c) {
    EXPECT_NEAR(lattice.from(g.cellStart(c)), g.cellStart(c) * 200 / kExtent, 1.0) << c;
  }
}

}  // namespace
}  // namespace velkaro
