// The maze sheet as an SVG document, written directly: the maze as one path per colour.
#pragma once

#include <QRectF>
#include <QSizeF>

class QIODevice;
class QXmlStreamWriter;

namespace velkaro {

struct SheetContent;
struct LayoutPage;

// Writes the sheet into `device` as an SVG page `paperMm` wide and high, the sheet centred inside
// the page's margins. The maze's painted area is one path per colour, the texts are unclipped
// <text> elements on their plates. False when the device
// refused the data.
bool writeSvgSheet(QIODevice& device, const SheetContent& content, QSizeF paperMm);

// Writes a page of a layout (page_layout.h) as an SVG document of paper `paperMm`: the window's
// sheet for the sheet layout. False when the device refused the data.
bool writeLayoutSvg(QIODevice& device, const LayoutPage& page, QSizeF paperMm);

// Writes the maze of `content` (and the way over it on an answer sheet) so that its drawing,
// from the origin to `shown` in its units, fills `place`, and clipped there; the picture's own
// texts keep their size against the maze.
void writeSvgMaze(QXmlStreamWriter& svg, const SheetContent& content, const QRectF& place,
                  QSizeF shown);

}  // namespace velkaro
