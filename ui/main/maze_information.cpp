// The maze's figures in words.
#include "ui/main/maze_information.h"

#include <QCoreApplication>
#include <QStringList>

#include "sheet/sheet_answer.h"

namespace velkaro {

// The context of the figures' texts in the translations.
class MazeInformation {
  // Gives the class a static tr whose context is velkaro::MazeInformation; every figure text below
  // is looked up under it.
  Q_DECLARE_TR_FUNCTIONS(velkaro::MazeInformation)
};

namespace {

// A share is a fraction, printed as a percentage with one decimal: 0.4567 gives "45.7".
QString percent(double share) { return QString::number(share * 100, 'f', 1); }

}  // namespace

QString mazeInformation(const MazeFigures& figures, int levelRuns) {
  QStringList lines;
  // Both %1 take the same value, so n = 15 reads "15 × 15".
  lines << MazeInformation::tr("大きさ: %1 × %1 マス").arg(figures.n);
  lines << MazeInformation::tr("レベルの実行: %1 回").arg(levelRuns);
  lines << MazeInformation::tr("掘ったマス: %1 (%2 %)")
               .arg(figures.carvedCells)
               .arg(percent(figures.carvedShare));
  // Every line that needs a way depends on wayCells being above zero. With no way, the way line
  // becomes the shared no-way text, and the difficulty line says there is none.
  if (figures.wayCells > 0) {
    lines << MazeInformation::tr("出口までの道: %1 マス (掘ったマスの %2 %)")
                 .arg(figures.wayCells)
                 .arg(percent(figures.wayShare));
  } else {
    lines << noWayText();
  }
  lines << MazeInformation::tr("行き止まり: %1").arg(figures.deadEnds);
  lines << MazeInformation::tr("分かれ道 (3 方向か 4 方向): %1").arg(figures.junctions);
  if (figures.wayCells > 0) {
    const Difficulty& d = figures.difficulty;
    // Printed with one decimal and no padding (field width 0).
    lines << MazeInformation::tr("難しさ: %1 (1〜100。15 上がるごとに下の歩数が 10 倍)")
                 .arg(d.value, 0, 'f', 1);
    lines << MazeInformation::tr("道の形: 道 %1 マス、選ぶ所 %2 か所、脇道 %3 マス")
                 .arg(d.wayCells)
                 .arg(d.decisions)
                 .arg(d.sideCells);
    lines << MazeInformation::tr(
                 "でたらめに歩く子の歩数: %1 歩 "
                 "(分かれ道で当てずっぽうに選び、行き止まりでだけ引き返す"
                 "子が出口に着くまでの平均)")
                 .arg(d.walkerSteps, 0, 'f', 1);
  } else {
    lines << MazeInformation::tr("難しさ: 出口までの道がないので、ありません");
  }
  // One figure per line, with no newline after the last.
  return lines.join(QLatin1Char('\n'));
}

}  // namespace velkaro
