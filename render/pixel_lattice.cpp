// One axis of the screen's pixel lattice: where the maze picture's units land in device pixels.
#include "render/pixel_lattice.h"

#include <algorithm>
#include <cmath>

namespace velkaro {
namespace {

// Guards roundings against the last bit of a running total.
constexpr double kSlack = 1e-9;

int nearest(double v) { return static_cast<int>(std::floor(v + 0.5 + kSlack)); }

// A stretch of the axis between two successive cell edges, and its share of the pixels. Inner
// squares and walls must keep a pixel; the border beyond the maze need not. A wall between two
// cells has their shared edge at its middle.
struct Segment {
  enum class Kind { OuterWall, Inner, Wall, Border };
  double to;  // where it ends, in units
  double weight;
  Kind kind;
  bool keep() const { return kind != Kind::Border; }
};

// Pixel lengths in proportion to the weights, summing to `pixels`; with `room` for all of them, a
// segment that must keep a pixel gets at least one and the others shrink evenly to make up for it.
std::vector<double> shareOut(const std::vector<Segment>& segments, int pixels, bool room) {
  std::vector<bool> raised(segments.size(), false);
  for (;;) {
    double freeWeight = 0;
    int raisedCount = 0;
    for (std::size_t k = 0; k < segments.size(); ++k) {
      if (raised[k]) {
        ++raisedCount;
      } else {
        freeWeight += segments[k].weight;
      }
    }
    const double scale = freeWeight > 0 ? (pixels - raisedCount) / freeWeight : 0;
    bool changed = false;
    if (room) {
      for (std::size_t k = 0; k < segments.size(); ++k) {
        if (!raised[k] && segments[k].keep() && segments[k].weight * scale < 1) {
          raised[k] = true;
          changed = true;
        }
      }
    }
    if (!changed) {
      std::vector<double> lengths(segments.size());
      for (std::size_t k = 0; k < segments.size(); ++k) {
        lengths[k] = raised[k] ? 1.0 : segments[k].weight * scale;
      }
      return lengths;
    }
  }
}

}  // namespace

PixelLattice::PixelLattice(double extent, int pixels)
    : extent_(extent > 0 ? extent : 1),
      pixels_(std::max(pixels, 0)),
      knots_{0, extent_},
      boundaries_{0, pixels_} {
  tabulateWholeUnits();
}

PixelLattice::PixelLattice(int n, int unit, int margin, double extent, int pixels)
    : PixelLattice(extent, pixels) {
  const double mazeEnd = static_cast<double>(n) * unit;
  if (n < 1 || margin < 1 || 2 * margin >= unit || mazeEnd > extent_ || pixels_ < 1) {
    return;
  }
  // Inner squares and the walls between them share the inside evenly: in units they differ by at
  // most three units (the margin is the unit's quarter rounded down), and weighing them apart could
  // round a corridor up and a wall down on the same screen.
  const double inside = (mazeEnd - 2.0 * margin) / (2.0 * n - 1.0);
  std::vector<Segment> segments;
  segments.reserve(2 * static_cast<std::size_t>(n) + 2);
  using Kind = Segment::Kind;
  segments.push_back({static_cast<double>(margin), static_cast<double>(margin), Kind::OuterWall});
  for (int c = 1; c <= n; ++c) {
    const double innerEnd = static_cast<double>(c) * unit - margin;
    segments.push_back({innerEnd, inside, Kind::Inner});
    if (c < n) {
      segments.push_back({innerEnd + 2.0 * margin, inside, Kind::Wall});
    }
  }
  segments.push_back({mazeEnd, static_cast<double>(margin), Kind::OuterWall});
  if (mazeEnd < extent_) {
    segments.push_back({extent_, extent_ - mazeEnd, Kind::Border});
  }
  const auto kept = static_cast<std::size_t>(
      std::count_if(segments.begin(), segments.end(), [](const Segment& s) { return s.keep(); }));

  const bool room = static_cast<std::size_t>(pixels_) >= kept;
  const std::vector<double> lengths = shareOut(segments, pixels_, room);
  // Round running totals: each segment then gets its share rounded down or up, and a share of at
  // least one pixel keeps one. Inner squares and walls keep totals of their own, rounded half a
  // pixel apart (a quarter either way), so that where each has a pixel and a half they take turns
  // at the wider share cell by cell; one total would give every corridor the wider share for dozens
  // of cells and then every wall, in broad bands across the picture. The two passes below only
  // guard the least lengths against rounding.
  std::vector<double> reach(segments.size());
  std::vector<int> ends(segments.size());
  double total = 0;
  double inners = 0;
  double walls = 0;
  for (std::size_t k = 0; k < segments.size(); ++k) {
    total += lengths[k];
    reach[k] = total;
    switch (segments[k].kind) {
      case Kind::Inner:
      case Kind::Wall:
        (segments[k].kind == Kind::Inner ? inners : walls) += lengths[k];
        ends[k] = ends[0] + nearest(inners + 0.25) + nearest(walls - 0.25);
        break;
      case Kind::OuterWall:
      case Kind::Border:
        ends[k] = nearest(total);
        break;
    }
  }
  ends.back() = pixels_;
  const auto least = [&](std::size_t k) { return room && segments[k].keep() ? 1 : 0; };
  for (std::size_t k = 0; k < ends.size(); ++k) {
    ends[k] = std::max(ends[k], (k == 0 ? 0 : ends[k - 1]) + least(k));
  }
  ends.back() = pixels_;
  for (std::size_t k = ends.size() - 1; k-- > 0;) {
    ends[k] = std::min(ends[k], ends[k + 1] - least(k + 1));
  }

  cells_ = true;
  knots_.assign(1, 0.0);
  boundaries_.assign(1, 0);
  for (std::size_t k = 0; k < segments.size(); ++k) {
    if (segments[k].kind == Kind::Wall) {
      knots_.push_back(segments[k].to - margin);
      boundaries_.push_back(
          std::clamp(nearest(reach[k] - 0.5 * lengths[k]), boundaries_.back(), ends[k]));
    }
    knots_.push_back(segments[k].to);
    boundaries_.push_back(ends[k]);
  }
  tabulateWholeUnits();
}

PixelLattice::Span PixelLattice::place(double u) const {
  if (!(u > 0)) {
    return {boundaries_.front(), boundaries_.front()};
  }
  if (u >= extent_) {
    return {boundaries_.back(), boundaries_.back()};
  }
  const auto k = std::upper_bound(knots_.begin(), knots_.end(), u) - knots_.begin() - 1;
  return placeInStretch(static_cast<std::size_t>(k), u);
}

PixelLattice::Span PixelLattice::placeInStretch(std::size_t k, double u) const {
  const int first = boundaries_[k];
  if (u == knots_[k] || k + 1 == knots_.size()) {
    return {first, first};
  }
  const int pixels = boundaries_[k + 1] - first;
  if (!cells_) {
    const int at = first + nearest((u - knots_[k]) / (knots_[k + 1] - knots_[k]) * pixels);
    return {at, at};
  }
  if (pixels == 0) {
    return {first, first};
  }
  // Where u falls among the stretch's pixels; a box covers each pixel it touches, and a coordinate
  // that lands on a boundary (up to rounding) touches none beyond it.
  const double at = (u - knots_[k]) / (knots_[k + 1] - knots_[k]) * pixels;
  return {first + std::clamp(static_cast<int>(std::floor(at + kSlack)), 0, pixels - 1),
          first + std::clamp(static_cast<int>(std::ceil(at - kSlack)), 1, pixels)};
}

// One sweep along the knots; this runs whenever the screen image starts afresh, at every reset.
void PixelLattice::tabulateWholeUnits() {
  atWhole_.clear();
  const auto last = static_cast<std::size_t>(std::floor(extent_));
  atWhole_.reserve(last + 1);
  std::size_t k = 0;
  for (std::size_t u = 0; u <= last; ++u) {
    const auto at = static_cast<double>(u);
    while (k + 1 < knots_.size() && knots_[k + 1] <= at) {
      ++k;
    }
    atWhole_.push_back(placeInStretch(k, at));
  }
}

}  // namespace velkaro
