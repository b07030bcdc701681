// The drawing surface the engine paints the maze on, in the picture's own units.
#pragma once

#include <cstdint>
#include <string>

namespace velkaro {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The maze's two colours.
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

class Surface {
 public:
  virtual ~Surface() = default;
  // Fills the rectangle between two corners given in either order.
  virtual void fillBox(float x1, float y1, float x2, float y2, Rgb colour) = 0;
  // Writes text with its top-left corner at (x, y), in the surface's font and text colour.
  virtual void drawText(float x, float y, const std::string& utf8) = 0;
  // Inner size in the surface's own units.
  virtual float width() const = 0;
  virtual float height() const = 0;
};

}  // namespace velkaro
