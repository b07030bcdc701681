// The worksheet's row for the child's name: on papers up to A4 as it always was, on larger ones
// with room to write large above the line, the maze still as wide as the paper allows.
#include <gtest/gtest.h>

#include <QPageSize>
#include <algorithm>
#include <optional>
#include <variant>

#include "engine/maze.h"
#include "engine/seeded_random.h"
#include "sheet/main_window_layout.h"
#include "sheet/page_design.h"
#include "sheet/page_layout.h"
#include "sheet/paper_names.h"
#include "tests/support/painted_page.h"

namespace velkaro {
namespace {

// A maze of 20 cells a side at 初級.
DrawingList beginnerMaze() {
  SeededRandom random(5);
  RecordingSurface picture(static_cast<float>(mazePictureUnits().width()),
                           static_cast<float>(mazePictureUnits().height()));
  Maze maze(picture, random);
  maze.reset(20);
  maze.runLevel(Level::Beginner);
  return picture.list();
}

class WorksheetNameRow : public ::testing::Test {
 protected:
  WorksheetNameRow() : drawing_(beginnerMaze()) {}

  PageDesign design(const QString& paper, const QString& title) const {
    LayoutPage page{PageLayout::Worksheet, title, {}};
    page.sheets.push_back(
        {SheetContent(drawing_, QStringLiteral("No.2026/12/14-08:00:00")), 1, {}, 20});
    return designPage(page, paperNamed(paper)->size(QPageSize::Millimeter));
  }

 private:
  DrawingList drawing_;
};

std::optional<PageText> textOf(const PageDesign& design, const QString& words) {
  for (const PageText& t : design.texts()) {
    if (t.text == words) return t;
  }
  return std::nullopt;
}

// The line the name is written on: the first solid line of the page.
std::optional<QLineF> nameLine(const PageDesign& design) {
  for (const PageItem& item : design.items) {
    if (const auto* line = std::get_if<PageLine>(&item); line != nullptr && !line->dashed) {
      return line->line;
    }
  }
  return std::nullopt;
}

TEST_F(WorksheetNameRow, PapersUpToA4KeepTheirRowAndLargerOnesGiveFifteenMillimetresToWrite) {
  struct Case {
    const char* paper;
    bool larger;  // than A4
  };
  // Letter is the largest paper under A4's size, Legal the smallest over it.
  for (const Case& c :
       {Case{"A5", false}, Case{"B5", false}, Case{"Letter", false}, Case{"A4", false},
        Case{"Legal", true}, Case{"ISO-B4", true}, Case{"B4", true}, Case{"A3", true}}) {
    for (const QString& title : {QString(), QStringLiteral("めいろ")}) {
      SCOPED_TRACE(std::string(c.paper) + (title.isEmpty() ? " untitled" : " titled"));
      const PageDesign page = design(QLatin1String(c.paper), title);
      const std::optional<PageText> caption = textOf(page, nameCaption());
      const std::optional<QLineF> line = nameLine(page);
      ASSERT_TRUE(caption && line);
      // What lies above the line: the title's letters, or the paper's 10 mm margin.
      const double above = title.isEmpty() ? 10 : textBaseline(*textOf(page, title));
      const double room = line->y1() - above;
      const std::vector<PageMaze> mazes = page.mazes();
      ASSERT_EQ(mazes.size(), 1U);
      // The line never runs into the maze or its arrows' labels.
      EXPECT_LT(line->y1() + 2, mazes[0].place.top());
      if (c.larger) {
        EXPECT_GE(room, 15);
      } else {
        // The row of 12 mm under the title's 12 mm, as it always was.
        EXPECT_NEAR(caption->box.top(), title.isEmpty() ? 10 : 22, 1e-9);
        EXPECT_NEAR(caption->box.height(), 12, 1e-9);
        EXPECT_LT(room, 15);
      }
    }
  }
}

TEST_F(WorksheetNameRow, OnB4TheMazeStaysAsWideAsThePaperAllows) {
  // B4 is 257 mm wide: 237 mm between the margins, less 9 mm of arrow room a side, frames the
  // maze in a square of 219 mm. Its frame is half a wall a side: a maze of 20 cells has walls of
  // 150 of the picture's 6020 units, so the picture is 6020 / 6170 of the square.
  const PageDesign page = design(QStringLiteral("B4"), QStringLiteral("めいろ"));
  const std::vector<PageMaze> mazes = page.mazes();
  ASSERT_EQ(mazes.size(), 1U);
  EXPECT_NEAR(mazes[0].place.width(), 219.0 * 6020 / 6170, 0.2);
  // Over the footer's 7 mm above the bottom margin.
  EXPECT_LT(mazes[0].place.bottom(), 364 - 10 - 7);
}

}  // namespace
}  // namespace velkaro
