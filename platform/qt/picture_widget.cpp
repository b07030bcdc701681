// Picture boxes: the retained maze picture and the small raster glyph picture.
#include "platform/qt/picture_widget.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/qt/colours.h"
#include "platform/qt/replay_drawing.h"

namespace velkaro {

RetainedPicture::RetainedPicture(QWidget* parent, QSize pixelSize, float width, float height,
                                 QColor background, QColor textColour)
    : QWidget(parent), list_(width, height), background_(background), textColour_(textColour) {
  setFixedSize(pixelSize);
  // The widget promises Qt that it paints every one of its own pixels, since paintEvent covers
  // each exposed rect with the cache image, so Qt does not erase the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void RetainedPicture::setCellGeometry(const CellGeometry& geometry) {
  // Only a real change drops the cache: the lattice depends on the geometry, so the next paint
  // rebuilds the raster from the first entry. Setting an equal geometry again repaints nothing.
  if (geometry_ != geometry) {
    geometry_ = geometry;
    cacheValid_ = false;
    scheduleRepaint();
  }
}

// Entries only go into the list here; the screen raster picks them up later, in catchUp during the
// next paint.
void RetainedPicture::Recorder::fillBox(float x1, float y1, float x2, float y2, Rgb colour) {
  picture_.list_.add(DrawOp{DrawOp::Kind::Box, x1, y1, x2, y2, colour, {}});
  picture_.scheduleRepaint();
}

void RetainedPicture::Recorder::drawText(float x, float y, const std::string& utf8) {
  picture_.list_.add(DrawOp{DrawOp::Kind::Text, x, y, 0, 0, {}, utf8});
  picture_.scheduleRepaint();
}

void RetainedPicture::scheduleRepaint() {
  // A run draws many boxes inside one handler; the window repaints once, after it returns.
  if (!repaintPending_) {
    // paintEvent clears the flag, so the first box drawn after a paint asks for another.
    repaintPending_ = true;
    update();
  }
}

QTransform RetainedPicture::unitsToPixels() const {
  // For example, a 400-pixel-wide widget over a 200-unit-wide list scales x by 2.
  return QTransform::fromScale(width() / static_cast<double>(list_.width()),
                               height() / static_cast<double>(list_.height()));
}

void RetainedPicture::paintDrawing(QPainter& painter) const {
  painter.fillRect(QRect(QPoint(0, 0), size()), background_);
  replayDrawing(painter, list_, 0, unitsToPixels(), font(), textColour_);
}

RetainedPicture::ScreenRaster RetainedPicture::emptyRaster(qreal devicePixelRatio) const {
  ScreenRaster raster;
  // The raster is sized in device pixels, rounded by toSize: a 300 x 200 widget at ratio 1.5 gives
  // a 450 x 300 image.
  const QSize deviceSize = (QSizeF(size()) * devicePixelRatio).toSize();
  raster.image = QImage(deviceSize, QImage::Format_RGB32);
  raster.image.setDevicePixelRatio(devicePixelRatio);
  raster.image.fill(background_);
  const double width = list_.width();
  const double height = list_.height();
  // With a geometry the lattice puts each cell edge on a whole pixel; without one it divides the
  // units evenly.
  if (geometry_) {
    const CellGeometry& g = *geometry_;
    raster.columns = PixelLattice(g.n, g.unit, g.margin, width, deviceSize.width());
    raster.rows = PixelLattice(g.n, g.unit, g.margin, height, deviceSize.height());
  } else {
    raster.columns = PixelLattice(width, deviceSize.width());
    raster.rows = PixelLattice(height, deviceSize.height());
  }
  // The generation is kept so bringCacheUpToDate can tell that the list was started anew; replayed
  // starts at 0, so the first catchUp fills in every entry.
  raster.generation = list_.generation();
  return raster;
}

void RetainedPicture::catchUp(ScreenRaster& raster) const {
  QImage& image = raster.image;
  const auto& ops = list_.ops();
  // With no pixels to fill (a zero size, say), every entry counts as replayed so none is tried
  // again.
  if (image.isNull()) {
    raster.replayed = ops.size();
    return;
  }
  // Every edge goes through the lattice, so boxes that share an edge in units share it in pixels.
  // A box that the lattice gives no pixel still shows as one.
  const auto span = [](const PixelLattice& lattice, float a, float b) {
    int first = lattice.from(std::min(a, b));
    int last = lattice.to(std::max(a, b));
    // For example, a box that maps to first 5 and last 5 becomes pixels 5 to 6; first is clamped
    // to the last pixel so a sliver on the far edge still lands inside the image.
    if (last <= first) {
      first = std::min(first, lattice.pixels() - 1);
      last = first + 1;
    }
    return std::pair{first, last};
  };
  // Nothing else holds the image while it is filled, so its pixels stay where they are.
  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  for (; raster.replayed < ops.size(); ++raster.replayed) {
    const DrawOp& op = ops[raster.replayed];
    if (op.kind == DrawOp::Kind::Text) {
      // The painter works in logical pixels on an image with a device pixel ratio.
      QPainter painter(&image);
      painter.setFont(font());
      painter.setPen(textColour_);
      const qreal ratio = image.devicePixelRatio();
      // The lattice gives device pixels, so they are divided by the ratio to place the text in the
      // painter's logical pixels.
      const QPointF at(raster.columns.from(op.x1) / ratio, raster.rows.from(op.y1) / ratio);
      painter.drawText(QRectF(at, QSizeF(size())), Qt::AlignLeft | Qt::AlignTop,
                       QString::fromStdString(op.text));
      painter.end();
      // The pointer is fetched again once the painter has ended, so later boxes write through the
      // buffer as it is after the text.
      bits = image.bits();
      continue;
    }
    const auto [left, right] = span(raster.columns, op.x1, op.x2);
    const auto [top, bottom] = span(raster.rows, op.y1, op.y2);
    const QRgb colour = qRgb(op.colour.r, op.colour.g, op.colour.b);
    // Rows run from top to bottom and columns from left to right, each end exclusive, addressed
    // through the image's own stride.
    for (int y = top; y < bottom; ++y) {
      auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
      std::fill(row + left, row + right, colour);
    }
  }
}

void RetainedPicture::bringCacheUpToDate() {
  const qreal ratio = devicePixelRatioF();
  const QSize deviceSize = (QSizeF(size()) * ratio).toSize();
  // A rebuild happens when the geometry changed, the widget's size or pixel ratio changed, the
  // list's generation moved on, or the list holds fewer entries than were replayed; otherwise only
  // the new entries are filled in.
  if (!cacheValid_ || cache_.image.size() != deviceSize ||
      cache_.image.devicePixelRatio() != ratio || cache_.generation != list_.generation() ||
      cache_.replayed > list_.ops().size()) {
    cache_ = emptyRaster(ratio);
    cacheValid_ = true;
  }
  catchUp(cache_);
}

void RetainedPicture::paintEvent(QPaintEvent* event) {
  // Cleared first, so a draw made after this paint schedules another.
  repaintPending_ = false;
  bringCacheUpToDate();
  QPainter painter(this);
  const qreal ratio = cache_.image.devicePixelRatio();
  // Only the exposed rect is copied: at ratio 2 a rect at (10, 10) sized 20 x 20 takes the image's
  // (20, 20) sized 40 x 40.
  painter.drawImage(
      QRectF(event->rect()), cache_.image,
      QRectF(QPointF(event->rect().topLeft()) * ratio, QSizeF(event->rect().size()) * ratio));
  // The answer and the focus mark go over the copy, never into the cache, so hiding them needs no
  // rebuild.
  paintAnswer(painter, cache_);
  if (hasFocus()) paintFocusMark(painter);
}

void RetainedPicture::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // Repaints to draw or take away the focus mark.
  update();
}

void RetainedPicture::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void RetainedPicture::paintFocusMark(QPainter& painter) const {
  // Black and white dots in turn, so the mark shows on the black border and on a white corner
  // square alike.
  const QRectF edge = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::black, 1));
  painter.drawRect(edge);
  QPen dots(Qt::white, 1, Qt::CustomDashLine);
  dots.setDashPattern({1, 1});
  // White one-pixel dashes over the solid black line leave black and white dots in turn.
  painter.setPen(dots);
  painter.drawRect(edge);
  painter.restore();
}

void RetainedPicture::showWay(WayLine way) {
  answer_ = Answer::Way;
  way_ = std::move(way);
  update();
}

void RetainedPicture::showNoWay(const QString& message) {
  answer_ = Answer::NoWay;
  // The old way is dropped, so only the message shows.
  way_ = {};
  noWayMessage_ = message;
  update();
}

void RetainedPicture::hideAnswer() {
  answer_ = Answer::None;
  way_ = {};
  update();
}

void RetainedPicture::paintAnswer(QPainter& painter, const ScreenRaster& raster) const {
  if (answer_ == Answer::None || raster.image.isNull()) return;
  const QColor red(255, 0, 0);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  if (answer_ == Answer::Way) {
    // The boxes are whole device pixels of the raster's lattice, like the maze's own boxes.
    const qreal ratio = raster.image.devicePixelRatio();
    // After this scale the painter works in device pixels, the units of the boxes wayPixelBoxes
    // gives.
    painter.scale(1 / ratio, 1 / ratio);
    const QImage& image = raster.image;
    const auto white = [&image](int x, int y) {
      // A pixel counts as white only inside the image and with all of red, green and blue at 255,
      // whatever the top byte holds.
      return image.valid(x, y) && (image.pixel(x, y) & 0xffffffU) == 0xffffffU;
    };
    for (const PixelBox& b : wayPixelBoxes(way_, raster.columns, raster.rows, white)) {
      painter.fillRect(QRect(b.left, b.top, b.right - b.left, b.bottom - b.top), red);
    }
  } else {
    // Unsmoothed, so that the text is the same pure red as a way, on a white plate at the top.
    QFont font = this->font();
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QSize text = metrics.size(Qt::TextSingleLine, noWayMessage_);
    // For example, a font 16 pixels high gives a padding of 16 / 4 + 1 = 5 pixels; the plate is
    // centred across the width and sits one padding below the top.
    const int padding = metrics.height() / 4 + 1;
    const QRect plate((width() - text.width()) / 2 - padding, padding, text.width() + 2 * padding,
                      text.height() + 2 * padding);
    painter.fillRect(plate, Qt::white);
    painter.setPen(red);
    painter.drawText(plate, Qt::AlignCenter | Qt::TextSingleLine, noWayMessage_);
  }
  painter.restore();
}

QImage RetainedPicture::shownImage(qreal devicePixelRatio) const {
  // A raster of its own, apart from the cache, so the answer painted into it never reaches the
  // screen's cache; the painter ends as the block closes, before the image is returned.
  ScreenRaster raster = emptyRaster(devicePixelRatio);
  catchUp(raster);
  if (!raster.image.isNull()) {
    QPainter painter(&raster.image);
    paintAnswer(painter, raster);
  }
  return raster.image;
}

QImage RetainedPicture::snapshot() {
  // Unlike screenImage, this brings the cache itself up to date, at the widget's own ratio,
  // without the answer or the focus mark.
  bringCacheUpToDate();
  return cache_.image;
}

QImage RetainedPicture::screenImage(qreal devicePixelRatio) const {
  ScreenRaster raster = emptyRaster(devicePixelRatio);
  catchUp(raster);
  return raster.image;
}

RasterPicture::RasterPicture(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(kBorder);
  QFont glyphFont = font();
  // Glyphs are drawn unsmoothed, with hard pixel edges.
  glyphFont.setStyleStrategy(QFont::NoAntialias);
  setFont(glyphFont);
}

void RasterPicture::setImage(const QImage& image) {
  // The image is kept as 32-bit RGB whatever format it arrives in.
  image_ = image.convertToFormat(QImage::Format_RGB32);
  update();
}

void RasterPicture::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  // The border is painted first, then the inner area in the base colour, then the image unscaled
  // from its top-left corner, so the base shows wherever the image is smaller.
  painter.fillRect(contentsRect(), palette().color(QPalette::Base));
  painter.drawImage(contentsRect().topLeft(), image_);
}

}  // namespace velkaro
