// The maze sheet as an SVG document, written directly: the maze as one path per colour.
#pragma once

#include <QSizeF>

class QIODevice;

namespace velkaro {

struct SheetContent;

// Writes the sheet into `device` as SVG, `sizeMm` wide and high (its size on paper). The maze's
// painted area is merged into rectangles, the texts are <text> elements. False when the device
// refused the data.
bool writeSvgSheet(QIODevice& device, const SheetContent& content, QSizeF sizeMm);

}  // namespace velkaro
