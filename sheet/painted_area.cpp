// What a drawing list leaves on its picture. The boxes are painted in order on the grid of their
// own edges (PaintedGrid), and each row's runs of one colour are joined with equal runs of the
// rows under them into rectangles. A maze's edges lie on its cell lattice, so the grid has a few
// hundred lines each way at most.
#include "sheet/painted_area.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

// Each line's runs of one colour joined with equal runs of the lines after it: `runsOf(y, take)`
// gives line y's runs to take(first, last, colour) from left to right, `close(run, endLine)` takes
// each rectangle as it ends. Colour 0 is passed over unless `withGround`.
template <typename RunsOf, typename Close>
void mergeRuns(int lines, bool withGround, const RunsOf& runsOf, const Close& close) {
  std::vector<Run> open;
  std::vector<Run> current;
  for (int y = 0; y <= lines; ++y) {
    current.clear();
    if (y < lines) {
      runsOf(y, [&](int first, int last, std::uint8_t colour) {
        if (colour != 0 || withGround) current.push_back({first, last, colour, y});
      });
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

// The runs of equal bytes in line[0, n), n > 0, to take(first, last, value) from left to right;
// take may change the bytes of the run it is given, which are not read again. Eight bytes are
// held against the eight before them at a time, so that only the places where a run ends cost a
// step: a maze's runs are a few elements long.
template <typename Take>
void forEachRun(const std::uint8_t* line, int n, const Take& take) {
  int first = 0;
  int x = 1;
  if constexpr (std::endian::native == std::endian::little) {
    for (; x + 8 <= n; x += 8) {
      std::uint64_t here = 0;
      std::uint64_t before = 0;
      std::memcpy(&here, line + x, sizeof here);
      std::memcpy(&before, line + x - 1, sizeof before);
      for (std::uint64_t ends = here ^ before; ends != 0;) {
        const int byte = std::countr_zero(ends) / 8;
        take(first, x + byte, line[first]);
        first = x + byte;
        ends &= ~(std::uint64_t{0xff} << (8 * byte));
      }
    }
  }
  for (; x < n; ++x) {
    if (line[x] != line[x - 1]) {
      take(first, x, line[first]);
      first = x;
    }
  }
  take(first, n, line[first]);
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
  const int columns = grid.xs.intervals();
  const auto runsOf = [&grid, columns](int y, const auto& take) {
    for (int x = 0; x < columns;) {
      const std::uint8_t colour = grid.at(x, y);
      int end = x + 1;
      while (end < columns && grid.at(end, y) == colour) ++end;
      take(x, end, colour);
      x = end;
    }
  };
  mergeRuns(grid.ys.intervals(), withBackground, runsOf, [&](const Run& run, int bottomRow) {
    areas[run.colour - first].rects.push_back({grid.xs.line(run.first), grid.ys.line(run.topRow),
                                               grid.xs.line(run.last), grid.ys.line(bottomRow)});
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
  // The colours row by row and column by column, each element with its marks.
  std::vector<std::uint8_t> across(static_cast<std::size_t>(columns) *
                                   static_cast<std::size_t>(rows));
  std::vector<std::uint8_t> down(across.size());
  const auto rowOf = [&](int j) {
    return across.data() + static_cast<std::ptrdiff_t>(j) * columns;
  };
  const auto columnOf = [&](int i) { return down.data() + static_cast<std::ptrdiff_t>(i) * rows; };
  // How many runs each colour leaves of either kind.
  std::vector<std::size_t> runs(palette.size());
  for (int j = 0; j < rows; ++j) {
    std::uint8_t* __restrict row = rowOf(j);
    for (int i = 0; i < columns; ++i) row[i] = grid.at(i, j);
    forEachRun(row, columns, [&](int first, int last, std::uint8_t colour) {
      if (last - first < 2) return;
      ++runs[colour];
      for (int k = first; k < last; ++k) row[k] |= kAcross;
    });
    for (int i = 0; i < columns; ++i) columnOf(i)[j] = row[i];
  }
  std::vector<std::uint8_t> line(static_cast<std::size_t>(std::max(rows, columns)));
  for (int i = 0; i < columns; ++i) {
    std::uint8_t* column = columnOf(i);
    std::uint8_t* __restrict colours = line.data();
    for (int j = 0; j < rows; ++j) colours[j] = column[j] & kColour;
    forEachRun(colours, rows, [&](int first, int last, std::uint8_t colour) {
      std::uint8_t* end = column + last;
      if (std::all_of(column + first, end, [](std::uint8_t e) { return (e & kAcross) != 0; })) {
        return;
      }
      ++runs[colour];
      for (std::uint8_t* e = column + first; e != end; ++e) *e |= kDown;
    });
  }
  // The background stays the ground, as in every other painting of the picture: a viewer then
  // smooths the same edges, the corridors' against the black, and the page looks as it did.
  const std::uint8_t ground = 0;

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
  const auto addRect = [&](int i0, int j0, int i1, int j1, std::uint8_t value) {
    const auto at = [](const std::vector<float>& v, int k) {
      return v[static_cast<std::size_t>(k)];
    };
    picture.areas[areaOf[value & kColour]].rects.push_back(
        {at(xs, i0), at(ys, j0), at(xs, i1), at(ys, j1)});
  };
  // A line's elements that carry `mark`, with the ground's taken out.
  const auto runsMarked = [&](const std::uint8_t* elements, int n, std::uint8_t mark,
                              const auto& take) {
    std::uint8_t* __restrict out = line.data();
    const std::uint8_t noColour = ground;
    // Without a branch, which a maze's picture would mispredict at every other element.
    for (int k = 0; k < n; ++k) {
      const auto colour = static_cast<std::uint8_t>(elements[k] & kColour);
      const auto kept = static_cast<std::uint8_t>(static_cast<unsigned>((elements[k] & mark) != 0) &
                                                  static_cast<unsigned>(colour != noColour));
      out[k] = static_cast<std::uint8_t>((colour | mark) & (0U - kept));
    }
    forEachRun(out, n, take);
  };
  mergeRuns(
      rows, false, [&](int j, const auto& take) { runsMarked(rowOf(j), columns, kAcross, take); },
      [&addRect](const Run& run, int end) {
        addRect(run.first, run.topRow, run.last, end, run.colour);
      });
  mergeRuns(
      columns, false, [&](int i, const auto& take) { runsMarked(columnOf(i), rows, kDown, take); },
      [&addRect](const Run& run, int end) {
        addRect(run.topRow, run.first, end, run.last, run.colour);
      });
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
