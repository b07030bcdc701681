// The reference implementation: the maze procedures written out line by line; every hunt rescans
// the grid.
#include "tests/engine/reference_maze.h"

#include <cmath>

namespace velkaro::reference {
namespace {

std::int16_t i16(double v) { return static_cast<std::int16_t>(v); }
std::int16_t i16(int v) { return static_cast<std::int16_t>(v); }
float f(int v) { return static_cast<float>(v); }

}  // namespace

// Blackens the whole picture and derives the cell size and the inner-square margin from n. It then
// sets every cell of the 0..200 grid to 1 and opens only 1..n to 0, so the ring round the maze
// reads as carved and is never entered. Example: n 7 gives unit floor(6000 / 7) = 857 and margin
// floor(857 / 4) = 214.
void ReferenceMaze::kesuyo(std::int32_t n) {
  picture_.fillBox(0, 0, picture_.width(), picture_.height(), kBlack);
  s.n = n;
  s.unit = i16(std::floor(6000.0 / static_cast<double>(s.n)));
  s.margin = i16(std::floor(static_cast<double>(s.unit) / 4.0));
  s.count = 0;
  s.levelRuns = 0;
  for (s.i = 0; s.i <= 200; s.i = i16(s.i + 1)) {
    for (s.j = 0; s.j <= 200; s.j = i16(s.j + 1)) {
      cell(s.i, s.j) = 1;
      s.joined.at(s.i).at(s.j) = false;
    }
  }
  // (1, 1) is the only joined cell until the walker moves out of it.
  s.joined.at(1).at(1) = true;
  for (s.i = 1; s.i <= i16(s.n); s.i = i16(s.i + 1)) {
    for (s.j = 1; s.j <= i16(s.n); s.j = i16(s.j + 1)) {
      cell(s.i, s.j) = 0;
    }
  }
  // The walker and its previous position both start on the entrance cell, with dir 0.
  s.x = 1;
  s.y = 1;
  s.px = 1;
  s.py = 1;
  s.dir = 0;
}

// One walker step: it keeps the position as previous, encodes which neighbours are still free as a
// bit set and moves into one of them. It draws from the random source only when two or more are
// free.
void ReferenceMaze::susumu() {
  s.px = s.x;
  s.py = s.y;
  // The mend for a walker on a blocked cell: stuck, whatever its neighbours.
  if (cell(s.px, s.py) == 2) {
    s.state = 0;
    s.dir = 0;
    return;
  }
  // Neighbours at index 0 or n + 1 hold 1 from the reset, so the walker never steps off the maze.
  s.nleft = cell(s.px - 1, s.py);
  s.nright = cell(s.px + 1, s.py);
  s.ndown = cell(s.px, s.py + 1);
  s.nup = cell(s.px, s.py - 1);
  s.state = 0;
  // Free neighbours add left 8, right 4, down 2, up 1; with only right and down free the state is
  // 6.
  if (s.nleft == 0) s.state = i16(s.state + 8);
  if (s.nright == 0) s.state = i16(s.state + 4);
  if (s.ndown == 0) s.state = i16(s.state + 2);
  if (s.nup == 0) s.state = i16(s.state + 1);

  // Each choice reseeds before its single draw, and pick is floor(draw × k).
  const auto choose = [&](int k) {
    random_.reseed();
    s.pick = i16(std::floor(random_.draw() * k));
  };
  // Codes are 1 left, 2 right, 3 up (y − 1) and 4 down (y + 1). The cell entered is not marked
  // here; byouga marks the cell left behind.
  const auto go = [&](std::int16_t d) {
    s.dir = d;
    if (d == 1) s.x = i16(s.x - 1);
    if (d == 2) s.x = i16(s.x + 1);
    if (d == 3) s.y = i16(s.y - 1);
    if (d == 4) s.y = i16(s.y + 1);
  };
  // State 0 leaves the walker in place with dir 0, which the loops treat as stuck. In state 6,
  // pick 0 goes down and pick 1 goes right.
  switch (s.state) {
    case 0:
      s.dir = 0;
      break;
    case 1:
      go(3);
      break;
    case 2:
      go(4);
      break;
    case 3:
      choose(2);
      if (s.pick == 0) go(4);
      if (s.pick == 1) go(3);
      break;
    case 4:
      go(2);
      break;
    case 5:
      choose(2);
      if (s.pick == 0) go(2);
      if (s.pick == 1) go(3);
      break;
    case 6:
      choose(2);
      if (s.pick == 0) go(4);
      if (s.pick == 1) go(2);
      break;
    case 7:
      choose(3);
      if (s.pick == 0) go(4);
      if (s.pick == 1) go(2);
      if (s.pick == 2) go(3);
      break;
    case 8:
      go(1);
      break;
    case 9:
      choose(2);
      if (s.pick == 0) go(3);
      if (s.pick == 1) go(1);
      break;
    case 10:
      choose(2);
      if (s.pick == 0) go(4);
      if (s.pick == 1) go(1);
      break;
    case 11:
      choose(3);
      if (s.pick == 0) go(4);
      if (s.pick == 1) go(3);
      if (s.pick == 2) go(1);
      break;
    case 12:
      choose(2);
      if (s.pick == 0) go(2);
      if (s.pick == 1) go(1);
      break;
    case 13:
      choose(3);
      if (s.pick == 0) go(2);
      if (s.pick == 1) go(3);
      if (s.pick == 2) go(1);
      break;
    case 14:
      choose(3);
      if (s.pick == 0) go(4);
      if (s.pick == 1) go(2);
      if (s.pick == 2) go(1);
      break;
    case 15:
      choose(4);
      if (s.pick == 0) go(4);
      if (s.pick == 1) go(2);
      if (s.pick == 2) go(3);
      if (s.pick == 3) go(1);
      break;
    default:
      break;
  }
}

// Draws the step just taken. A stay gets a white box over the walker cell's inner square, and a
// move gets one over both inner squares and the wall between them. It then marks the cell left as
// carved and counts the iteration.
void ReferenceMaze::byouga() {
  const int u = s.unit;
  const int m = s.margin;
  const int x = s.x;
  const int y = s.y;
  const int px = s.px;
  const int py = s.py;
  // The mend for a walker on a blocked cell: no box and the cell stays blocked; the step counts.
  if (cell(px, py) == 2) {
    s.count = s.count + 1;
    return;
  }
  if (s.dir == 0) {
    picture_.fillBox(f(i16((x - 1) * u + m)), f(i16((y - 1) * u + m)), f(i16(x * u - m)),
                     f(i16(y * u - m)), kWhite);
  }
  // A move left or up lists the old cell's lower-right inner corner first and the new cell's
  // upper-left second, the reverse of the right and down cases.
  if (s.dir == 1) {
    picture_.fillBox(f(i16(px * u - m)), f(i16(py * u - m)), f(i16((x - 1) * u + m)),
                     f(i16((y - 1) * u + m)), kWhite);
  }
  // Example with unit 100 and margin 25, moving right from (3, 5) to (4, 5): the box runs from
  // (225, 425) to (375, 475).
  if (s.dir == 2) {
    picture_.fillBox(f(i16((px - 1) * u + m)), f(i16((py - 1) * u + m)), f(i16(x * u - m)),
                     f(i16(y * u - m)), kWhite);
  }
  if (s.dir == 3) {
    picture_.fillBox(f(i16((x - 1) * u + m)), f(i16((y - 1) * u + m)), f(i16(px * u - m)),
                     f(i16(py * u - m)), kWhite);
  }
  if (s.dir == 4) {
    picture_.fillBox(f(i16((px - 1) * u + m)), f(i16((py - 1) * u + m)), f(i16(x * u - m)),
                     f(i16(y * u - m)), kWhite);
  }
  // Only the cell left is marked, so the cell the walker stands on stays 0 until a later step
  // leaves it or finds it stuck.
  cell(s.px, s.py) = 1;
  // Only a move out of a joined cell joins the cell entered. After a hunt or jump the chain goes
  // on only if the new start is joined itself.
  if (s.dir != 0 && s.joined.at(px).at(py)) s.joined.at(x).at(y) = true;
  // Every call counts, so the loops' thresholds measure iterations, not carved cells.
  s.count = s.count + 1;
}

// A restart cell is carved (1) with at least one free neighbour; stamped (2) and free cells never
// qualify. Callers pass 1..n, so every neighbour index stays inside the checked 0..200 range when
// n is at most 199.
bool ReferenceMaze::restartCell(int i, int j) {
  // All five cells are read, whatever the centre holds.
  const std::int16_t centre = cell(i, j);
  const std::int16_t r = cell(i + 1, j);
  const std::int16_t l = cell(i - 1, j);
  const std::int16_t u = cell(i, j - 1);
  const std::int16_t d = cell(i, j + 1);
  return centre == 1 && (r == 0 || l == 0 || u == 0 || d == 0);
}

bool ReferenceMaze::exitStillCutOff() {
  // A joined or stamped exit never keeps a run going. Otherwise the run goes on exactly while a
  // hunt could still find a restart cell.
  if (s.joined.at(s.n).at(s.n) || cell(s.n, s.n) == 2) return false;
  for (int i = 1; i <= s.n; ++i) {
    for (int j = 1; j <= s.n; ++j) {
      if (restartCell(i, j)) return true;
    }
  }
  return false;
}

// Picks one of seven hunts by floor(draw × 7). Hunts 0 and 1 take the first restart cell scanning
// columns or rows forward, 3 and 4 scan backward, and 2, 5 and 6 probe one random cell. A hunt
// that finds nothing leaves the walker where it is.
void ReferenceMaze::checkcheck() {
  random_.reseed();
  s.hunt = static_cast<std::int32_t>(std::floor(random_.draw() * 7));
  if (s.hunt == 0) {
    // pick serves as the found flag for leaving both loops and is put back to 0 afterwards.
    s.pick = 0;
    for (s.i = 1; s.i <= i16(s.n); s.i = i16(s.i + 1)) {
      for (s.j = 1; s.j <= i16(s.n); s.j = i16(s.j + 1)) {
        if (restartCell(s.i, s.j)) {
          s.x = s.i;
          s.y = s.j;
          s.pick = 1;
          break;
        }
      }
      if (s.pick == 1) {
        s.pick = 0;
        break;
      }
    }
  }
  if (s.hunt == 1) {
    s.pick = 0;
    for (s.j = 1; s.j <= i16(s.n); s.j = i16(s.j + 1)) {
      for (s.i = 1; s.i <= i16(s.n); s.i = i16(s.i + 1)) {
        if (restartCell(s.i, s.j)) {
          s.x = s.i;
          s.y = s.j;
          s.pick = 1;
          break;
        }
      }
      if (s.pick == 1) {
        s.pick = 0;
        break;
      }
    }
  }
  if (s.hunt == 3) {
    s.pick = 0;
    for (s.i = i16(s.n); s.i >= 1; s.i = i16(s.i - 1)) {
      for (s.j = i16(s.n); s.j >= 1; s.j = i16(s.j - 1)) {
        if (restartCell(s.i, s.j)) {
          s.x = s.i;
          s.y = s.j;
          s.pick = 1;
          break;
        }
      }
      if (s.pick == 1) {
        s.pick = 0;
        break;
      }
    }
  }
  if (s.hunt == 4) {
    s.pick = 0;
    for (s.j = i16(s.n); s.j >= 1; s.j = i16(s.j - 1)) {
      for (s.i = i16(s.n); s.i >= 1; s.i = i16(s.i - 1)) {
        if (restartCell(s.i, s.j)) {
          s.x = s.i;
          s.y = s.j;
          s.pick = 1;
          break;
        }
      }
      if (s.pick == 1) {
        s.pick = 0;
        break;
      }
    }
  }
  if (s.hunt == 2 || s.hunt == 5 || s.hunt == 6) {
    random_.reseed();
    // Each axis gets floor(draw × n) + 1, a cell index in 1..n.
    s.i = i16(std::floor(random_.draw() * s.n) + 1);
    s.j = i16(std::floor(random_.draw() * s.n) + 1);
    // A probe that misses leaves the walker on its stuck cell, so the next step is stuck again and
    // hunts anew.
    if (restartCell(s.i, s.j)) {
      s.x = s.i;
      s.y = s.j;
    }
  }
}

// Jumps the walker to the first free cell, scanning column 1..n and, within each, row 1..n. The
// target need not touch any carved cell, so the next corridor may start apart from the rest. With
// no free cell the walker stays.
void ReferenceMaze::gapJump() {
  s.pick = 0;
  for (s.i = 1; s.i <= i16(s.n); s.i = i16(s.i + 1)) {
    for (s.j = 1; s.j <= i16(s.n); s.j = i16(s.j + 1)) {
      if (cell(s.i, s.j) == 0) {
        s.x = s.i;
        s.y = s.j;
        s.pick = 1;
        break;
      }
    }
    if (s.pick == 1) {
      break;
    }
  }
  if (s.pick == 1) {
    s.pick = 0;
  }
}

// The mended openings: where a corner square misses its corner cell's inner square or meets it
// at a single point, a box from the square over that inner square, unless the cell is blocked.
void ReferenceMaze::joinCorners() {
  // The entrance square covers 0..100 and cell (1, 1)'s inner square starts at the margin, so a
  // margin of 100 or more leaves them apart or touching at one point. Example: n 15 gives unit
  // 400, margin 100 and a join box to 300.
  const int n = s.n;
  const int u = s.unit;
  const int m = s.margin;
  if (m >= 100 && cell(1, 1) != 2) {
    picture_.fillBox(0, 0, f(i16(u - m)), f(i16(u - m)), kWhite);
  }
  // The exit square starts at 5920. Example n 23: unit 260 and margin 65 put the inner edge at
  // 5980 − 65 = 5915, so a box from 22·260 + 65 = 5785 is drawn; n 20 reaches 5925 and gets none.
  if (n * u - m <= 5920 && cell(n, n) != 2) {
    picture_.fillBox(f(i16((n - 1) * u + m)), f(i16((n - 1) * u + m)), 6020, 6020, kWhite);
  }
}

// Draws both corner squares, their joins and the arrow. It then walks until a stuck step at which,
// after that step's hunt, the count has reached half of n² and the exit is no longer cut off.
void ReferenceMaze::hajime() {
  s.levelRuns = s.levelRuns + 1;
  picture_.fillBox(0, 0, 100, 100, kWhite);
  picture_.fillBox(5920, 5920, 6020, 6020, kWhite);
  joinCorners();
  picture_.drawText(50, 10, "→");
  for (;;) {
    susumu();
    byouga();
    // Moving steps never test the stop; only a stuck step hunts and may end the run.
    if (s.state != 0) continue;
    checkcheck();
    // The half is taken in double: n 61 gives 1860.5, so a count of 1860 goes on.
    if (!(static_cast<double>(s.n * s.n) / 2.0 > s.count) && !exitStillCutOff()) break;
  }
}

// As hajime, with threshold n² and no arrow.
void ReferenceMaze::hajimeb() {
  s.levelRuns = s.levelRuns + 1;
  picture_.fillBox(0, 0, 100, 100, kWhite);
  picture_.fillBox(5920, 5920, 6020, 6020, kWhite);
  joinCorners();
  for (;;) {
    susumu();
    byouga();
    if (s.state != 0) continue;
    checkcheck();
    if (!(s.count < s.n * s.n) && !exitStillCutOff()) break;
  }
}

// As hajimeb, with threshold 2·n².
void ReferenceMaze::hajimec() {
  s.levelRuns = s.levelRuns + 1;
  picture_.fillBox(0, 0, 100, 100, kWhite);
  picture_.fillBox(5920, 5920, 6020, 6020, kWhite);
  joinCorners();
  for (;;) {
    susumu();
    byouga();
    if (s.state != 0) continue;
    checkcheck();
    if (!(s.count < s.n * s.n * 2) && !exitStillCutOff()) break;
  }
}

// Walks until five stuck steps have each hunted. It draws no corners and counts no level run.
void ReferenceMaze::step() {
  s.times = 1;
  for (;;) {
    susumu();
    byouga();
    if (s.state != 0) continue;
    checkcheck();
    s.times = i16(s.times + 1);
    if (s.times > 5) break;
  }
}

// As step, but each stuck step jumps to the first free cell instead of hunting, twenty times.
void ReferenceMaze::siage() {
  s.times = 1;
  for (;;) {
    susumu();
    byouga();
    if (s.state != 0) continue;
    gapJump();
    s.times = i16(s.times + 1);
    if (s.times > 20) break;
  }
}

// Samples each cell's centre: cell (3, 3) at unit 100 is sampled at (250, 250). A black sample
// paints the whole cell black without margin and marks it 2, even if it was carved or holds the
// walker.
void ReferenceMaze::stamp(const std::function<bool(float sx, float sy)>& sampleIsBlack) {
  for (s.i = 1; s.i <= i16(s.n); s.i = i16(s.i + 1)) {
    for (s.j = 1; s.j <= i16(s.n); s.j = i16(s.j + 1)) {
      const auto sx = static_cast<float>(i16((s.i - 1) * s.unit) + s.unit / 2.0);
      const auto sy = static_cast<float>(i16((s.j - 1) * s.unit) + s.unit / 2.0);
      if (sampleIsBlack(sx, sy)) {
        picture_.fillBox(f(i16((s.i - 1) * s.unit)), f(i16((s.j - 1) * s.unit)),
                         f(i16(s.i * s.unit)), f(i16(s.j * s.unit)), kBlack);
        cell(s.i, s.j) = 2;
      }
    }
  }
}

}  // namespace velkaro::reference
