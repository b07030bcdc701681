// A book's wraparound cover: its back, its spine and its front on one sheet, at the book's trim
// with a bleed on every outer edge, the spine as thick as the book's pages make it.
#pragma once

#include <QPageSize>
#include <QSizeF>
#include <QString>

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
  SheetInk ink = SheetInk::Solid;
};

// How thick the spine of a book of `pages` pages is, in inches.
double spineInches(int pages, PaperStock stock);

// The whole cover's paper: twice the trim's width and the spine, across, and the trim's height,
// with the bleed on every outer edge.
QPageSize coverPaper(const BookCover& cover);

// The cover's design on coverPaper(): its one maze (sheet 0, the front's) drawn from the maze the
// caller prepares, the title and subtitle on the front, the title on the spine of a thick enough
// book, and the back plain with room for the press's barcode.
PageDesign designCover(const BookCover& cover);

}  // namespace velkaro
