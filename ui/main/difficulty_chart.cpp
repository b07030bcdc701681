// A made class set's difficulties as bars over their band.
#include "ui/main/difficulty_chart.h"

#include <QPainter>
#include <algorithm>

#include "engine/maze_difficulty.h"

namespace velkaro {

namespace {

constexpr double kLeftRoom = 40;  // the axis' figures
// The margin on the right, top and bottom of the plot; the left side uses kLeftRoom instead.
constexpr double kRoom = 6;
constexpr double kGap = 0.2;  // of each bar's slot, between bars

}  // namespace

DifficultyChart::DifficultyChart(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("classSetChart"));
  // Taking the minimum size from the size hint (360 by 120) keeps room for the plot inside the
  // margins.
  setMinimumSize(sizeHint());
}

void DifficultyChart::showSet(const ClassSetMade& made) {
  made_ = made;
  setVisible(!made_.difficulties.empty());
  update();
}

double DifficultyChart::lowest() const {
  // Without a band the search starts at kMaxDifficulty, so the lowest bar decides. For bars from
  // 40 to 60 with no band: high is 60.5, the room is max(1, 20.5 × 0.25) = 5.125, and the result
  // is 34.875, never below 0.
  double low = made_.band ? made_.band->low : kMaxDifficulty;
  for (const double d : made_.difficulties) low = std::min(low, d);
  const double high = highest();
  // Room below the lowest bar, so that the shortest still shows.
  return std::max(0.0, low - std::max(1.0, (high - low) * 0.25));
}

double DifficultyChart::highest() const {
  double high = made_.band ? made_.band->high : 0;
  for (const double d : made_.difficulties) high = std::max(high, d);
  // The added half unit keeps the tallest bar or the band's top line off the top edge.
  return high + 0.5;
}

QRectF DifficultyChart::plot() const {
  return QRectF(kLeftRoom, kRoom, width() - kLeftRoom - kRoom, height() - 2 * kRoom);
}

double DifficultyChart::yOf(double difficulty) const {
  const QRectF area = plot();
  const double low = lowest();
  // The floor on the span keeps the division finite.
  const double span = std::max(highest() - low, 1e-9);
  return area.bottom() - (difficulty - low) / span * area.height();
}

std::vector<QRectF> DifficultyChart::barRects() const {
  std::vector<QRectF> bars;
  const QRectF area = plot();
  const auto count = static_cast<double>(made_.difficulties.size());
  // For example, with a plot 300 wide and 10 mazes, each slot is 30, and each bar is 24 wide and
  // starts 3 into its slot.
  const double slot = count > 0 ? area.width() / count : 0;
  for (std::size_t k = 0; k < made_.difficulties.size(); ++k) {
    const double left = area.left() + static_cast<double>(k) * slot + slot * kGap / 2;
    const double top = yOf(made_.difficulties[k]);
    bars.emplace_back(left, top, slot * (1 - kGap), area.bottom() - top);
  }
  return bars;
}

std::optional<QRectF> DifficultyChart::bandRect() const {
  if (!made_.band) return std::nullopt;
  const QRectF area = plot();
  const double top = yOf(made_.band->high);
  return QRectF(area.left(), top, area.width(), yOf(made_.band->low) - top);
}

void DifficultyChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().base());
  const QRectF area = plot();
  const QColor bar = palette().color(QPalette::Highlight);
  // The band is painted first so the bars lie over it.
  if (const auto band = bandRect()) {
    painter.fillRect(*band, QColor(255, 200, 0, 90));
    painter.setPen(QPen(QColor(200, 120, 0), 1, Qt::DashLine));
    painter.drawLine(band->topLeft(), band->topRight());
    painter.drawLine(band->bottomLeft(), band->bottomRight());
    painter.setPen(palette().color(QPalette::Text));
    const QRectF label(0, 0, kLeftRoom - 4, 14);
    // Each label is 14 high and moved up by 7, which centres its figure on its band line.
    painter.drawText(label.translated(0, band->top() - 7), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(made_.band->high, 'f', 1));
    painter.drawText(label.translated(0, band->bottom() - 7), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(made_.band->low, 'f', 1));
  }
  for (const QRectF& r : barRects()) painter.fillRect(r, bar);
  painter.setPen(palette().color(QPalette::Text));
  painter.drawLine(area.bottomLeft(), area.bottomRight());
  painter.drawLine(area.bottomLeft(), area.topLeft());
}

}  // namespace velkaro
