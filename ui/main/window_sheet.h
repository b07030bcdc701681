// The sheet: the window as it shows, painted control by control onto any painter.
#pragma once

#include <QRectF>
#include <QString>
#include <vector>

class QPainter;
class QWidget;

namespace velkaro {

// The page as the window looked when it was made: the controls that were showing, back to front,
// each painted as what it is (the maze picture as its boxes, text boxes and labels as text),
// never as a screen bitmap.
class WindowSheet {
 public:
  explicit WindowSheet(const QWidget& window);
  // Centres the window image in `printable`, as large as fits, its aspect kept.
  void paint(QPainter& painter, const QRectF& printable) const;

 private:
  const QWidget& window_;
  std::vector<const QWidget*> showing_;
};

// The path with ".pdf" added when it has no extension.
QString withPdfSuffix(const QString& path);

}  // namespace velkaro
