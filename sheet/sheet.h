// The maze sheet: what a page shows, painted onto any painter (printer, PDF, image).
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/drawing_list.h"
#include "engine/maze_solver.h"
#include "render/wall_lines.h"
#include "sheet/sheet_layout.h"

class QPainter;

namespace velkaro {

// How a maze's walls are inked on paper: as the window shows them, a black square with white
// corridors, or as thin black lines on white that save ink.
enum class SheetInk { Solid, Lines };

// The tint of a maze's filled cells (a stamp) when it is drawn in lines: light, so the stamp
// keeps its shape at a fraction of the ink.
inline constexpr Rgb kFilledTint{208, 208, 208};

// What one sheet shows. The texts not given are the window's own captions.
struct SheetContent {
  SheetContent(const DrawingList& picture, QString serialLine)
      : drawing(picture), serial(std::move(serialLine)) {}

  const DrawingList& drawing;  // the maze picture's drawing
  QString serial;              // the serial line, e.g. No.2026/12/12-21:10:05
  QString credit = defaultCreditLine();
  QString entrance = QStringLiteral("→");
  // Set on an answer sheet: the way over the maze (or, where it is not found, the words that there
  // is none) and "解答" beside the serial line.
  std::optional<MazeWay> answer;
  // How the window's sheet (sheetPage) inks its maze; a page of another layout says it itself.
  SheetInk ink = SheetInk::Solid;
  // The maze's cells a side, which its lines are drawn from; 0: not known, the maze solid.
  std::int32_t size = 0;
  // On paper, the narrowest its wall lines and its answer's way may print, in millimetres: a
  // book's press asks for 0.75 pt. 0: as thin as the cells make them.
  double thinnestLineMm = 0;

  static QString defaultCreditLine();
};

// The serial line as the window writes it: "No." + date + "-" + time.
QString serialLine(const std::string& date, const std::string& time);

// The sheet's own size: the main window's area in its logical pixels.
QSizeF sheetSize();
// Where the sheet lies in `area`: centred and as large as fits, its aspect kept.
QRectF sheetRect(const QRectF& area);

// The blank every page keeps around what it shows, on every side: many printers cannot print the
// paper's outer few millimetres.
inline constexpr double kPageMarginMm = 10;

// The part of `paper` (a page in device units of `dpi`) that a page may print on: the paper less
// its margin on every side, centred.
QRectF pageArea(const QRectF& paper, double dpi);

// Paints the sheet as a page: `paper` is the whole paper in painter coordinates, and the sheet
// lies centred on it, as large as fits inside the margins. The window's sheet is a page design
// (page_layout.h) like the others.
void paintSheet(QPainter& painter, const SheetContent& content, const QRectF& paper);

// Paints the sheet into `area` (painter coordinates), centred and as large as fits: the window's
// white area, the maze picture's drawing as one filled area per colour, and its texts at their
// places; no controls, no frames. Nothing is smoothed but the texts.
void paintSheetInto(QPainter& painter, const SheetContent& content, const QRectF& area);

// What a sheet is painted onto. On pixels the maze picture is filled as disjoint rectangles,
// which give the same pixels as its boxes; a vector page (PDF, a printer) writes out and deflates
// every number of its drawing, so it gets the fewest rectangles, overlapping, in whole steps of
// the maze's lattice.
enum class SheetTarget { Pixels, Vector };

// Vector for a painter on a PDF page or a printer, otherwise Pixels.
SheetTarget targetOf(const QPainter& painter);

// A sheet's maze picture, its areas worked out once and then painted any number of times, as a
// page painted in bands of rows paints it once a band. Holds copies: the content may go first.
class PreparedSheet {
 public:
  // With SheetInk::Lines and a known size `n`, the maze is drawn as thin walls on white (see
  // paintPicture); otherwise solid, as the window shows it.
  explicit PreparedSheet(const SheetContent& content, SheetTarget target = SheetTarget::Pixels,
                         SheetInk ink = SheetInk::Solid, std::int32_t n = 0);

  // The drawing's extent, in its units.
  QSizeF units() const { return units_; }
  // Paints the maze picture alone into `target` (painter coordinates), clipped there: the
  // drawing stretched over it, its own texts as large against it as in the window, and the way
  // over it on an answer sheet. With `entranceOpen`, the entrance arrow's box is white under
  // the texts and the way. Drawn in lines, the maze is its walls in black as wide as wallLineMm()
  // gives for its cells on the device, over white and the light tint of its filled cells: on a
  // vector page one stroked path of runs, on pixels whole-pixel bars; its texts are black, and
  // the entrance is open as far as the child's maze opens it. With `edgesInside`, the walls on the
  // picture's edges lie inside it, where `target` is clipped at its edges; without, they lie
  // centred on their edges as the others do, for a place that shows beyond them.
  void paintPicture(QPainter& painter, const QRectF& target, bool entranceOpen = false,
                    bool edgesInside = true) const;

  // One colour's area as the painter takes it, in the drawing's units.
  struct Fill {
    QColor colour;
    std::vector<QRectF> boxes;
  };

 private:
  void paintLines(QPainter& painter, bool edgesInside) const;
  // The way's fills where one unit is `mmPerUnit` on paper: no narrower than thinnestLine_.
  std::vector<Fill> wayOn(double mmPerUnit) const;

  QSizeF units_;   // the drawing's extent
  QColor ground_;  // the colour over the whole picture, under the maze's other colours
  // From the maze's fills to the drawing's units.
  QTransform lattice_;
  std::vector<Fill> maze_;  // the maze's colours other than the ground
  std::vector<Fill> way_;   // the answer's way, if any
  // The way's boxes, widened on paper to thinnestLine_ where they are narrower.
  std::vector<QRectF> wayBoxes_;
  double thinnestLine_ = 0;  // millimetres; 0: none
  DrawingList mazeTexts_;    // the texts the drawing writes on the maze picture
  // Drawn in lines: the walls, and the filled cells' tint.
  std::optional<WallLines> lines_;
  SheetTarget target_;
};

}  // namespace velkaro
