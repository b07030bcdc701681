// The maze's figures as the 迷路の情報 window shows them: what a teacher looks at to pick a maze.
#pragma once

#include <QString>

#include "engine/maze_solver.h"

namespace velkaro {

// Its size, the level runs made since the last reset, the cells carved, the way's length, the
// dead ends and the junctions, then the difficulty with its parts, one to a line;
// "出口までの道はありません" in the way's place when there is none.
QString mazeInformation(const MazeFigures& figures, int levelRuns);

}  // namespace velkaro
