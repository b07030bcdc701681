// The maze engine's procedures.
#include "engine/maze.h"

#include "platform/numeric.h"

namespace velkaro {

Maze::Maze(Surface& picture, Random& random) : picture_(picture), random_(random) {}

void Maze::kesuyo(std::int32_t n) {
  picture_.fillBox(0, 0, picture_.scaleWidth(), picture_.scaleHeight(), kBlack);
  s_.n = n;
  s_.unit = floorTo16(6000.0 / static_cast<double>(n));
  s_.margin = floorTo16(static_cast<double>(s_.unit) / 4.0);
  s_.count = 0;
  for (s_.i = 0; s_.i <= 200; ++s_.i) {
    for (s_.j = 0; s_.j <= 200; ++s_.j) {
      s_.cell[s_.i][s_.j] = 1;
    }
  }
  const auto bound = static_cast<std::int16_t>(n);
  for (s_.i = 1; s_.i <= bound; ++s_.i) {
    for (s_.j = 1; s_.j <= bound; ++s_.j) {
      s_.cell[s_.i][s_.j] = 0;
    }
  }
  s_.x = 1;
  s_.y = 1;
  s_.px = 1;
  s_.py = 1;
  s_.dir = 0;
}

void Maze::susumu() {}
void Maze::byouga() {}
void Maze::checkcheck() {}
void Maze::gapJump() {}
void Maze::hajime() {}
void Maze::hajimeb() {}
void Maze::hajimec() {}
void Maze::step() {}
void Maze::siage() {}
void Maze::stamp(const std::function<bool(float, float)>& /*sampleIsBlack*/) {}
void Maze::setCell(int x, int y, std::int16_t value) { writeCell(x, y, value); }
void Maze::placeWalker(std::int16_t x, std::int16_t y) {
  s_.x = x;
  s_.y = y;
}
void Maze::writeCell(int x, int y, std::int16_t value) { s_.cell.at(x).at(y) = value; }

}  // namespace velkaro
