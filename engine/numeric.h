// Floor and rounding conversions with the program's integer widths.
#pragma once

#include <cmath>
#include <cstdint>

namespace velkaro {

// The integer part of a real value, toward minus infinity.
inline std::int16_t floorTo16(double v) { return static_cast<std::int16_t>(std::floor(v)); }
inline std::int32_t floorTo32(double v) { return static_cast<std::int32_t>(std::floor(v)); }

// Assigning a real value to an integer rounds to nearest, halves to even.
inline std::int32_t roundTo32(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

}  // namespace velkaro
