// The opening window's design: its size and every picture box with its place in twips.
#pragma once

#include <array>

namespace velkaro::opening {

struct BoxDesign {
  int left, top, width, height;  // twips, inside the title picture
};

inline constexpr int kClientWidthTwips = 6390;
inline constexpr int kClientHeightTwips = 3330;

// Where the design puts the client area on the screen.
inline constexpr int kScreenLeftTwips = 3390;
inline constexpr int kScreenTopTwips = 2880;

// The title picture; larger than the client area, which cuts off its right and bottom edges.
inline constexpr BoxDesign kTitle{0, 0, 6495, 3375};

// The motto cover over the line of text at the top of the title image.
inline constexpr BoxDesign kMottoCover{360, 0, 5535, 735};

inline constexpr int kSteps = 12;

// Frame box k holds frame image k; the ball hops along them from the upper left.
inline constexpr std::array<BoxDesign, kSteps> kFrameBoxes{{
    {0, 720, 975, 975},
    {360, 720, 975, 1095},
    {840, 960, 975, 975},
    {1200, 1320, 855, 855},
    {1560, 1920, 975, 975},
    {2040, 1440, 975, 975},
    {2520, 960, 975, 975},
    {3120, 720, 975, 975},
    {3840, 720, 975, 975},
    {4440, 960, 975, 975},
    {5040, 1320, 975, 975},
    {5400, 1920, 975, 975},
}};

// Cover box k lies over footprint k of the title image.
inline constexpr std::array<BoxDesign, kSteps> kCoverBoxes{{
    {360, 1200, 525, 400},
    {840, 1440, 400, 400},
    {1200, 1560, 525, 525},
    {1680, 1800, 525, 400},
    {2160, 1920, 400, 400},
    {2520, 2040, 525, 400},
    {3000, 2040, 525, 400},
    {3480, 2160, 525, 400},
    {3960, 2280, 525, 400},
    {4440, 2280, 525, 400},
    {4920, 2400, 400, 400},
    {5400, 2520, 400, 400},
}};

}  // namespace velkaro::opening
