// Replaying a drawing list onto any painter: the screen's picture, a printer's page, a file.
#pragma once

#include <QColor>
#include <QFont>
#include <QTransform>
#include <cstddef>

#include "engine/drawing_list.h"

class QPainter;

namespace velkaro {

// Replays a drawing list from entry `from` onto a painter. `toPainter` maps the list's units to
// the painter's coordinates; boxes are filled without smoothing, texts are drawn unscaled in
// `font` and `textColour` with their top-left at the mapped point.
void replayDrawing(QPainter& painter, const DrawingList& list, std::size_t from,
                   const QTransform& toPainter, const QFont& font, const QColor& textColour);

}  // namespace velkaro
