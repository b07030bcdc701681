// The main window's sheet commands.
#include "ui/main/sheet_commands.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPrinter>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>
#include <array>
#include <vector>

#include "engine/maze_solver.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/print_dialog.h"
#include "platform/qt/qt_sheet_printer.h"
#include "sheet/paper_names.h"
#include "sheet/sheet_files.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_writer.h"
#include "ui/main/maze_menu.h"
#include "ui/main/maze_session.h"

namespace velkaro {
namespace {

// Each key is read and written through a default-constructed QSettings, so all four share the
// application's one settings store and keep their values between sessions.
const QString kFolderKey = QStringLiteral("sheets/folder");
const QString kPaperKey = QStringLiteral("sheets/paper");
const QString kLayoutKey = QStringLiteral("sheets/layout");
const QString kTitleKey = QStringLiteral("sheets/title");

}  // namespace

// The window becomes the QObject parent, so these commands are deleted with it; the session, the
// line edits in `texts` and both dialogs are held by reference and must outlive them.
SheetCommands::SheetCommands(QWidget& window, const MazeSession& session, SheetTexts texts,
                             Dialogs& dialogs, PrintDialog& printDialog)
    : QObject(&window),
      window_(window),
      session_(session),
      texts_(texts),
      dialogs_(dialogs),
      printDialog_(printDialog) {}

// Before addTo() has created lineInk_, or while it is unchecked, every sheet is Solid; only a
// checked 線で描く gives Lines.
SheetInk SheetCommands::ink() const {
  return lineInk_ != nullptr && lineInk_->isChecked() ? SheetInk::Lines : SheetInk::Solid;
}

// A stored name that paperNamed() does not recognise, or no stored name at all, falls back to
// usersPaper().
QPageSize SheetCommands::rememberedPaper() {
  const QString name = QSettings().value(kPaperKey).toString();
  return paperNamed(name).value_or(usersPaper());
}

// Only a stored value that reads back as the worksheet gives Worksheet; anything else, including
// an unreadable value, gives the window's sheet.
PageLayout SheetCommands::rememberedLayout() {
  const std::optional<PageLayout> layout = pageLayoutOf(QSettings().value(kLayoutKey).toString());
  return layout == PageLayout::Worksheet ? PageLayout::Worksheet : PageLayout::Sheet;
}

QString SheetCommands::rememberedTitle() {
  // A title for children who read hiragana, until one is typed; an empty one is kept.
  return QSettings().value(kTitleKey, tr("めいろ", "the worksheet's first title")).toString();
}

// names and captions are parallel lists: index 0 is the window's sheet and index 1 the worksheet.
// titled names the one layout the title box belongs to.
PageOffer SheetCommands::pageOffer() {
  PageOffer page;
  page.names = {pageLayoutName(PageLayout::Sheet), pageLayoutName(PageLayout::Worksheet)};
  page.captions = {tr("画面の用紙"), tr("ワークシート (なまえの欄、スタート/ゴール、題名)")};
  page.chosen = pageLayoutName(rememberedLayout());
  page.titled = pageLayoutName(PageLayout::Worksheet);
  page.title = rememberedTitle();
  return page;
}

// The title is stored only when the worksheet was chosen, so choosing the window's sheet leaves
// the last typed title for next time.
void SheetCommands::rememberPage(const PageOffer& page) {
  QSettings settings;
  settings.setValue(kLayoutKey, page.chosen);
  if (page.chosen == page.titled) settings.setValue(kTitleKey, page.title);
}

// The single sheet is numbered 1, which gives the worksheet's "No.1". Its difficulty is measured
// only when the session found a way, so a maze without one gets no measured figure.
LayoutPage SheetCommands::worksheetPage(const QString& title, bool withAnswer) const {
  LayoutPage page{PageLayout::Worksheet, title, {}, ink()};
  PageSheet sheet{withAnswer ? answerContent() : content(), 1, {}, session_.size()};
  // The same figure a class set's worksheet shows, for a maze with a way.
  if (session_.way().found) {
    sheet.difficulty = measureMaze(session_.drawing(), session_.size()).difficulty.value;
  }
  page.sheets.push_back(std::move(sheet));
  return page;
}

// checkPages() reports why the worksheet does not fit, and that reason is shown here, so callers
// only need to return on false.
bool SheetCommands::worksheetFits(const QPageSize& paper, const QString& title) {
  const Result<> fits = checkPages(PageLayout::Worksheet, paper, title, session_.size());
  if (!fits) warn(fits.error());
  return static_cast<bool>(fits);
}

// The line edits are read at each call, so every save, print or copy shows the words as they are
// at that moment, not as they were when the commands were made.
SheetContent SheetCommands::content() const {
  SheetContent sheet{session_.drawing(), texts_.serial.text()};
  sheet.credit = texts_.credit.text();
  sheet.entrance = texts_.entrance.text();
  // The screen keeps its solid maze; only what leaves the window takes the lines.
  sheet.ink = ink();
  sheet.size = session_.size();
  return sheet;
}

// The answer sheet differs from content() only in carrying the session's way.
SheetContent SheetCommands::answerContent() const {
  SheetContent sheet = content();
  sheet.answer = session_.way();
  return sheet;
}

// Each entry's objectName lets the action be found by name. Entries with UnknownKey get no
// shortcut. triggered() is connected to the member function pointer held in the table.
void SheetCommands::addTo(MazeMenu& menu) {
  struct Command {
    MazeMenu::Entry entry;
    const char* name;
    QString text;
    QKeySequence::StandardKey keys;
    void (SheetCommands::*run)();
  };
  const std::array<Command, 5> commands{{
      {MazeMenu::Entry::Save, "saveAction", tr("保存…"), QKeySequence::Save, &SheetCommands::save},
      {MazeMenu::Entry::SaveWithAnswer, "saveWithAnswerAction", tr("解答つきで保存…"),
       QKeySequence::UnknownKey, &SheetCommands::saveWithAnswer},
      {MazeMenu::Entry::Print, "printAction", tr("印刷…"), QKeySequence::Print,
       &SheetCommands::print},
      {MazeMenu::Entry::PrintWithAnswer, "printWithAnswerAction", tr("解答つきで印刷…"),
       QKeySequence::UnknownKey, &SheetCommands::printWithAnswer},
      {MazeMenu::Entry::CopyImage, "copyImageAction", tr("画像をコピー"), QKeySequence::Copy,
       &SheetCommands::copyImage},
  }};
  for (const Command& c : commands) {
    auto* action = new QAction(c.text, this);
    action->setObjectName(QLatin1String(c.name));
    if (c.keys != QKeySequence::UnknownKey) action->setShortcut(c.keys);
    connect(action, &QAction::triggered, this, c.run);
    menu.setAction(c.entry, action);
  }
  // 線で描く starts unchecked. Its state is read by ink() whenever a sheet is made, so it needs no
  // slot of its own.
  lineInk_ = new QAction(tr("線で描く"), this);
  lineInk_->setObjectName(QStringLiteral("lineInkAction"));
  lineInk_->setCheckable(true);
  menu.setAction(MazeMenu::Entry::LineInk, lineInk_);
}

// The order matters: the first entry is the dialog's initial type, and offerPdfInstead() relies on
// front() being PDF.
std::vector<SheetCommands::FileType> SheetCommands::fileTypes() {
  return {{SheetFormat::Pdf, tr("PDF 文書 (*.pdf)")},
          {SheetFormat::Png, tr("PNG 画像 (*.png)")},
          {SheetFormat::Svg, tr("SVG 画像 (*.svg)")}};
}

void SheetCommands::save() {
  if (goOnWithoutWay(tr("保存"))) saveSheets(fileTypes(), false);
}
void SheetCommands::saveWithAnswer() {
  if (goOnWithoutWay(tr("保存"))) saveSheets(fileTypes(), true);
}

void SheetCommands::print() {
  if (goOnWithoutWay(tr("印刷"))) printSheets(false);
}
void SheetCommands::printWithAnswer() {
  if (goOnWithoutWay(tr("印刷"))) printSheets(true);
}

// For a maze that has a way, this returns true without any dialog.
bool SheetCommands::goOnWithoutWay(const QString& doing) {
  if (!session_.hasNoWay()) return true;
  return dialogs_.askNoByDefault(
      &window_, window_.windowTitle(),
      tr("この迷路には入口から出口までの道がありません。\nそれでも%1しますか？").arg(doing));
}

// Only PDF is offered, and offerLayout is false. The page is therefore forced to the window's
// sheet, and the layout choice is not remembered afterwards.
void SheetCommands::offerPdfInstead(const QString& failure) {
  if (dialogs_.ask(&window_, window_.windowTitle(),
                   tr("印刷できませんでした。\n%1\n\n迷路はそのまま残してあります。\n"
                      "同じ用紙を PDF ファイルに保存しますか？")
                       .arg(failure))) {
    // The same sheet as the 印刷 button's.
    saveSheets({fileTypes().front()}, false, false);
  }
}

void SheetCommands::saveSheets(const std::vector<FileType>& types, bool withAnswer,
                               bool offerLayout) {
  QStringList filters;
  for (const FileType& type : types) filters << type.filter;
  QSettings settings;
  const QString folder =
      settings
          .value(kFolderKey, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
          .toString();
  // The dialog writes the type the user picked back through this pointer.
  QString selected = types.front().filter;
  // A PDF is made on the paper chosen beside the types, the locale's at first; a PNG or SVG page
  // is the locale's paper.
  const QPageSize usual = usersPaper();
  // paper.filter is set only when PDF is among the offered types, tying the paper choice to that
  // filter.
  PaperOffer paper;
  paper.chosen = nameOfPaper(rememberedPaper());
  paper.names = sheetPaperNames(paper.chosen);
  for (const QString& name : paper.names) paper.captions << paperCaption(name);
  for (const FileType& type : types) {
    if (type.format == SheetFormat::Pdf) paper.filter = type.filter;
  }
  // The dialog adds the chosen type's extension to a name typed without one, and asks before it
  // replaces a file.
  PageOffer page = pageOffer();
  // Without a layout choice the page must be the window's sheet; otherwise a previously remembered
  // worksheet would be written.
  if (!offerLayout) page.chosen = pageLayoutName(PageLayout::Sheet);
  const QString chosen = dialogs_.saveFileOnPage(
      &window_, withAnswer ? tr("迷路の用紙を解答つきで保存") : tr("迷路の用紙を保存"),
      QDir(folder).filePath(tr("迷路") + QLatin1Char('.') + suffixOf(types.front().format)),
      filters.join(QStringLiteral(";;")), &selected, &paper, offerLayout ? &page : nullptr);
  if (chosen.isEmpty()) {
    return;
  }
  // The name's own extension decides; without one, the type chosen in the dialog.
  SheetFormat format = types.front().format;
  for (const FileType& type : types) {
    if (type.filter == selected) format = type.format;
  }
  format = sheetFormatOf(chosen).value_or(format);
  const QString path = withSuffix(chosen, format);
  // The dialog adds no extension to a name with a dot of its own ("maze.v2"), so it never asked
  // about the file the name becomes.
  if (path != chosen && QFileInfo::exists(path) &&
      !dialogs_.ask(&window_, window_.windowTitle(),
                    tr("「%1」はもうあります。置き換えますか？").arg(path))) {
    return;
  }
  // PNG and SVG ignore the paper picked in the dialog and always use the locale's paper.
  const QPageSize onPaper =
      format == SheetFormat::Pdf ? paperNamed(paper.chosen).value_or(usual) : usual;
  const bool asWorksheet = page.chosen == pageLayoutName(PageLayout::Worksheet);
  // The fit is checked before any writing, so a worksheet too large for the paper leaves no file
  // behind.
  if (asWorksheet && !worksheetFits(onPaper, page.title)) return;
  Result<> saved;
  if (asWorksheet) {
    // The answer key after the worksheet: the PDF's second page, or a file of its own.
    SheetWriter writer(format, onPaper);
    saved = writer.addPage(worksheetPage(page.title, false), path);
    // Each step runs only if the previous one succeeded. finish() is never reached after a failed
    // page.
    if (saved && withAnswer) {
      saved = writer.addPage(worksheetPage(page.title, true),
                             format == SheetFormat::Pdf ? path : answerFileName(path));
    }
    if (saved) saved = writer.finish();
  } else {
    const SheetContent sheet = content();
    saved = withAnswer ? saveSheetWithAnswer(path, format, sheet, answerContent(), onPaper)
                       : saveSheet(path, format, sheet, onPaper);
  }
  // On failure nothing is remembered: the folder, the layout and the paper keep their earlier
  // values.
  if (!saved) {
    warn(tr("迷路の用紙を保存できませんでした。\n%1").arg(saved.error()));
    return;
  }
  // After a successful save, the folder is always remembered, the layout only when it was offered,
  // and the paper only for a PDF.
  settings.setValue(kFolderKey, QFileInfo(path).absolutePath());
  if (offerLayout) rememberPage(page);
  if (format == SheetFormat::Pdf) settings.setValue(kPaperKey, paper.chosen);
}

void SheetCommands::printSheets(bool withAnswer) {
  QPrinter printer(QPrinter::HighResolution);
  // Cancelling returns before anything is remembered. Accepting stores the layout and title even
  // if the fit check or the printing then fails.
  PageOffer page = pageOffer();
  if (!printDialog_.chooseWithPage(&window_, printer, page)) {
    return;
  }
  rememberPage(page);
  std::vector<SheetPrinter::PaintSheet> pages;
  // The lambdas capture references to elements of these vectors. Every push happens before the
  // loop that captures them, so no reallocation can invalidate a reference while pages is in use.
  std::vector<SheetContent> sheets;
  std::vector<LayoutPage> worksheets;
  if (page.chosen == pageLayoutName(PageLayout::Worksheet)) {
    if (!worksheetFits(printer.pageLayout().pageSize(), page.title)) return;
    worksheets.push_back(worksheetPage(page.title, false));
    if (withAnswer) worksheets.push_back(worksheetPage(page.title, true));
    for (const LayoutPage& worksheet : worksheets) {
      pages.emplace_back([&worksheet](QPainter& painter, const QRectF& paper) {
        // The paper's size in millimetres as the device measures it, as for the sheet.
        const QSizeF paperMm = paper.size() * 25.4 / painter.device()->logicalDpiY();
        paintLayoutPage(painter, worksheet, paper, paperMm);
      });
    }
  } else {
    sheets.push_back(content());
    if (withAnswer) sheets.push_back(answerContent());
    for (const SheetContent& sheet : sheets) {
      pages.emplace_back(
          [&sheet](QPainter& painter, const QRectF& paper) { paintSheet(painter, sheet, paper); });
    }
  }
  // Every page in `pages` goes through the one printOn() call, and any failure is reported once.
  if (const Result<> printed = printOn(printer, pages); !printed) {
    warn(tr("印刷できませんでした。\n%1").arg(printed.error()));
  }
}

void SheetCommands::copyImage() {
  if (!goOnWithoutWay(tr("画像をコピー", "the verb of the question それでも…しますか"))) return;
  // The sheet is always rendered on A4, whatever paper was last remembered, and it is inked as
  // 線で描く says.
  const QImage sheet = sheetImage(content(), QPageSize(QPageSize::A4));
  // scale converts sheet units to image pixels. If the image is 2000 pixels wide and sheetSize()
  // is 200 wide, scale is 10, so a maze rectangle starting at x 15 is cut from pixel 150.
  const double scale = sheet.width() / sheetSize().width();
  const QRect picture = mazePictureRect();
  QGuiApplication::clipboard()->setImage(
      sheet.copy(qRound(picture.x() * scale), qRound(picture.y() * scale),
                 qRound(picture.width() * scale), qRound(picture.height() * scale)));
}

// Every warning is parented to the window and titled with its current window title.
void SheetCommands::warn(const QString& text) {
  dialogs_.warn(&window_, window_.windowTitle(), text);
}

}  // namespace velkaro
