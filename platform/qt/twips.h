// Twips to logical pixels, in one place.
#pragma once

#include <QRect>

namespace velkaro {

inline constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips) { return twips / kTwipsPerPixel; }

// A design table row's place (left, top, width, height in twips) in logical pixels.
template <class Design>
QRect twipsRect(const Design& d) {
  return QRect(twipsToPixels(d.left), twipsToPixels(d.top), twipsToPixels(d.width),
               twipsToPixels(d.height));
}

}  // namespace velkaro
