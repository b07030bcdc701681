// The main window's sheet commands: save the sheet as a file, print it through the print dialog,
// copy the maze picture to the clipboard.
#pragma once

#include <QObject>
#include <QPageSize>
#include <vector>

#include "sheet/sheet.h"

class QAction;
class QLineEdit;
class QWidget;

namespace velkaro {

class Dialogs;
class MazeMenu;
class MazeSession;
class PrintDialog;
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
  // Puts 保存…, 解答つきで保存…, 印刷…, 解答つきで印刷…, 線で描く and 画像をコピー at their
  // places in the menu, with their shortcuts.
  void addTo(MazeMenu& menu);

  // The save dialog (PDF, PNG or SVG), then the sheet written to the file chosen.
  void save();
  // The same, then the answer sheet: a second page of the PDF, or a second PNG or SVG file named
  // with "-answer" before the extension.
  void saveWithAnswer();
  // The print dialog, then the sheet on the printer chosen. Cancelling prints nothing.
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
  // The save dialog offering `types`, the first shown first, then the sheet (and its answer
  // sheet) written to the file chosen.
  void saveSheets(const std::vector<FileType>& types, bool withAnswer);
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
