// The answer to a maze, read from its picture.
#include "sheet/sheet_answer.h"

#include <QCoreApplication>

#include "engine/maze_solver.h"
#include "render/way_boxes.h"

namespace velkaro {

// The copy still refers to the same drawing, since SheetContent holds it by reference, so that
// drawing must outlive the answered sheet too.
SheetContent withAnswer(const SheetContent& sheet, std::int32_t n) {
  SheetContent answered = sheet;
  answered.answer = solveMaze(sheet.drawing, n);
  return answered;
}

std::vector<AreaRect> wayRects(const MazeWay& way) {
  std::vector<AreaRect> rects;
  // With no way found, the result is empty, so nothing red is drawn.
  if (!way.found) return rects;
  // Each box keeps its edges as they are, in the drawing's units.
  for (const UnitBox& b : wayBoxes(way.line)) rects.push_back({b.left, b.top, b.right, b.bottom});
  return rects;
}
QString noWayText() {
  return QCoreApplication::translate("velkaro::Answer", "出口までの道はありません");
}

QString answerMarkText() { return QCoreApplication::translate("velkaro::Answer", "解答"); }

}  // namespace velkaro
