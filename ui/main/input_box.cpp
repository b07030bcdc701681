// The size and glyph boxes: line edits that show their whole text whenever they are not edited.
#include "ui/main/input_box.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

namespace velkaro {

void InputBox::paintEvent(QPaintEvent* event) {
  if (hasFocus()) {
    QLineEdit::paintEvent(event);
    return;
  }
  QPainter painter(this);
  QStyleOptionFrame frame;
  initStyleOption(&frame);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, this);
  const QRect inner = rect().adjusted(1, 1, -1, -1);  // inside the one-pixel border
  QFont narrowed = font();
  const qreal width = QFontMetricsF(narrowed).horizontalAdvance(text());
  if (width > inner.width()) {
    // QFont's stretch is a percentage of the normal width.
    narrowed.setStretch(std::max(50, static_cast<int>(std::floor(100.0 * inner.width() / width))));
  }
  painter.setFont(narrowed);
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(inner, Qt::AlignCenter, text());
}

}  // namespace velkaro
