// Picture boxes: the retained maze picture and the small raster glyph picture.
#include "platform/qt/picture_widget.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace velkaro {
namespace {

QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

}  // namespace

void replayDrawing(QPainter& painter, const DrawingList& list, std::size_t from,
                   const QTransform& toPainter, const QFont& font, const QColor& textColour) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setFont(font);
  const auto& ops = list.ops();
  for (std::size_t k = from; k < ops.size(); ++k) {
    const DrawOp& op = ops[k];
    if (op.kind == DrawOp::Kind::Box) {
      const QRectF box = QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)).normalized();
      painter.fillRect(toPainter.mapRect(box), toQColor(op.colour));
    } else {
      painter.setPen(textColour);
      const QPointF at = toPainter.map(QPointF(op.x1, op.y1));
      painter.drawText(QRectF(at, QSizeF(100000, 100000)), Qt::AlignLeft | Qt::AlignTop,
                       QString::fromStdString(op.text));
    }
  }
  painter.restore();
}

RetainedPicture::RetainedPicture(QWidget* parent, QSize pixelSize, float scaleWidth,
                                 float scaleHeight, QColor background, QColor textColour)
    : QWidget(parent),
      list_(scaleWidth, scaleHeight),
      background_(background),
      textColour_(textColour) {
  setFixedSize(pixelSize);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void RetainedPicture::fillBox(float x1, float y1, float x2, float y2, Rgb colour) {
  list_.add(DrawOp{DrawOp::Kind::Box, x1, y1, x2, y2, colour, {}});
  scheduleRepaint();
}

void RetainedPicture::printText(float x, float y, const std::string& utf8) {
  list_.add(DrawOp{DrawOp::Kind::Text, x, y, 0, 0, {}, utf8});
  scheduleRepaint();
}

void RetainedPicture::scheduleRepaint() {
  // A run draws many boxes inside one handler; the window repaints once, after it returns.
  if (!repaintPending_) {
    repaintPending_ = true;
    update();
  }
}

QTransform RetainedPicture::unitsToPixels() const {
  return QTransform::fromScale(width() / static_cast<double>(list_.width()),
                               height() / static_cast<double>(list_.height()));
}

void RetainedPicture::paintDrawing(QPainter& painter) const {
  painter.fillRect(QRect(QPoint(0, 0), size()), background_);
  replayDrawing(painter, list_, 0, unitsToPixels(), font(), textColour_);
}

void RetainedPicture::bringCacheUpToDate() {
  const qreal ratio = devicePixelRatioF();
  const QSize deviceSize = (QSizeF(size()) * ratio).toSize();
  if (cache_.size() != deviceSize || cacheGeneration_ != list_.generation() ||
      replayed_ > list_.ops().size()) {
    cacheValid_ = false;
  }
  if (!cacheValid_) {
    cache_ = QImage(deviceSize, QImage::Format_RGB32);
    cache_.setDevicePixelRatio(ratio);
    cache_.fill(background_);
    replayed_ = 0;
    cacheGeneration_ = list_.generation();
    cacheValid_ = true;
  }
  const auto& ops = list_.ops();
  const double sx = deviceSize.width() / static_cast<double>(list_.width());
  const double sy = deviceSize.height() / static_cast<double>(list_.height());
  // A large maze has cells of about two pixels, so corridors and walls are each about one pixel
  // wide. Rounding both edges of every box would let some walls vanish, in bands across the
  // picture. Black boxes grow to the pixels they touch and other boxes shrink to the pixels they
  // cover: a wall between two corridors always keeps a pixel, and a blocked region has no seams.
  constexpr double kSlack = 1e-6;
  const auto edges = [](double lo, double hi, bool grow, int limit) {
    int first = static_cast<int>(grow ? std::floor(lo + kSlack) : std::ceil(lo - kSlack));
    int last = static_cast<int>(grow ? std::ceil(hi - kSlack) : std::floor(hi + kSlack));
    first = std::clamp(first, 0, limit);
    last = std::clamp(std::max(last, first + 1), 0, limit);  // at least one pixel
    return std::pair{first, last};
  };
  for (; replayed_ < ops.size(); ++replayed_) {
    const DrawOp& op = ops[replayed_];
    if (op.kind == DrawOp::Kind::Text) {
      // The painter works in logical pixels on an image with a device pixel ratio.
      QPainter painter(&cache_);
      painter.setFont(font());
      painter.setPen(textColour_);
      const QPointF at(op.x1 * sx / ratio, op.y1 * sy / ratio);
      painter.drawText(QRectF(at, QSizeF(size())), Qt::AlignLeft | Qt::AlignTop,
                       QString::fromStdString(op.text));
      continue;
    }
    const bool grow = op.colour == kBlack;
    const auto [left, right] =
        edges(std::min(op.x1, op.x2) * sx, std::max(op.x1, op.x2) * sx, grow, cache_.width());
    const auto [top, bottom] =
        edges(std::min(op.y1, op.y2) * sy, std::max(op.y1, op.y2) * sy, grow, cache_.height());
    const QRgb colour = qRgb(op.colour.r, op.colour.g, op.colour.b);
    for (int y = top; y < bottom; ++y) {
      auto* row = reinterpret_cast<QRgb*>(cache_.scanLine(y));
      std::fill(row + left, row + right, colour);
    }
  }
}

void RetainedPicture::paintEvent(QPaintEvent* event) {
  repaintPending_ = false;
  bringCacheUpToDate();
  QPainter painter(this);
  const qreal ratio = cache_.devicePixelRatio();
  painter.drawImage(
      QRectF(event->rect()), cache_,
      QRectF(QPointF(event->rect().topLeft()) * ratio, QSizeF(event->rect().size()) * ratio));
}

QImage RetainedPicture::snapshot() {
  bringCacheUpToDate();
  return cache_;
}

RasterPicture::RasterPicture(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  QFont glyphFont = font();
  glyphFont.setStyleStrategy(QFont::NoAntialias);
  setFont(glyphFont);
}

void RasterPicture::setScale(float width, float height) {
  scaleWidth_ = width;
  scaleHeight_ = height;
}

void RasterPicture::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  fitImage();
}

// A widget that has not been shown yet gets its resize event late; its geometry is already set.
void RasterPicture::fitImage() {
  const QSize inner = contentsRect().size();
  if (image_.size() != inner) {
    image_ = QImage(inner, QImage::Format_RGB32);
    image_.fill(palette().color(QPalette::Base));
  }
}

void RasterPicture::clear() {
  fitImage();
  image_.fill(palette().color(QPalette::Base));
  update();
}

void RasterPicture::printText(float x, float y, const QString& text) {
  fitImage();
  if (image_.isNull()) {
    return;
  }
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setFont(font());
  painter.setPen(palette().color(QPalette::Text));
  const QPointF at(static_cast<double>(x) * image_.width() / scaleWidth_,
                   static_cast<double>(y) * image_.height() / scaleHeight_);
  painter.drawText(QRectF(at, QSizeF(10000, 10000)),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
  update();
}

QColor RasterPicture::point(float x, float y) const {
  const int px = static_cast<int>(x * static_cast<float>(image_.width()) / scaleWidth_);
  const int py = static_cast<int>(y * static_cast<float>(image_.height()) / scaleHeight_);
  if (!image_.valid(px, py)) {
    return Qt::white;
  }
  return image_.pixelColor(px, py);
}

void RasterPicture::setImage(const QImage& image) {
  image_ = image.convertToFormat(QImage::Format_RGB32);
  update();
}

void RasterPicture::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.drawImage(contentsRect().topLeft(), image_);
}

}  // namespace velkaro
