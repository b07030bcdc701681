// A made class set's evenness at a glance: one bar a maze, its height the maze's difficulty, over
// the band of difficulties the set was kept in.
#pragma once

#include <QRectF>
#include <QWidget>
#include <optional>
#include <vector>

#include "batch/class_set.h"

namespace velkaro {

class DifficultyChart final : public QWidget {
  Q_OBJECT

 public:
  explicit DifficultyChart(QWidget* parent = nullptr);

  // Shows the set's bars, or hides the chart when it has none.
  void showSet(const ClassSetMade& made);
  const std::vector<double>& difficulties() const { return made_.difficulties; }
  const std::optional<DifficultyBand>& band() const { return made_.band; }

  // Where the bars and the band are drawn in the widget, in the order of the mazes; the band's
  // rectangle spans the chart's width. The difficulty axis runs from lowest() at the bottom to
  // highest() at the top: the bars, the band and a little room around them.
  std::vector<QRectF> barRects() const;
  std::optional<QRectF> bandRect() const;
  double lowest() const;
  double highest() const;

  QSize sizeHint() const override { return {360, 120}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRectF plot() const;
  double yOf(double difficulty) const;

  ClassSetMade made_;
};

}  // namespace velkaro
