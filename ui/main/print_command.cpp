// The print command: the window, with its buttons and input boxes hidden, as one sheet of paper.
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

#include "platform/qt/dialogs.h"
#include "platform/qt/picture_widget.h"
#include "platform/qt/qt_sheet_printer.h"
#include "platform/qt/sheet_printer.h"
#include "ui/main/form1.h"

namespace velkaro {
namespace {

// A line edit keeps its text this far from its sides (QLineEdit's own margins).
constexpr int kLineEditHorizontalMargin = 2;

const QString kTitle = QStringLiteral("velkaro");

// The page as the window looked when the print began: the controls that were showing, back to
// front, each painted as what it is (the maze picture as its boxes, text boxes and labels as
// text), never as a screen bitmap.
class Sheet {
 public:
  explicit Sheet(const QWidget& window) : window_(window) {
    // A raised widget moves to the end of its parent's children, so this is back to front.
    for (QObject* child : window.children()) {
      auto* w = qobject_cast<QWidget*>(child);
      if (w != nullptr && w->isVisibleTo(&window)) {
        showing_.push_back(w);
      }
    }
  }

  // Centres the window image in `printable`, as large as fits, its aspect kept.
  void paint(QPainter& painter, const QRectF& printable) const {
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

 private:
  // A font measured in points grows with the device's resolution; shrink it so that the text keeps
  // its size on the screen relative to the window.
  static QFont onPage(QFont font, qreal fontScale) {
    if (font.pointSizeF() > 0) {
      font.setPointSizeF(font.pointSizeF() * fontScale);
    }
    return font;
  }

  static void paintPicture(QPainter& painter, const RetainedPicture& picture, qreal fontScale) {
    painter.fillRect(picture.rect(), picture.background());
    replayDrawing(painter, picture.drawing(), 0, picture.unitsToPixels(),
                  onPage(picture.font(), fontScale), picture.textColour());
  }

  // Where QLineEdit puts its one line: inside the frame, two pixels in from the sides, centred
  // vertically by the screen font's height.
  static void paintTextBox(QPainter& painter, const QLineEdit& box, qreal fontScale) {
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

  static void paintLabel(QPainter& painter, const QLabel& label, qreal fontScale) {
    const QPalette& colours = label.palette();
    if (label.autoFillBackground()) {
      painter.fillRect(label.rect(), colours.color(QPalette::Window));
    }
    painter.setPen(colours.color(QPalette::WindowText));
    painter.setFont(onPage(label.font(), fontScale));
    painter.drawText(QRectF(label.contentsRect()), static_cast<int>(label.alignment()),
                     label.text());
  }

  const QWidget& window_;
  std::vector<const QWidget*> showing_;
};

QString withPdfSuffix(const QString& path) {
  return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".pdf") : path;
}

}  // namespace

void Form1::pout_Click() {
  const std::array<QWidget*, 11> hideOrder{
      hajimeru, hajimerub, hajimeruc, Command1, Picture1, Text3, siage, kesu, step, Text1, pout};
  const std::array<QWidget*, 11> showOrder{hajimeru, hajimerub, hajimeruc, kesu,  step, Text1,
                                           pout,     Command1,  Picture1,  Text3, siage};
  for (QWidget* w : hideOrder) {
    w->setVisible(false);
  }
  const Sheet sheet(*this);
  const auto paint = [&sheet](QPainter& painter, const QRectF& printable) {
    sheet.paint(painter, printable);
  };
  const QString failure = services_.printer->printPage(paint);
  for (QWidget* w : showOrder) {
    w->setVisible(true);
  }
  if (failure.isEmpty()) {
    return;
  }

  // The maze and the grid are untouched; offer the same sheet as a PDF file instead.
  const bool save = services_.dialogs->ask(
      this, kTitle,
      QStringLiteral("印刷できませんでした。\n%1\n\n迷路はそのまま残してあります。\n"
                     "同じ用紙を PDF ファイルに保存しますか？")
          .arg(failure));
  if (!save) {
    return;
  }
  const QString chosen = services_.dialogs->saveFileName(
      this, QStringLiteral("PDF ファイルに保存"), QDir::home().filePath(QStringLiteral("迷路.pdf")),
      QStringLiteral("PDF ファイル (*.pdf)"));
  if (chosen.isEmpty()) {
    return;
  }
  PdfSheetWriter file(withPdfSuffix(chosen));
  if (const QString written = file.printPage(paint); !written.isEmpty()) {
    services_.dialogs->warn(
        this, kTitle, QStringLiteral("PDF ファイルを保存できませんでした。\n%1").arg(written));
  }
}

}  // namespace velkaro
