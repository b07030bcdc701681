// The main window's sheet commands: save the sheet as a file, print it through the print dialog,
// copy the maze picture to the clipboard.
#pragma once

#include <QObject>
#include <QPageSize>
#include <vector>

#include "sheet/page_layout.h"
#include "sheet/sheet.h"

class QAction;
class QLineEdit;
class QWidget;

namespace velkaro {

class Dialogs;
class MazeMenu;
class MazeSession;
class PrintDialog;
struct PageOffer;
enum class SheetFormat;

// The window's text boxes whose words the sheet shows around the maze.
struct SheetTexts {
  const QLineEdit& serial;
  const QLineEdit& credit;
  const QLineEdit& entrance;
};

class SheetCommands final : public QObject {
  Q_OBJECT

 public:
  // The sheet is the session's picture with the words in `texts`, as they read when it is made.
  SheetCommands(QWidget& window, const MazeSession& session, SheetTexts texts, Dialogs& dialogs,
                PrintDialog& printDialog);

  // The sheet as the window shows it now, inked as 線で描く says.
  SheetContent content() const;
  // The same sheet with the answer: the session's way, "解答" by the serial line.
  SheetContent answerContent() const;
  // How the sheets that leave the window are inked: as 線で描く says.
  SheetInk ink() const;
  // The paper last chosen in 保存… (kept between sessions), the locale's before any.
  static QPageSize rememberedPaper();
  // The page's layout last chosen in 保存… or 印刷… (kept between sessions): the window's sheet or
  // the worksheet, the window's sheet before any.
  static PageLayout rememberedLayout();
  // The worksheet's title last typed there, "めいろ" before any; it may be empty.
  static QString rememberedTitle();
  // The window's maze as a worksheet titled `title`: its name line, スタート and ゴール by its
  // arrows, "No.1" and its difficulty; with its answer and "解答" for the name line if
  // `withAnswer`. Inked as 線で描く says.
  LayoutPage worksheetPage(const QString& title, bool withAnswer) const;
  // Puts 保存…, 解答つきで保存…, 印刷…, 解答つきで印刷…, 線で描く and 画像をコピー at their
  // places in the menu, with their shortcuts.
  void addTo(MazeMenu& menu);

  // The save dialog (PDF, PNG or SVG, the paper for PDF, the page's layout and the worksheet's
  // title), then the sheet or the worksheet written to the file chosen.
  void save();
  // The same, then the answer sheet: a second page of the PDF, or a second PNG or SVG file named
  // with "-answer" before the extension.
  void saveWithAnswer();
  // The print dialog, with the page's layout and the worksheet's title on a tab, then the sheet or
  // the worksheet on the printer chosen. Cancelling prints nothing.
  void print();
  // The same with the answer sheet as a second page.
  void printWithAnswer();
  // The maze picture, as sharp as on the sheet, onto the clipboard.
  void copyImage();
  // Before a sheet of a maze without a way leaves the program, by `doing` (印刷, 保存, ...): asks
  // whether to go on, no by default. True to go on; always true for a maze with a way.
  bool goOnWithoutWay(const QString& doing);
  // After the 印刷 button's page could not be printed (`failure` says why): asks whether to save
  // the same sheet as a PDF file instead, and if so, the save dialog for PDF.
  void offerPdfInstead(const QString& failure);

 private:
  struct FileType {
    SheetFormat format;
    QString filter;
  };
  // PDF, PNG and SVG, with their filters for the save dialog.
  static std::vector<FileType> fileTypes();
  void warn(const QString& text);
  // The save dialog offering `types`, the first shown first, and where `offerLayout`, the page's
  // layout; then the sheet (and its answer sheet) written to the file chosen.
  void saveSheets(const std::vector<FileType>& types, bool withAnswer, bool offerLayout = true);
  // The window's sheet and the worksheet, the one last chosen shown first, and the last title.
  static PageOffer pageOffer();
  // Keeps what was chosen in `page` for the next dialog and the next session.
  static void rememberPage(const PageOffer& page);
  // Whether the worksheet titled `title` fits `paper` with the window's maze; if not, says why.
  bool worksheetFits(const QPageSize& paper, const QString& title);
  void printSheets(bool withAnswer);

  QWidget& window_;
  const MazeSession& session_;
  SheetTexts texts_;
  Dialogs& dialogs_;
  PrintDialog& printDialog_;
  // 線で描く: checked, the sheets that leave the window draw the maze in lines.
  QAction* lineInk_ = nullptr;
};

}  // namespace velkaro
