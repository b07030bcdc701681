// The sheet's places and fonts, taken from the main window's design table.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

#include "sheet/page_design.h"

class QPaintDevice;

namespace velkaro {

struct SheetContent;

// One text of the sheet as the window shows it: a text box or a label.
struct SheetText {
  QRect place;        // the control's area, which clips the text
  QColor background;  // fills the place
  QColor colour;
  QFont font;   // as the window's control has it, in points on a 96-dpi screen
  QRectF line;  // where the text is drawn, top-left aligned, in one line
  QString text;
};

// The window's logical pixels per inch, in which the design's twips become pixels.
inline constexpr double kSheetDpi = 96;

// The maze picture's place on the sheet.
QRect mazePictureRect();
// The maze picture's user scale: the units its drawing is made in (6020 x 6260.8).
QSizeF mazePictureUnits();
// The font the maze picture writes its own texts in (the window's default font).
QFont mazePictureFont();

// The window's sheet as a part of a page design: in the window's logical pixels (sheetSize()), the
// maze picture of the page's maze `sheet` and each text on its plate, lying at `place` or, without
// one, inside the paper's margins.
PageGroup windowSheet(const SheetContent& content, std::size_t sheet,
                      std::optional<QRectF> place = {});

// The sheet's texts, back to front: the exit arrow, the serial line, the credit line and the
// entrance arrow box; on an answer sheet then "解答" beside the serial line (or under its box when
// it has no room there) and, for a maze
// without a way, the words that say so over the maze.
std::vector<SheetText> sheetTexts(const SheetContent& content);

// A device at the sheet's resolution, for measuring fonts the same on any screen.
const QPaintDevice& sheetDevice();

// `font` as it must be set on a device of `dpi` for its text to keep its size in the sheet's
// logical pixels.
QFont fontForDevice(const QFont& font, double dpi);
// `font` drawn `factor` times as large, whether its size is in points or in pixels.
QFont scaledFont(QFont font, double factor);
// The font's ascent in the sheet's logical pixels.
double ascentOf(const QFont& font);

}  // namespace velkaro
