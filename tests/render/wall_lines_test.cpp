// The maze in lines: its walls against the cells the seen maze joins, its runs, its stamps, and
// how wide a line prints.
#include "render/wall_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "engine/cell_mask.h"
#include "engine/maze.h"
#include "engine/maze_geometry.h"
#include "engine/seeded_random.h"
#include "engine/seen_maze.h"
#include "engine/stencil_stamp.h"

namespace velkaro {
namespace {

// A level run's picture; the cells of `stamped` blocked before it.
DrawingList mazePicture(std::int32_t n, std::uint64_t seed, const CellMask& stamped = {}) {
  SeededRandom random(seed);
  RecordingSurface picture(kPictureExtent, kPictureExtent);
  Maze maze(picture, random);
  maze.reset(n);
  if (stamped.size() == n) stampCells(maze, stamped);
  maze.runLevel(Level::Advanced);
  return picture.list();
}

// A wall one cell long: across ('-') on the line above row `line` + 1 at column `k`, or down
// ('|') on the line left of column `line` + 1 at row `k`; lines and cells counted from 0.
using Wall = std::tuple<char, int, int>;

std::set<Wall> unitWalls(const WallLines& lines) {
  std::set<Wall> walls;
  const auto cell = [&](float v) { return static_cast<int>(v / lines.pitch + 0.5F); };
  for (const WallRun& r : lines.runs) {
    if (r.y1 == r.y2) {
      for (int k = cell(r.x1); k < cell(r.x2); ++k) walls.insert({'-', cell(r.y1), k});
    } else {
      for (int k = cell(r.y1); k < cell(r.y2); ++k) walls.insert({'|', cell(r.x1), k});
    }
  }
  return walls;
}

// The walls a maze of n cells must show: between cells the seen maze does not join, unless both
// are filled, and all round but beside the entrance cell's top and left and the exit cell's
// bottom and right.
std::set<Wall> expectedWalls(const SeenMaze& seen) {
  const int n = seen.size();
  const auto open = [&](int x, int y) { return seen.open({x, y}); };
  std::set<Wall> walls;
  for (int k = 0; k < n; ++k) {
    if (k != 0) walls.insert({'-', 0, k});
    if (k != 0) walls.insert({'|', 0, k});
    if (k != n - 1) walls.insert({'-', n, k});
    if (k != n - 1) walls.insert({'|', n, k});
  }
  for (int y = 1; y <= n; ++y) {
    for (int x = 1; x <= n; ++x) {
      if (x < n && !seen.joinsRight({x, y}) && (open(x, y) || open(x + 1, y))) {
        walls.insert({'|', x, y - 1});
      }
      if (y < n && !seen.joinsDown({x, y}) && (open(x, y) || open(x, y + 1))) {
        walls.insert({'-', y, x - 1});
      }
    }
  }
  return walls;
}

TEST(WallLinesTest, TheWallsAreThoseOfTheSeenMazeWithTheEntranceAndExitOpen) {
  struct Case {
    std::int32_t n;
    std::uint64_t seed;
  };
  for (const Case c :
       {Case{2, 1}, Case{5, 2}, Case{12, 3}, Case{40, 4}, Case{40, 5}, Case{30, 6}}) {
    SCOPED_TRACE(testing::Message() << "n " << c.n << " seed " << c.seed);
    const DrawingList picture = mazePicture(c.n, c.seed);
    const WallLines lines = wallLines(picture, c.n);
    EXPECT_EQ(lines.pitch, static_cast<float>(CellGeometry::forSize(c.n).unit));
    EXPECT_TRUE(lines.filled.empty());
    const std::set<Wall> walls = unitWalls(lines);
    EXPECT_EQ(walls, expectedWalls(SeenMaze(picture, c.n)));
    // A carved maze of n x n cells joined as a tree leaves (n - 1)^2 walls inside, and its 4n edge
    // walls but the four openings.
    EXPECT_EQ(walls.size(), static_cast<std::size_t>((c.n - 1) * (c.n - 1) + 4 * c.n - 4));
  }
}

TEST(WallLinesTest, RunsAreStraightOnTheCellLinesAndAsLongAsTheyGo) {
  const DrawingList picture = mazePicture(40, 7);
  const WallLines lines = wallLines(picture, 40);
  const std::set<Wall> walls = unitWalls(lines);
  std::set<std::tuple<float, float>> ends;
  for (const WallRun& r : lines.runs) {
    const bool across = r.y1 == r.y2;
    EXPECT_TRUE(across ? r.x1 < r.x2 : (r.x1 == r.x2 && r.y1 < r.y2));
    for (const float v : {r.x1, r.y1, r.x2, r.y2}) {
      EXPECT_EQ(std::fmod(v, lines.pitch), 0.0F) << v;
    }
    // No run goes on where another of the same line begins.
    const auto start = std::make_tuple(across ? r.x1 : r.y1, across ? r.y1 : -1 - r.x1);
    const auto end = std::make_tuple(across ? r.x2 : r.y2, across ? r.y1 : -1 - r.x1);
    EXPECT_TRUE(ends.insert(start).second && ends.insert(end).second);
  }
  // The 1599 unit walls of this maze run together into far fewer runs.
  EXPECT_EQ(walls.size(), 39U * 39U + 4U * 40U - 4U);
  EXPECT_LT(lines.runs.size(), walls.size() / 2);
}

TEST(WallLinesTest, AStampIsOutlinedAndTintedWithoutWallsInside) {
  constexpr int kN = 12;
  CellMask block(kN);
  for (int x = 4; x <= 8; ++x) {
    for (int y = 5; y <= 7; ++y) block.set(x, y, true);
  }
  const DrawingList picture = mazePicture(kN, 8, block);
  const WallLines lines = wallLines(picture, kN);
  const float unit = lines.pitch;
  // One tinted run of whole cells a row.
  std::vector<UnitBox> rows;
  for (int y = 5; y <= 7; ++y) {
    const auto top = static_cast<float>(y - 1) * unit;
    rows.push_back({3 * unit, top, 8 * unit, top + unit});
  }
  ASSERT_EQ(lines.filled.size(), rows.size());
  for (std::size_t k = 0; k < rows.size(); ++k) {
    EXPECT_EQ(lines.filled[k].left, rows[k].left);
    EXPECT_EQ(lines.filled[k].top, rows[k].top);
    EXPECT_EQ(lines.filled[k].right, rows[k].right);
    EXPECT_EQ(lines.filled[k].bottom, rows[k].bottom);
  }
  const std::set<Wall> walls = unitWalls(lines);
  for (int x = 4; x <= 8; ++x) {
    EXPECT_TRUE(walls.contains({'-', 4, x - 1})) << "above " << x;
    EXPECT_TRUE(walls.contains({'-', 7, x - 1})) << "below " << x;
    for (int line = 5; line <= 6; ++line) EXPECT_FALSE(walls.contains({'-', line, x - 1}));
  }
  for (int y = 5; y <= 7; ++y) {
    EXPECT_TRUE(walls.contains({'|', 3, y - 1})) << "left of row " << y;
    EXPECT_TRUE(walls.contains({'|', 8, y - 1})) << "right of row " << y;
    for (int line = 4; line <= 7; ++line) EXPECT_FALSE(walls.contains({'|', line, y - 1}));
  }
  EXPECT_EQ(walls, expectedWalls(SeenMaze(picture, kN)));
}

TEST(WallLinesTest,
     ALineIsATenthOfTheCellFromThreeToSixTenthsOfAMillimetreButNeverUnderPointOneSeven) {
  struct Case {
    double pitchMm;
    double lineMm;
  };
  for (const Case c : {
           Case{0.3, 0.17},     // the smallest cell a page allows
           Case{1.4, 0.17},     // last pitch at the floor (0.168 mm a tenth and a fifth)
           Case{1.45, 0.174},   // first above it
           Case{2.49, 0.2988},  // last under 0.3 mm
           Case{2.5, 0.3},      // first at 0.3 mm
           Case{3.0, 0.3},      // a tenth reaches 0.3 mm
           Case{4.3, 0.43},     // a worksheet's cell at n = 40 on A4
           Case{6.0, 0.6},      // last growing
           Case{6.1, 0.6},      // first held
           Case{40.0, 0.6},
       }) {
    EXPECT_NEAR(wallLineMm(c.pitchMm), c.lineMm, 1e-9) << c.pitchMm;
  }
}

}  // namespace
}  // namespace velkaro
