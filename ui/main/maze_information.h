// The maze's figures as the 迷路の情報 window shows them: what a teacher looks at to pick a maze.
#pragma once

#include <QString>

#include "engine/maze_solver.h"

namespace velkaro {

// Its size, the level runs made since the last reset, the cells carved, the way's length, the
// dead ends and the junctions, then the difficulty, its parts and the steps of a child who walks
// at random (the figure the difficulty is read from), one to a line;
// "出口までの道はありません" in the way's place when there is none.
QString mazeInformation(const MazeFigures& figures, int levelRuns);

}  // namespace velkaro
