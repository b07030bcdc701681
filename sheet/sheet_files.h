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

// Saves one sheet as the file `path` through a temporary file beside it, which replaces the file
// only once it is complete. An empty text on success, otherwise why it failed, for the user.
QString saveSheet(const QString& path, SheetFormat format, const SheetContent& content,
                  const QPageSize& paper = QPageSize(QPageSize::A4));

// Where an answer sheet goes when each sheet is a file: beside the sheet's own file, with
// "-answer" before the extension (mazes.png: mazes-answer.png).
QString answerFileName(const QString& path);

// Saves a sheet and then its answer sheet: a PDF of two pages, or two PNG or SVG files, the
// answer's named by answerFileName(). Both are written in full before either replaces a file.
QString saveSheetWithAnswer(const QString& path, SheetFormat format, const SheetContent& sheet,
                            const SheetContent& answer,
                            const QPageSize& paper = QPageSize(QPageSize::A4));

}  // namespace velkaro
