// What a screen reader hears: every control of the main window and of its dialogs has a name in
// the session's language, and a control's tooltip is also its description.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QProgressBar>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

#include "batch/class_set.h"
#include "engine/drawing_list.h"
#include "engine/maze.h"
#include "engine/seeded_random.h"
#include "sheet/main_window_layout.h"
#include "tests/support/window_doubles.h"
#include "tests/ui/main/session_language.h"
#include "ui/main/book_dialog.h"
#include "ui/main/class_set_dialog.h"
#include "ui/main/main_window.h"
#include "ui/main/picture_stencil_dialog.h"
#include "ui/main/word_stencil_dialog.h"

namespace velkaro {
namespace {

// The parts a spin box, a combo box or a text area is made of are read as that one control.
bool partOfAnother(const QWidget& w, const QWidget& root) {
  for (const QWidget* p = w.parentWidget(); p != nullptr && p != &root; p = p->parentWidget()) {
    if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
        qobject_cast<const QAbstractScrollArea*>(p)) {
      return true;
    }
  }
  return false;
}

// A control: whatever the keyboard reaches, a progress bar, and the program's own pictures.
std::vector<QWidget*> controlsOf(QWidget& root) {
  std::vector<QWidget*> controls;
  for (QWidget* w : root.findChildren<QWidget*>()) {
    if (w->isWindow() || partOfAnother(*w, root)) continue;
    if (w->focusPolicy() != Qt::NoFocus || qobject_cast<QProgressBar*>(w) != nullptr ||
        w->inherits("velkaro::DifficultyChart") || w->inherits("velkaro::StencilPreview")) {
      controls.push_back(w);
    }
  }
  return controls;
}

QString spokenName(QWidget& w) {
  QAccessibleInterface* at = QAccessible::queryAccessibleInterface(&w);
  return at != nullptr ? at->text(QAccessible::Name) : QString();
}

// Every control is named through the accessibility interface; one that shows no caption of its
// own (anything but a button) is named explicitly. In English no name is left in Japanese.
void expectNamed(QWidget& root, bool english) {
  const std::vector<QWidget*> controls = controlsOf(root);
  EXPECT_FALSE(controls.empty());
  for (QWidget* w : controls) {
    SCOPED_TRACE(w->metaObject()->className() + std::string(" ") + w->objectName().toStdString());
    const QString name = spokenName(*w);
    EXPECT_FALSE(name.trimmed().isEmpty());
    if (qobject_cast<QAbstractButton*>(w) == nullptr) {
      EXPECT_FALSE(w->accessibleName().isEmpty());
    }
    if (english) {
      EXPECT_FALSE(hasJapanese(name)) << name.toStdString();
    }
    if (!w->toolTip().isEmpty()) {
      EXPECT_EQ(w->accessibleDescription(), w->toolTip());
    }
  }
}

class AccessibleNamesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { installSessionTranslations(); }

  void SetUp() override {
    ASSERT_TRUE(expectedLanguage() == QStringLiteral("en") ||
                expectedLanguage() == QStringLiteral("ja"))
        << "VELKARO_EXPECTED_LANGUAGE must be en or ja (CTest sets it with LANG)";
  }

  bool english = expectedLanguage() == QStringLiteral("en");
  FakeDialogs dialogs;
};

TEST_F(AccessibleNamesTest, EveryControlOfTheMainWindowIsNamed) {
  FixedClock clock;
  MainWindow form{MainWindowServices{.clock = &clock, .dialogs = &dialogs}};
  expectNamed(form, english);

  // Each control of the design, the pictures, the exit arrow and the texts on the maze included,
  // has a name of its own, not the caption it shows; the boxes a reader would hear as "text" too.
  for (const ControlDesign& d : kMainWindowDesign) {
    const QString object = QString::fromUtf8(d.name.data(), static_cast<qsizetype>(d.name.size()));
    SCOPED_TRACE(object.toStdString());
    auto* w = form.findChild<QWidget*>(object);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->accessibleName().isEmpty());
    EXPECT_EQ(hasJapanese(w->accessibleName()), !english) << w->accessibleName().toStdString();
  }
  const std::map<QString, std::pair<QString, QString>> pinned{
      {QStringLiteral("sizeBox"), {QStringLiteral("Maze size"), QStringLiteral("迷路の大きさ")}},
      {QStringLiteral("glyphBox"),
       {QStringLiteral("Character to stamp"), QStringLiteral("描字の文字")}},
      {QStringLiteral("mazePicture"), {QStringLiteral("Maze"), QStringLiteral("迷路")}},
      {QStringLiteral("arrowBox"),
       {QStringLiteral("Entrance arrow"), QStringLiteral("入口の矢印")}},
      {QStringLiteral("creditBox"),
       {QStringLiteral("Credit line"), QStringLiteral("クレジットの行")}},
      {QStringLiteral("serialBox"),
       {QStringLiteral("Serial line"), QStringLiteral("通し番号の行")}},
      {QStringLiteral("intermediateButton"), {QStringLiteral("Mid"), QStringLiteral("中級")}},
  };
  for (const auto& [object, names] : pinned) {
    EXPECT_EQ(form.findChild<QWidget*>(object)->accessibleName(),
              english ? names.first : names.second)
        << object.toStdString();
  }
  EXPECT_FALSE(form.findChild<QWidget*>("mazePicture")->accessibleDescription().isEmpty());
}

TEST_F(AccessibleNamesTest, EveryControlOfTheDialogsIsNamed) {
  RecordingSurface surface{6020, 6240};
  SeededRandom random{3};
  Maze maze{surface, random};
  ClassSetDialog classSet(ClassSetChoice{}, makeClassSet, dialogs);
  WordStencilDialog word(maze.state());
  PictureStencilDialog picture(maze.state());
  BookDialog book(BatchRequest{}, dialogs);
  for (QWidget* dialog : std::initializer_list<QWidget*>{&classSet, &word, &picture, &book}) {
    SCOPED_TRACE(dialog->metaObject()->className());
    expectNamed(*dialog, english);
  }
}

}  // namespace
}  // namespace velkaro
