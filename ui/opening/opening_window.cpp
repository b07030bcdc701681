// The opening window: the title animation on its timer, then the hand-over to the main window.
#include "ui/opening/opening_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include "engine/numeric.h"
#include "platform/qt/colours.h"
#include "platform/qt/twips.h"
#include "ui/main/main_window.h"
#include "ui/opening/animation_clock.h"
#include "ui/opening/opening_layout.h"

namespace velkaro {
namespace {

// A borderless picture box: its picture unscaled from the top-left corner, cut off at its edges,
// on the palette's background role.
QLabel* pictureBox(QWidget* parent, const QString& name, const opening::BoxDesign& d,
                   QPalette::ColorRole background, const QString& picture = {}) {
  auto* box = new QLabel(parent);
  box->setObjectName(name);
  box->setGeometry(twipsRect(d));
  box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  box->setBackgroundRole(background);
  box->setAutoFillBackground(true);
  if (!picture.isEmpty()) box->setPixmap(QPixmap(picture));
  return box;
}

}  // namespace

OpeningWindow::OpeningWindow(MainWindowFactory makeMainWindow, AnimationClock* clock)
    : makeMainWindow_(std::move(makeMainWindow)), clock_(clock) {
  if (!makeMainWindow_) makeMainWindow_ = [] { return new MainWindow(); };

  setObjectName(QStringLiteral("OpeningWindow"));
  setWindowTitle(QStringLiteral("オープニング"));
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  // A tool window does not end the program when closed unless asked to; this one is the only
  // window until the hand-over, so closing it must.
  setAttribute(Qt::WA_QuitOnClose, true);
  setAttribute(Qt::WA_DeleteOnClose, true);
  setFixedSize(twipsToPixels(opening::kClientWidthTwips),
               twipsToPixels(opening::kClientHeightTwips));
  useWhiteBackground(*this);
  setWindowIcon(QIcon(QStringLiteral(":/assets/opening_icon.gif")));
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect place(
        QPoint(twipsToPixels(opening::kScreenLeftTwips), twipsToPixels(opening::kScreenTopTwips)),
        size());
    // The design's place, unless the screen is too small for it.
    move(screen->availableGeometry().contains(place)
             ? place.topLeft()
             : screen->availableGeometry().center() - rect().center());
  }

  buildControls();
  load();
}

// A clock of the caller's may outlive the window: it must not call it any more.
OpeningWindow::~OpeningWindow() { clock_->stop(); }

void OpeningWindow::buildControls() {
  if (clock_ == nullptr) {
    ownClock_ = std::make_unique<TimerClock>(this, QStringLiteral("animationTimer"));
    clock_ = ownClock_.get();
  }
  clock_->setInterval(50);
  clock_->onEvent([this] { onTimer(); });

  // The title is white like the window; the boxes inside it take the system window colour.
  title_ = pictureBox(this, QStringLiteral("titlePicture"), opening::kTitle, QPalette::Window,
                      QStringLiteral(":/assets/title.gif"));
  mottoCover_ =
      pictureBox(title_, QStringLiteral("mottoCover"), opening::kMottoCover, QPalette::Base);
  for (int i = 0; i < opening::kSteps; ++i) {
    const auto at = static_cast<std::size_t>(i);
    frameBoxes_[at] =
        pictureBox(title_, QStringLiteral("frameBox_%1").arg(i), opening::kFrameBoxes[at],
                   QPalette::Base, QStringLiteral(":/assets/frame%1.gif").arg(i));
    coverBoxes_[at] = pictureBox(title_, QStringLiteral("coverBox_%1").arg(i),
                                 opening::kCoverBoxes[at], QPalette::Base);
  }
  // Front to back: the motto cover, frame boxes 11 down to 0, cover boxes 0 up to 11. Raising from
  // the back leaves the first of that list in front.
  for (int i = opening::kSteps - 1; i >= 0; --i) coverBoxes_[static_cast<std::size_t>(i)]->raise();
  for (QLabel* frame : frameBoxes_) frame->raise();
  mottoCover_->raise();
}

void OpeningWindow::load() {
  tick_ = 0;
  clock_->start();
  clock_->setInterval(50);
  for (std::size_t k = 0; k < frameBoxes_.size(); ++k) {
    frameBoxes_[k]->setVisible(false);
    coverBoxes_[k]->setVisible(true);
  }
}

void OpeningWindow::onTimer() {
  if (tick_ <= 11) {
    const auto at = static_cast<std::size_t>(tick_);
    if (tick_ >= 1) frameBoxes_[at - 1]->setVisible(false);
    frameBoxes_[at]->setVisible(true);
    coverBoxes_[at]->setVisible(false);
    // The square in 16 bits, the rest in double; the result rounds to the nearest whole ms.
    const auto square = static_cast<std::int16_t>(tick_ * tick_);
    clock_->setInterval(roundTo32(square / 3.0 + 50.0));
    ++tick_;
  }
  if (tick_ >= 12) {
    frameBoxes_[11]->setVisible(true);
    mottoCover_->setVisible(false);
    ++tick_;
  }
  if (tick_ == 27) handOver();
}

void OpeningWindow::handOver() {
  // The main window is on the screen before this one goes, so the program never runs out of
  // windows here.
  QWidget* mainWindow = makeMainWindow_();
  mainWindow->setAttribute(Qt::WA_DeleteOnClose, true);
  mainWindow->show();
  hide();
  unload();
  mainWindow->setVisible(true);
}

void OpeningWindow::unload() {
  clock_->stop();
  deleteLater();
}

void OpeningWindow::closeEvent(QCloseEvent* event) {
  // Closed before the hand-over: the timer ends with the window, so the main window never comes.
  clock_->stop();
  event->accept();
}

}  // namespace velkaro
