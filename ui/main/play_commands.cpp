// Walking the maze on the screen.
#include "ui/main/play_commands.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QWidget>
#include <QtMath>
#include <algorithm>
#include <cstdlib>

#include "platform/qt/dialogs.h"
#include "platform/qt/picture_widget.h"
#include "platform/stopwatch.h"
#include "ui/main/maze_menu.h"
#include "ui/main/maze_session.h"

namespace velkaro {
namespace {

// The direction a key moves the marker in, or Stuck for any other key.
Direction directionOf(const QKeyEvent& key) {
  const bool keypad = (key.modifiers() & Qt::KeypadModifier) != 0;
  switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_A:
      return Direction::Left;
    case Qt::Key_Right:
    case Qt::Key_D:
      return Direction::Right;
    case Qt::Key_Up:
    case Qt::Key_W:
      return Direction::Up;
    case Qt::Key_Down:
    case Qt::Key_S:
      return Direction::Down;
    case Qt::Key_4:
      return keypad ? Direction::Left : Direction::Stuck;
    case Qt::Key_6:
      return keypad ? Direction::Right : Direction::Stuck;
    case Qt::Key_8:
      return keypad ? Direction::Up : Direction::Stuck;
    case Qt::Key_2:
      return keypad ? Direction::Down : Direction::Stuck;
    default:
      return Direction::Stuck;
  }
}

// The marker covers this share of its cell's side, centred on it...
constexpr double kMarkerShare = 0.7;
// ...and at least this many of the screen's logical pixels a side (one more than the 8 it must
// keep, for the rounding to the picture's pixel lattice).
constexpr double kMarkerLeastPixels = 9.0;
// The colour the picture paints the marker in: a green that is neither the trail's blue nor the
// maze's black or white.
constexpr QRgb kMarkerColour = qRgb(0, 160, 0);

// The marker's box in drawing units over cell `at`: kMarkerShare of the cell, at least
// kMarkerLeastPixels on the screen, moved back inside the picture where a corner cell would push
// it out.
UnitBox markerBox(const CellGeometry& g, CellPos at, double unitsPerPixel, double width,
                  double height) {
  const double side = std::min(std::max(kMarkerShare * g.unit, kMarkerLeastPixels * unitsPerPixel),
                               std::min(width, height));
  const auto span = [&](int c, double extent) {
    const double centre = (g.cellStart(c) + g.cellStart(c + 1)) / 2.0;
    const double from = std::clamp(centre - side / 2, 0.0, extent - side);
    return std::pair{static_cast<float>(from), static_cast<float>(from + side)};
  };
  const auto [left, right] = span(at.x, width);
  const auto [top, bottom] = span(at.y, height);
  return {left, top, right, bottom};
}

// The marker once more, in front of the window's other controls: the entrance cell lies under
// the entrance's text box, which would hide the marker painted on the picture behind it.
class MarkerOverlay final : public QWidget {
 public:
  explicit MarkerOverlay(QWidget* parent) : QWidget(parent) {
    // No object name: it is none of the window's designed controls.
    setAttribute(Qt::WA_TransparentForMouseEvents);  // a press on it is a press on the picture
    setFocusPolicy(Qt::NoFocus);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter(this).fillRect(rect(), QColor(kMarkerColour));
  }
};

}  // namespace

PlayCommands::PlayCommands(QWidget& window, MazeSession& session, Dialogs& dialogs,
                           Stopwatch& stopwatch)
    : QObject(&window),
      window_(window),
      session_(session),
      picture_(session.picture()),
      dialogs_(dialogs),
      stopwatch_(stopwatch) {
  picture_.installEventFilter(this);
  overlay_ = new MarkerOverlay(&window_);
  // The walk belongs to the maze as it was.
  connect(&session_, &MazeSession::mazeChanged, this, &PlayCommands::endWalk);
}

void PlayCommands::addTo(MazeMenu& menu) {
  playAction_ = new QAction(tr("画面で遊ぶ"), this);
  playAction_->setObjectName(QStringLiteral("playAction"));
  playAction_->setCheckable(true);
  // A line edit leaves Ctrl+G alone, so the walk starts while a text box has the focus too.
  playAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  connect(playAction_, &QAction::toggled, this, &PlayCommands::play);
  menu.setAction(MazeMenu::Entry::Play, playAction_);
}

void PlayCommands::play(bool on) {
  if (on) {
    start();
  } else {
    stop();
  }
}

void PlayCommands::endWalk() {
  // Before a walk has begun there is nothing to end, and the entry stays as it was set.
  if (!walk_) return;
  if (playAction_ != nullptr) playAction_->setChecked(false);
  stop();
}

void PlayCommands::start() {
  // The walk is read from the picture as it is now; anything drawn there past the session must not
  // count as a change that ends it later.
  session_.catchUp();
  walk_.emplace(session_.drawing(), session_.size());
  trail_ = WalkTrail({1, 1});
  finished_ = false;
  dragging_ = false;
  startedAt_ = stopwatch_.milliseconds();
  lastStepAt_ = startedAt_ - kRepeatMilliseconds;
  restingDescription_ = picture_.accessibleDescription();
  picture_.setFocus(Qt::ShortcutFocusReason);
  showWalk();
  if (!walk_->shortestSteps()) {
    dialogs_.inform(&window_, tr("画面で遊ぶ"),
                    tr("この迷路には出口までの道がありません。ゴールには着けません。"));
  }
}

void PlayCommands::stop() {
  if (!walk_) return;
  walk_.reset();
  dragging_ = false;
  picture_.hideWalk();
  overlay_->hide();
  picture_.setAccessibleDescription(restingDescription_);
}

void PlayCommands::showWalk() {
  const CellGeometry& g = walk_->geometry();
  const auto centre = [&g](int c) {
    return static_cast<float>(g.innerStart(c) + g.innerEnd(c)) / 2;
  };
  const auto corridor = static_cast<float>(g.unit - 2 * g.margin);
  WayLine line;
  line.corridor = corridor;
  for (const CellPos& c : trail_.cells()) line.points.push_back({centre(c.x), centre(c.y)});
  if (line.points.size() < 2) line.points.clear();
  if (!line.points.empty()) line.bands.assign(line.points.size() - 1, corridor);
  const double unitsPerPixel = picture_.drawing().width() / static_cast<double>(picture_.width());
  picture_.showWalk(std::move(line),
                    markerBox(g, trail_.at(), unitsPerPixel, picture_.drawing().width(),
                              picture_.drawing().height()));
  // The overlay over the marker's pixels, in the window's logical pixels.
  const qreal ratio = picture_.devicePixelRatioF();
  const QRect device = picture_.markerPixels(ratio);
  const QRect logical(
      QPoint(qFloor(device.left() / ratio), qFloor(device.top() / ratio)),
      QPoint(qCeil((device.right() + 1) / ratio) - 1, qCeil((device.bottom() + 1) / ratio) - 1));
  overlay_->setGeometry(QRect(picture_.mapTo(&window_, logical.topLeft()), logical.size()));
  overlay_->raise();
  overlay_->show();
  picture_.setAccessibleDescription(description());
  QAccessibleEvent changed(&picture_, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
}

QString PlayCommands::description() const {
  if (!walk_) return {};
  const CellPos at = trail_.at();
  QStringList ways;
  const std::pair<Direction, QString> names[] = {{Direction::Left, tr("左")},
                                                 {Direction::Right, tr("右")},
                                                 {Direction::Up, tr("上")},
                                                 {Direction::Down, tr("下")}};
  for (const auto& [d, name] : names) {
    if (walk_->canStep(at, d)) ways << name;
  }
  const QString where = tr("%1 列 %2 行").arg(at.x).arg(at.y);
  if (finished_) return tr("%1, ゴールです").arg(where);
  if (ways.isEmpty()) return tr("%1, どこにも進めません").arg(where);
  QString joined = ways.first();
  for (qsizetype k = 1; k < ways.size(); ++k) {
    joined = (k + 1 == ways.size() ? tr("%1と%2") : tr("%1、%2")).arg(joined, ways[k]);
  }
  return tr("%1, %2に進めます").arg(where, joined);
}

bool PlayCommands::step(Direction d, bool held) {
  if (!walk_ || finished_) return false;
  const std::int64_t now = stopwatch_.milliseconds();
  // A held key goes no faster than a child can follow.
  if (held && now - lastStepAt_ < kRepeatMilliseconds) return false;
  const auto next = walk_->step(trail_.at(), d);
  if (!next) {
    if (!held) QApplication::beep();
    return false;
  }
  lastStepAt_ = now;
  trail_.walkTo(*next);
  const int n = walk_->size();
  if (*next == CellPos{n, n}) finished_ = true;
  showWalk();
  if (finished_) reachExit();
  return true;
}

void PlayCommands::reachExit() {
  const std::int64_t seconds = (stopwatch_.milliseconds() - startedAt_) / 1000;
  const QString steps = tr("%1 歩でゴール! いちばん近い道は %2 歩")
                            .arg(trail_.steps())
                            .arg(walk_->shortestSteps().value_or(0));
  const QString time =
      tr("かかった時間: %1 分 %2 秒").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
  dialogs_.inform(&window_, tr("ゴール!"), steps + QLatin1Char('\n') + time);
}

CellPos PlayCommands::cellAt(const QPoint& at) const {
  const CellGeometry& g = walk_->geometry();
  const double unitsPerPixel = picture_.drawing().width() / static_cast<double>(picture_.width());
  const auto cell = [&](int pixel) {
    const auto units = static_cast<int>((pixel + 0.5) * unitsPerPixel);
    return std::clamp(units / g.unit + 1, 1, static_cast<int>(g.n));
  };
  return {cell(at.x()), cell(at.y())};
}

void PlayCommands::walkToward(CellPos target) {
  while (walk_ && !finished_ && trail_.at() != target) {
    const CellPos at = trail_.at();
    const int dx = target.x - at.x;
    const int dy = target.y - at.y;
    const Direction across = dx < 0 ? Direction::Left : Direction::Right;
    const Direction down = dy < 0 ? Direction::Up : Direction::Down;
    // The longer way first; the other where the longer one meets a wall.
    const bool acrossFirst = std::abs(dx) >= std::abs(dy);
    const Direction first = acrossFirst ? across : down;
    const Direction second = acrossFirst ? down : across;
    const bool secondMoves = acrossFirst ? dy != 0 : dx != 0;
    if (walk_->canStep(at, first)) {
      step(first);
    } else if (secondMoves && walk_->canStep(at, second)) {
      step(second);
    } else {
      return;
    }
  }
}

bool PlayCommands::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &picture_ || !walk_) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
        endWalk();
        return true;
      }
      if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
      const Direction d = directionOf(*key);
      if (d == Direction::Stuck) return false;
      step(d, key->isAutoRepeat());
      return true;
    }
    case QEvent::ShortcutOverride: {
      // Esc and the walking keys belong to the walk while the picture has the focus.
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->modifiers() == Qt::NoModifier &&
          (key->key() == Qt::Key_Escape || directionOf(*key) != Direction::Stuck)) {
        event->accept();
        return true;
      }
      return false;
    }
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) return false;
      // The marker's pixels, with a little room round it for a small marker.
      const qreal ratio = picture_.devicePixelRatioF();
      const QRect device = picture_.markerPixels(ratio);
      const QRectF logical(QPointF(device.topLeft()) / ratio, QSizeF(device.size()) / ratio);
      if (!logical.adjusted(-3, -3, 3, 3).contains(mouse->position())) return false;
      dragging_ = true;
      picture_.setFocus(Qt::MouseFocusReason);
      return true;
    }
    case QEvent::MouseMove: {
      if (!dragging_) return false;
      walkToward(cellAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
      return true;
    }
    case QEvent::MouseButtonRelease: {
      if (!dragging_) return false;
      dragging_ = false;
      return true;
    }
    default:
      return false;
  }
}

}  // namespace velkaro
