// What a drawing list leaves on its picture, as few rectangles as a row-by-row merge gives.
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
  std::vector<AreaRect> rects;  // disjoint; together they cover exactly the colour's area
};

// Every box painted over the ones before it, on a picture filled with `background`: for each
// other colour that remains, its area as disjoint rectangles, in the order the colours first
// appear; with `withBackground`, first the background's own area too, so that the areas tile the
// picture. Texts are left out. Box edges are taken as they are and clipped to the picture.
std::vector<ColourArea> paintedAreas(const DrawingList& list, Rgb background,
                                     bool withBackground = false);

// The same picture as `list` in far fewer entries: the background over the whole picture, each
// colour's area as merged boxes, then the texts in their order. A text that a later box covered
// shows on top instead; the engine only writes texts that no later box of another colour covers.
DrawingList mergedDrawing(const DrawingList& list, Rgb background);

}  // namespace velkaro
