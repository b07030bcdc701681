// A page as an SVG document, written directly from its design: the maze as one path per colour.
#pragma once

#include <QRectF>
#include <QSizeF>
#include <cstdint>
#include <optional>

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
// its part `shown` in its units, fills `place`, and clipped there; the picture's own
// texts keep their size against the maze. With `entranceOpen`, the entrance arrow's box is white
// over the maze, under its texts and the way.
// Drawn in lines (SheetInk::Lines), the maze is one path of its walls stroked in black, over the
// light tint of its filled cells, as wide as wallLineMm() gives for its cells on paper; its texts
// are black and its entrance is open as far as the child's maze opens it.
struct SvgLines {
  std::int32_t n = 0;    // the maze's cells a side
  double mmPerUnit = 0;  // how long one of the drawing's units is on paper
  // The walls on the picture's edges kept inside it, where `shown` starts at its edge; else
  // centred on their edges as the others.
  bool edgesInside = true;
};
void writeSvgMaze(QXmlStreamWriter& svg, const SheetContent& content, const QRectF& place,
                  const QRectF& shown, bool entranceOpen = false,
                  const std::optional<SvgLines>& lines = std::nullopt);

}  // namespace velkaro
