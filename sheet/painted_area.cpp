// What a drawing list leaves on its picture. The box edges cut the picture into a grid of cells
// that no edge crosses; the boxes are painted on that grid in order, and each row's runs of one
// colour are joined with equal runs of the rows under them into rectangles. A maze's edges lie on
// its cell lattice, so the grid has a few hundred lines each way at most.
#include "sheet/painted_area.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>

namespace velkaro {
namespace {

struct Run {
  std::size_t first, last;  // grid columns [first, last)
  std::uint8_t colour;
  std::size_t topRow;  // where the rectangle this run continues started
};

// Sorted distinct edges along one axis, the picture's own sides included.
std::vector<float> edges(const DrawingList& list, float side, bool horizontal) {
  std::vector<float> e{0, side};
  for (const DrawOp& op : list.ops()) {
    if (op.kind != DrawOp::Kind::Box) continue;
    for (float v : horizontal ? std::array{op.x1, op.x2} : std::array{op.y1, op.y2}) {
      e.push_back(std::clamp(v, 0.0f, side));
    }
  }
  std::sort(e.begin(), e.end());
  e.erase(std::unique(e.begin(), e.end()), e.end());
  return e;
}

std::size_t indexOf(const std::vector<float>& e, float v, float side) {
  return static_cast<std::size_t>(std::lower_bound(e.begin(), e.end(), std::clamp(v, 0.0f, side)) -
                                  e.begin());
}

}  // namespace

std::vector<ColourArea> paintedAreas(const DrawingList& list, Rgb background) {
  const std::vector<float> xs = edges(list, list.width(), true);
  const std::vector<float> ys = edges(list, list.height(), false);
  const std::size_t columns = xs.size() - 1;
  const std::size_t rows = ys.size() - 1;

  // Colour 0 is the background; the others in the order they first appear.
  std::vector<Rgb> palette{background};
  std::vector<std::uint8_t> grid(columns * rows, 0);
  for (const DrawOp& op : list.ops()) {
    if (op.kind != DrawOp::Kind::Box) continue;
    auto found = std::find(palette.begin(), palette.end(), op.colour);
    if (found == palette.end()) {
      palette.push_back(op.colour);
      found = palette.end() - 1;
    }
    const auto colour = static_cast<std::uint8_t>(found - palette.begin());
    const std::size_t x0 = indexOf(xs, std::min(op.x1, op.x2), list.width());
    const std::size_t x1 = indexOf(xs, std::max(op.x1, op.x2), list.width());
    const std::size_t y0 = indexOf(ys, std::min(op.y1, op.y2), list.height());
    const std::size_t y1 = indexOf(ys, std::max(op.y1, op.y2), list.height());
    for (std::size_t y = y0; y < y1; ++y) {
      std::fill(grid.begin() + static_cast<std::ptrdiff_t>(y * columns + x0),
                grid.begin() + static_cast<std::ptrdiff_t>(y * columns + x1), colour);
    }
  }

  std::vector<ColourArea> areas;
  for (std::size_t c = 1; c < palette.size(); ++c) areas.push_back({palette[c], {}});
  const auto close = [&](const Run& run, std::size_t bottomRow) {
    areas[run.colour - 1u].rects.push_back(
        {xs[run.first], ys[run.topRow], xs[run.last], ys[bottomRow]});
  };
  std::vector<Run> open;
  std::vector<Run> current;
  for (std::size_t y = 0; y <= rows; ++y) {
    current.clear();
    for (std::size_t x = 0; y < rows && x < columns;) {
      const std::uint8_t colour = grid[y * columns + x];
      std::size_t end = x + 1;
      while (end < columns && grid[y * columns + end] == colour) ++end;
      if (colour != 0) current.push_back({x, end, colour, y});
      x = end;
    }
    // Both lists run left to right: a run equal to one of the row above continues its rectangle;
    // a rectangle whose run does not go on ends here.
    std::size_t k = 0;
    for (Run& run : current) {
      while (k < open.size() && open[k].first < run.first) close(open[k++], y);
      if (k < open.size() && std::tie(open[k].first, open[k].last, open[k].colour) ==
                                 std::tie(run.first, run.last, run.colour)) {
        run.topRow = open[k++].topRow;
      }
    }
    while (k < open.size()) close(open[k++], y);
    std::swap(open, current);
  }
  std::erase_if(areas, [](const ColourArea& a) { return a.rects.empty(); });
  return areas;
}

DrawingList mergedDrawing(const DrawingList& list, Rgb background) {
  DrawingList merged(list.width(), list.height());
  merged.add({DrawOp::Kind::Box, 0, 0, list.width(), list.height(), background, {}});
  for (const ColourArea& area : paintedAreas(list, background)) {
    for (const AreaRect& r : area.rects) {
      merged.add({DrawOp::Kind::Box, r.left, r.top, r.right, r.bottom, area.colour, {}});
    }
  }
  for (const DrawOp& op : list.ops()) {
    if (op.kind == DrawOp::Kind::Text) merged.add(op);
  }
  return merged;
}

}  // namespace velkaro
