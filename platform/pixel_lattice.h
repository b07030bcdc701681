// One axis of the screen's pixel lattice: where the maze picture's units land in device pixels.
#pragma once

#include <cstddef>
#include <vector>

namespace velkaro {

// Maps one axis of a picture's units to pixel boundaries 0..pixels: a box from a to b covers the
// pixels [edge(a), edge(b)). Every cell edge of the maze has one boundary, the same for every box
// that uses it, so boxes that meet in units meet in pixels. Where the picture has room, every inner
// square and every wall keeps at least one pixel, and inner squares and walls differ by at most one
// pixel; the maze may then stretch a little into the picture's border beyond it.
class PixelLattice {
 public:
  // A plain proportional mapping of `extent` units onto `pixels` pixels.
  PixelLattice(double extent, int pixels);
  // The lattice of a maze of `n` cells of `unit` units laid from 0, whose inner squares lie
  // `margin` units in from each cell edge, in a picture `extent` units across. Geometry that does
  // not fit the picture gives the proportional mapping.
  PixelLattice(int n, int unit, int margin, double extent, int pixels);

  // The pixel boundary at `u` (clamped to the picture), never decreasing as `u` grows. A
  // coordinate between two cell edges falls in proportion between their boundaries.
  int edge(double u) const {
    const auto whole = static_cast<int>(u);
    if (static_cast<double>(whole) == u && whole >= 0 &&
        static_cast<std::size_t>(whole) < atWhole_.size()) {
      return atWhole_[static_cast<std::size_t>(whole)];
    }
    return between(u);
  }
  int pixels() const { return pixels_; }
  // The lattice's own coordinates in units, increasing, 0 first and the extent last, and their
  // pixel boundaries.
  const std::vector<double>& knots() const { return knots_; }
  const std::vector<int>& boundaries() const { return boundaries_; }

 private:
  int between(double u) const;
  void tabulateWholeUnits();

  double extent_;
  int pixels_;
  std::vector<double> knots_;
  std::vector<int> boundaries_;
  // edge(0), edge(1), ...: the engine draws at whole units, tens of thousands of boxes a run.
  std::vector<int> atWhole_;
};

}  // namespace velkaro
