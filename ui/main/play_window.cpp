// The window 画面で遊ぶ opens.
#include "ui/main/play_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/maze_geometry.h"
#include "engine/seen_maze.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/picture_widget.h"
#include "platform/stopwatch.h"
#include "render/way_boxes.h"
#include "sheet/sheet_answer.h"

namespace velkaro {
namespace {

// The direction a key moves the marker in, or Stuck for any other key.
Direction directionOf(const QKeyEvent& key) {
  // Keypad digits carry `KeypadModifier`, so only keypad 4/6/8/2 move the marker. The same digits
  // on the number row give Stuck and fall through to the base handler.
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
// ...and at least this many logical pixels a side, where the cells are small.
constexpr double kMarkerLeastPixels = 9.0;
// A green that is neither the trail's blue, the answer's red nor the maze's black or white.
constexpr QRgb kMarkerColour = qRgb(0, 160, 0);
constexpr QRgb kTrailColour = qRgb(0, 0, 255);
constexpr QRgb kAnswerColour = qRgb(255, 0, 0);
constexpr QRgb kPaper = qRgb(255, 255, 255);

bool isWhite(const QImage& image, int x, int y) {
  // Only the RGB bytes are compared, ignoring alpha. A point outside the image is never white, so
  // callers may probe past the edges.
  return image.valid(x, y) && (image.pixel(x, y) & 0xffffffU) == (kPaper & 0xffffffU);
}

// The box is clipped to the image first, so boxes partly off the picture are fine; an empty
// intersection draws nothing. Rows are written as `QRgb`, so `image` must be a 32-bit format, as
// `base_` and `frame_` are.
void fill(QImage& image, const QRect& box, QRgb colour) {
  const QRect clipped = box.intersected(image.rect());
  for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    std::fill(row + clipped.left(), row + clipped.right() + 1, colour);
  }
}

// Every pixel of `image` as a square of `scale` x `scale` pixels.
QImage magnified(const QImage& image, int scale) {
  // Each source row is expanded once into the first of its `scale` destination rows, then that row
  // is copied whole into the other `scale - 1`. For example, a 3x2 image at scale 4 becomes 12x8,
  // with source pixel (1,0) filling x 4..7, y 0..3.
  QImage big(image.size() * scale, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    auto* first = reinterpret_cast<QRgb*>(big.scanLine(y * scale));
    QRgb* at = first;
    for (int x = 0; x < image.width(); ++x) at = std::fill_n(at, scale, from[x]);
    for (int k = 1; k < scale; ++k) {
      std::memcpy(big.scanLine(y * scale + k), first, static_cast<std::size_t>(big.bytesPerLine()));
    }
  }
  return big;
}

}  // namespace

// The maze area: it paints the window's frame and hands the mouse to the window; keys it leaves
// to the window.
class PlayWindow::Board final : public QWidget {
 public:
  // The board is the widget that takes the focus. It does not handle key presses itself, so they
  // propagate to `PlayWindow::keyPressEvent`.
  explicit Board(PlayWindow& window) : QWidget(&window), window_(window) {
    setObjectName(QStringLiteral("playBoard"));
    setFocusPolicy(Qt::StrongFocus);
    // `paintBoard` fills the whole rect before drawing the frame, so Qt need not erase the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(100, 100);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    window_.paintBoard(painter);
  }
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    // A new size may change the whole-number scale, so the next paint rebuilds the frame.
    window_.frameValid_ = false;
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) window_.pressBoard(event->position());
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if ((event->buttons() & Qt::LeftButton) != 0) window_.dragBoard(event->position());
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) window_.releaseBoard();
  }

 private:
  PlayWindow& window_;
};

// This is the largest whole factor at which the picture fits both ways, for example a 300x200
// picture in a 1000x500 room gives min(3, 2) = 2. It is never below 1, even when the picture does
// not fit. An empty picture returns 1 instead of dividing by zero.
int PlayWindow::wholeScale(QSize picture, QSize room) {
  if (picture.width() <= 0 || picture.height() <= 0) return 1;
  return std::max(1, std::min(room.width() / picture.width(), room.height() / picture.height()));
}

PlayWindow::PlayWindow(QWidget& parent, const RetainedPicture& picture, std::int32_t n,
                       const WayLine& way, Dialogs& dialogs, Stopwatch& stopwatch,
                       QAction* playAction)
    : QWidget(&parent, Qt::Window),
      picture_(picture),
      dialogs_(dialogs),
      stopwatch_(stopwatch),
      walk_(picture.drawing(), n),
      way_(way) {
  setObjectName(QStringLiteral("playWindow"));
  setWindowTitle(tr("画面で遊ぶ"));
  setAccessibleName(tr("画面で遊ぶ"));

  board_ = new Board(*this);
  board_->setAccessibleName(tr("迷路"));

  hint_ =
      new QLabel(tr("矢印キーか W A S D で進みます。道をクリックしても、ドラッグしても進めます。"
                    "F11: 全画面  Esc: 閉じる"),
                 this);
  hint_->setObjectName(QStringLiteral("playHint"));
  hint_->setAccessibleName(tr("遊び方"));

  answerAction_ = new QAction(tr("解答を表示"), this);
  answerAction_->setObjectName(QStringLiteral("playAnswerAction"));
  answerAction_->setCheckable(true);
  answerAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  // Toggling the answer invalidates the frame, so the red way appears or disappears at the next
  // paint.
  connect(answerAction_, &QAction::toggled, this, [this] { changed(); });
  // Added to the window, the action's Ctrl+R works wherever the focus is inside this window.
  addAction(answerAction_);
  // The same entry on the maze's own menu, as on the main window's picture.
  board_->addAction(answerAction_);
  // A right click on the board shows the board's own actions as its menu.
  board_->setContextMenuPolicy(Qt::ActionsContextMenu);
  // 画面で遊ぶ once more closes the window, as it ends the walk.
  if (playAction != nullptr) addAction(playAction);

  // The buttons take no focus: the keys belong to the maze.
  answerButton_ = new QPushButton(tr("解答を表示"), this);
  answerButton_->setObjectName(QStringLiteral("playAnswerButton"));
  answerButton_->setCheckable(true);
  answerButton_->setFocusPolicy(Qt::NoFocus);
  answerButton_->setAccessibleName(tr("解答を表示"));
  answerButton_->setToolTip(tr("出口までの道を赤で示します (Ctrl+R)"));
  answerButton_->setAccessibleDescription(answerButton_->toolTip());
  // Syncing both ways cannot loop: `toggled` is emitted only when the checked state actually
  // changes, so the second signal stops the round.
  connect(answerButton_, &QPushButton::toggled, answerAction_, &QAction::setChecked);
  connect(answerAction_, &QAction::toggled, answerButton_, &QPushButton::setChecked);

  closeButton_ = new QPushButton(tr("閉じる"), this);
  closeButton_->setObjectName(QStringLiteral("playCloseButton"));
  closeButton_->setFocusPolicy(Qt::NoFocus);
  closeButton_->setAccessibleName(tr("閉じる"));
  closeButton_->setToolTip(tr("迷路の画面に戻ります (Esc)"));
  closeButton_->setAccessibleDescription(closeButton_->toolTip());
  connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);

  auto* bar = new QHBoxLayout;
  bar->setContentsMargins(8, 4, 8, 4);
  bar->addWidget(hint_, 1);
  bar->addWidget(answerButton_);
  bar->addWidget(closeButton_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(board_, 1);
  layout->addLayout(bar);
  // Focusing the window focuses the board, which is where the keys are handled.
  setFocusProxy(board_);

  startedAt_ = stopwatch_.milliseconds();
  // Setting the last step one repeat interval in the past lets even an auto-repeated first step
  // through the throttle in `step`.
  lastStepAt_ = startedAt_ - kRepeatMilliseconds;
  board_->setAccessibleDescription(description());
}

void PlayWindow::open() {
  // The window opens on the screen of its parent, the main window, falling back to its own screen.
  const QScreen* where = parentWidget() != nullptr ? parentWidget()->screen() : screen();
  if (where != nullptr) setGeometry(where->availableGeometry());
  showMaximized();
  raise();
  activateWindow();
  board_->setFocus(Qt::ActiveWindowFocusReason);
  // When there is no shortest way, the window still opens and the walk can go on, but the player
  // is told first that the goal cannot be reached.
  if (!walk_.shortestSteps()) {
    dialogs_.inform(this, tr("画面で遊ぶ"),
                    tr("この迷路には出口までの道がありません。ゴールには着けません。"));
  }
}

QWidget& PlayWindow::board() const { return *board_; }

// The scale is recomputed from the board's current size on every call; nothing caches it.
int PlayWindow::scale() const { return wholeScale(picture_.size(), board_->size()); }

void PlayWindow::bringBaseUpToDate() {
  const qreal ratio = board_->devicePixelRatioF();
  // The base is rebuilt only when it is missing or the board's device pixel ratio changed, for
  // example after moving to another screen.
  if (!base_.isNull() && ratio == baseRatio_) return;
  base_ = picture_.screenImage(ratio).convertToFormat(QImage::Format_RGB32);
  // The image is treated as plain device pixels; painting undoes the ratio itself by scaling by `1
  // / baseRatio_`.
  base_.setDevicePixelRatio(1);
  baseRatio_ = ratio;
  // The lattice the main window's picture snaps its boxes to at this ratio.
  const CellGeometry& g = walk_.geometry();
  // The lattices map picture coordinates to column and row edges in `base_` pixels. `cellPixels`,
  // `cellAt` and the boxes below all depend on them, so every caller runs `bringBaseUpToDate`
  // first.
  columns_ = PixelLattice(g.n, g.unit, g.margin, picture_.drawing().width(), base_.width());
  rows_ = PixelLattice(g.n, g.unit, g.margin, picture_.drawing().height(), base_.height());
  // The entrance arrow's box lies white over the picture's corner in the main window.
  fill(base_,
       QRect(QPoint(columns_.from(kEntranceBox.left), rows_.from(kEntranceBox.top)),
             QPoint(columns_.to(kEntranceBox.right) - 1, rows_.to(kEntranceBox.bottom) - 1)),
       kPaper);
  // A new base invalidates the frame built on it.
  frameValid_ = false;
}

void PlayWindow::bringFrameUpToDate() {
  bringBaseUpToDate();
  const int s = scale();
  // The frame is rebuilt only when invalidated or when the scale differs from the one it was built
  // at.
  if (frameValid_ && frameScale_ == s) return;
  QImage shown = base_.copy();
  // Whiteness is read from `base_`, not from `shown`, so the red answer painted first does not
  // stop the blue trail from covering it where the two meet.
  const auto white = [this](int x, int y) { return isWhite(base_, x, y); };
  if (answerAction_->isChecked() && !way_.points.empty()) {
    for (const PixelBox& b : wayPixelBoxes(way_, columns_, rows_, white)) {
      // Pixel boxes are half-open on the right and bottom, so their width is `right - left`.
      fill(shown, QRect(b.left, b.top, b.right - b.left, b.bottom - b.top), kAnswerColour);
    }
  }
  // The trail along the middles of the cells walked, only where the maze shows white.
  const CellGeometry& g = walk_.geometry();
  const auto centre = [&g](int c) {
    // This is the middle of the cell's inner span, for example an inner span from 12 to 18 gives
    // 15.
    return static_cast<float>(g.innerStart(c) + g.innerEnd(c)) / 2;
  };
  WayLine line;
  // The corridor is the cell's unit less a margin on each side.
  line.corridor = static_cast<float>(g.unit - 2 * g.margin);
  for (const CellPos& c : trail_.cells()) line.points.push_back({centre(c.x), centre(c.y)});
  // A segment needs two points, so a trail of one cell draws no blue; only the marker shows. There
  // is one band per segment.
  if (line.points.size() >= 2) {
    line.bands.assign(line.points.size() - 1, line.corridor);
    for (const PixelBox& b : wayPixelBoxes(line, columns_, rows_, white)) {
      for (int y = b.top; y < b.bottom; ++y) {
        for (int x = b.left; x < b.right; ++x) {
          if (white(x, y)) shown.setPixel(x, y, kTrailColour);
        }
      }
    }
  }
  // Everything is drawn before magnifying, so the answer and the trail scale by the same whole
  // factor as the maze.
  frame_ = magnified(shown, s);
  frameScale_ = s;
  // The entrance's arrow in its box, as large as the box takes it, as the main window shows it.
  {
    // The two-point `QRect` form is inclusive, hence the `- 1` on the far corner.
    const QRect box(
        QPoint(s * columns_.from(kEntranceBox.left), s * rows_.from(kEntranceBox.top)),
        QPoint(s * columns_.to(kEntranceBox.right) - 1, s * rows_.to(kEntranceBox.bottom) - 1));
    QPainter painter(&frame_);
    QFont arrowFont = font();
    // The arrow's glyph is three fifths of the box height but at least 6 pixels, for example a
    // 40-pixel box gives 24.
    arrowFont.setPixelSize(std::max(6, box.height() * 3 / 5));
    painter.setFont(arrowFont);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, QStringLiteral("→"));
  }
  // The marker in the magnified pixels: a share of its cell, centred, never past the picture.
  const QRect cell = cellPixels(trail_.at());
  // The least size is in device pixels, for example 9 logical pixels at ratio 2 gives 18.
  const auto least = static_cast<int>(std::ceil(kMarkerLeastPixels * baseRatio_));
  const auto side = [least](int cellSide, int limit) {
    // For example, a 30-pixel cell gives ceil(21) = 21 and an 8-pixel cell gives the least size of
    // 9 (at ratio 1). The result is never larger than the frame.
    return std::min(limit, std::max(least, static_cast<int>(std::ceil(kMarkerShare * cellSide))));
  };
  const int w = side(cell.width(), frame_.width());
  const int h = side(cell.height(), frame_.height());
  // The marker is centred on its cell, then clamped so that a marker larger than an edge cell
  // stays inside the frame.
  const int left = std::clamp(cell.left() + (cell.width() - w) / 2, 0, frame_.width() - w);
  const int top = std::clamp(cell.top() + (cell.height() - h) / 2, 0, frame_.height() - h);
  marker_ = QRect(left, top, w, h);
  fill(frame_, marker_, kMarkerColour);
  frameValid_ = true;
}

// The rect runs to the start of the next cell, so neighbouring cells tile the frame without gaps
// or overlap. It is in magnified device pixels.
QRect PlayWindow::cellPixels(CellPos c) {
  bringBaseUpToDate();
  const CellGeometry& g = walk_.geometry();
  const int s = scale();
  return QRect(QPoint(s * columns_.from(g.cellStart(c.x)), s * rows_.from(g.cellStart(c.y))),
               QPoint(s * columns_.from(g.cellStart(c.x + 1)) - 1,
                      s * rows_.from(g.cellStart(c.y + 1)) - 1));
}

QImage PlayWindow::shownImage() {
  bringFrameUpToDate();
  return frame_;
}

QRect PlayWindow::markerPixels() {
  bringFrameUpToDate();
  return marker_;
}

// `mazeRect` is in logical pixels: the picture's size times the whole scale.
QRect PlayWindow::mazeRect() {
  const QSize logical = picture_.size() * scale();
  // Centred; where even the picture's own size does not fit, from the top-left corner.
  return QRect(QPoint(std::max(0, (board_->width() - logical.width()) / 2),
                      std::max(0, (board_->height() - logical.height()) / 2)),
               logical);
}

QPoint PlayWindow::cellCentre(CellPos c) {
  const QPointF centre = QRectF(cellPixels(c)).center();
  // This turns the device-pixel centre back into logical pixels and offsets it by where the maze
  // sits on the board.
  return mazeRect().topLeft() + (centre / baseRatio_).toPoint();
}

void PlayWindow::paintBoard(QPainter& painter) {
  bringFrameUpToDate();
  painter.fillRect(board_->rect(), palette().color(QPalette::Window));
  const QRect maze = mazeRect();
  painter.save();
  // Whole device pixels: the frame is drawn one to one.
  painter.scale(1 / baseRatio_, 1 / baseRatio_);
  const QPoint origin = (QPointF(maze.topLeft()) * baseRatio_).toPoint();
  painter.drawImage(origin, frame_);
  painter.restore();
  // The way's points are empty when no way was found. The message grows with the scale: 12 pixels
  // per step, at least 12.
  if (answerAction_->isChecked() && way_.points.empty()) {
    // No way: the message in red on a white plate at the top, as on the main window.
    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(std::max(12, 12 * frameScale_));
    painter.setFont(bold);
    const QFontMetrics metrics(bold);
    const QString text = noWayText();
    const QSize size = metrics.size(Qt::TextSingleLine, text);
    // The padding is a quarter of the line height plus one pixel, on every side of the text.
    const int padding = metrics.height() / 4 + 1;
    const QRect plate(maze.left() + (maze.width() - size.width()) / 2 - padding,
                      maze.top() + padding, size.width() + 2 * padding,
                      size.height() + 2 * padding);
    painter.fillRect(plate, Qt::white);
    painter.setPen(QColor(kAnswerColour));
    painter.drawText(plate, Qt::AlignCenter | Qt::TextSingleLine, text);
  }
}

// Every change of the walk or the answer goes through here. It repaints the board and tells
// assistive technology the new description.
void PlayWindow::changed() {
  frameValid_ = false;
  board_->update();
  board_->setAccessibleDescription(description());
  QAccessibleEvent event(board_, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

QString PlayWindow::description() const {
  const CellPos at = trail_.at();
  QStringList ways;
  // The directions are always listed in this order: left, right, up, down.
  const std::pair<Direction, QString> names[] = {{Direction::Left, tr("左")},
                                                 {Direction::Right, tr("右")},
                                                 {Direction::Up, tr("上")},
                                                 {Direction::Down, tr("下")}};
  for (const auto& [d, name] : names) {
    if (walk_.canStep(at, d)) ways << name;
  }
  const QString where = tr("%1 列 %2 行").arg(at.x).arg(at.y);
  if (finished_) return tr("%1, ゴールです").arg(where);
  if (ways.isEmpty()) return tr("%1, どこにも進めません").arg(where);
  QString joined = ways.first();
  // The last pair is joined with と and the earlier ones with 、, for example [左, 右, 上] gives 左、右
  // and then 左、右と上.
  for (qsizetype k = 1; k < ways.size(); ++k) {
    joined = (k + 1 == ways.size() ? tr("%1と%2") : tr("%1、%2")).arg(joined, ways[k]);
  }
  return tr("%1, %2に進めます").arg(where, joined);
}

bool PlayWindow::step(Direction d, bool held) {
  // Once the exit is reached, the marker never moves again.
  if (finished_) return false;
  const std::int64_t now = stopwatch_.milliseconds();
  // A held key goes no faster than a child can follow.
  if (held && now - lastStepAt_ < kRepeatMilliseconds) return false;
  const auto next = walk_.step(trail_.at(), d);
  if (!next) {
    // Only a deliberate press beeps at a wall; a held key stays silent.
    if (!held) QApplication::beep();
    return false;
  }
  // Only a step that moved resets the throttle.
  lastStepAt_ = now;
  trail_.walkTo(*next);
  const int n = walk_.size();
  // The exit cell is (n, n). `finished_` is set before `changed` so that the description already
  // says the goal is reached.
  if (*next == CellPos{n, n}) finished_ = true;
  changed();
  // The message comes after `changed`, so the final frame is already shown under the dialog.
  if (finished_) reachExit();
  return true;
}

void PlayWindow::reachExit() {
  // Seconds are truncated to whole seconds, for example 125000 ms gives 2 分 05 秒, with the seconds
  // padded to two digits.
  const std::int64_t seconds = (stopwatch_.milliseconds() - startedAt_) / 1000;
  const QString steps = tr("%1 歩でゴール! いちばん近い道は %2 歩")
                            .arg(trail_.steps())
                            .arg(walk_.shortestSteps().value_or(0));
  const QString time =
      tr("かかった時間: %1 分 %2 秒").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
  QFont large = hint_->font();
  large.setBold(true);
  large.setPointSizeF(large.pointSizeF() * 1.5);
  hint_->setFont(large);
  hint_->setText(steps);
  dialogs_.inform(this, tr("ゴール!"), steps + QLatin1Char('\n') + time);
}

std::optional<CellPos> PlayWindow::cellAt(QPointF at, bool clamp) {
  bringBaseUpToDate();
  const int s = scale();
  // This maps a logical point to `base_` pixels: it subtracts the maze's origin, multiplies by the
  // ratio and divides by the scale. For example, a point 30 logical pixels right of the origin at
  // ratio 2 and scale 3 lands on base pixel 20.
  const QPointF device = (at - QPointF(mazeRect().topLeft())) * baseRatio_ / s;
  const CellGeometry& g = walk_.geometry();
  const auto cell = [&g, clamp](const PixelLattice& lattice, double pixel) -> std::optional<int> {
    const auto p = static_cast<int>(std::floor(pixel));
    // Before the first cell, or past the last one, a point gives cell 1 or n when clamping and no
    // cell otherwise. Within the grid a linear scan finds the first cell whose next start lies
    // beyond the pixel.
    if (p < lattice.from(g.cellStart(1))) {
      return clamp ? std::optional<int>(1) : std::nullopt;
    }
    for (int c = 1; c <= g.n; ++c) {
      if (p < lattice.from(g.cellStart(c + 1))) return c;
    }
    return clamp ? std::optional<int>(g.n) : std::nullopt;
  };
  const auto x = cell(columns_, device.x());
  const auto y = cell(rows_, device.y());
  if (!x || !y) return std::nullopt;
  return CellPos{*x, *y};
}

bool PlayWindow::reachableStraight(CellPos target) const {
  CellPos at = trail_.at();
  // Only targets on the marker's row or column qualify, and every step toward them must be open;
  // the first wall makes the target unreachable.
  if (at.x != target.x && at.y != target.y) return false;
  const Direction d = target.x < at.x   ? Direction::Left
                      : target.x > at.x ? Direction::Right
                      : target.y < at.y ? Direction::Up
                                        : Direction::Down;
  while (at != target) {
    const auto next = walk_.step(at, d);
    if (!next) return false;
    at = *next;
  }
  return true;
}

void PlayWindow::walkToward(CellPos target) {
  while (!finished_ && trail_.at() != target) {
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
    if (walk_.canStep(at, first)) {
      step(first);
    } else if (secondMoves && walk_.canStep(at, second)) {
      step(second);
    } else {
      // When both ways are walled, the walk stops short of the target.
      return;
    }
  }
}

void PlayWindow::pressBoard(const QPointF& at) {
  // The board takes the focus even after the goal, so the keys keep working after a click.
  board_->setFocus(Qt::MouseFocusReason);
  if (finished_) return;
  // Without clamping, a click outside the grid does nothing.
  const auto cell = cellAt(at, false);
  if (!cell) return;
  if (*cell != trail_.at()) {
    // A click walks only where a straight open corridor leads; elsewhere nothing moves.
    if (!reachableStraight(*cell)) {
      QApplication::beep();
      return;
    }
    walkToward(*cell);
  }
  // A drag starts only after a press that was accepted, including a press on the marker's own
  // cell; a refused click beeps and starts no drag.
  dragging_ = true;
}

void PlayWindow::dragBoard(const QPointF& at) {
  if (!dragging_) return;
  // Clamping lets a drag past the edge keep walking toward the nearest edge cell. A drag walks
  // greedily, so unlike a click it is not limited to straight corridors.
  if (const auto cell = cellAt(at, true)) walkToward(*cell);
}

void PlayWindow::releaseBoard() { dragging_ = false; }

void PlayWindow::toggleFullScreen() {
  if (isFullScreen()) {
    showMaximized();
  } else {
    showFullScreen();
  }
  raise();
  activateWindow();
  board_->setFocus(Qt::OtherFocusReason);
}

void PlayWindow::keyPressEvent(QKeyEvent* event) {
  // Keypad keys carry `KeypadModifier`; stripping it lets keypad arrows and Esc count as plain
  // keys.
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::NoModifier && event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  if (modifiers == Qt::NoModifier && event->key() == Qt::Key_F11) {
    // A held F11 would otherwise flip the window back and forth on each repeat.
    if (!event->isAutoRepeat()) toggleFullScreen();
    return;
  }
  const Direction d = directionOf(*event);
  // A key with modifiers, or one that is not a direction, goes to the base handler, which passes
  // it on unhandled.
  if (modifiers != Qt::NoModifier || d == Direction::Stuck) {
    QWidget::keyPressEvent(event);
    return;
  }
  step(d, event->isAutoRepeat());
}

void PlayWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // `closed` is emitted on every close of the window, whether from Esc, the close button or the
  // window frame.
  emit closed();
}

}  // namespace velkaro
