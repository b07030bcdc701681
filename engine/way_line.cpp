// The way's line along a path of lattice elements.
#include "engine/way_line.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

namespace velkaro {
namespace {

// The path without the loops that joining its pieces can leave where one turns back on another.
std::vector<int> withoutLoops(const std::vector<int>& path, std::size_t elements) {
  std::vector<int> out;
  std::vector<bool> seen(elements);
  for (const int e : path) {
    if (seen[static_cast<std::size_t>(e)]) {
      while (out.back() != e) {
        seen[static_cast<std::size_t>(out.back())] = false;
        out.pop_back();
      }
    } else {
      seen[static_cast<std::size_t>(e)] = true;
      out.push_back(e);
    }
  }
  return out;
}

}  // namespace

// The path's first and last elements lie in the corner squares. The line reaches the first
// stretch from the entrance square's centre in two legs: across the square to the first element's
// own middle (not a corridor's, which may lie outside the square), then along the element's
// column or row to the stretch's line, where the element is open as far as the stretch is; and
// leaves the last stretch for the exit square's centre the same way. So every piece of the line
// runs over open elements, at right angles to the next. A character stamped over part of a corner
// square leaves the way only that square's open part: the line then ends at the path's end.
WayLine wayLine(const MazeLattice& lattice, const std::vector<int>& elements) {
  const std::vector<int> path = withoutLoops(elements, lattice.size());
  // Each point with the band of the piece that leads to it.
  struct Piece {
    PicturePoint to;
    float width;
  };
  constexpr auto kCorner = static_cast<float>(kEntranceSquare.side());
  const bool entranceOpen = lattice.allOpenUnder(kEntranceSquare);
  const bool exitOpen = lattice.allOpenUnder(kExitSquare);
  std::vector<Piece> pieces{{kEntranceCentre, 0}};
  if (path.size() == 1) {
    const PicturePoint only = lattice.centreOf(path[0]);
    pieces.insert(pieces.end(), {{{only.x, kEntranceCentre.y}, kCorner},
                                 {only, lattice.bandOf(path[0], false).width},
                                 {{kExitCentre.x, only.y}, lattice.bandOf(path[0], true).width}});
  }
  bool alongRow = false;
  Band previous{0, 0};  // the stretch before this one
  for (std::size_t a = 0, b = 1; b < path.size(); ++b) {
    if (b + 1 < path.size() && path[b + 1] - path[b] == path[b] - path[b - 1]) continue;
    const bool row = std::abs(path[b] - path[b - 1]) == 1;
    const Band stretch = lattice.across(path[a], path[b], row);
    const float mine = stretch.middle;
    if (a == 0) {
      const PicturePoint start = lattice.centreOf(path[0]);
      if (entranceOpen) {
        pieces.push_back({row ? PicturePoint{start.x, kEntranceCentre.y}
                              : PicturePoint{kEntranceCentre.x, start.y},
                          kCorner});
      } else {
        pieces.back().to = start;
      }
      pieces.push_back({row ? PicturePoint{start.x, mine} : PicturePoint{mine, start.y},
                        lattice.bandOf(path[0], !row).width});
    } else {
      pieces.push_back(
          {alongRow ? PicturePoint{mine, previous.middle} : PicturePoint{previous.middle, mine},
           previous.width});
    }
    if (b + 1 == path.size()) {
      const PicturePoint end = lattice.centreOf(path[b]);
      pieces.push_back(
          {row ? PicturePoint{end.x, mine} : PicturePoint{mine, end.y}, stretch.width});
      const PicturePoint out =
          row ? PicturePoint{end.x, kExitCentre.y} : PicturePoint{kExitCentre.x, end.y};
      pieces.push_back({exitOpen ? out : end, lattice.bandOf(path[b], !row).width});
    }
    alongRow = row;
    previous = stretch;
    a = b;
  }
  if (exitOpen) pieces.push_back({kExitCentre, kCorner});

  // Pieces of no length go; pieces that go on along the same line become one, in the narrower
  // band of the two.
  const auto between = [](float a, float b, float c) {
    return (a <= b && b <= c) || (c <= b && b <= a);
  };
  const CellGeometry& cells = lattice.geometry();
  WayLine line;
  line.corridor = static_cast<float>(cells.unit - 2 * cells.margin);
  for (const Piece& piece : pieces) {
    const PicturePoint& p = piece.to;
    if (!line.points.empty() && line.points.back() == p) continue;
    if (line.points.size() >= 2) {
      const PicturePoint& a = line.points[line.points.size() - 2];
      const PicturePoint& b = line.points.back();
      if ((a.x == b.x && b.x == p.x && between(a.y, b.y, p.y)) ||
          (a.y == b.y && b.y == p.y && between(a.x, b.x, p.x))) {
        line.points.back() = p;
        line.bands.back() = std::min(line.bands.back(), piece.width);
        continue;
      }
    }
    if (!line.points.empty()) line.bands.push_back(piece.width);
    line.points.push_back(p);
  }
  return line;
}

}  // namespace velkaro
