// A book's wraparound cover: its back, its spine and its front on one sheet, at the book's trim
// with a bleed on every outer edge, the spine as thick as the book's pages make it.
#pragma once

#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <cstdint>

#include "platform/result.h"
#include "sheet/page_design.h"
#include "sheet/page_layout.h"

namespace velkaro {

// The paper a book is printed on, which sets how thick its spine is.
enum class PaperStock { White, Cream };

struct BookCover {
  QSizeF trimMm;  // one page of the book
  int pages = 0;  // the book's page count, blank pages included
  PaperStock stock = PaperStock::White;
  QString title;
  QString subtitle;  // empty for none
  // How the front's maze is inked; the caller prepares the maze's picture in it.
  SheetInk ink = SheetInk::Solid;
  // The front maze's cells a side, which its frame is drawn for; 0: not known, no frame.
  std::int32_t mazeSize = 0;
};

// How thick the spine of a book of `pages` pages is, in inches.
double spineInches(int pages, PaperStock stock);

// The whole cover's paper: twice the trim's width and the spine, across, and the trim's height,
// with the bleed on every outer edge.
QPageSize coverPaper(const BookCover& cover);

// Where the press prints its barcode, at the lower right of the back inside its safe area, in
// millimetres on coverPaper(): nothing of the cover is drawn there.
QRectF coverBarcodeArea(const BookCover& cover);

// The cover's design on coverPaper(): its one maze (sheet 0, the front's) drawn from the maze the
// caller prepares, the title and subtitle on the front, the title on the spine of a thick enough
// book where it fits, and the back plain with room for the press's barcode. Everything keeps
// inside the safe area, a quarter inch inside the trim and the spine's folds. Fails, saying why in
// one line, where the title or the subtitle does not fit on the front.
Result<PageDesign> designCover(const BookCover& cover);

}  // namespace velkaro
