// One axis of the screen's pixel lattice: where the maze picture's units land in device pixels.
#pragma once

#include <cstddef>
#include <vector>

namespace velkaro {

// Maps one axis of a picture's units to device pixels 0..pixels-1: a box from a to b covers the
// pixels [from(a), to(b)). Every cell edge of the maze lands on one pixel boundary, the same for
// every box that uses it, so boxes that meet in units meet in pixels. Where the picture has room,
// every inner square and every wall keeps at least one pixel, and inner squares and walls differ
// by at most one pixel; the maze may then stretch a little into the picture's border beyond it.
class PixelLattice {
 public:
  // A plain proportional mapping of `extent` units onto `pixels` pixels: every coordinate, start or
  // end, rounds to the nearest pixel boundary.
  PixelLattice(double extent, int pixels);
  // The lattice of a maze of `n` cells of `unit` units laid from 0, whose inner squares lie
  // `margin` units in from each cell edge, in a picture `extent` units across. Geometry that does
  // not fit the picture gives the proportional mapping.
  PixelLattice(int n, int unit, int margin, double extent, int pixels);

  // The first pixel of a box that starts at `u`, and one past the last pixel of a box that ends at
  // `u` (clamped to the picture); neither ever decreases as `u` grows. At a cell edge both are its
  // boundary. Between two cell edges a box covers every pixel of that stretch that it touches, so
  // boxes that overlap in units on a stretch that has pixels overlap in pixels.
  int from(double u) const { return lookUp(u).from; }
  int to(double u) const { return lookUp(u).to; }

  int pixels() const { return pixels_; }
  // The lattice's own coordinates in units, increasing, 0 first and the extent last, and their
  // pixel boundaries.
  const std::vector<double>& knots() const { return knots_; }
  const std::vector<int>& boundaries() const { return boundaries_; }

 private:
  struct Span {
    int from;
    int to;
  };
  Span lookUp(double u) const {
    const auto whole = static_cast<int>(u);
    if (static_cast<double>(whole) == u && whole >= 0 &&
        static_cast<std::size_t>(whole) < atWhole_.size()) {
      return atWhole_[static_cast<std::size_t>(whole)];
    }
    return place(u);
  }
  Span place(double u) const;
  // `u` lies in the stretch from knot k to the next (or on the last knot).
  Span placeInStretch(std::size_t k, double u) const;
  void tabulateWholeUnits();

  double extent_;
  int pixels_;
  std::vector<double> knots_;
  std::vector<int> boundaries_;
  bool cells_ = false;  // a lattice of cell edges rather than the plain proportion
  // The spans at 0, 1, 2, ... units: the engine draws at whole units, tens of thousands of boxes
  // a run.
  std::vector<Span> atWhole_;
};

}  // namespace velkaro
