// A book's pages: a title page, one maze a page, the answers at the back several to a page, each
// page inside mirrored margins whose inside (binding) edge takes the gutter that the book's page
// count needs.
#pragma once

#include <QMarginsF>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <cstdint>

#include "platform/result.h"
#include "sheet/page_design.h"

namespace velkaro {

struct LayoutPage;

// What a page of a book holds.
enum class BookPart { Title, Maze, Answers, Blank };

// Where a page lies in its book, and what it shows beside its mazes.
struct BookPlace {
  BookPart part = BookPart::Maze;
  int page = 1;   // its number, counted from the title page's 1; odd pages are right-hand pages
  int pages = 0;  // the book's page count, which sets the gutter
  int answersPerPage = 4;
  bool opensAnswers = false;  // the answers' first page, under the section's heading
  QString subtitle;           // the title page's line under the title; empty for none
};

// The order of a book's pages: the title page (1) and its blank back (2); the mazes, one a page
// from page 3; the answers, if any, answersPerPage to a page; and a blank page at the end where
// the count would be odd.
struct BookPlan {
  int mazes = 0;
  int answersPerPage = 0;  // 0: no answers
  int answerPages = 0;
  int pages = 0;  // always even
};
inline constexpr int kFirstMazePage = 3;
BookPlan planBook(int mazes, int answersPerPage);
// What page `page` (1 .. plan.pages) of the book holds.
BookPart partOf(const BookPlan& plan, int page);
// The page the maze numbered `number` (from 1) lies on.
constexpr int pageOfMaze(int number) { return kFirstMazePage + number - 1; }

// How many answers a page may hold: 1, 2, 4, 6 or 9.
bool isAnswersPerPage(int count);

// The gutter print-on-demand presses ask of a book of `pages` pages, in inches: 0.375 up to 150
// pages, 0.5 up to 300, 0.625 up to 500, 0.75 up to 700, 0.875 beyond.
double gutterInches(int pages);
// Every other edge of a book's page, in inches.
inline constexpr double kBookEdgeInches = 0.5;
// The margins of page `page` of a book of `pages` pages, in millimetres: on the inside edge (the
// left of an odd, right-hand page, the right of an even one) the gutter, but never less than the
// other edges' margin.
QMarginsF bookMarginsMm(int page, int pages);
// The part of the page that is drawn on: the paper inside those margins.
QRectF bookArea(QSizeF paperMm, int page, int pages);

// A maze's difficulty (1..100) as 1 to 5 stars: fewer than 40 one star, from 40 two, from 50
// three, from 60 four, from 70 five.
int difficultyStars(double difficulty);
// "★★★☆☆" for three stars.
QString starsText(int stars);

// The design of a book's page: `page.book` says which, `page.sheets` holds its maze or answers.
PageDesign designBookPage(const LayoutPage& page, QSizeF paperMm);

// How thick the thinnest walls of a maze of `n` cells a side print in a book of `pages` pages on
// paper of `paperMm`: on a maze page, or with `answersPerPage` set, on the answers' first page.
double bookWallMm(QSizeF paperMm, int answersPerPage, int pages, std::int32_t n);

// The narrowest line a print-on-demand press prints, 0.75 pt in millimetres: a book's walls in
// either ink, its answers' way, its frames and rules are no thinner, and its corridors, which
// the way runs in, no narrower.
inline constexpr double kBookThinnestLineMm = 0.75 * 25.4 / 72;
// The largest maze whose walls and corridors are at least kBookThinnestLineMm wide on the maze
// pages and the answer pages of the book `plan` on paper of `paperMm` (kMinSize where none is).
std::int32_t largestBookSize(QSizeF paperMm, const BookPlan& plan);

// Whether the book can be made: its title and subtitle fit the title page, and the walls and
// corridors of its largest maze are at least kBookThinnestLineMm on its maze pages and answer
// pages. If not, why, in one line that names the largest size that is.
Result<> checkBook(const QPageSize& paper, const QString& title, const QString& subtitle,
                   std::int32_t largest, const BookPlan& plan);

// The texts a book's page writes: the caption of the owner's line on the title page (a rule to
// write on follows it) and the answers' heading.
QString ownerLineText();
QString answersHeadingText();
// "No.7 (page 9)": an answer's label.
QString answerLabelText(int number);

}  // namespace velkaro
