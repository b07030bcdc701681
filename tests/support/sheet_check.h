// Reading a printed sheet back: where the maze picture lies on the page, and how the page
// compares with the window's own drawing.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <optional>

#include "platform/qt/picture_widget.h"

namespace velkaro {

inline bool isDark(QRgb p) { return qGray(p) < 128; }

// The maze picture's rectangle on a page image. Its black strip under the maze square is the
// widest dark run on the page, spans exactly the picture's width and ends its last rows.
inline std::optional<QRect> findMazePicture(const QImage& page, QSize pictureOnScreen) {
  int bottom = -1;
  int left = 0;
  int right = -1;
  for (int y = page.height() - 1; y >= 0 && bottom < 0; --y) {
    int runStart = 0;
    for (int x = 0; x <= page.width(); ++x) {
      const bool dark = x < page.width() && isDark(page.pixel(x, y));
      if (!dark) {
        if (x - runStart > page.width() / 3) {
          bottom = y;
          left = runStart;
          right = x - 1;
        }
        runStart = x + 1;
      }
    }
  }
  if (bottom < 0) {
    return std::nullopt;
  }
  const int width = right - left + 1;
  const int height = width * pictureOnScreen.height() / pictureOnScreen.width();
  return QRect(left, bottom + 1 - height, width, height);
}

// The maze picture's own drawing as the screen would show it on a picture of `size` pixels: the
// reference a page is held against at the page's resolution (at the screen's 400 pixels, rounding
// every edge to a whole screen pixel would account for several per cent of difference by itself).
inline QImage drawingAt(const RetainedPicture& picture, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.scale(static_cast<double>(size.width()) / picture.width(),
                static_cast<double>(size.height()) / picture.height());
  picture.paintDrawing(painter);
  return image;
}

// The share of pixels on which two images of the same size agree after both are thresholded to
// black and white. Rasterisers round a box edge that falls inside a pixel differently, so a page
// pixel also agrees when the reference has its shade one pixel away.
inline double agreement(const QImage& page, const QImage& reference) {
  if (page.size() != reference.size()) {
    return 0;
  }
  long long same = 0;
  for (int y = 0; y < reference.height(); ++y) {
    for (int x = 0; x < reference.width(); ++x) {
      const bool dark = isDark(page.pixel(x, y));
      bool found = false;
      for (int dy = -1; dy <= 1 && !found; ++dy) {
        for (int dx = -1; dx <= 1 && !found; ++dx) {
          found =
              reference.valid(x + dx, y + dy) && isDark(reference.pixel(x + dx, y + dy)) == dark;
        }
      }
      same += found ? 1 : 0;
    }
  }
  return static_cast<double>(same) / (static_cast<double>(reference.width()) * reference.height());
}

// Pixels whose channels differ by more than a rasteriser's rounding: a button's colour, not
// black, white or a grey edge between them.
inline long long colouredPixels(const QImage& image) {
  long long coloured = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      const int hi = std::max({qRed(p), qGreen(p), qBlue(p)});
      const int lo = std::min({qRed(p), qGreen(p), qBlue(p)});
      coloured += hi - lo > 24 ? 1 : 0;
    }
  }
  return coloured;
}

// Pixels in `area` that are not paper white.
inline long long markedPixels(const QImage& image, const QRect& area) {
  long long marked = 0;
  const QRect inside = area.intersected(image.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      marked += qGray(image.pixel(x, y)) < 224 ? 1 : 0;
    }
  }
  return marked;
}

// Pixels in `area` lighter than mid-grey: white text on the black strip.
inline long long lightPixels(const QImage& image, const QRect& area) {
  long long light = 0;
  const QRect inside = area.intersected(image.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      light += isDark(image.pixel(x, y)) ? 0 : 1;
    }
  }
  return light;
}

}  // namespace velkaro
