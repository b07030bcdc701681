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
#include <array>
#include <vector>

#include "engine/maze.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/picture_widget.h"
#include "platform/qt/print_dialog.h"
#include "platform/qt/qt_sheet_printer.h"
#include "sheet/sheet_answer.h"
#include "sheet/sheet_files.h"
#include "sheet/sheet_layout.h"
#include "ui/main/maze_menu.h"

namespace velkaro {
namespace {

const QString kFolderKey = QStringLiteral("sheets/folder");

QString boxText(const QWidget& window, const char* name, const QString& otherwise) {
  const auto* box = window.findChild<QLineEdit*>(QLatin1String(name));
  return box != nullptr ? box->text() : otherwise;
}

}  // namespace

SheetCommands::SheetCommands(QWidget& window, const RetainedPicture& maze, const Maze& engine,
                             Dialogs& dialogs, PrintDialog& printDialog)
    : QObject(&window),
      window_(window),
      maze_(maze),
      engine_(engine),
      dialogs_(dialogs),
      printDialog_(printDialog) {}

SheetContent SheetCommands::content() const {
  SheetContent sheet{maze_.drawing(), boxText(window_, "serialBox", {})};
  sheet.credit = boxText(window_, "creditBox", sheet.credit);
  sheet.entrance = boxText(window_, "arrowBox", sheet.entrance);
  return sheet;
}

SheetContent SheetCommands::answerContent() const {
  return withAnswer(content(), engine_.state().n);
}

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
}

void SheetCommands::save() { saveSheets(false); }
void SheetCommands::saveWithAnswer() { saveSheets(true); }
void SheetCommands::print() { printSheets(false); }
void SheetCommands::printWithAnswer() { printSheets(true); }

void SheetCommands::saveSheets(bool withAnswer) {
  const std::array<std::pair<SheetFormat, QString>, 3> types{{
      {SheetFormat::Pdf, tr("PDF 文書 (*.pdf)")},
      {SheetFormat::Png, tr("PNG 画像 (*.png)")},
      {SheetFormat::Svg, tr("SVG 画像 (*.svg)")},
  }};
  QStringList filters;
  for (const auto& [format, filter] : types) filters << filter;
  QSettings settings;
  const QString folder =
      settings
          .value(kFolderKey, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
          .toString();
  QString selected = types[0].second;
  const QString chosen = dialogs_.saveFileOfType(
      &window_, withAnswer ? tr("迷路の用紙を解答つきで保存") : tr("迷路の用紙を保存"),
      QDir(folder).filePath(tr("迷路") + QStringLiteral(".pdf")),
      filters.join(QStringLiteral(";;")), &selected);
  if (chosen.isEmpty()) {
    return;
  }
  // The name's own extension decides; without one, the type chosen in the dialog.
  SheetFormat format = types[0].first;
  for (const auto& [type, filter] : types) {
    if (filter == selected) format = type;
  }
  format = sheetFormatOf(chosen).value_or(format);
  const QString path = withSuffix(chosen, format);
  const SheetContent sheet = content();
  const QString failure = withAnswer ? saveSheetWithAnswer(path, format, sheet, answerContent())
                                     : saveSheet(path, format, sheet);
  if (!failure.isEmpty()) {
    warn(tr("迷路の用紙を保存できませんでした。\n%1").arg(failure));
    return;
  }
  settings.setValue(kFolderKey, QFileInfo(path).absolutePath());
}

void SheetCommands::printSheets(bool withAnswer) {
  QPrinter printer(QPrinter::HighResolution);
  if (!printDialog_.choose(&window_, printer)) {
    return;
  }
  std::vector<SheetContent> sheets{content()};
  if (withAnswer) sheets.push_back(answerContent());
  std::vector<SheetPrinter::PaintSheet> pages;
  for (const SheetContent& sheet : sheets) {
    pages.emplace_back([&sheet](QPainter& painter, const QRectF& printable) {
      paintSheet(painter, sheet, printable);
    });
  }
  const QString failure = printOn(printer, pages);
  if (!failure.isEmpty()) {
    warn(tr("印刷できませんでした。\n%1").arg(failure));
  }
}

void SheetCommands::copyImage() {
  const QImage sheet = sheetImage(content(), QPageSize(QPageSize::A4));
  const double scale = sheet.width() / sheetSize().width();
  const QRect picture = mazePictureRect();
  QGuiApplication::clipboard()->setImage(
      sheet.copy(qRound(picture.x() * scale), qRound(picture.y() * scale),
                 qRound(picture.width() * scale), qRound(picture.height() * scale)));
}

void SheetCommands::warn(const QString& text) {
  dialogs_.warn(&window_, window_.windowTitle(), text);
}

}  // namespace velkaro
