// Walking the maze on the screen.
#include "ui/main/play_commands.h"

#include <QAction>
#include <QWidget>

#include "ui/main/maze_menu.h"
#include "ui/main/maze_session.h"
#include "ui/main/play_window.h"

namespace velkaro {

PlayCommands::PlayCommands(QWidget& window, MazeSession& session, Dialogs& dialogs,
                           Stopwatch& stopwatch)
    : QObject(&window),
      window_(window),
      session_(session),
      dialogs_(dialogs),
      stopwatch_(stopwatch) {
  // The walk belongs to the maze as it was.
  connect(&session_, &MazeSession::mazeChanged, this, &PlayCommands::endWalk);
}

PlayCommands::~PlayCommands() { delete playWindow_.data(); }

void PlayCommands::addTo(MazeMenu& menu) {
  playAction_ = new QAction(tr("画面で遊ぶ"), this);
  playAction_->setObjectName(QStringLiteral("playAction"));
  playAction_->setCheckable(true);
  // A line edit leaves Ctrl+G alone, so the walk starts while a text box has the focus too.
  playAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  connect(playAction_, &QAction::toggled, this, &PlayCommands::play);
  menu.setAction(MazeMenu::Entry::Play, playAction_);
}

CellPos PlayCommands::marker() const { return playWindow_->marker(); }
const WalkTrail& PlayCommands::trail() const { return playWindow_->trail(); }

bool PlayCommands::step(Direction d, bool held) { return playing() && playWindow_->step(d, held); }

QString PlayCommands::description() const {
  return playing() ? playWindow_->description() : QString();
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
  if (!playing()) return;
  if (playAction_ != nullptr) playAction_->setChecked(false);
  stop();
}

void PlayCommands::start() {
  if (playing()) return;
  // The walk is read from the picture as it is now; anything drawn there past the session must not
  // count as a change that ends it later.
  session_.catchUp();
  const MazeWay& way = session_.way();
  auto* shown = new PlayWindow(window_, session_.picture(), session_.size(),
                               way.found ? way.line : WayLine{}, dialogs_, stopwatch_, playAction_);
  shown->setAttribute(Qt::WA_DeleteOnClose);
  playWindow_ = shown;
  connect(shown, &PlayWindow::closed, this, &PlayCommands::endWalk);
  shown->open();
}

void PlayCommands::stop() {
  PlayWindow* shown = playWindow_.data();
  if (shown == nullptr) return;
  playWindow_.clear();
  disconnect(shown, nullptr, this, nullptr);
  shown->close();
  // Back to the main window, with the maze as it was.
  window_.raise();
  window_.activateWindow();
}

}  // namespace velkaro
