// The main window: built from its design table, loaded, and wired to the engine.
#include "ui/main/main_window.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "batch/glyph_stencil.h"
#include "engine/size_text.h"
#include "platform/clock_random.h"
#include "platform/qt/clock_texts.h"
#include "platform/qt/colours.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/picture_widget.h"
#include "platform/qt/print_dialog.h"
#include "platform/qt/qt_sheet_printer.h"
#include "platform/qt/twips.h"
#include "platform/stopwatch.h"
#include "sheet/design_fonts.h"
#include "sheet/main_window_layout.h"
#include "sheet/sheet.h"
#include "sheet/sheet_answer.h"
#include "ui/main/answer_commands.h"
#include "ui/main/book_dialog.h"
#include "ui/main/class_set_dialog.h"
#include "ui/main/input_box.h"
#include "ui/main/maze_menu.h"
#include "ui/main/maze_session.h"
#include "ui/main/play_commands.h"
#include "ui/main/sheet_commands.h"
#include "ui/main/stencil_commands.h"
#include "ui/main/tooltips.h"

namespace velkaro {
namespace {

// Each button keeps its own flat colour in every state but pressed; the focus shows as a border.
QString buttonStyle(Rgb c) {
  // Focus, hover and default repeat the base colour, so those states look unchanged. The pressed
  // colour takes 7/8 of each channel with integer division: 200 becomes 175 and 255 becomes 223.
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

// Enter and Return press the focused button as Space does; a key held down presses it once.
class EnterPresses final : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Returning true consumes the key, so the button does not handle it again. Any key other than
  // Return or Enter is left to the button.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // Keypad Enter carries the keypad modifier, so that modifier is masked out. Shift+Enter,
    // Ctrl+Enter and the like are then passed on unhandled.
    const Qt::KeyboardModifiers others =
        key->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier);
    if (others != Qt::KeyboardModifiers()) return false;
    // An auto-repeated press is still consumed but clicks nothing, so holding the key clicks once.
    // The cast holds because makeButton is the only place this filter is installed.
    if (!key->isAutoRepeat()) static_cast<QPushButton*>(watched)->click();
    return true;
  }
};

// Converts exactly size() bytes from UTF-8, so the caption needs no terminator.
QString captionOf(const ControlDesign& d) {
  return QString::fromUtf8(d.caption.data(), static_cast<qsizetype>(d.caption.size()));
}

// A caption in another language than the design's may be wider than its button. It then takes a
// smaller size, down to 7.5 points, and after that narrower letters, down to 75 %, until it fits
// inside the focus border; a caption as designed keeps the design's font.
void fitCaption(QPushButton& button, const ControlDesign& d) {
  // The button shows the caption from buttonCaptionOf, which may differ from the design's. An
  // unchanged caption keeps the design font, even if it overflows.
  if (button.text() == captionOf(d)) return;
  // The room inside the 2-pixel focus border. It depends on rect(), so the button must already be
  // placed.
  const QRect room = button.rect().adjusted(2, 2, -2, -2);
  QFont font = button.font();
  const auto fits = [&] {
    const QSize text =
        QFontMetrics(font, &button).boundingRect(room, Qt::AlignCenter, button.text()).size();
    return text.width() <= room.width() && text.height() <= room.height();
  };
  constexpr qreal kLeastPoints = 7.5;
  // The size steps down by half a point, clamped at the floor. For example 9 goes to 8.5, then 8,
  // then 7.5, and then the loop stops; 7.8 goes straight to 7.5, not 7.3.
  while (!fits() && font.pointSizeF() > kLeastPoints) {
    font.setPointSizeF(std::max(kLeastPoints, font.pointSizeF() - 0.5));
  }
  // Tries stretch 95, 90, 85, 80 and 75 and keeps the first that fits. If none fits, the caption
  // is left at 75.
  for (int stretch = 95; !fits() && stretch >= 75; stretch -= 5) font.setStretch(stretch);
  button.setFont(font);
}

const QString kWindowTitle = QStringLiteral("velkaro");

// Messages go through the translations, and so do the buttons' captions (tooltips.cpp).
const char* const kSizeRefused =
    QT_TRANSLATE_NOOP("velkaro::MainWindow",
                      "迷路の大きさには 1 から 199 までの整数を入れてください。\n"
                      "迷路はそのまま残してあります。");

}  // namespace

// The real services, always made. Their addresses fill only the entries the caller left null.
struct MainWindow::OwnedServices {
  ClockRandom random;
  QtClockTexts clock;
  QtDialogs dialogs;
  QtSheetPrinter printer;
  QtPrintDialog printDialog;
  SteadyStopwatch stopwatch;
};

MainWindow::MainWindow(MainWindowServices services)
    : owned_(std::make_unique<OwnedServices>()), services_(services) {
  if (services_.random == nullptr) services_.random = &owned_->random;
  if (services_.clock == nullptr) services_.clock = &owned_->clock;
  if (services_.dialogs == nullptr) services_.dialogs = &owned_->dialogs;
  if (services_.printer == nullptr) services_.printer = &owned_->printer;
  if (services_.printDialog == nullptr) services_.printDialog = &owned_->printDialog;
  if (services_.stopwatch == nullptr) services_.stopwatch = &owned_->stopwatch;

  setWindowTitle(QStringLiteral("velkaro"));
  setObjectName(QStringLiteral("MainWindow"));
  // CustomizeWindowHint drops the default title-bar buttons, leaving just the title and close.
  // Together with the fixed size, the window can be neither resized nor maximised.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(twipsToPixels(kClientWidthTwips), twipsToPixels(kClientHeightTwips));
  useWhiteBackground(*this);
  setWindowIcon(QIcon(QStringLiteral(":/assets/main_icon.gif")));

  // The controls come first because the session is built on the maze picture that buildControls
  // makes.
  buildControls();
  session_ = std::make_unique<MazeSession>(*mazePicture_, *services_.random);
  // Connected before load(), so a wayChanged emitted by the first reset already reaches the title.
  connect(session_.get(), &MazeSession::wayChanged, this, &MainWindow::showWayInTitle);
  load();
  // The sheet shows the maze picture and whatever its text boxes hold when it is made.
  sheetCommands_ =
      new SheetCommands(*this, *session_, SheetTexts{*serialBox_, *creditBox_, *arrowBox_},
                        *services_.dialogs, *services_.printDialog);
  // The order of the addTo calls does not set the menu's order. Each setAction rebuilds the menu
  // by entry index, with separators between groups.
  auto* menu = new MazeMenu(*this, *mazePicture_);
  sheetCommands_->addTo(*menu);
  (new AnswerCommands(*this, *session_))->addTo(*menu);
  (new ClassSetCommand(*this, *session_, *sheetCommands_, *services_.dialogs))->addTo(*menu);
  (new BookCommand(*this, *session_, *sheetCommands_, *services_.dialogs))->addTo(*menu);
  (new StencilCommands(*this, *session_, *services_.dialogs))->addTo(*menu);
  // Kept in a member so the destructor can delete the walk first.
  playCommands_ = new PlayCommands(*this, *session_, *services_.dialogs, *services_.stopwatch);
  playCommands_->addTo(*menu);
}

MainWindow::~MainWindow() {
  // The walk's window shows the picture and the session's maze: it goes before them.
  delete playCommands_;
}

bool MainWindow::hasNoWay() const { return session_->hasNoWay(); }
const Maze& MainWindow::maze() const { return session_->maze(); }
Maze& MainWindow::maze() { return session_->maze(); }

QPushButton* MainWindow::makeButton(const ControlDesign& d) {
  auto* button = new QPushButton(buttonCaptionOf(d), this);
  button->setStyleSheet(buttonStyle(*d.background));
  button->setFocusPolicy(Qt::StrongFocus);
  // One filter, made on the first button and parented to the window, serves every button.
  if (enterPresses_ == nullptr) enterPresses_ = new EnterPresses(this);
  button->installEventFilter(enterPresses_);
  // Placing comes before fitCaption, because fitCaption measures the geometry that place sets.
  place(button, d);
  fitCaption(*button, d);
  return button;
}

// The credit box is recognised by the address of its design row, so designOf must return the row
// in the table, not a copy.
QLineEdit* MainWindow::makeTextBox(const ControlDesign& d) {
  // The credit line reads in the user's language, as on the sheets made without the window.
  const QString text =
      &d == &designOf("creditBox") ? SheetContent::defaultCreditLine() : captionOf(d);
  // Large-font boxes draw their own unfocused text (InputBox); the others are plain line edits.
  auto* box = d.font == FontRole::Large ? new InputBox(text, this) : new QLineEdit(text, this);
  QPalette p = box->palette();
  // Palette colours are set only where the design row gives them; otherwise the style's defaults
  // stay.
  if (d.background) p.setColor(QPalette::Base, toQColor(*d.background));
  if (d.textColour) p.setColor(QPalette::Text, toQColor(*d.textColour));
  box->setPalette(p);
  if (d.font == FontRole::Small) {
    // The arrow, credit and serial boxes lie on the maze picture: no frame, no padding.
    box->setFrame(false);
    box->setTextMargins(-2, 0, -2, 0);  // the arrow box is only 9 pixels wide
    box->setContentsMargins(0, 0, 0, 0);
    box->setStyleSheet(QStringLiteral("QLineEdit { padding: 0; margin: 0; border: none;"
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
  // Scrolls the box to its start, so a text longer than the box shows its beginning.
  box->setCursorPosition(0);
  place(box, d);
  return box;
}

QLabel* MainWindow::makeLabel(const ControlDesign& d) {
  auto* label = new QLabel(captionOf(d), this);
  QPalette p = label->palette();
  p.setColor(QPalette::Window, toQColor(*d.background));
  label->setPalette(p);
  // Without auto-fill, the Window colour set above would not be painted behind the label.
  label->setAutoFillBackground(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  place(label, d);
  return label;
}

RetainedPicture* MainWindow::makeMazePicture(const ControlDesign& d) {
  // The width in maze units is rounded to the nearest whole unit (5999.6 becomes 6000) by adding
  // 0.5 and truncating. The height is passed unrounded.
  const int widthUnits = static_cast<int>(d.width * kMazeUnitsPerTwip + 0.5);
  auto* picture = new RetainedPicture(this, twipsRect(d).size(), static_cast<float>(widthUnits),
                                      static_cast<float>(d.height * kMazeUnitsPerTwip),
                                      toQColor(*d.background), toQColor(*d.textColour));
  picture->setFocusPolicy(Qt::StrongFocus);
  place(picture, d);
  return picture;
}

RasterPicture* MainWindow::makeGlyphPicture(const ControlDesign& d) {
  auto* picture = new RasterPicture(this);
  picture->setFocusPolicy(Qt::StrongFocus);
  place(picture, d);
  return picture;
}

void MainWindow::place(QWidget* w, const ControlDesign& d) {
  // The design row's name becomes the object name, and its twips become the geometry. A design
  // font is set only when the row has a font role.
  w->setObjectName(QString::fromUtf8(d.name.data(), static_cast<qsizetype>(d.name.size())));
  w->setGeometry(twipsRect(d));
  if (d.font != FontRole::None) w->setFont(designFont(d.font));
  w->setToolTip(toolTipOf(d));
  w->setAccessibleName(accessibleNameOf(d));
  w->setAccessibleDescription(w->toolTip());
  // Keyed by the row's address, so placing the same row twice overwrites its entry instead of
  // adding one.
  controls_[&d] = w;
}

void MainWindow::buildControls() {
  arrowBox_ = makeTextBox(designOf("arrowBox"));
  creditBox_ = makeTextBox(designOf("creditBox"));
  serialBox_ = makeTextBox(designOf("serialBox"));
  gapsButton_ = makeButton(designOf("gapsButton"));
  glyphPicture_ = makeGlyphPicture(designOf("glyphPicture"));
  glyphBox_ = makeTextBox(designOf("glyphBox"));
  stampButton_ = makeButton(designOf("stampButton"));
  advancedButton_ = makeButton(designOf("advancedButton"));
  intermediateButton_ = makeButton(designOf("intermediateButton"));
  printButton_ = makeButton(designOf("printButton"));
  sizeBox_ = makeTextBox(designOf("sizeBox"));
  extendButton_ = makeButton(designOf("extendButton"));
  eraseButton_ = makeButton(designOf("eraseButton"));
  beginnerButton_ = makeButton(designOf("beginnerButton"));
  mazePicture_ = makeMazePicture(designOf("mazePicture"));
  makeLabel(designOf("exitArrow"));
  // Because of that keying, this catches any design row left without a control as well as any row
  // placed twice.
  Q_ASSERT(controls_.size() == kMainWindowDesign.size());

  // Raise from the back so that the first control of the design ends up in front; a label never
  // takes the focus.
  std::map<int, QWidget*> byTabIndex;
  // Raising from the last row to the first leaves the first row on top. A tab index shared by two
  // rows keeps the row nearer the top of the table, since it is written last.
  for (auto it = kMainWindowDesign.rbegin(); it != kMainWindowDesign.rend(); ++it) {
    QWidget* w = controls_.at(&*it);
    w->raise();
    if (it->kind != ControlKind::Label) byTabIndex[it->tabIndex] = w;
  }
  QWidget* previous = nullptr;
  // The map is sorted by tab index, so the chain runs in ascending index order. For example,
  // indices 0, 2 and 5 give the order 0 → 2 → 5.
  for (const auto& [index, w] : byTabIndex) {
    if (previous != nullptr) setTabOrder(previous, w);
    previous = w;
  }

  connect(beginnerButton_, &QPushButton::clicked, this, &MainWindow::onBeginnerClicked);
  connect(intermediateButton_, &QPushButton::clicked, this, &MainWindow::onIntermediateClicked);
  connect(advancedButton_, &QPushButton::clicked, this, &MainWindow::onAdvancedClicked);
  connect(extendButton_, &QPushButton::clicked, this, &MainWindow::onExtendClicked);
  connect(gapsButton_, &QPushButton::clicked, this, &MainWindow::onGapsClicked);
  connect(eraseButton_, &QPushButton::clicked, this, &MainWindow::onEraseClicked);
  connect(stampButton_, &QPushButton::clicked, this, &MainWindow::onStampClicked);
  connect(printButton_, &QPushButton::clicked, this, &MainWindow::onPrintClicked);
  // The window opens with the beginner button focused.
  beginnerButton_->setFocus();
}

void MainWindow::load() {
  // The serial line is built from the clock's date and time texts. The cursor is then moved to its
  // start, so the beginning of the line is shown.
  serialBox_->setText(serialLine(services_.clock->dateText(), services_.clock->timeText()));
  serialBox_->setCursorPosition(0);
  // If the size box's designed text is refused, the warning appears while the window is still
  // being constructed. The session then keeps the state its constructor gave it.
  resetFromSizeBox();
}

Result<int> MainWindow::sizeFromBox() const {
  const auto n = parseMazeSize(sizeBox_->text().toStdString());
  // The message is translated at the moment of refusal, so it follows whatever translator is
  // installed then.
  if (!n) return failure(QCoreApplication::translate("velkaro::MainWindow", kSizeRefused));
  return *n;
}

void MainWindow::resetFromSizeBox() {
  const Result<int> n = sizeFromBox();
  if (!n) {
    services_.dialogs->warn(this, kWindowTitle, n.error());
    // Focusing and selecting the refused text lets the next keystrokes replace it.
    sizeBox_->setFocus();
    sizeBox_->selectAll();
    return;
  }
  session_->reset(*n);
}

void MainWindow::showWayInTitle() {
  // With no way, the title reads the window title, an em dash, then the no-way text. Otherwise the
  // plain title is restored.
  setWindowTitle(session_->hasNoWay() ? kWindowTitle + QStringLiteral(" — ") + noWayText()
                                      : kWindowTitle);
}

void MainWindow::onBeginnerClicked() { session_->runLevel(Level::Beginner); }
void MainWindow::onIntermediateClicked() { session_->runLevel(Level::Intermediate); }
void MainWindow::onAdvancedClicked() { session_->runLevel(Level::Advanced); }
void MainWindow::onExtendClicked() { session_->extend(); }
void MainWindow::onGapsClicked() { session_->fillGaps(); }
// Erasing always rereads the size box, so it also applies a newly typed size. A refused size
// leaves the maze as it was.
void MainWindow::onEraseClicked() { resetFromSizeBox(); }

void MainWindow::onStampClicked() {
  // The picture's font and palette shape the glyph. The same image is shown on the glyph picture
  // and stamped into the session.
  const QImage glyph =
      drawGlyph(glyphBox_->text(), glyphPicture_->font(), glyphPicture_->palette());
  glyphPicture_->setImage(glyph);
  session_->stampGlyph(glyph);
}

void MainWindow::onPrintClicked() {
  // The print can be abandoned here, before any control is hidden.
  if (!sheetCommands_->goOnWithoutWay(SheetCommands::tr("印刷"))) return;
  // The controls leave the sheet in this order and come back in the second.
  const std::array<QWidget*, 11> hideOrder{
      beginnerButton_, intermediateButton_, advancedButton_, stampButton_, glyphPicture_, glyphBox_,
      gapsButton_,     eraseButton_,        extendButton_,   sizeBox_,     printButton_};
  const std::array<QWidget*, 11> showOrder{
      beginnerButton_, intermediateButton_, advancedButton_, eraseButton_, extendButton_, sizeBox_,
      printButton_,    stampButton_,        glyphPicture_,   glyphBox_,    gapsButton_};
  // The same eleven controls are hidden before the sheet's content is taken and the page is
  // printed.
  for (QWidget* w : hideOrder) {
    w->setVisible(false);
  }
  // The sheet is taken once, and the paint callback draws that same content onto the paper it is
  // given.
  const SheetContent sheet = sheetCommands_->content();
  const auto paint = [&sheet](QPainter& painter, const QRectF& paper) {
    paintSheet(painter, sheet, paper);
  };
  const Result<> printed = services_.printer->printPage(paint);
  // They are shown again whether or not the print succeeded.
  for (QWidget* w : showOrder) {
    w->setVisible(true);
  }
  // The maze and the grid are untouched; the same sheet can go into a PDF file instead.
  if (!printed) sheetCommands_->offerPdfInstead(printed.error());
}

}  // namespace velkaro
