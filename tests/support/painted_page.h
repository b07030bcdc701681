// A layout's page painted into an image, for tests that read a page by its pixels.
#pragma once

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QRectF>

#include "sheet/page_layout.h"

namespace velkaro {

// The page painted at `dpi` on white.
inline QImage painted(const LayoutPage& page, const QPageSize& paper, int dpi) {
  QImage image(paper.sizePixels(dpi), QImage::Format_RGB32);
  image.setDotsPerMeterX(qRound(dpi / 0.0254));
  image.setDotsPerMeterY(qRound(dpi / 0.0254));
  image.fill(Qt::white);
  QPainter painter(&image);
  paintLayoutPage(painter, page, QRectF(image.rect()), paper.size(QPageSize::Millimeter));
  return image;
}

}  // namespace velkaro
