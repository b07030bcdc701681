// The main window: built from its design table, loaded, and wired to the engine.
#include "ui/main/main_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <map>
#include <string>

#include "engine/maze_geometry.h"
#include "engine/size_text.h"
#include "platform/clock_random.h"
#include "platform/qt/clock_texts.h"
#include "platform/qt/colours.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/picture_widget.h"
#include "platform/qt/print_dialog.h"
#include "platform/qt/qt_sheet_printer.h"
#include "platform/qt/twips.h"
#include "sheet/sheet.h"
#include "sheet/sheet_files.h"
#include "ui/main/answer_commands.h"
#include "ui/main/design_fonts.h"
#include "ui/main/glyph_stencil.h"
#include "ui/main/input_box.h"
#include "ui/main/main_window_layout.h"
#include "ui/main/maze_menu.h"
#include "ui/main/sheet_commands.h"
#include "ui/main/tooltips.h"

namespace velkaro {
namespace {

// Each button keeps its own flat colour in every state but pressed; the focus shows as a border.
QString buttonStyle(Rgb c) {
  return QStringLiteral(
             "QPushButton { background-color: rgb(%1, %2, %3); color: black;"
             " border: 1px solid rgb(96, 96, 96); border-radius: 0; padding: 0; }"
             "QPushButton:focus, QPushButton:hover, QPushButton:default {"
             " background-color: rgb(%1, %2, %3); }"
             "QPushButton:focus { border: 2px solid black; }"
             "QPushButton:pressed { background-color: rgb(%4, %5, %6); }")
      .arg(c.r)
      .arg(c.g)
      .arg(c.b)
      .arg(c.r * 7 / 8)
      .arg(c.g * 7 / 8)
      .arg(c.b * 7 / 8);
}

const QString kWindowTitle = QStringLiteral("velkaro");

// Messages go through the translations; the window's captions do not.
const char* const kSizeRefused =
    QT_TRANSLATE_NOOP("velkaro::MainWindow",
                      "迷路の大きさには 1 から 199 までの整数を入れてください。\n"
                      "迷路はそのまま残してあります。");

}  // namespace

struct MainWindow::OwnedServices {
  ClockRandom random;
  QtClockTexts clock;
  QtDialogs dialogs;
  QtSheetPrinter printer;
  QtPrintDialog printDialog;
};

MainWindow::MainWindow(MainWindowServices services)
    : owned_(std::make_unique<OwnedServices>()), services_(services) {
  if (services_.random == nullptr) services_.random = &owned_->random;
  if (services_.clock == nullptr) services_.clock = &owned_->clock;
  if (services_.dialogs == nullptr) services_.dialogs = &owned_->dialogs;
  if (services_.printer == nullptr) services_.printer = &owned_->printer;
  if (services_.printDialog == nullptr) services_.printDialog = &owned_->printDialog;

  setWindowTitle(QStringLiteral("velkaro"));
  setObjectName(QStringLiteral("MainWindow"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(twipsToPixels(kClientWidthTwips), twipsToPixels(kClientHeightTwips));
  useWhiteBackground(*this);
  setWindowIcon(QIcon(QStringLiteral(":/assets/main_icon.gif")));

  buildControls();
  setToolTips(*this);
  engine_ = std::make_unique<Maze>(*mazePicture_, *services_.random);
  load();
  sheetCommands_ =
      new SheetCommands(*this, *mazePicture_, *engine_, *services_.dialogs, *services_.printDialog);
  answerCommands_ = new AnswerCommands(*this, *mazePicture_, *engine_);
  auto* menu = new MazeMenu(*this, *mazePicture_);
  sheetCommands_->addTo(*menu);
  answerCommands_->addTo(*menu);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls() {
  std::map<int, QWidget*> byTabIndex;
  std::vector<QWidget*> frontToBack;
  for (const ControlDesign& d : kMainWindowDesign) {
    const QString name = QString::fromUtf8(d.name.data(), static_cast<qsizetype>(d.name.size()));
    const QString caption =
        QString::fromUtf8(d.caption.data(), static_cast<qsizetype>(d.caption.size()));
    QWidget* w = nullptr;
    switch (d.kind) {
      case ControlKind::Button: {
        auto* button = new QPushButton(caption, this);
        button->setStyleSheet(buttonStyle(*d.background));
        button->setFocusPolicy(Qt::StrongFocus);
        w = button;
        break;
      }
      case ControlKind::TextBox: {
        auto* box =
            d.font == FontRole::Large ? new InputBox(caption, this) : new QLineEdit(caption, this);
        QPalette p = box->palette();
        if (d.background) p.setColor(QPalette::Base, toQColor(*d.background));
        if (d.textColour) p.setColor(QPalette::Text, toQColor(*d.textColour));
        box->setPalette(p);
        if (d.font == FontRole::Small) {
          // The arrow, credit and serial boxes lie on the maze picture: no frame, no padding.
          box->setFrame(false);
          box->setTextMargins(-2, 0, -2, 0);  // the arrow box is only 9 pixels wide
          box->setContentsMargins(0, 0, 0, 0);
          box->setStyleSheet(
              QStringLiteral("QLineEdit { padding: 0; margin: 0; border: none;"
                             " background-color: %1; color: %2; }")
                  .arg(toQColor(*d.background).name(), toQColor(*d.textColour).name()));
        }
        if (d.font == FontRole::Large) {
          // A thin frame and no padding, so that three digits fit the 33-pixel size box.
          box->setStyleSheet(QStringLiteral(
              "QLineEdit { border: 1px solid rgb(128, 128, 128); padding: 0; margin: 0; }"));
          box->setTextMargins(-2, 0, -2, 0);  // takes back the line edit's built-in margin
          box->setAlignment(Qt::AlignCenter);
        }
        box->setCursorPosition(0);
        w = box;
        break;
      }
      case ControlKind::Label: {
        auto* label = new QLabel(caption, this);
        QPalette p = label->palette();
        p.setColor(QPalette::Window, toQColor(*d.background));
        label->setPalette(p);
        label->setAutoFillBackground(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        w = label;
        break;
      }
      case ControlKind::Picture:
        if (d.name == "mazePicture") {
          const int widthUnits = static_cast<int>(d.width * kMazeUnitsPerTwip + 0.5);
          mazePicture_ =
              new RetainedPicture(this, twipsRect(d).size(), static_cast<float>(widthUnits),
                                  static_cast<float>(d.height * kMazeUnitsPerTwip),
                                  toQColor(*d.background), toQColor(*d.textColour));
          mazePicture_->setFocusPolicy(Qt::StrongFocus);
          w = mazePicture_;
        } else {
          glyphPicture_ = new RasterPicture(this);
          glyphPicture_->setFocusPolicy(Qt::StrongFocus);
          w = glyphPicture_;
        }
        break;
    }
    w->setObjectName(name);
    w->setGeometry(twipsRect(d));
    if (d.font != FontRole::None) w->setFont(designFont(d.font));
    if (d.kind != ControlKind::Label) byTabIndex[d.tabIndex] = w;
    frontToBack.push_back(w);
  }
  // Raise from the back so that the first control of the design ends up in front.
  for (auto it = frontToBack.rbegin(); it != frontToBack.rend(); ++it) (*it)->raise();
  QWidget* previous = nullptr;
  for (const auto& [index, w] : byTabIndex) {
    if (previous != nullptr) setTabOrder(previous, w);
    previous = w;
  }

  const auto find = [this](const char* name) { return findChild<QWidget*>(QLatin1String(name)); };
  beginnerButton_ = static_cast<QPushButton*>(find("beginnerButton"));
  intermediateButton_ = static_cast<QPushButton*>(find("intermediateButton"));
  advancedButton_ = static_cast<QPushButton*>(find("advancedButton"));
  extendButton_ = static_cast<QPushButton*>(find("extendButton"));
  eraseButton_ = static_cast<QPushButton*>(find("eraseButton"));
  printButton_ = static_cast<QPushButton*>(find("printButton"));
  stampButton_ = static_cast<QPushButton*>(find("stampButton"));
  gapsButton_ = static_cast<QPushButton*>(find("gapsButton"));
  sizeBox_ = static_cast<QLineEdit*>(find("sizeBox"));
  glyphBox_ = static_cast<QLineEdit*>(find("glyphBox"));
  serialBox_ = static_cast<QLineEdit*>(find("serialBox"));

  connect(beginnerButton_, &QPushButton::clicked, this, &MainWindow::onBeginnerClicked);
  connect(intermediateButton_, &QPushButton::clicked, this, &MainWindow::onIntermediateClicked);
  connect(advancedButton_, &QPushButton::clicked, this, &MainWindow::onAdvancedClicked);
  connect(extendButton_, &QPushButton::clicked, this, &MainWindow::onExtendClicked);
  connect(gapsButton_, &QPushButton::clicked, this, &MainWindow::onGapsClicked);
  connect(eraseButton_, &QPushButton::clicked, this, &MainWindow::onEraseClicked);
  connect(stampButton_, &QPushButton::clicked, this, &MainWindow::onStampClicked);
  connect(printButton_, &QPushButton::clicked, this, &MainWindow::onPrintClicked);
  beginnerButton_->setFocus();
}

void MainWindow::load() {
  glyphPicture_->setScale(kMazeSide, kMazeSide);
  serialBox_->setText(serialLine(services_.clock->dateText(), services_.clock->timeText()));
  serialBox_->setCursorPosition(0);
  resetFromSizeBox();
}

void MainWindow::resetFromSizeBox() {
  const auto n = parseMazeSize(sizeBox_->text().toStdString());
  if (!n) {
    services_.dialogs->warn(this, kWindowTitle,
                            QCoreApplication::translate("velkaro::MainWindow", kSizeRefused));
    sizeBox_->setFocus();
    sizeBox_->selectAll();
    return;
  }
  engine_->reset(*n);
  const MazeState& maze = engine_->state();
  mazePicture_->setCellGeometry(maze.n, maze.unit, maze.margin);
}

void MainWindow::runLevel(Level level) {
  engine_->runLevel(level);
  afterCommand();
}

void MainWindow::afterCommand() {
  if (answerCommands_ != nullptr) answerCommands_->follow();
}

void MainWindow::onBeginnerClicked() { runLevel(Level::Beginner); }
void MainWindow::onIntermediateClicked() { runLevel(Level::Intermediate); }
void MainWindow::onAdvancedClicked() { runLevel(Level::Advanced); }

void MainWindow::onExtendClicked() {
  engine_->extend();
  afterCommand();
}

void MainWindow::onGapsClicked() {
  engine_->fillGaps();
  afterCommand();
}

void MainWindow::onEraseClicked() {
  resetFromSizeBox();
  afterCommand();
}

void MainWindow::onStampClicked() {
  stampText(*glyphPicture_, glyphBox_->text(), *engine_);
  afterCommand();
}

void MainWindow::onPrintClicked() {
  // The controls leave the sheet in this order and come back in the second.
  const std::array<QWidget*, 11> hideOrder{
      beginnerButton_, intermediateButton_, advancedButton_, stampButton_, glyphPicture_, glyphBox_,
      gapsButton_,     eraseButton_,        extendButton_,   sizeBox_,     printButton_};
  const std::array<QWidget*, 11> showOrder{
      beginnerButton_, intermediateButton_, advancedButton_, eraseButton_, extendButton_, sizeBox_,
      printButton_,    stampButton_,        glyphPicture_,   glyphBox_,    gapsButton_};
  for (QWidget* w : hideOrder) {
    w->setVisible(false);
  }
  const SheetContent sheet = sheetCommands_->content();
  const auto paint = [&sheet](QPainter& painter, const QRectF& printable) {
    paintSheet(painter, sheet, printable);
  };
  const QString failure = services_.printer->printPage(paint);
  for (QWidget* w : showOrder) {
    w->setVisible(true);
  }
  if (failure.isEmpty()) {
    return;
  }

  // The maze and the grid are untouched; offer the same sheet as a PDF file instead.
  const bool save = services_.dialogs->ask(
      this, kWindowTitle,
      QCoreApplication::translate("velkaro::MainWindow",
                                  "印刷できませんでした。\n%1\n\n迷路はそのまま残してあります。\n"
                                  "同じ用紙を PDF ファイルに保存しますか？")
          .arg(failure));
  if (!save) {
    return;
  }
  const QString chosen = services_.dialogs->saveFileName(
      this, QCoreApplication::translate("velkaro::MainWindow", "PDF ファイルに保存"),
      QDir::home().filePath(QCoreApplication::translate("velkaro::MainWindow", "迷路.pdf")),
      QCoreApplication::translate("velkaro::MainWindow", "PDF ファイル (*.pdf)"));
  if (chosen.isEmpty()) {
    return;
  }
  PdfSheetWriter file(withSuffix(chosen, SheetFormat::Pdf));
  if (const QString written = file.printPage(paint); !written.isEmpty()) {
    services_.dialogs->warn(this, kWindowTitle,
                            QCoreApplication::translate("velkaro::MainWindow",
                                                        "PDF ファイルを保存できませんでした。\n%1")
                                .arg(written));
  }
}

}  // namespace velkaro
