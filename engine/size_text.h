// Reading the maze size typed into the size box.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/maze_geometry.h"

namespace velkaro {

// The size as a whole number from 1 to 199, or nothing for any other text. Blanks around the
// number (ASCII or ideographic) are ignored, and full-width digits count as digits, since a
// Japanese input method types those; so does a plus sign right before the digits. Minus signs,
// fractions, exponents and inner blanks are refused.
std::optional<std::int32_t> parseMazeSize(std::string_view utf8);

}  // namespace velkaro
