// The glyph stencil: the glyph box's text, drawn on the glyph picture, blocks the cells under it.
#include <QLineEdit>

#include "platform/qt/picture_widget.h"
#include "ui/main/form1.h"

namespace velkaro {

void Form1::Command1_Click() {
  Picture1->clear();
  Picture1->printText(800, 800, Text3->text());
  engine_->stamp(
      [this](float sx, float sy) { return Picture1->point(sx, sy).rgb() == qRgb(0, 0, 0); });
}

}  // namespace velkaro
