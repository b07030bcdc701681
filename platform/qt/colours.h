// The program's colours in Qt's terms, and the white windows.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

#include "engine/surface.h"

namespace velkaro {

inline QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

// Both windows are white behind their controls.
inline void useWhiteBackground(QWidget& window) {
  QPalette background = window.palette();
  background.setColor(QPalette::Window, Qt::white);
  window.setPalette(background);
  window.setAutoFillBackground(true);
}

}  // namespace velkaro
