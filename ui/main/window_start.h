// What the window gives クラス分の迷路… and 本を作る… each time one is opened: the maze's size, the
// level last run, the paper last chosen in 保存… and the ink 線で描く asks for.
#pragma once

#include <QPageSize>
#include <cstdint>

#include "engine/maze.h"
#include "engine/maze_geometry.h"
#include "sheet/sheet.h"
#include "ui/main/maze_session.h"
#include "ui/main/sheet_commands.h"

namespace velkaro {

struct WindowStart {
  std::int32_t size = 40;         // the maze's, while it is a maze size
  Level level = Level::Advanced;  // before the first level run, 上級
  QPageSize paper{QPageSize::A4};
  SheetInk ink = SheetInk::Solid;
};

// Read when a dialog opens: nothing is made or measured.
inline WindowStart windowStart(const MazeSession& session, const SheetCommands& sheets) {
  WindowStart start;
  if (isMazeSize(session.size())) start.size = session.size();
  start.level = session.lastLevel().value_or(Level::Advanced);
  start.paper = SheetCommands::rememberedPaper();
  start.ink = sheets.ink();
  return start;
}

}  // namespace velkaro
