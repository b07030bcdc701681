// The answer to a maze on a sheet: its way solved from what the picture shows, the boxes a page
// draws it with, and the words that go with it.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "engine/drawing_list.h"
#include "engine/maze_solver.h"
#include "sheet/painted_area.h"
#include "sheet/sheet.h"

namespace velkaro {

// The sheet with its answer: the same maze and texts, the way out of the maze of n x n cells read
// from its drawing and drawn over it.
SheetContent withAnswer(const SheetContent& sheet, std::int32_t n);

// The way as a page draws it: its boxes in the drawing's units, which overlap where it turns;
// none where there is no way. The page's painter and its SVG writer both draw these.
std::vector<AreaRect> wayRects(const MazeWay& way);

// "出口までの道はありません", shown wherever the way would be when there is none.
QString noWayText();
// "解答", written beside the serial line of an answer sheet.
QString answerMarkText();

}  // namespace velkaro
