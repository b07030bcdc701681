// What a drawing list leaves on its picture. The boxes are painted in order on the grid of their
// own edges (PaintedGrid), and each row's runs of one colour are joined with equal runs of the
// rows under them into rectangles. A maze's edges lie on its cell lattice, so the grid has a few
// hundred lines each way at most.
#include "sheet/painted_area.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <tuple>

#include "engine/painted_grid.h"

namespace velkaro {
namespace {

struct Run {
  int first, last;  // grid columns [first, last)
  std::uint8_t colour;
  int topRow;  // where the rectangle this run continues started
};

}  // namespace

std::vector<ColourArea> paintedAreas(const DrawingList& list, Rgb background, bool withBackground) {
  // The background first; the others in the order they first appear.
  std::vector<Rgb> palette{background};
  for (const DrawOp& op : list.ops()) {
    if (op.kind == DrawOp::Kind::Box &&
        std::find(palette.begin(), palette.end(), op.colour) == palette.end()) {
      palette.push_back(op.colour);
    }
  }
  PaintedGrid grid(list.width(), list.height());
  grid.paint(list.ops(), palette);
  const int columns = grid.xs.intervals();
  const int rows = grid.ys.intervals();

  std::vector<ColourArea> areas;
  const std::size_t first = withBackground ? 0 : 1;
  for (std::size_t c = first; c < palette.size(); ++c) areas.push_back({palette[c], {}});
  const auto close = [&](const Run& run, int bottomRow) {
    areas[run.colour - first].rects.push_back({grid.xs.line(run.first), grid.ys.line(run.topRow),
                                               grid.xs.line(run.last), grid.ys.line(bottomRow)});
  };
  std::vector<Run> open;
  std::vector<Run> current;
  for (int y = 0; y <= rows; ++y) {
    current.clear();
    for (int x = 0; y < rows && x < columns;) {
      const std::uint8_t colour = grid.at(x, y);
      int end = x + 1;
      while (end < columns && grid.at(end, y) == colour) ++end;
      if (colour != 0 || withBackground) current.push_back({x, end, colour, y});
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
