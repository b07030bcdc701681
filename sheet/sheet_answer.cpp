// The answer to a maze, read from its picture.
#include "sheet/sheet_answer.h"

#include <QCoreApplication>

#include "engine/maze_geometry.h"
#include "engine/maze_solver.h"

namespace velkaro {

SheetAnswer answerOf(const DrawingList& drawing, std::int32_t n) {
  return answerOf(solveMaze(drawing, n), n);
}

SheetAnswer answerOf(const MazeWay& solved, std::int32_t n) {
  SheetAnswer answer;
  if (!solved.found) return answer;
  for (const PicturePoint& p : solved.line) answer.way.points.push_back({p.x, p.y});
  answer.way.bands = solved.widths;
  const CellGeometry cells = CellGeometry::forSize(n);
  answer.way.corridor = static_cast<float>(cells.unit - 2 * cells.margin);
  return answer;
}

SheetContent withAnswer(const SheetContent& sheet, std::int32_t n) {
  SheetContent answered = sheet;
  answered.answer = answerOf(sheet.drawing, n);
  return answered;
}

QString noWayText() {
  return QCoreApplication::translate("velkaro::Answer", "出口までの道はありません");
}

QString answerMarkText() { return QCoreApplication::translate("velkaro::Answer", "解答"); }

}  // namespace velkaro
