// The sheet: the window as it shows, painted control by control onto any painter.
#include "ui/main/window_sheet.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <array>
#include <vector>

#include "platform/qt/picture_widget.h"

namespace velkaro {
namespace {

// A line edit keeps its text this far from its sides (QLineEdit's own margins).
constexpr int kLineEditHorizontalMargin = 2;

// A font measured in points grows with the device's resolution; shrink it so that the text keeps
// its size on the screen relative to the window.
QFont onPage(QFont font, qreal fontScale) {
  if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * fontScale);
  }
  return font;
}

void paintPicture(QPainter& painter, const RetainedPicture& picture, qreal fontScale) {
  painter.fillRect(picture.rect(), picture.background());
  replayDrawing(painter, picture.drawing(), 0, picture.unitsToPixels(),
                onPage(picture.font(), fontScale), picture.textColour());
}

// Where QLineEdit puts its one line: inside the frame, two pixels in from the sides, centred
// vertically by the screen font's height.
void paintTextBox(QPainter& painter, const QLineEdit& box, qreal fontScale) {
  const QPalette& colours = box.palette();
  painter.fillRect(box.rect(), colours.color(QPalette::Base));
  QRect inner = box.rect().marginsRemoved(box.textMargins());
  if (box.hasFrame()) {
    const int frame = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box);
    inner.adjust(frame, frame, -frame, -frame);
  }
  const int lineHeight = box.fontMetrics().height();
  const QRectF line(inner.x() + kLineEditHorizontalMargin,
                    inner.y() + (inner.height() - lineHeight + 1) / 2,
                    inner.width() - 2 * kLineEditHorizontalMargin, lineHeight);
  painter.setPen(colours.color(QPalette::Text));
  painter.setFont(onPage(box.font(), fontScale));
  painter.drawText(line,
                   static_cast<int>(box.alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop |
                       Qt::TextSingleLine | Qt::TextDontClip,
                   box.text());
}

void paintLabel(QPainter& painter, const QLabel& label, qreal fontScale) {
  const QPalette& colours = label.palette();
  if (label.autoFillBackground()) {
    painter.fillRect(label.rect(), colours.color(QPalette::Window));
  }
  painter.setPen(colours.color(QPalette::WindowText));
  painter.setFont(onPage(label.font(), fontScale));
  painter.drawText(QRectF(label.contentsRect()), static_cast<int>(label.alignment()), label.text());
}

}  // namespace

WindowSheet::WindowSheet(const QWidget& window) : window_(window) {
  // A raised widget moves to the end of its parent's children, so this is back to front.
  for (QObject* child : window.children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (w != nullptr && w->isVisibleTo(&window)) {
      showing_.push_back(w);
    }
  }
}

void WindowSheet::paint(QPainter& painter, const QRectF& printable) const {
  const QSizeF size = window_.size();
  const qreal scale =
      std::min(printable.width() / size.width(), printable.height() / size.height());
  painter.save();
  painter.translate(printable.center() - QPointF(size.width(), size.height()) * scale / 2);
  painter.scale(scale, scale);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(QRectF(QPointF(0, 0), size), window_.palette().color(QPalette::Window));
  const qreal fontScale = static_cast<qreal>(window_.logicalDpiY()) /
                          static_cast<qreal>(painter.device()->logicalDpiY());
  for (const QWidget* w : showing_) {
    painter.save();
    painter.setClipRect(w->geometry());
    painter.translate(w->pos());
    if (const auto* picture = dynamic_cast<const RetainedPicture*>(w)) {
      paintPicture(painter, *picture, fontScale);
    } else if (const auto* box = qobject_cast<const QLineEdit*>(w)) {
      paintTextBox(painter, *box, fontScale);
    } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
      paintLabel(painter, *label, fontScale);
    }
    painter.restore();
  }
  painter.restore();
}

QString withPdfSuffix(const QString& path) {
  return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".pdf") : path;
}

}  // namespace velkaro
