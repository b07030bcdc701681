// Twips to logical pixels, in one place.
#pragma once

namespace velkaro {

inline constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips) { return twips / kTwipsPerPixel; }

}  // namespace velkaro
