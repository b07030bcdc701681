// What a drawing list leaves on its picture, as few rectangles as a row-by-row merge gives, or for
// a vector page as few as rectangles that may overlap give.
#pragma once

#include <vector>

#include "engine/drawing_list.h"

namespace velkaro {

struct AreaRect {
  float left, top, right, bottom;  // in the drawing's units
  friend bool operator==(const AreaRect&, const AreaRect&) = default;
};

// The part of the picture that ends up in one colour.
struct ColourArea {
  Rgb colour;
  // Together exactly the colour's area; disjoint as paintedAreas gives them.
  std::vector<AreaRect> rects;
};

// Every box painted over the ones before it, on a picture filled with `background`: for each
// other colour that remains, its area as disjoint rectangles, in the order the colours first
// appear; with `withBackground`, first the background's own area too, so that the areas tile the
// picture. Texts are left out. Box edges are taken as they are and clipped to the picture.
std::vector<ColourArea> paintedAreas(const DrawingList& list, Rgb background,
                                     bool withBackground = false);

// The picture as a vector page fills it: `ground` over the whole picture, then each other colour's
// area as rectangles that may overlap one another (filled together as one path by winding, they
// paint the area once). The ground is the background, as wherever else the picture is painted,
// so that viewers smooth the same edges (walls over white would take fewer rectangles, but look
// a shade different at every wall's edge). The rectangles are given in steps
// of the spacing most of the picture's edges keep, counted from one of those edges: a drawing
// coordinate is origin + step * value, and every edge on that lattice is a whole number, which a
// page writes in two or three digits.
struct CoveredPicture {
  Rgb ground;
  std::vector<ColourArea> areas;  // in steps; the rectangles of one area may overlap
  float originX = 0;
  float originY = 0;
  float step = 1;
};
CoveredPicture coveredPicture(const DrawingList& list, Rgb background);

// The same picture as `list` in far fewer entries: the background over the whole picture, each
// colour's area as merged boxes, then the texts in their order. A text that a later box covered
// shows on top instead; the engine only writes texts that no later box of another colour covers.
DrawingList mergedDrawing(const DrawingList& list, Rgb background);

}  // namespace velkaro
