// The menu on the maze picture: opened by a right click on the picture, or by the context-menu
// key or Shift+F10 anywhere in the window. Its entries keep one fixed order whatever adds them.
#pragma once

#include <QObject>
#include <QPoint>
#include <array>

class QAction;
class QMenu;
class QWidget;

namespace velkaro {

class MazeMenu final : public QObject {
  Q_OBJECT

 public:
  // The entries in the menu's order; each command that owns one puts its action there.
  enum class Entry {
    ShowAnswer,       // 解答を表示
    Play,             // 画面で遊ぶ
    Save,             // 保存…
    SaveWithAnswer,   // 解答つきで保存…
    Print,            // 印刷…
    PrintWithAnswer,  // 解答つきで印刷…
    LineInk,          // 線で描く
    CopyImage,        // 画像をコピー
    MazeInfo,         // 迷路の情報…
    ClassSet,         // クラス分の迷路…
    Book,             // 本を作る…
    WordStencil,      // 文字を入れる…
    PictureStencil,   // 絵を入れる…
  };
  static constexpr std::size_t kEntries = 13;

  MazeMenu(QWidget& window, QWidget& picture);

  // Puts `action` at its entry's place. Its shortcut works anywhere in the window.
  void setAction(Entry entry, QAction* action);
  QMenu& menu() const { return *menu_; }
  // Opens the menu at a point on the screen.
  void popUp(const QPoint& global);

 private:
  void rebuild();

  QWidget& window_;
  QWidget& picture_;
  QMenu* menu_;
  std::array<QAction*, kEntries> actions_{};
};

}  // namespace velkaro
