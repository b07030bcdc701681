// The maze engine's procedures.
#include "engine/maze.h"

#include <algorithm>
#include <stdexcept>

#include "engine/maze_geometry.h"
#include "engine/numeric.h"

namespace velkaro {
namespace {

using enum Cell;
using enum Direction;

std::int16_t to16(int v) { return static_cast<std::int16_t>(v); }

}  // namespace

Maze::Maze(Surface& picture, Random& random) : picture_(picture), random_(random) {}

void Maze::reset(std::int32_t n) {
  if (!isMazeSize(n)) {
    throw std::invalid_argument("maze size must be 1..199");
  }
  picture_.fillBox(0, 0, picture_.width(), picture_.height(), kBlack);
  const CellGeometry cells = CellGeometry::forSize(n);
  s_.n = n;
  s_.unit = to16(cells.unit);
  s_.margin = to16(cells.margin);
  s_.count = 0;
  s_.levelRuns = 0;
  for (auto& column : s_.cell) {
    column.fill(Carved);
  }
  for (int i = 1; i <= n; ++i) {
    std::fill(s_.cell[i].begin() + 1, s_.cell[i].begin() + n + 1, Free);
  }
  s_.x = 1;
  s_.y = 1;
  s_.px = 1;
  s_.py = 1;
  s_.dir = Stuck;
  // No inner cell is carved yet, so there is no restart cell; every inner cell is free.
  index_.clear();
  gapX_ = 1;
  gapY_ = 1;
  for (auto& column : apart_) column.fill(false);
  walkJoined_ = true;
}

// The walker's choices for each neighbour code: the free directions in the order in which the
// random pick counts them (down, right, up, left).
struct Choices {
  int k = 0;
  std::array<Direction, 4> dirs{};
};
constexpr std::array<Choices, 16> kChoices = [] {
  std::array<Choices, 16> table{};
  for (int state = 0; state < 16; ++state) {
    auto& c = table[static_cast<std::size_t>(state)];
    const auto add = [&c](Direction dir) { c.dirs[static_cast<std::size_t>(c.k++)] = dir; };
    if ((state & 2) != 0) add(Down);
    if ((state & 4) != 0) add(Right);
    if ((state & 1) != 0) add(Up);
    if ((state & 8) != 0) add(Left);
  }
  return table;
}();

void Maze::stepWalker() {
  s_.px = s_.x;
  s_.py = s_.y;
  const int px = s_.px;
  const int py = s_.py;
  // The four neighbours must lie inside the grid.
  if (px < 1 || px > kGridSide - 2 || py < 1 || py > kGridSide - 2) {
    throw std::out_of_range("walker outside the grid");
  }
  // A character stamped over the walker holds it: it is stuck until a restart moves it away.
  if (s_.cell[px][py] == Stencil) {
    s_.neighbours = 0;
    s_.dir = Stuck;
    return;
  }
  const auto& c = s_.cell;
  s_.neighbours = to16((c[px - 1][py] == Free ? 8 : 0) + (c[px + 1][py] == Free ? 4 : 0) +
                       (c[px][py + 1] == Free ? 2 : 0) + (c[px][py - 1] == Free ? 1 : 0));

  const Choices& choices = kChoices[static_cast<std::size_t>(s_.neighbours)];
  if (choices.k == 0) {
    s_.dir = Stuck;
    return;
  }
  if (choices.k == 1) {
    s_.dir = choices.dirs[0];
  } else {
    random_.reseed();
    const double r = random_.draw();
    const std::int16_t pick = floorTo16(r * static_cast<double>(choices.k));
    s_.dir = choices.dirs.at(static_cast<std::size_t>(pick));
  }
  // Change of the walker's cell by direction code (none, left, right, up, down); a table keeps
  // the random direction off the branch predictor.
  static constexpr std::array<int, 5> kDx{0, -1, 1, 0, 0};
  static constexpr std::array<int, 5> kDy{0, 0, 0, -1, 1};
  s_.x = to16(s_.x + kDx[static_cast<std::size_t>(s_.dir)]);
  s_.y = to16(s_.y + kDy[static_cast<std::size_t>(s_.dir)]);
}

void Maze::drawCorridor() {
  const int unit = s_.unit;
  const int margin = s_.margin;
  // Near and far edge of a cell's inner square.
  const auto lo = [&](int c) { return static_cast<float>(to16((c - 1) * unit + margin)); };
  const auto hi = [&](int c) { return static_cast<float>(to16(c * unit - margin)); };
  const int x = s_.x;
  const int y = s_.y;
  const int px = s_.px;
  const int py = s_.py;
  if (s_.cell[px][py] == Stencil) {
    ++s_.count;  // a held walker's step still counts, so every run comes to its end
    return;
  }
  switch (s_.dir) {
    case Stuck:
      picture_.fillBox(lo(x), lo(y), hi(x), hi(y), kWhite);
      break;
    case Left:
      picture_.fillBox(hi(px), hi(py), lo(x), lo(y), kWhite);
      break;
    case Right:
      picture_.fillBox(lo(px), lo(py), hi(x), hi(y), kWhite);
      break;
    case Up:
      picture_.fillBox(lo(x), lo(y), hi(px), hi(py), kWhite);
      break;
    case Down:
      picture_.fillBox(lo(px), lo(py), hi(x), hi(y), kWhite);
      break;
  }
  writeCell(px, py, Carved);
  if (!walkJoined_) [[unlikely]] {
    markApart(px, py);
  }
  ++s_.count;
}

// The strategy is drawn anew each call: 0, 1, 3 and 4 scan from a corner, 2, 5 and 6 probe.
void Maze::huntRestart() {
  random_.reseed();
  const double r = random_.draw();
  const std::int32_t strategy = floorTo32(r * 7.0);
  switch (strategy) {
    case 0:
    case 1:
    case 3:
    case 4:
      scanHunt(strategy);
      break;
    default:
      probeHunt();
      break;
  }
}

// A scan finds the first restart cell of its order in the index instead of visiting the grid.
void Maze::scanHunt(int strategy) {
  std::optional<CellPos> found;
  switch (strategy) {
    case 0:
      found = index_.firstByColumns();
      break;
    case 1:
      found = index_.firstByRows();
      break;
    case 3:
      found = index_.lastByColumns();
      break;
    default:
      found = index_.lastByRows();
      break;
  }
  if (found) restartOn(found->x, found->y);
}

void Maze::probeHunt() {
  const double n = static_cast<double>(s_.n);
  random_.reseed();
  const double r1 = random_.draw();
  const auto probeX = to16(floorTo32(r1 * n) + 1);
  const double r2 = random_.draw();
  const auto probeY = to16(floorTo32(r2 * n) + 1);
  if (isRestartCell(probeX, probeY)) restartOn(probeX, probeY);
}

// The walk goes on from a cell of the entrance's tree, or of a piece apart from it. (A hunt that
// finds nothing leaves the walker on a cell of its own walk.)
void Maze::restartOn(int x, int y) {
  s_.x = to16(x);
  s_.y = to16(y);
  walkJoined_ = !apart_[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

bool Maze::isRestartCell(int x, int y) const {
  if (x >= 1 && x <= s_.n && y >= 1 && y <= s_.n) {
    return index_.contains(x, y);
  }
  // Outside the maze nothing is indexed: test the cells themselves.
  const auto& c = s_.cell;
  const bool anyFree = c.at(x + 1).at(y) == Free || c.at(x - 1).at(y) == Free ||
                       c.at(x).at(y - 1) == Free || c.at(x).at(y + 1) == Free;
  return c.at(x).at(y) == Carved && anyFree;
}

// The gap fill's jump: the walker goes to the first free cell in column order.
void Maze::gapJump() {
  const int n = s_.n;
  while (gapX_ <= n && s_.cell[gapX_][gapY_] != Free) {
    if (++gapY_ > n) {
      gapY_ = 1;
      ++gapX_;
    }
  }
  if (gapX_ <= n) {
    s_.x = to16(gapX_);
    s_.y = to16(gapY_);
    walkJoined_ = false;  // a free cell: the walk from it is a piece of its own
  }
}

void Maze::openCorners() {
  const auto fillSquare = [this](float lo, float hi) { picture_.fillBox(lo, lo, hi, hi, kWhite); };
  const auto at = [](int v) { return static_cast<float>(to16(v)); };
  fillSquare(at(kEntranceSquare.lo), at(kEntranceSquare.hi));
  fillSquare(at(kExitSquare.lo), at(kExitSquare.hi));
  // The squares sit at fixed places whatever the size, so on some sizes they miss the corner
  // cells' inner squares (or meet them at a single point). Then one more box runs from the
  // square over the corner cell's inner square, unless the cell is blocked.
  const int n = s_.n;
  const CellGeometry cells{n, s_.unit, s_.margin};
  if (cells.margin >= kEntranceSquare.hi && s_.cell[1][1] != Stencil) {
    fillSquare(at(kEntranceSquare.lo), at(cells.innerEnd(1)));
  }
  if (cells.innerEnd(n) <= kExitSquare.lo && s_.cell[n][n] != Stencil) {
    fillSquare(at(cells.innerStart(n)), at(kExitSquare.hi));
  }
}

void Maze::markApart(int x, int y) {
  apart_[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = true;
}

bool Maze::levelGoesOn(Level level) const {
  const std::int32_t cells = s_.n * s_.n;
  switch (level) {
    case Level::Beginner:
      if (static_cast<double>(cells) / 2.0 > static_cast<double>(s_.count)) return true;
      break;
    case Level::Intermediate:
      if (s_.count < cells) return true;
      break;
    default:
      if (s_.count < cells * 2) return true;
      break;
  }
  return exitCanYetBeJoined();
}

// Whether the exit cell is still cut off from the entrance and a hunt can still find a cell to
// carve on from. A stamped exit cell can never be joined.
bool Maze::exitCanYetBeJoined() const {
  const auto n = static_cast<std::size_t>(s_.n);
  const bool joined = s_.cell[n][n] == Carved && !apart_[n][n];
  return !joined && s_.cell[n][n] != Stencil && !index_.empty();
}

void Maze::runLevel(Level level) {
  ++s_.levelRuns;
  openCorners();
  if (level == Level::Beginner) {
    picture_.drawText(50, 10, "→");
  }
  for (;;) {
    stepWalker();
    drawCorridor();
    if (s_.dir != Stuck) {
      continue;
    }
    huntRestart();
    if (!levelGoesOn(level)) {
      return;
    }
  }
}

// Walks until five more hunts have been made.
void Maze::extend() { walkWithRestarts(&Maze::huntRestart, 5); }

// Walks until twenty gap jumps have been made.
void Maze::fillGaps() { walkWithRestarts(&Maze::gapJump, 20); }

void Maze::walkWithRestarts(void (Maze::*restart)(), int restarts) {
  for (int made = 0;;) {
    stepWalker();
    drawCorridor();
    if (s_.dir != Stuck) {
      continue;
    }
    (this->*restart)();
    if (++made >= restarts) {
      return;
    }
  }
}

void Maze::stampStencil(const std::function<bool(float sx, float sy)>& sampleIsBlack) {
  const int n = s_.n;
  const int unit = s_.unit;
  const double half = static_cast<double>(unit) / 2.0;
  for (int x = 1; x <= n; ++x) {
    for (int y = 1; y <= n; ++y) {
      const std::int16_t left = to16((x - 1) * unit);
      const std::int16_t top = to16((y - 1) * unit);
      const auto sx = static_cast<float>(left + half);
      const auto sy = static_cast<float>(top + half);
      if (sampleIsBlack(sx, sy)) {
        picture_.fillBox(left, top, to16(x * unit), to16(y * unit), kBlack);
        writeCell(x, y, Stencil);
      }
    }
  }
}

void Maze::setCell(int x, int y, Cell value) { writeCell(x, y, value); }

void Maze::placeWalker(std::int16_t x, std::int16_t y) {
  s_.x = x;
  s_.y = y;
}

void Maze::writeCell(int x, int y, Cell value) {
  auto& cell = s_.cell.at(x).at(y);
  if (cell == value) {
    return;
  }
  cell = value;
  const int n = s_.n;
  if (value == Free && x >= 1 && x <= n && y >= 1 && y <= n &&
      (x < gapX_ || (x == gapX_ && y < gapY_))) {
    gapX_ = x;  // only a fixture frees a cell again
    gapY_ = y;
  }
  refreshRestart(x, y);
  // Only a carved neighbour can gain or lose its free neighbour here.
  const auto& c = s_.cell;
  if (x > 0 && c[x - 1][y] == Carved) refreshRestart(x - 1, y);
  if (x < kGridSide - 1 && c[x + 1][y] == Carved) refreshRestart(x + 1, y);
  if (y > 0 && c[x][y - 1] == Carved) refreshRestart(x, y - 1);
  if (y < kGridSide - 1 && c[x][y + 1] == Carved) refreshRestart(x, y + 1);
}

void Maze::refreshRestart(int x, int y) {
  const int n = s_.n;
  if (x < 1 || x > n || y < 1 || y > n) {
    return;
  }
  const auto& c = s_.cell;
  const bool restart = c[x][y] == Carved && (c[x + 1][y] == Free || c[x - 1][y] == Free ||
                                             c[x][y - 1] == Free || c[x][y + 1] == Free);
  index_.set(x, y, restart);
}

}  // namespace velkaro
