// The main window's stencil commands.
#include "ui/main/stencil_commands.h"

#include <QAction>
#include <QWidget>

#include "platform/qt/dialogs.h"
#include "ui/main/maze_menu.h"
#include "ui/main/maze_session.h"
#include "ui/main/picture_stencil_dialog.h"
#include "ui/main/word_stencil_dialog.h"

namespace velkaro {

// Parented to the window, so Qt deletes these commands, and the actions they own, along with it.
StencilCommands::StencilCommands(QWidget& window, MazeSession& session, Dialogs& dialogs)
    : QObject(&window), window_(window), session_(session), dialogs_(dialogs) {}

// Both actions are children of this object, and the menu decides where each Entry shows. The
// object names let code find the actions by name.
void StencilCommands::addTo(MazeMenu& menu) {
  auto* word = new QAction(tr("文字を入れる…"), this);
  word->setObjectName(QStringLiteral("wordStencilAction"));
  connect(word, &QAction::triggered, this, &StencilCommands::stampWord);
  menu.setAction(MazeMenu::Entry::WordStencil, word);

  auto* picture = new QAction(tr("絵を入れる…"), this);
  picture->setObjectName(QStringLiteral("pictureStencilAction"));
  connect(picture, &QAction::triggered, this, &StencilCommands::stampPicture);
  menu.setAction(MazeMenu::Entry::PictureStencil, picture);
}

void StencilCommands::forgetStampsOfOlderMazes() {
  const MazeState& maze = session_.maze().state();
  // There is nothing to forget while the drawing's generation is unchanged and the masks still
  // match the maze's side. A maze of another side gets fresh masks even within the same
  // generation.
  if (session_.drawing().generation() == generation_ && words_.size() == maze.n) return;
  generation_ = session_.drawing().generation();
  words_ = CellMask(maze.n);
  pictures_ = CellMask(maze.n);
}

// Adds the set cells of cells to stamped and clears none already set there. Coordinates run from 1
// to size inclusive.
void StencilCommands::remember(CellMask& stamped, const CellMask& cells) {
  for (int x = 1; x <= cells.size(); ++x) {
    for (int y = 1; y <= cells.size(); ++y) {
      if (cells.contains(x, y)) stamped.set(x, y, true);
    }
  }
}

void StencilCommands::stampWord() {
  // Drops stamps from an earlier maze before the stamped pictures are handed to the dialog as
  // cells the word must keep clear of.
  forgetStampsOfOlderMazes();
  WordStencilDialog dialog(session_.maze().state(), &window_);
  dialog.setObjectName(QStringLiteral("wordStencilDialog"));
  dialog.setPictureBefore(pictures_);
  // Cancel, or a refused plan whose cells come back empty, leaves the session and the remembered
  // stamps unchanged.
  if (dialog.exec() != QDialog::Accepted || dialog.cells().empty()) return;
  session_.stampCells(dialog.cells());
  remember(words_, dialog.cells());
}

QString StencilCommands::choosePicture(QWidget* parent) {
  return dialogs_.openFileName(parent, tr("絵を入れる"),
                               tr("絵 (*.png *.jpg *.jpeg *.svg);;すべてのファイル (*)"));
}

void StencilCommands::stampPicture() {
  const QString file = choosePicture(&window_);
  // An empty name is taken as the open dialog being cancelled, so this returns before the stamps
  // are reset or anything else changes.
  if (file.isEmpty()) return;
  forgetStampsOfOlderMazes();
  PictureStencilDialog dialog(session_.maze().state(), &window_);
  dialog.setObjectName(QStringLiteral("pictureStencilDialog"));
  dialog.setWordBefore(words_);
  dialog.setFileChooser([this](QWidget* parent) { return choosePicture(parent); });
  // A picture that cannot be read or stamped is refused in the dialog, where another can be chosen.
  dialog.openFile(file);
  if (dialog.exec() != QDialog::Accepted || dialog.cells().empty()) return;
  session_.stampCells(dialog.cells());
  remember(pictures_, dialog.cells());
}

}  // namespace velkaro
