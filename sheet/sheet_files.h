// The maze sheet as a file: PDF, PNG or SVG, chosen by the file's extension.
#pragma once

#include <QImage>
#include <QPageSize>
#include <QString>
#include <optional>

class QIODevice;

namespace velkaro {

struct LayoutPage;
struct SheetContent;

enum class SheetFormat { Pdf, Png, Svg };

// The format a file name's extension asks for (case does not matter), if it is one of the three.
std::optional<SheetFormat> sheetFormatOf(const QString& path);
// The extension of a format, without the dot.
QString suffixOf(SheetFormat format);
// The path with the format's extension added when it has none of the three.
QString withSuffix(const QString& path, SheetFormat format);

// The sheet's size in points on `paper`: as large as fits inside the page's margins.
QSizeF sheetSizeOnPaper(const QPageSize& paper);

// The sheet alone (no page margins, as the picture is copied) as an image at the size it has on
// `paper` at `dpi`, on white. Boxes are not smoothed, so every edge of the maze stays sharp.
QImage sheetImage(const SheetContent& content, const QPageSize& paper, int dpi = 300);

// The whole page of `paper` at `dpi` with the sheet centred on it: 8-bit grey, or with a palette of
// greys and reds (pure red among them) for an answer sheet.
QImage pageImage(const SheetContent& content, const QPageSize& paper, int dpi = 300);

// Writes a page of a layout (page_layout.h) into `device` as a page of `paper`: a one-page PDF,
// the PNG image of the page, or the SVG document of the page, each drawn from the page's design.
// False when the device refused the data.
bool writeLayoutPage(QIODevice& device, SheetFormat format, const LayoutPage& page,
                     const QPageSize& paper);
// The same for the window's sheet.
bool writeSheet(QIODevice& device, SheetFormat format, const SheetContent& content,
                const QPageSize& paper);

// Where an answer sheet goes when each sheet is a file: beside the sheet's own file, with
// "-answer" before the extension (mazes.png: mazes-answer.png).
QString answerFileName(const QString& path);

}  // namespace velkaro
