// The maze sheet as a file: PDF, PNG or SVG, chosen by the file's extension.
#pragma once

#include <QImage>
#include <QPageSize>
#include <QString>
#include <optional>

class QIODevice;

namespace velkaro {

struct SheetContent;

enum class SheetFormat { Pdf, Png, Svg };

// The format a file name's extension asks for (case does not matter), if it is one of the three.
std::optional<SheetFormat> sheetFormatOf(const QString& path);
// The extension of a format, without the dot.
QString suffixOf(SheetFormat format);
// The path with the format's extension added when it has none of the three.
QString withSuffix(const QString& path, SheetFormat format);

// The sheet's size in points on `paper`: as large as the printable area of a sheet file allows.
QSizeF sheetSizeOnPaper(const QPageSize& paper);

// The sheet alone (no page margins) as an image at the size it has on `paper` at `dpi`, on white.
// Boxes are not smoothed, so every edge of the maze stays sharp.
QImage sheetImage(const SheetContent& content, const QPageSize& paper, int dpi = 300);

// Writes one sheet into `device`: a one-page PDF on `paper`, the PNG image, or the SVG document at
// its size on `paper`. False when the device refused the data.
bool writeSheet(QIODevice& device, SheetFormat format, const SheetContent& content,
                const QPageSize& paper);

// Where an answer sheet goes when each sheet is a file: beside the sheet's own file, with
// "-answer" before the extension (mazes.png: mazes-answer.png).
QString answerFileName(const QString& path);

}  // namespace velkaro
