// The painted grid against a painter that fills every pixel of every box, on random box lists.
// The seed is printed first; VELKARO_SEED=<seed> starts the cases from that one.
#include "engine/painted_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace velkaro {
namespace {

constexpr int kPerUnit = 4;  // pixels per unit: box edges lie on half units, pixel centres never
const std::vector<Rgb> kPalette{{0, 0, 0}, {255, 255, 255}, {255, 0, 0}};
constexpr Rgb kOffPalette{0, 0, 255};  // paints as palette[0]

std::uint64_t firstSeed() {
  const char* given = std::getenv("VELKARO_SEED");
  return given != nullptr ? std::strtoull(given, nullptr, 10) : 20240611;
}

struct Picture {
  float width = 0;
  float height = 0;
  std::vector<DrawOp> ops;
};

// Boxes on half units reaching past every edge, corners in either order, some over the whole
// picture, some of no width, with texts between them.
Picture randomPicture(std::mt19937_64& gen) {
  Picture p;
  p.width = static_cast<float>(std::uniform_int_distribution<int>(2, 24)(gen));
  p.height = static_cast<float>(std::uniform_int_distribution<int>(4, 40)(gen)) / 2;
  const auto along = [&gen](float side) {
    const int halves = static_cast<int>(side * 2);
    return static_cast<float>(std::uniform_int_distribution<int>(-4, halves + 4)(gen)) / 2;
  };
  const std::vector<Rgb> colours{kPalette[0], kPalette[1], kPalette[2], kOffPalette};
  const int boxes = std::uniform_int_distribution<int>(0, 30)(gen);
  for (int k = 0; k < boxes; ++k) {
    const Rgb colour = colours[std::uniform_int_distribution<std::size_t>(0, 3)(gen)];
    switch (std::uniform_int_distribution<int>(0, 9)(gen)) {
      case 0:
        p.ops.push_back({DrawOp::Kind::Box, -1, 0, p.width + 1, p.height, colour, {}});
        break;
      case 1:
        p.ops.push_back({DrawOp::Kind::Text, along(p.width), along(p.height), 0, 0, {}, "字"});
        break;
      default:
        p.ops.push_back({DrawOp::Kind::Box,
                         along(p.width),
                         along(p.height),
                         along(p.width),
                         along(p.height),
                         colour,
                         {}});
        break;
    }
  }
  return p;
}

std::uint8_t indexOf(const Rgb& colour) {
  for (std::size_t k = 0; k < kPalette.size(); ++k) {
    if (kPalette[k] == colour) return static_cast<std::uint8_t>(k);
  }
  return 0;
}

// Every box filled pixel by pixel: a pixel takes the box's colour when its centre lies inside.
std::vector<std::uint8_t> paintPixels(const Picture& p, int columns, int rows) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(columns * rows), 0);
  for (const DrawOp& op : p.ops) {
    if (op.kind != DrawOp::Kind::Box) continue;
    const float x0 = std::min(op.x1, op.x2);
    const float x1 = std::max(op.x1, op.x2);
    const float y0 = std::min(op.y1, op.y2);
    const float y1 = std::max(op.y1, op.y2);
    for (int py = 0; py < rows; ++py) {
      const float cy = (static_cast<float>(py) + 0.5F) / kPerUnit;
      if (cy < y0 || cy > y1) continue;
      for (int px = 0; px < columns; ++px) {
        const float cx = (static_cast<float>(px) + 0.5F) / kPerUnit;
        if (cx >= x0 && cx <= x1)
          pixels[static_cast<std::size_t>(py * columns + px)] = indexOf(op.colour);
      }
    }
  }
  return pixels;
}

// The interval of `axis` that holds v, which lies on no line.
int intervalOf(const GridAxis& axis, float v) {
  int i = 0;
  while (axis.line(i + 1) < v) ++i;
  return i;
}

TEST(PaintedGridTest, PaintsWhatEveryPixelOfTheBoxesShows) {
  const std::uint64_t first = firstSeed();
  std::printf("painted grid: first seed %llu\n", static_cast<unsigned long long>(first));
  for (std::uint64_t seed = first; seed < first + 400; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937_64 gen(seed);
    const Picture p = randomPicture(gen);
    PaintedGrid grid(p.width, p.height);
    // Lines cut beforehand: none, every box edge (one pass), or a few (two passes).
    const int precut = std::uniform_int_distribution<int>(0, 2)(gen);
    for (const DrawOp& op : p.ops) {
      if (op.kind != DrawOp::Kind::Box) continue;
      if (precut == 1 || (precut == 2 && gen() % 3 == 0)) {
        grid.xs.cut(op.x1);
        grid.xs.cut(op.x2);
        grid.ys.cut(op.y1);
        grid.ys.cut(op.y2);
      }
    }
    grid.paint(p.ops, kPalette);

    for (const GridAxis* axis : {&grid.xs, &grid.ys}) {
      ASSERT_GE(axis->intervals(), 1);
      EXPECT_EQ(axis->line(0), 0);
      EXPECT_EQ(axis->line(axis->intervals()), axis->extent());
      for (int i = 0; i < axis->intervals(); ++i) {
        ASSERT_LT(axis->line(i), axis->line(i + 1)) << "lines out of order at " << i;
        EXPECT_EQ(axis->lineAt(axis->line(i)), i);
      }
    }
    const int columns = static_cast<int>(p.width * kPerUnit);
    const int rows = static_cast<int>(p.height * kPerUnit);
    const std::vector<std::uint8_t> pixels = paintPixels(p, columns, rows);
    for (int py = 0; py < rows; ++py) {
      const int j = intervalOf(grid.ys, (static_cast<float>(py) + 0.5F) / kPerUnit);
      for (int px = 0; px < columns; ++px) {
        const int i = intervalOf(grid.xs, (static_cast<float>(px) + 0.5F) / kPerUnit);
        ASSERT_EQ(grid.at(i, j), pixels[static_cast<std::size_t>(py * columns + px)])
            << "pixel " << px << ", " << py << " in element " << i << ", " << j;
      }
    }
    // The frame round the grid holds 0.
    for (int i = -1; i <= grid.xs.intervals(); ++i) {
      EXPECT_EQ(grid.at(i, -1), 0);
      EXPECT_EQ(grid.at(i, grid.ys.intervals()), 0);
    }
    for (int j = 0; j < grid.ys.intervals(); ++j) {
      EXPECT_EQ(grid.at(-1, j), 0);
      EXPECT_EQ(grid.at(grid.xs.intervals(), j), 0);
    }
  }
}

}  // namespace
}  // namespace velkaro
