// A picture as the stencils read it: 8-bit grey, 0 black to 255 white, row by row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velkaro {

struct GreyImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;  // width * height values, the top row first

  std::uint8_t at(int x, int y) const {
    return bytes[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                 static_cast<std::size_t>(x)];
  }
  bool empty() const { return width <= 0 || height <= 0; }
};

}  // namespace velkaro
