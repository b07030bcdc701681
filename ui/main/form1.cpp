// Form1, the main window: built from its design table, loaded, and wired to the engine.
#include "ui/main/form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <map>
#include <string>

#include "engine/size_text.h"
#include "platform/clock_random.h"
#include "platform/qt/clock_texts.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/picture_widget.h"
#include "platform/qt/qt_sheet_printer.h"
#include "platform/qt/twips.h"
#include "ui/main/form1_layout.h"

namespace velkaro {
namespace {

// Each of the four values is converted on its own, so a size is never worked out from converted
// corners.
QRect twipsRect(const ControlDesign& d) {
  return QRect(twipsToPixels(d.left), twipsToPixels(d.top), twipsToPixels(d.width),
               twipsToPixels(d.height));
}

QColor toQColor(Colour3 c) { return QColor(c.r, c.g, c.b); }

QFont designFont(FontRole role) {
  QFont font;
  switch (role) {
    case FontRole::None:
      return font;
    case FontRole::Small:
    case FontRole::Large:
      font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
      // Small and Large share the family list. QFont falls back to the second family where the
      // first is not installed.
      font.setPointSizeF(role == FontRole::Small ? 8.25 : 14.25);
      font.setWeight(QFont::Normal);
      return font;
    case FontRole::Arrow:
      font.setFamilies({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic")});
      font.setPointSizeF(9.75);
      font.setWeight(QFont::Bold);
      return font;
  }
  // Reached only for a role outside the listed ones, giving the default font.
  return font;
}

// The pressed shade is each channel times 7/8 in integer arithmetic, so a channel of 240 becomes
// 210.
QString buttonStyle(Colour3 c) {
  return QStringLiteral(
             "QPushButton { background-color: rgb(%1, %2, %3); color: black;"
             " border: 1px solid rgb(96, 96, 96); border-radius: 0; padding: 0; }"
             "QPushButton:pressed { background-color: rgb(%4, %5, %6); }"
             "QPushButton:focus { border: 2px solid black; }")
      .arg(c.r)
      .arg(c.g)
      .arg(c.b)
      .arg(c.r * 7 / 8)
      .arg(c.g * 7 / 8)
      .arg(c.b * 7 / 8);
}

const QString kSizeRefused = QStringLiteral(
    "迷路の大きさには 1 から 199 までの整数を入れてください。\n"
    "迷路はそのまま残してあります。");

}  // namespace

struct Form1::OwnedServices {
  ClockRandom random;
  QtClockTexts clock;
  QtDialogs dialogs;
  QtSheetPrinter printer;
};

Form1::Form1(Form1Services services)
    : owned_(std::make_unique<OwnedServices>()), services_(services) {
  // A caller may supply any of the four services. Each one left null falls back to the instance in
  // owned_, which lives as long as the form.
  if (services_.random == nullptr) services_.random = &owned_->random;
  if (services_.clock == nullptr) services_.clock = &owned_->clock;
  if (services_.dialogs == nullptr) services_.dialogs = &owned_->dialogs;
  if (services_.printer == nullptr) services_.printer = &owned_->printer;

  setWindowTitle(QStringLiteral("velkaro"));
  setObjectName(QStringLiteral("Form1"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  // The client size comes from the design's twips, and fixing it keeps every control at its
  // designed place.
  setFixedSize(twipsToPixels(kClientWidthTwips), twipsToPixels(kClientHeightTwips));
  QPalette background = palette();
  background.setColor(QPalette::Window, Qt::white);
  setPalette(background);
  setAutoFillBackground(true);
  setWindowIcon(QIcon(QStringLiteral(":/assets/main_icon.gif")));

  buildControls();
  // The order matters. buildControls creates maze_, which the engine is built on, and
  // services_.random must already be filled in. Form_Load runs last because kesuyo calls into
  // engine_.
  engine_ = std::make_unique<Maze>(*maze_, *services_.random);
  Form_Load();
}

Form1::~Form1() = default;

void Form1::buildControls() {
  // std::map keeps the controls sorted by tab index, so walking it gives the tab chain in index
  // order whatever the table's order. A later control with the same index replaces the earlier
  // one.
  std::map<int, QWidget*> byTabIndex;
  std::vector<QWidget*> frontToBack;
  for (const ControlDesign& d : kForm1Design) {
    const QString name = QString::fromUtf8(d.name.data(), static_cast<qsizetype>(d.name.size()));
    const QString caption =
        QString::fromUtf8(d.caption.data(), static_cast<qsizetype>(d.caption.size()));
    QWidget* w = nullptr;
    switch (d.kind) {
      case ControlKind::Button: {
        auto* button = new QPushButton(caption, this);
        // The background is dereferenced without a check, so every button in the design must carry
        // a colour.
        button->setStyleSheet(buttonStyle(*d.background));
        button->setFocusPolicy(Qt::StrongFocus);
        w = button;
        break;
      }
      case ControlKind::TextBox: {
        auto* box = new QLineEdit(caption, this);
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
        if (d.name == "maze") {
          // The maze's width in maze units is rounded to the nearest whole number; its height is
          // passed unrounded.
          const int widthUnits = static_cast<int>(d.width * kMazeUnitsPerTwip + 0.5);
          maze_ = new RetainedPicture(this, twipsRect(d).size(), static_cast<float>(widthUnits),
                                      static_cast<float>(d.height * kMazeUnitsPerTwip),
                                      toQColor(*d.background), toQColor(*d.textColour));
          maze_->setFocusPolicy(Qt::StrongFocus);
          w = maze_;
        } else {
          // Any picture not named "maze" becomes Picture1.
          Picture1 = new RasterPicture(this);
          Picture1->setFocusPolicy(Qt::StrongFocus);
          w = Picture1;
        }
        break;
    }
    w->setObjectName(name);
    w->setGeometry(twipsRect(d));
    if (d.font != FontRole::None) w->setFont(designFont(d.font));
    // Labels are left out of the tab chain; every other kind joins it.
    if (d.kind != ControlKind::Label) byTabIndex[d.tabIndex] = w;
    frontToBack.push_back(w);
  }
  // Raise from the back so that the first control of the design ends up in front.
  for (auto it = frontToBack.rbegin(); it != frontToBack.rend(); ++it) (*it)->raise();
  QWidget* previous = nullptr;
  for (const auto& [index, w] : byTabIndex) {
    // Each control is chained after the one with the next lower index.
    if (previous != nullptr) setTabOrder(previous, w);
    previous = w;
  }

  // find looks up the object names set above, so these names must match the design table's. Each
  // cast takes the found widget to be of the kind the table gave it.
  const auto find = [this](const char* name) { return findChild<QWidget*>(QLatin1String(name)); };
  hajimeru = static_cast<QPushButton*>(find("hajimeru"));
  hajimerub = static_cast<QPushButton*>(find("hajimerub"));
  hajimeruc = static_cast<QPushButton*>(find("hajimeruc"));
  step = static_cast<QPushButton*>(find("step"));
  kesu = static_cast<QPushButton*>(find("kesu"));
  pout = static_cast<QPushButton*>(find("pout"));
  Command1 = static_cast<QPushButton*>(find("Command1"));
  siage = static_cast<QPushButton*>(find("siage"));
  Text1 = static_cast<QLineEdit*>(find("Text1"));
  Text3 = static_cast<QLineEdit*>(find("Text3"));
  Text4 = static_cast<QLineEdit*>(find("Text4"));
  Text2 = {static_cast<QLineEdit*>(find("Text2_0")), static_cast<QLineEdit*>(find("Text2_1"))};
  Label1 = {nullptr, static_cast<QLabel*>(find("Label1_1"))};

  connect(hajimeru, &QPushButton::clicked, this, &Form1::hajimeru_Click);
  connect(hajimerub, &QPushButton::clicked, this, &Form1::hajimerub_Click);
  connect(hajimeruc, &QPushButton::clicked, this, &Form1::hajimeruc_Click);
  connect(step, &QPushButton::clicked, this, &Form1::step_Click);
  connect(siage, &QPushButton::clicked, this, &Form1::siage_Click);
  connect(kesu, &QPushButton::clicked, this, &Form1::kesu_Click);
  connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
  connect(pout, &QPushButton::clicked, this, &Form1::pout_Click);
  hajimeru->setFocus();
}

void Form1::Form_Load() {
  Picture1->setScale(6000, 6000);
  const std::string date = services_.clock->dateText();
  const std::string time = services_.clock->timeText();
  // The serial box gets "No." followed by the clock's date and time texts, joined by a hyphen.
  Text2[0]->setText(QStringLiteral("No.") + QString::fromStdString(date) + QStringLiteral("-") +
                    QString::fromStdString(time));
  Text2[0]->setCursorPosition(0);
  // Form_Load ends by handing the size in Text1 to the engine, just as the kesu button does.
  kesuyo();
}

void Form1::kesuyo() {
  const auto n = parseMazeSize(Text1->text().toStdString());
  // A size text that does not parse leaves the engine untouched. The user is warned, and the size
  // box gets focus with its text selected for retyping.
  if (!n) {
    services_.dialogs->warn(this, QStringLiteral("velkaro"), kSizeRefused);
    Text1->setFocus();
    Text1->selectAll();
    return;
  }
  engine_->kesuyo(*n);
}

// Each button forwards straight to its own engine method, except kesu, which goes through kesuyo
// so the size is checked first.
void Form1::hajimeru_Click() { engine_->hajime(); }
void Form1::hajimerub_Click() { engine_->hajimeb(); }
void Form1::hajimeruc_Click() { engine_->hajimec(); }
void Form1::step_Click() { engine_->step(); }
void Form1::siage_Click() { engine_->siage(); }
void Form1::kesu_Click() { kesuyo(); }

}  // namespace velkaro
