// What a drawing list leaves on its picture. The boxes are painted in order on the grid of their
// own edges (PaintedGrid), and each row's runs of one colour are joined with equal runs of the
// rows under them into rectangles. A maze's edges lie on its cell lattice, so the grid has a few
// hundred lines each way at most.
#include "sheet/painted_area.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>

#include "engine/painted_grid.h"

namespace velkaro {
namespace {

struct Run {
  int first, last;  // grid columns [first, last)
  std::uint8_t colour;
  int topRow;  // where the rectangle this run continues started
};

// The palette of a picture on `background`: the background first, the others in the order they
// first appear.
std::vector<Rgb> paletteOf(const DrawingList& list, Rgb background) {
  std::vector<Rgb> palette{background};
  for (const DrawOp& op : list.ops()) {
    if (op.kind == DrawOp::Kind::Box &&
        std::find(palette.begin(), palette.end(), op.colour) == palette.end()) {
      palette.push_back(op.colour);
    }
  }
  return palette;
}

// Each line's runs of one colour joined with equal runs of the lines after it: `at(x, y)` is the
// colour of element x of line y, `close(run, endLine)` takes each rectangle as it ends. Colour 0
// is passed over unless `withGround`.
template <typename At, typename Close>
void mergeRuns(int lines, int across, bool withGround, const At& at, const Close& close) {
  std::vector<Run> open;
  std::vector<Run> current;
  for (int y = 0; y <= lines; ++y) {
    current.clear();
    for (int x = 0; y < lines && x < across;) {
      const std::uint8_t colour = at(x, y);
      int end = x + 1;
      while (end < across && at(end, y) == colour) ++end;
      if (colour != 0 || withGround) current.push_back({x, end, colour, y});
      x = end;
    }
    // Both lists run left to right: a run equal to one of the line before continues its
    // rectangle; a rectangle whose run does not go on ends here.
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
}

// The spacing most of an axis's lines keep, and the first line from which the next is that far.
struct Spacing {
  double step = 1;
  double originX = 0;
  double originY = 0;
};

Spacing spacingOf(const GridAxis& xs, const GridAxis& ys) {
  std::map<float, int> gaps;
  for (const GridAxis* axis : {&xs, &ys}) {
    for (int i = 0; i < axis->intervals(); ++i) ++gaps[axis->line(i + 1) - axis->line(i)];
  }
  Spacing spacing;
  int most = 0;
  for (const auto& [gap, count] : gaps) {
    if (count > most) {
      most = count;
      spacing.step = gap;
    }
  }
  const auto originOf = [&spacing](const GridAxis& axis) {
    for (int i = 0; i < axis.intervals(); ++i) {
      if (axis.line(i + 1) - axis.line(i) == static_cast<float>(spacing.step)) return axis.line(i);
    }
    return 0.0F;
  };
  spacing.originX = originOf(xs);
  spacing.originY = originOf(ys);
  return spacing;
}

// A drawing coordinate in steps from the origin: a whole number for the lines on the lattice.
float inSteps(float v, double origin, double step) {
  const double steps = (v - origin) / step;
  const double whole = std::round(steps);
  return static_cast<float>(std::abs(steps - whole) < 1e-6 ? whole : steps);
}

}  // namespace

std::vector<ColourArea> paintedAreas(const DrawingList& list, Rgb background, bool withBackground) {
  const std::vector<Rgb> palette = paletteOf(list, background);
  PaintedGrid grid(list.width(), list.height());
  grid.paint(list.ops(), palette);

  std::vector<ColourArea> areas;
  const std::size_t first = withBackground ? 0 : 1;
  for (std::size_t c = first; c < palette.size(); ++c) areas.push_back({palette[c], {}});
  mergeRuns(
      grid.ys.intervals(), grid.xs.intervals(), withBackground,
      [&grid](int x, int y) { return grid.at(x, y); },
      [&](const Run& run, int bottomRow) {
        areas[run.colour - first].rects.push_back({grid.xs.line(run.first),
                                                   grid.ys.line(run.topRow), grid.xs.line(run.last),
                                                   grid.ys.line(bottomRow)});
      });
  std::erase_if(areas, [](const ColourArea& a) { return a.rects.empty(); });
  return areas;
}

CoveredPicture coveredPicture(const DrawingList& list, Rgb background) {
  const std::vector<Rgb> palette = paletteOf(list, background);
  // Marks above the colour's index: in a run of its colour at least two elements long across
  // its row, and in a run down its column that has an element of the first kind missing.
  constexpr std::uint8_t kAcross = 0x80;
  constexpr std::uint8_t kDown = 0x40;
  constexpr std::uint8_t kColour = 0x3f;
  if (palette.size() > kColour) {
    // More colours than the marks leave room for: the disjoint rectangles, in the drawing's units.
    return {background, paintedAreas(list, background)};
  }
  PaintedGrid grid(list.width(), list.height());
  grid.paint(list.ops(), palette);
  const int columns = grid.xs.intervals();
  const int rows = grid.ys.intervals();
  const int stride = grid.stride();
  // How many runs each colour leaves of either kind, to choose the ground by.
  std::vector<std::size_t> runs(palette.size());
  for (int j = 0; j < rows; ++j) {
    const int row = grid.element(0, j);
    for (int i = 0; i < columns;) {
      const std::uint8_t colour = grid.at(row + i);
      int end = i + 1;
      while (end < columns && grid.at(row + end) == colour) ++end;
      if (end - i > 1) {
        ++runs[colour];
        for (int k = i; k < end; ++k) grid.mark(row + k, kAcross);
      }
      i = end;
    }
  }
  for (int i = 0; i < columns; ++i) {
    const int column = grid.element(i, 0);
    for (int j = 0; j < rows;) {
      const std::uint8_t colour = grid.at(column + j * stride) & kColour;
      bool needed = false;
      int end = j;
      for (std::uint8_t e; end < rows && ((e = grid.at(column + end * stride)) & kColour) == colour;
           ++end) {
        needed = needed || (e & kAcross) == 0;
      }
      if (needed) {
        ++runs[colour];
        for (int k = j; k < end; ++k) grid.mark(column + k * stride, kDown);
      }
      j = end;
    }
  }
  const auto ground =
      static_cast<std::uint8_t>(std::max_element(runs.begin(), runs.end()) - runs.begin());

  const Spacing spacing = spacingOf(grid.xs, grid.ys);
  const auto stepsOf = [](const GridAxis& axis, double origin, double step) {
    std::vector<float> steps(static_cast<std::size_t>(axis.intervals() + 1));
    for (std::size_t i = 0; i < steps.size(); ++i) {
      steps[i] = inSteps(axis.line(static_cast<int>(i)), origin, step);
    }
    return steps;
  };
  const std::vector<float> xs = stepsOf(grid.xs, spacing.originX, spacing.step);
  const std::vector<float> ys = stepsOf(grid.ys, spacing.originY, spacing.step);
  CoveredPicture picture;
  picture.ground = palette[ground];
  picture.originX = static_cast<float>(spacing.originX);
  picture.originY = static_cast<float>(spacing.originY);
  picture.step = static_cast<float>(spacing.step);
  std::vector<std::size_t> areaOf(palette.size());
  for (std::size_t c = 0; c < palette.size(); ++c) {
    if (c == ground || runs[c] == 0) continue;
    areaOf[c] = picture.areas.size();
    picture.areas.push_back({palette[c], {}});
    picture.areas.back().rects.reserve(runs[c]);
  }

  // The runs across, joined with equal runs of the rows under them, and the runs down joined
  // with equal runs of the columns beside them: a corridor runs whole through its crossings.
  const auto take = [&](int i0, int j0, int i1, int j1, std::uint8_t value) {
    const auto at = [](const std::vector<float>& v, int k) {
      return v[static_cast<std::size_t>(k)];
    };
    picture.areas[areaOf[value & kColour]].rects.push_back(
        {at(xs, i0), at(ys, j0), at(xs, i1), at(ys, j1)});
  };
  const auto marked = [ground](std::uint8_t e, std::uint8_t mark) {
    return static_cast<std::uint8_t>(
        (e & mark) != 0 && (e & kColour) != ground ? (e & (mark | kColour)) : 0);
  };
  mergeRuns(
      rows, columns, false, [&](int x, int y) { return marked(grid.at(x, y), kAcross); },
      [&take](const Run& run, int end) { take(run.first, run.topRow, run.last, end, run.colour); });
  mergeRuns(
      columns, rows, false, [&](int y, int x) { return marked(grid.at(x, y), kDown); },
      [&take](const Run& run, int end) { take(run.topRow, run.first, end, run.last, run.colour); });
  return picture;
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
