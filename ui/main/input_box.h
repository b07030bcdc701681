// The size and glyph boxes: line edits that show their whole text whenever they are not edited.
#pragma once

#include <QLineEdit>

namespace velkaro {

// A short text in a large font nearly fills these boxes: "199" is wider than the size box. While
// the box is edited it scrolls as any line edit does; otherwise the text is drawn centred and, if
// it is still too wide, narrowed just enough to fit, so that it never shows cut off.
class InputBox final : public QLineEdit {
 public:
  InputBox(const QString& text, QWidget* parent) : QLineEdit(text, parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace velkaro
