// A page as an SVG document, written directly from its design: the maze as one path per colour.
#pragma once

#include <QRectF>
#include <QSizeF>

class QIODevice;
class QXmlStreamWriter;

namespace velkaro {

struct SheetContent;
struct LayoutPage;

// Writes a page of a layout (page_layout.h) as an SVG document of paper `paperMm`, drawn from the
// page's design: each maze's painted area as one path per colour, each text an unclipped <text>
// element (on its plate, on the window's sheet). False when the device refused the data.
bool writeLayoutSvg(QIODevice& device, const LayoutPage& page, QSizeF paperMm);

// Writes the maze of `content` (and the way over it on an answer sheet) so that its drawing,
// from the origin to `shown` in its units, fills `place`, and clipped there; the picture's own
// texts keep their size against the maze. With `entranceOpen`, the entrance arrow's box is white
// over the maze, under its texts and the way.
void writeSvgMaze(QXmlStreamWriter& svg, const SheetContent& content, const QRectF& place,
                  QSizeF shown, bool entranceOpen = false);

}  // namespace velkaro
