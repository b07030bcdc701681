// Words and pictures at cell resolution: how a picture is fitted, which cells it blocks, what the
// plan adds over the maze's grid, and the stamp.
#include "engine/cell_stencil.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/stencil_stamp.h"
#include "tests/engine/maze_fixtures.h"

namespace velkaro {
namespace {

using Rows = std::vector<std::string>;

// A picture drawn in characters: '#' black, '+' grey 100, anything else white.
GreyImage drawn(const Rows& rows) {
  GreyImage image{static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), {}};
  for (const std::string& row : rows) {
    for (const char c : row) image.bytes.push_back(c == '#' ? 0 : c == '+' ? 100 : 255);
  }
  return image;
}

// A picture whose pixel (x, y) is black where `dark` says so.
GreyImage painted(int width, int height, const std::function<bool(int, int)>& dark) {
  GreyImage image{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.bytes.push_back(dark(x, y) ? 0 : 255);
  }
  return image;
}

// The mask as rows of '#' (blocked) and '.', row 1 first.
Rows rowsOf(const CellMask& mask) {
  Rows rows;
  for (int y = 1; y <= mask.size(); ++y) {
    std::string row;
    for (int x = 1; x <= mask.size(); ++x) row += mask.contains(x, y) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

CellMask maskOf(const Rows& rows) {
  CellMask mask(static_cast<int>(rows.size()));
  for (int y = 1; y <= mask.size(); ++y) {
    for (int x = 1; x <= mask.size(); ++x) {
      mask.set(x, y, rows[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)] == '#');
    }
  }
  return mask;
}

TEST(StencilFit, KeepsTheProportionsCentredInsideTheFreeRing) {
  struct Row {
    int width, height, n;
    StencilFit fit;
  };
  for (const Row& row : std::vector<Row>{
           {1, 1, 5, {1, 1, 3}},          // cells 2..4 both ways
           {2, 1, 10, {1, 3, 4}},         // 8 cells across, 4 down, centred
           {1, 2, 10, {3, 1, 4}},         // and the other way up
           {300, 100, 62, {1, 21, 0.2}},  // 60 x 20 cells in the middle of 60 x 60
           {7, 7, 3, {1, 1, 1.0 / 7}},    // one cell of room
           {5, 5, 2, {0, 0, 0}},          // no room at all
           {0, 5, 60, {0, 0, 0}},         // an empty picture
       }) {
    SCOPED_TRACE(::testing::Message() << row.width << "x" << row.height << " at n " << row.n);
    const StencilFit fit = fitPicture(row.width, row.height, row.n);
    EXPECT_DOUBLE_EQ(fit.left, row.fit.left);
    EXPECT_DOUBLE_EQ(fit.top, row.fit.top);
    EXPECT_DOUBLE_EQ(fit.scale, row.fit.scale);
  }
}

// 16 x 16 pixels at n = 6 put four pixels on each side of a cell: cells 2..5 hold pixels 0..3,
// 4..7, 8..11 and 12..15. The centre lines of rows and columns run along pixels 2, 6, 10 and 14.
constexpr int kQuarter = 16;

TEST(StencilCells, BlockByTheRuleOfHalfACellThickeningThinStrokesAndFreeingCorners) {
  struct Row {
    const char* what;
    GreyImage image;
    int n;
    int threshold;
    Rows expected;
  };
  const std::vector<Row> rows{
      {"a black picture fills the room but not the corners' neighbours",
       drawn({"#"}),
       5,
       128,
       {".....", "..##.", ".###.", ".##..", "....."}},
      {"a wide picture sits in the middle rows",
       drawn({"##"}),
       10,
       128,
       {"..........", "..........", "..........", ".########.", ".########.", ".########.",
        ".########.", "..........", "..........", ".........."}},
      {"a tall picture sits in the middle columns",
       drawn({"#", "#"}),
       10,
       128,
       {"..........", "...####...", "...####...", "...####...", "...####...", "...####...",
        "...####...", "...####...", "...####...", ".........."}},
      {"exactly half a cell covered blocks it",
       painted(kQuarter, kQuarter, [](int x, int) { return x < 10; }),
       6,
       128,
       {"......", "..##..", ".###..", ".###..", ".###..", "......"}},
      {"a quarter of a cell beside blocked cells does not",
       painted(kQuarter, kQuarter, [](int x, int) { return x < 9; }),
       6,
       128,
       {"......", "..#...", ".##...", ".##...", ".##...", "......"}},
      {"a line a quarter cell thick blocks a row of cells",
       painted(kQuarter, kQuarter, [](int, int y) { return y == 9; }),
       6,
       128,
       {"......", "......", "......", ".####.", "......", "......"}},
      {"and a column of cells standing up",
       painted(kQuarter, kQuarter, [](int x, int) { return x == 5; }),
       6,
       128,
       {"......", "..#...", "..#...", "..#...", "..#...", "......"}},
      {"a thin diagonal blocks a staircase",
       painted(kQuarter, kQuarter, [](int x, int y) { return x + y == 15; }),
       6,
       128,
       {"......", "....#.", "...#..", "..#...", ".#....", "......"}},
      {"a dot between the centre lines still blocks its cell",
       painted(kQuarter, kQuarter,
               [](int x, int y) { return (x == 8 || x == 9) && y >= 8 && y <= 9; }),
       6,
       128,
       {"......", "......", "......", "...#..", "......", "......"}},
      {"grey is dark below the threshold",
       drawn({"+"}),
       5,
       128,
       {".....", "..##.", ".###.", ".##..", "....."}},
      {"and light at it", drawn({"+"}), 5, 100, {".....", ".....", ".....", ".....", "....."}},
      {"a white picture blocks nothing", drawn({"..", ".."}), 8, 128, Rows(8, "........")},
      {"one cell of room is the protected corners' own",
       drawn({"#"}),
       3,
       128,
       {"...", "...", "..."}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(rowsOf(stencilCells(row.image, row.n, row.threshold)), row.expected);
  }
}

TEST(StencilCells, AnOpeningOfAWholeCellKeepsAFreeCell) {
  // 40 x 40 pixels at n = 6: ten pixels to a cell. All dark but a light square; the one of ten
  // pixels overlaps cells 3 and 4 by 7 and 3 pixels each way, so every cell it touches is at least
  // half dark, and only the rule for openings keeps the least covered one, (3, 3), free.
  const auto darkBut = [](int from, int to) {
    return painted(40, 40,
                   [=](int x, int y) { return x < from || x >= to || y < from || y >= to; });
  };
  EXPECT_EQ(rowsOf(stencilCells(darkBut(13, 23), 6)),
            (Rows{"......", "..###.", ".#.##.", ".####.", ".###..", "......"}));
  // A light square of nine pixels is not an opening of a cell: everything is blocked.
  EXPECT_EQ(rowsOf(stencilCells(darkBut(13, 22), 6)),
            (Rows{"......", "..###.", ".####.", ".####.", ".###..", "......"}));
}

TEST(StencilCells, ThickeningLeavesAGapOfACellBetweenTwoThinStrokes) {
  // Two strokes a quarter cell thick with one cell and a quarter of light between them: each
  // stroke gets its own row of cells and the row between stays free.
  const GreyImage image = painted(kQuarter, kQuarter, [](int, int y) { return y == 3 || y == 9; });
  EXPECT_EQ(rowsOf(stencilCells(image, 6)),
            (Rows{"......", "..###.", "......", ".####.", "......", "......"}));
}

TEST(StencilCells, SizesWithoutRoomBlockNothing) {
  for (const int n : {-1, 0, 1, 2}) {
    const CellMask mask = stencilCells(drawn({"#"}), n);
    EXPECT_EQ(mask.size(), std::max(n, 0));
    EXPECT_TRUE(mask.empty());
  }
  EXPECT_TRUE(stencilCells(GreyImage{}, 60).empty());
}

TEST(StencilCells, RefusesAnImageWhoseBytesDoNotMatchItsSize) {
  EXPECT_THROW(stencilCells(GreyImage{2, 2, {0, 0, 0}}, 10), std::invalid_argument);
}

// A maze grid with the given cells blocked already.
MazeState gridWith(int n, const Rows& blocked = {}) {
  MazeState state;
  state.n = n;
  for (int x = 1; x <= n; ++x) {
    for (int y = 1; y <= n; ++y) {
      const bool isBlocked =
          !blocked.empty() &&
          blocked[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)] == '#';
      state.cell[x][y] = isBlocked ? Cell::Stencil : Cell::Free;
    }
  }
  return state;
}

TEST(StencilPlan, OpensCountersBlocksWhatIsCutOffAndRefusesWhereNoWayIsLeft) {
  struct Row {
    const char* what;
    Rows stencil;
    Rows blockedBefore;
    StencilRefusal refusal;
    Rows planned;
  };
  const std::vector<Row> rows{
      {"a ring's inside is a counter: it stays free and gets a door through the ring",
       {".......", ".......", "..###..", "..#.#..", "..###..", ".......", "......."},
       {},
       StencilRefusal::None,
       {".......", ".......", "..###..", "....#..", "..###..", ".......", "......."}},
      {"the door takes the thinnest way through the strokes",
       {".......", ".###...", ".#.##..", ".#..#..", ".####..", ".......", "......."},
       {},
       StencilRefusal::None,
       {".......", ".###...", "...##..", ".#..#..", ".####..", ".......", "......."}},
      {"a light area closed in together with cells blocked before is blocked, the cells blocked "
       "before stay out of the plan",
       {".......", ".......", "..###..", "..#....", "..###..", ".......", "......."},
       {".......", ".......", ".......", "....#..", ".......", ".......", "......."},
       StencilRefusal::None,
       {".......", ".......", "..###..", "..##...", "..###..", ".......", "......."}},
      {"a stencil that closes the last way is refused",
       {".......", ".......", ".......", "...#...", ".......", ".......", "......."},
       {"...#...", "...#...", "...#...", ".......", "...#...", "...#...", "...#..."},
       StencilRefusal::NoWay,
       {"....###", "....###", "....###", "...####", "....###", "....###", "....###"}},
      {"a blocked entrance leaves no way",
       {".......", ".......", "..#....", ".......", ".......", ".......", "......."},
       {"#......", ".......", ".......", ".......", ".......", ".......", "......."},
       StencilRefusal::NoWay,
       {".######", "#######", "#######", "#######", "#######", "#######", "#######"}},
      {"an empty stencil stamps nothing",
       Rows(7, "......."),
       {},
       StencilRefusal::NothingToStamp,
       Rows(7, ".......")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const StencilPlan plan = planStencil(maskOf(row.stencil), gridWith(7, row.blockedBefore));
    EXPECT_EQ(plan.refusal, row.refusal);
    EXPECT_EQ(plan.refused(), row.refusal != StencilRefusal::None);
    EXPECT_EQ(rowsOf(plan.cells), row.planned);
  }
}

TEST(StencilPlan, RefusesAStencilOfAnotherSize) {
  EXPECT_THROW(planStencil(CellMask(6), gridWith(7)), std::invalid_argument);
}

TEST(StampCells, PaintsAndBlocksEachCellAsTheGlyphStencilDoes) {
  // n = 7 has an odd unit (857): the centres fall on halves, and the last strip up to 6000 is
  // never a cell.
  for (const int n : {7, 60, 199}) {
    SCOPED_TRACE(::testing::Message() << "n " << n);
    CellMask cells(n);
    for (const auto& [x, y] : {std::pair{1, 1}, {2, 1}, {n, n}, {n / 2, n / 3 + 1}, {n, 1}}) {
      cells.set(x, y, true);
    }
    testing::Rig<SeededRandom> stamped(1);
    testing::Rig<SeededRandom> sampled(1);
    stamped.maze.reset(n);
    sampled.maze.reset(n);
    stampCells(stamped.maze, cells);
    const double unit = sampled.maze.state().unit;
    sampled.maze.stampStencil([&](float sx, float sy) {
      // The same cells picked out by their squares' corners instead.
      for (const auto& [x, y] : {std::pair{1, 1}, {2, 1}, {n, n}, {n / 2, n / 3 + 1}, {n, 1}}) {
        if (sx > (x - 1) * unit && sx < x * unit && sy > (y - 1) * unit && sy < y * unit) {
          return true;
        }
      }
      return false;
    });
    EXPECT_EQ(stamped.picture.ops, sampled.picture.ops);
    EXPECT_EQ(stamped.maze.state(), sampled.maze.state());
    EXPECT_EQ(stamped.picture.ops.size(), 6U);  // the reset and five black squares
    for (int x = 1; x <= n; ++x) {
      for (int y = 1; y <= n; ++y) {
        EXPECT_EQ(stamped.maze.state().cell[x][y] == Cell::Stencil, cells.contains(x, y))
            << x << "," << y;
      }
    }
  }
  testing::Rig<SeededRandom> rig(1);
  rig.maze.reset(8);
  EXPECT_THROW(stampCells(rig.maze, CellMask(9)), std::invalid_argument);
}

TEST(StampCells, ALevelRunWindsAroundAStampedPictureAndIntoItsWindow) {
  // A black picture with a light window: the window is a counter, so the plan leaves it free with
  // a door of stamped cells left free, and the run carves the window and never a blocked cell.
  testing::Rig<SeededRandom> rig(7);
  rig.maze.reset(20);
  // Pixels 11..19 of 30 land on cells 7.6 .. 13 (0.6 cells a pixel): cells 9..13 are light.
  const GreyImage picture =
      painted(30, 30, [](int x, int y) { return !(x > 10 && x < 20 && y > 10 && y < 20); });
  const StencilPlan plan = planStencil(stencilCells(picture, 20), rig.maze.state());
  ASSERT_FALSE(plan.refused());
  stampCells(rig.maze, plan.cells);
  rig.maze.runLevel(Level::Advanced);
  const auto& cell = rig.maze.state().cell;
  int blocked = 0;
  for (int x = 1; x <= 20; ++x) {
    for (int y = 1; y <= 20; ++y) {
      EXPECT_EQ(cell[x][y] == Cell::Stencil, plan.cells.contains(x, y)) << x << "," << y;
      blocked += cell[x][y] == Cell::Stencil ? 1 : 0;
    }
  }
  // Inside the ring: all but the corners' diagonal cells, the 5 x 5 window and a door through
  // the thinner side, the six cells from the window's right edge (cell 13) to the ring.
  EXPECT_EQ(blocked, 18 * 18 - 2 - 25 - 6);
  for (int x = 9; x <= 13; ++x) {
    for (int y = 9; y <= 13; ++y) EXPECT_EQ(cell[x][y], Cell::Carved) << x << "," << y;
  }
  EXPECT_EQ(cell[20][20], Cell::Carved);
}

}  // namespace
}  // namespace velkaro
