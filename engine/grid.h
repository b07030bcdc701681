// The cell grid's extent: indices 0..200 on both axes, the border included.
#pragma once

namespace velkaro {

inline constexpr int kGridSide = 201;

}  // namespace velkaro
