// The answer's way drawn as boxes, in units and in pixels.
#include "render/way_boxes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace velkaro {
namespace {

template <class T>
struct Range {
  T lo;
  T hi;
};

bool alongRow(const WayLine& way, std::size_t k) { return way.points[k].y == way.points[k + 1].y; }

std::size_t pieceCount(const WayLine& way) {
  return way.points.size() < 2 ? 0 : std::min(way.points.size() - 1, way.bands.size());
}

// Lays the boxes out from the drawn band across each piece and the reach of each piece's end
// along it: the next piece's band where it turns, the end point itself where the way ends
// (`end(at, row)`).
template <class T, class Box, class End>
std::vector<Box> layOut(const WayLine& way, const std::vector<Range<T>>& drawn, End end) {
  std::vector<Box> boxes;
  boxes.reserve(drawn.size());
  for (std::size_t k = 0; k < drawn.size(); ++k) {
    const bool row = alongRow(way, k);
    // Where piece k meets piece j at point p, along piece k's axis.
    const auto reach = [&](std::size_t j, bool exists, const PicturePoint& p) {
      return exists && alongRow(way, j) != row ? drawn[j] : end(row ? p.x : p.y, row);
    };
    const Range<T> a = reach(k - 1, k > 0, way.points[k]);
    const Range<T> b = reach(k + 1, k + 1 < drawn.size(), way.points[k + 1]);
    const T lo = std::min(a.lo, b.lo);
    const T hi = std::max(a.hi, b.hi);
    boxes.push_back(row ? Box{lo, drawn[k].lo, hi, drawn[k].hi}
                        : Box{drawn[k].lo, lo, drawn[k].hi, hi});
  }
  return boxes;
}

}  // namespace

std::vector<UnitBox> wayBoxes(const WayLine& way) {
  std::vector<Range<float>> drawn;
  for (std::size_t k = 0; k < pieceCount(way); ++k) {
    const float middle = alongRow(way, k) ? way.points[k].y : way.points[k].x;
    const float half = std::min(way.bands[k], way.corridor) / 4;
    drawn.push_back({middle - half, middle + half});
  }
  return layOut<float, UnitBox>(way, drawn, [](float at, bool) { return Range<float>{at, at}; });
}

std::vector<PixelBox> wayPixelBoxes(const WayLine& way, const PixelLattice& columns,
                                    const PixelLattice& rows, const ShowsWhite& white) {
  if (columns.pixels() < 1 || rows.pixels() < 1) return {};
  // A point's pixel along one axis: the one it lies in, or the one after the boundary it is on.
  const auto pointPixel = [&](float at, bool row) {
    const PixelLattice& lattice = row ? columns : rows;
    const int pixel = std::clamp(lattice.from(at), 0, lattice.pixels() - 1);
    return Range<int>{pixel, std::max(pixel + 1, lattice.to(at))};
  };
  // A corridor's share of the screen along each axis, in whole pixels.
  const auto corridorPixels = [&way](const PixelLattice& lattice) {
    const double share =
        static_cast<double>(way.corridor) * lattice.pixels() / lattice.knots().back();
    return std::max(1, static_cast<int>(std::floor(share)));
  };
  const int corridorColumns = corridorPixels(columns);
  const int corridorRows = corridorPixels(rows);

  // The pixels under each piece's band: those of the boxes that cover it. Half of them, in their
  // middle, are drawn.
  const std::size_t pieces = pieceCount(way);
  std::vector<Range<int>> drawn(pieces);
  std::vector<std::size_t> collapsed;
  for (std::size_t k = 0; k < pieces; ++k) {
    const bool row = alongRow(way, k);
    const PixelLattice& lattice = row ? rows : columns;
    const float middle = row ? way.points[k].y : way.points[k].x;
    const double half = way.bands[k] / 2.0;
    const Range<int> under{lattice.from(middle - half), lattice.to(middle + half)};
    const int width = under.hi - under.lo;
    if (width < 1) {
      collapsed.push_back(k);
      drawn[k] = {under.lo, under.lo};
      continue;
    }
    const int wide = std::max(1, std::min(width, row ? corridorRows : corridorColumns) / 2);
    drawn[k] = {under.lo + (width - wide) / 2, under.lo + (width - wide) / 2 + wide};
  }
  // A band the lattice gives no pixels (a stretch of it has none, as half of a wall with one
  // pixel) lies on a pixel boundary: it takes the pixel on either side that shows white all
  // along its box, which reaches across its neighbours' bands.
  for (const std::size_t k : collapsed) {
    const bool row = alongRow(way, k);
    const PixelLattice& lattice = row ? rows : columns;
    const auto reach = [&](std::size_t j, bool exists, const PicturePoint& p) {
      return exists && alongRow(way, j) != row && drawn[j].hi > drawn[j].lo
                 ? drawn[j]
                 : pointPixel(row ? p.x : p.y, row);
    };
    const Range<int> a = reach(k - 1, k > 0, way.points[k]);
    const Range<int> b = reach(k + 1, k + 1 < pieces, way.points[k + 1]);
    const int boundary = drawn[k].lo;
    const int last = lattice.pixels() - 1;
    int chosen = std::clamp(boundary, 0, last);
    for (const int pixel : {boundary, boundary - 1}) {
      if (pixel < 0 || pixel > last || !white) continue;
      bool shows = true;
      for (int at = std::min(a.lo, b.lo); at < std::max(a.hi, b.hi) && shows; ++at) {
        shows = row ? white(at, pixel) : white(pixel, at);
      }
      if (shows) {
        chosen = pixel;
        break;
      }
    }
    drawn[k] = {chosen, chosen + 1};
  }
  return layOut<int, PixelBox>(way, drawn, pointPixel);
}

}  // namespace velkaro
