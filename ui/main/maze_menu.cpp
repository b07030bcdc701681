// The menu on the maze picture.
#include "ui/main/maze_menu.h"

#include <QAction>
#include <QMenu>
#include <QShortcut>
#include <QWidget>

namespace velkaro {
namespace {

// The entries fall into groups set apart by separators: the answer and the walk on the screen, the
// files and prints with the ink they take, the clipboard, the information, the class set and the
// book, the stamps.
constexpr std::array<int, MazeMenu::kEntries> kGroupOf{0, 0, 1, 1, 1, 1, 1, 2, 3, 4, 4, 5, 5};

}  // namespace

MazeMenu::MazeMenu(QWidget& window, QWidget& picture)
    : QObject(&window), window_(window), picture_(picture), menu_(new QMenu(&window)) {
  // The menu is a child of the window but no control of its design, so it goes unnamed.
  picture_.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&picture_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { popUp(picture_.mapToGlobal(at)); });
  // From the keyboard the menu opens over the middle of the picture.
  for (const QKeySequence& keys :
       {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
    auto* shortcut = new QShortcut(keys, &window_);
    connect(shortcut, &QShortcut::activated, this,
            [this] { popUp(picture_.mapToGlobal(picture_.rect().center())); });
  }
}

void MazeMenu::setAction(Entry entry, QAction* action) {
  actions_.at(static_cast<std::size_t>(entry)) = action;
  action->setShortcutVisibleInContextMenu(true);
  window_.addAction(action);
  rebuild();
}

void MazeMenu::popUp(const QPoint& global) { menu_->popup(global); }

void MazeMenu::rebuild() {
  menu_->clear();
  int lastGroup = -1;
  for (std::size_t k = 0; k < actions_.size(); ++k) {
    if (actions_[k] == nullptr) continue;
    if (lastGroup >= 0 && kGroupOf[k] != lastGroup) menu_->addSeparator();
    menu_->addAction(actions_[k]);
    lastGroup = kGroupOf[k];
  }
}

}  // namespace velkaro
