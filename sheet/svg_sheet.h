// The maze sheet as an SVG document, written directly: the maze as one path per colour.
#pragma once

#include <QSizeF>

class QIODevice;

namespace velkaro {

struct SheetContent;

// Writes the sheet into `device` as an SVG page `paperMm` wide and high, the sheet centred inside
// the page's margins. The maze's painted area is one path per colour, the texts are unclipped
// <text> elements on their plates. False when the device
// refused the data.
bool writeSvgSheet(QIODevice& device, const SheetContent& content, QSizeF paperMm);

}  // namespace velkaro
