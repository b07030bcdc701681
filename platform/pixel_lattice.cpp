// One axis of the screen's pixel lattice: where the maze picture's units land in device pixels.
#include "platform/pixel_lattice.h"

#include <algorithm>
#include <cmath>

namespace velkaro {
namespace {

int nearest(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// A stretch of the axis between two successive cell edges: its share of the pixels and whether it
// must keep a pixel (inner squares and walls do; the border beyond the maze need not).
struct Segment {
  double to;  // where it ends, in units
  double weight;
  bool keep;
  bool cellEdgeInside;  // a wall between two cells, their shared edge at its middle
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
        if (!raised[k] && segments[k].keep && segments[k].weight * scale < 1) {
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
  segments.push_back({static_cast<double>(margin), static_cast<double>(margin), true, false});
  for (int c = 1; c <= n; ++c) {
    const double innerEnd = static_cast<double>(c) * unit - margin;
    segments.push_back({innerEnd, inside, true, false});
    if (c < n) {
      segments.push_back({innerEnd + 2.0 * margin, inside, true, true});
    }
  }
  segments.push_back({mazeEnd, static_cast<double>(margin), true, false});
  if (mazeEnd < extent_) {
    segments.push_back({extent_, extent_ - mazeEnd, false, false});
  }
  const auto kept = static_cast<std::size_t>(
      std::count_if(segments.begin(), segments.end(), [](const Segment& s) { return s.keep; }));

  const bool room = static_cast<std::size_t>(pixels_) >= kept;
  const std::vector<double> lengths = shareOut(segments, pixels_, room);
  // Round the running totals: each segment then gets its share rounded down or up, and a share
  // of at least one pixel keeps one. The two passes only guard that against rounding error.
  std::vector<int> ends(segments.size());
  double total = 0;
  for (std::size_t k = 0; k < segments.size(); ++k) {
    total += lengths[k];
    ends[k] = nearest(total);
  }
  ends.back() = pixels_;
  const auto least = [&](std::size_t k) { return room && segments[k].keep ? 1 : 0; };
  for (std::size_t k = 0; k < ends.size(); ++k) {
    ends[k] = std::max(ends[k], (k == 0 ? 0 : ends[k - 1]) + least(k));
  }
  ends.back() = pixels_;
  for (std::size_t k = ends.size() - 1; k-- > 0;) {
    ends[k] = std::min(ends[k], ends[k + 1] - least(k + 1));
  }

  knots_.assign(1, 0.0);
  boundaries_.assign(1, 0);
  for (std::size_t k = 0; k < segments.size(); ++k) {
    if (segments[k].cellEdgeInside) {
      const int from = boundaries_.back();
      knots_.push_back(segments[k].to - margin);
      boundaries_.push_back(from + nearest(0.5 * (ends[k] - from)));
    }
    knots_.push_back(segments[k].to);
    boundaries_.push_back(ends[k]);
  }
  tabulateWholeUnits();
}

int PixelLattice::between(double u) const {
  if (!(u > 0)) {
    return boundaries_.front();
  }
  if (u >= extent_) {
    return boundaries_.back();
  }
  const auto k = static_cast<std::size_t>(std::upper_bound(knots_.begin(), knots_.end(), u) -
                                          knots_.begin() - 1);
  const double fraction = (u - knots_[k]) / (knots_[k + 1] - knots_[k]);
  return boundaries_[k] + nearest(fraction * (boundaries_[k + 1] - boundaries_[k]));
}

void PixelLattice::tabulateWholeUnits() {
  atWhole_.clear();
  const auto last = static_cast<std::size_t>(std::floor(extent_));
  atWhole_.reserve(last + 1);
  for (std::size_t u = 0; u <= last; ++u) {
    atWhole_.push_back(between(static_cast<double>(u)));
  }
}

}  // namespace velkaro
