// The way's line (engine/way_line.h) drawn as boxes: in the drawing's units for pages, in whole
// device pixels on the screen's pixel lattice.
#pragma once

#include <functional>
#include <vector>

#include "engine/way_line.h"
#include "render/pixel_lattice.h"

namespace velkaro {

// [left, right) x [top, bottom), left <= right and top <= bottom.
struct UnitBox {
  float left, top, right, bottom;
};
struct PixelBox {
  int left, top, right, bottom;
  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// One box per piece: half as wide as its band or the corridor, whichever is less, in the band's
// middle. Along the piece it reaches across the next piece's width at each turn, so that the
// turns are square; the ends stop at the end points.
std::vector<UnitBox> wayBoxes(const WayLine& way);

// Whether the picture shows white at device pixel (x, y).
using ShowsWhite = std::function<bool(int x, int y)>;

// The same on a screen: each piece's band is mapped through the lattice and the way takes half of
// its pixels in its middle, at least one pixel and at most half a corridor's share of the
// screen. A band covers the pixels of the boxes that cover it, so a way that runs on white in
// units runs on white pixels. A band the lattice gives no pixels (a sliver of a wall beside a
// corner square's edge) takes the pixel beside it that `white` shows white all along the piece.
std::vector<PixelBox> wayPixelBoxes(const WayLine& way, const PixelLattice& columns,
                                    const PixelLattice& rows, const ShowsWhite& white = {});

}  // namespace velkaro
