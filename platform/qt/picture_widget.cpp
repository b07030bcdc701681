// Picture boxes: the retained maze picture and the small raster glyph picture.
#include "platform/qt/picture_widget.h"

#include <QPaintEvent>
#include <QPainter>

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
  update();
}

void RetainedPicture::printText(float x, float y, const std::string& utf8) {
  list_.add(DrawOp{DrawOp::Kind::Text, x, y, 0, 0, {}, utf8});
  update();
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
    cache_ = QPixmap(deviceSize);
    cache_.setDevicePixelRatio(ratio);
    cache_.fill(background_);
    replayed_ = 0;
    cacheGeneration_ = list_.generation();
    cacheValid_ = true;
  }
  if (replayed_ == list_.ops().size()) {
    return;
  }
  QPainter painter(&cache_);
  replayDrawing(painter, list_, replayed_, unitsToPixels(), font(), textColour_);
  replayed_ = list_.ops().size();
}

void RetainedPicture::paintEvent(QPaintEvent* event) {
  bringCacheUpToDate();
  QPainter painter(this);
  painter.drawPixmap(event->rect(), cache_,
                     QRectF(event->rect().topLeft() * cache_.devicePixelRatio(),
                            event->rect().size() * cache_.devicePixelRatio()));
}

QImage RetainedPicture::snapshot() {
  bringCacheUpToDate();
  return cache_.toImage();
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
  const QSize inner = contentsRect().size();
  if (image_.size() != inner) {
    image_ = QImage(inner, QImage::Format_RGB32);
    clear();
  }
}

void RasterPicture::clear() {
  image_.fill(palette().color(QPalette::Base));
  update();
}

void RasterPicture::printText(float x, float y, const QString& text) {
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
