// Picture boxes: the retained maze picture and the small raster glyph picture.
#pragma once

#include <QFrame>
#include <QImage>
#include <QPixmap>
#include <QTransform>
#include <QWidget>
#include <cstddef>
#include <optional>

#include "engine/drawing_list.h"
#include "engine/maze_geometry.h"
#include "engine/surface.h"
#include "render/pixel_lattice.h"
#include "render/way_boxes.h"

class QPainter;

namespace velkaro {

// A picture that keeps what is drawn on it as a list of boxes and texts in its own units, with a
// user scale fixed at creation. The screen shows a cached image of the list, snapped to one pixel
// lattice; a printer gets the list itself, in units.
class RetainedPicture final : public QWidget {
 public:
  // `width` x `height` units span the widget's pixel size.
  RetainedPicture(QWidget* parent, QSize pixelSize, float width, float height, QColor background,
                  QColor textColour);

  // The maze's cells, so that the screen puts every cell edge on one pixel row or column. Until it
  // is set, the screen maps units to pixels in plain proportion.
  void setCellGeometry(const CellGeometry& geometry);

  // What the maze draws on: every box and text goes into the drawing list, and the screen
  // follows once the command that drew them returns.
  Surface& surface() { return surface_; }

  const DrawingList& drawing() const { return list_; }
  QColor background() const { return background_; }
  QColor textColour() const { return textColour_; }
  // Maps the picture's units to the widget's pixels in plain proportion, as the printed sheet does.
  QTransform unitsToPixels() const;
  // Paints the whole picture (background and list) in the widget's own pixel coordinates, for
  // any device: on a printer the boxes stay boxes.
  void paintDrawing(QPainter& painter) const;
  // The picture as shown on the screen, for tests and checks.
  QImage snapshot();
  // The picture as the screen would show it at another device pixel ratio, painted afresh.
  QImage screenImage(qreal devicePixelRatio) const;

  // The answer over the picture on the screen: the way in pure red on the screen's pixel lattice,
  // or, where there is none, `message` in red at the top. Never part of the drawing list, so it
  // is never printed.
  void showWay(WayLine way);
  void showNoWay(const QString& message);
  void hideAnswer();
  bool showsAnswer() const { return answer_ != Answer::None; }
  // screenImage() with the answer over it, as the screen shows it.
  QImage shownImage(qreal devicePixelRatio) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // The screen image at device resolution and the lattice its boxes are snapped to; boxes are
  // filled into it directly, row by row, since a large maze is tens of thousands of small boxes.
  struct ScreenRaster {
    QImage image;
    PixelLattice columns{1, 0};
    PixelLattice rows{1, 0};
    std::size_t replayed = 0;
    std::size_t generation = 0;
  };

  enum class Answer { None, Way, NoWay };

  class Recorder final : public Surface {
   public:
    explicit Recorder(RetainedPicture& picture) : picture_(picture) {}
    void fillBox(float x1, float y1, float x2, float y2, Rgb colour) override;
    void drawText(float x, float y, const std::string& utf8) override;
    float width() const override { return picture_.list_.width(); }
    float height() const override { return picture_.list_.height(); }

   private:
    RetainedPicture& picture_;
  };

  ScreenRaster emptyRaster(qreal devicePixelRatio) const;
  // Paints the answer over a raster's image with `painter`, which works in logical pixels.
  void paintAnswer(QPainter& painter, const ScreenRaster& raster) const;
  // A dotted frame along the widget's edge while the picture has the keyboard focus: on the screen
  // only, over the picture, so the drawing list and the sheets never see it.
  void paintFocusMark(QPainter& painter) const;
  // Fills in the entries drawn since the raster last caught up.
  void catchUp(ScreenRaster& raster) const;
  void bringCacheUpToDate();
  void scheduleRepaint();

  DrawingList list_;
  Recorder surface_{*this};
  QColor background_;
  QColor textColour_;
  std::optional<CellGeometry> geometry_;
  ScreenRaster cache_;
  bool repaintPending_ = false;
  bool cacheValid_ = false;
  Answer answer_ = Answer::None;
  WayLine way_;
  QString noWayMessage_;
};

// A small picture with a border that shows a raster in its inner area, on the picture's background
// (the palette's base colour) where the raster does not reach.
class RasterPicture final : public QFrame {
 public:
  // The border's width in pixels on every side.
  static constexpr int kBorder = 1;

  explicit RasterPicture(QWidget* parent);

  const QImage& image() const { return image_; }
  void setImage(const QImage& image);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

}  // namespace velkaro
