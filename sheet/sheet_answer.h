// The answer to a maze: its way solved from what the picture shows, for the screen and the sheets,
// and the words that go with it.
#pragma once

#include <QString>
#include <cstdint>

#include "engine/drawing_list.h"
#include "engine/maze_solver.h"
#include "sheet/sheet.h"

namespace velkaro {

// The way out of the maze of n x n cells drawn in `drawing`, read from the drawing itself; without
// points where there is none.
SheetAnswer answerOf(const DrawingList& drawing, std::int32_t n);
// The same from a way already solved for a maze of n x n cells.
SheetAnswer answerOf(const MazeWay& solved, std::int32_t n);

// The sheet with its answer: the same maze and texts, the way over the maze.
SheetContent withAnswer(const SheetContent& sheet, std::int32_t n);

// "出口までの道はありません", shown wherever the way would be when there is none.
QString noWayText();
// "解答", written beside the serial line of an answer sheet.
QString answerMarkText();

}  // namespace velkaro
