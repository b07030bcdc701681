// Replaying a drawing list onto any painter.
#include "platform/qt/replay_drawing.h"

#include <QPainter>
#include <QString>

#include "platform/qt/colours.h"

namespace velkaro {

void replayDrawing(QPainter& painter, const DrawingList& list, std::size_t from,
                   const QTransform& toPainter, const QFont& font, const QColor& textColour) {
  // Saving and restoring keeps the caller's painter state, since the loop changes its
  // antialiasing, font and pen.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setFont(font);
  const auto& ops = list.ops();
  for (std::size_t k = from; k < ops.size(); ++k) {
    const DrawOp& op = ops[k];
    if (op.kind == DrawOp::Kind::Box) {
      // Normalizing gives a positive size whichever corners the entry names: (5,5)-(2,3) becomes
      // the box at (2,3), 3 wide and 2 high.
      const QRectF box = QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)).normalized();
      painter.fillRect(toPainter.mapRect(box), toQColor(op.colour));
    } else {
      painter.setPen(textColour);
      // Only the anchor point is mapped, so the text keeps the font's size whatever the
      // transform's scale.
      const QPointF at = toPainter.map(QPointF(op.x1, op.y1));
      // The huge rectangle only fixes the text's top-left corner.
      painter.drawText(QRectF(at, QSizeF(100000, 100000)), Qt::AlignLeft | Qt::AlignTop,
                       QString::fromStdString(op.text));
    }
  }
  painter.restore();
}

}  // namespace velkaro
