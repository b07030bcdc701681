// cright, the opening window: built from its design table, loaded, and animated by Timer1.
#include "ui/opening/cright.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include "platform/numeric.h"
#include "platform/qt/twips.h"
#include "ui/main/form1.h"
#include "ui/opening/opening_layout.h"

namespace velkaro {
namespace {

QRect twipsRect(const opening::BoxDesign& d) {
  return QRect(twipsToPixels(d.left), twipsToPixels(d.top), twipsToPixels(d.width),
               twipsToPixels(d.height));
}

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

cright::cright(MainWindowFactory makeMainWindow) : makeMainWindow_(std::move(makeMainWindow)) {
  if (!makeMainWindow_) makeMainWindow_ = [] { return new Form1(); };

  setObjectName(QStringLiteral("cright"));
  setWindowTitle(QStringLiteral("オープニング"));
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  // A tool window does not end the program when closed unless asked to; this one is the only
  // window until the hand-over, so closing it must.
  setAttribute(Qt::WA_QuitOnClose, true);
  setAttribute(Qt::WA_DeleteOnClose, true);
  setFixedSize(twipsToPixels(opening::kClientWidthTwips),
               twipsToPixels(opening::kClientHeightTwips));
  QPalette background = palette();
  background.setColor(QPalette::Window, Qt::white);
  setPalette(background);
  setAutoFillBackground(true);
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
  Form_Load();
}

cright::~cright() = default;

void cright::buildControls() {
  // The design's timer: enabled, 50 ms. Never early, so the animation keeps its schedule.
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setTimerType(Qt::PreciseTimer);
  Timer1->setInterval(50);
  connect(Timer1, &QTimer::timeout, this, &cright::Timer1_Timer);

  // Picture7 is white like the window; the boxes inside it take the system window colour.
  Picture7 = pictureBox(this, QStringLiteral("Picture7"), opening::kPicture7, QPalette::Window,
                        QStringLiteral(":/assets/title.gif"));
  Picture2 = pictureBox(Picture7, QStringLiteral("Picture2"), opening::kPicture2, QPalette::Base);
  for (int i = 0; i < opening::kSteps; ++i) {
    const auto at = static_cast<std::size_t>(i);
    Picture8[at] =
        pictureBox(Picture7, QStringLiteral("Picture8_%1").arg(i), opening::kPicture8[at],
                   QPalette::Base, QStringLiteral(":/assets/frame%1.gif").arg(i));
    Picture1[at] = pictureBox(Picture7, QStringLiteral("Picture1_%1").arg(i),
                              opening::kPicture1[at], QPalette::Base);
  }
  // Front to back: Picture2, frame boxes 11 down to 0, cover boxes 0 up to 11. Raising from the
  // back leaves the first of that list in front.
  for (int i = opening::kSteps - 1; i >= 0; --i) Picture1[static_cast<std::size_t>(i)]->raise();
  for (QLabel* frame : Picture8) frame->raise();
  Picture2->raise();
}

void cright::Form_Load() {
  tick_ = 0;
  Timer1->start();
  Timer1->setInterval(50);
  for (k_ = 0; k_ <= 11; ++k_) {
    Picture8[static_cast<std::size_t>(k_)]->setVisible(false);
    Picture1[static_cast<std::size_t>(k_)]->setVisible(true);
  }
}

void cright::Timer1_Timer() {
  if (tick_ <= 11) {
    const auto at = static_cast<std::size_t>(tick_);
    if (tick_ >= 1) Picture8[at - 1]->setVisible(false);
    Picture8[at]->setVisible(true);
    Picture1[at]->setVisible(false);
    // The square in 16 bits, the rest in double; the result rounds to the nearest whole ms.
    const auto square = static_cast<std::int16_t>(tick_ * tick_);
    Timer1->setInterval(roundTo32(square / 3.0 + 50.0));
    ++tick_;
  }
  if (tick_ >= 12) {
    Picture8[11]->setVisible(true);
    Picture2->setVisible(false);
    ++tick_;
  }
  if (tick_ == 27) handOver();
}

void cright::handOver() {
  // The main window is on the screen before this one goes, so the program never runs out of
  // windows here.
  QWidget* mainWindow = makeMainWindow_();
  mainWindow->setAttribute(Qt::WA_DeleteOnClose, true);
  mainWindow->show();
  hide();
  Unload();
  mainWindow->setVisible(true);
}

void cright::Unload() {
  Timer1->stop();
  deleteLater();
}

void cright::closeEvent(QCloseEvent* event) {
  // Closed before the hand-over: the timer ends with the window, so the main window never comes.
  Timer1->stop();
  event->accept();
}

}  // namespace velkaro
