// The session's language: English texts under any non-Japanese locale, Japanese under a Japanese
// one, the window's captions as designed in a Japanese session. CTest runs this program once per
// session language, with LANG set and VELKARO_EXPECTED_LANGUAGE saying what the texts must read.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <map>
#include <string_view>

#include "platform/qt/translations.h"
#include "sheet/main_window_layout.h"
#include "tests/support/window_doubles.h"
#include "tests/ui/main/session_language.h"
#include "ui/main/main_window.h"
#include "ui/main/tooltips.h"

namespace velkaro {
namespace {

// programLanguage gives "ja" only for a Japanese locale; every other locale here comes back "en",
// including zh_CN (which shares many characters with Japanese) and the bare "C" locale.
TEST(ProgramLanguageTest, JapaneseOnlyForJapanese) {
  const std::map<QString, QString> cases{
      {QStringLiteral("ja_JP"), QStringLiteral("ja")},
      {QStringLiteral("en_US"), QStringLiteral("en")},
      {QStringLiteral("en_GB"), QStringLiteral("en")},
      {QStringLiteral("fr_FR"), QStringLiteral("en")},
      {QStringLiteral("de_DE"), QStringLiteral("en")},
      {QStringLiteral("zh_CN"), QStringLiteral("en")},
      {QStringLiteral("C"), QStringLiteral("en")},
  };
  for (const auto& [name, language] : cases) {
    // The streamed locale name tells which entry of the map failed, since the map visits its keys
    // sorted rather than in the listed order.
    EXPECT_EQ(programLanguage(QLocale(name)), language) << name.toStdString();
  }
}

// One sample text from each place a translation shows: a button tooltip, a refusal message from
// the dialogs, and a menu action's text.
struct SessionTexts {
  QString advancedTip;
  QString sizeRefused;
  QString saveAction;
};

// Keyed by the code programLanguage returns. Only "en" and "ja" are present, so SetUp can reject
// any other expected language. The Japanese texts are the untranslated sources, as the tooltip
// loop below relies on.
const std::map<QString, SessionTexts> kExpected{
    {QStringLiteral("en"),
     {QStringLiteral("A dense maze: the walk goes on until every cell is carved."),
      QStringLiteral("Please enter a whole number from 1 to 199 for the maze size.\n"
                     "The maze has been left as it was."),
      QStringLiteral("Save…")}},
    {QStringLiteral("ja"),
     {QStringLiteral("こみ入った迷路: すべてのマスが掘られるまで歩き続けます。"),
      QStringLiteral("迷路の大きさには 1 から 199 までの整数を入れてください。\n"
                     "迷路はそのまま残してあります。"),
      QStringLiteral("保存…")}},
};

class SessionLanguageTest : public ::testing::Test {
 protected:
  // Runs once before any fixture of the suite is built, so each MainWindow constructed below
  // already finds the session's translators installed.
  static void SetUpTestSuite() { installSessionTranslations(); }

  void SetUp() override {
    // A failed ASSERT in SetUp skips the test body, so kExpected.at(language) in the tests cannot
    // throw.
    language = expectedLanguage();
    ASSERT_TRUE(kExpected.count(language) == 1)
        << "VELKARO_EXPECTED_LANGUAGE must be en or ja (CTest sets it with LANG)";
  }

  QString language;
  FixedClock clock;
  FakeDialogs dialogs;
  // Declared after clock and dialogs, so both exist when the window takes their addresses. No
  // random source is passed.
  MainWindow form{MainWindowServices{.clock = &clock, .dialogs = &dialogs}};
};

TEST_F(SessionLanguageTest, QtReadsTheSessionLanguage) {
  // The message prints LANG and Qt's uiLanguages, the two inputs to compare when the system locale
  // disagrees with the expected language.
  EXPECT_EQ(programLanguage(QLocale()), language)
      << "LANG=" << qgetenv("LANG").toStdString() << " uiLanguages "
      << QLocale().uiLanguages().join(',').toStdString();
}

TEST_F(SessionLanguageTest, ToolTipsMessagesAndMenuSpeakIt) {
  const SessionTexts& expected = kExpected.at(language);
  EXPECT_EQ(form.findChild<QPushButton*>("advancedButton")->toolTip(), expected.advancedTip);

  // Every control has its tooltip; in English every one of them is translated.
  for (const ToolTip& tip : kToolTips) {
    // The control's name is a string_view that need not end in a null, so it is converted with its
    // explicit size.
    const std::string_view name = tip.control->name;
    const auto* w = form.findChild<QWidget*>(
        QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    ASSERT_NE(w, nullptr) << name;
    const QString source = QString::fromUtf8(tip.text);
    EXPECT_FALSE(w->toolTip().isEmpty()) << name;
    // A tooltip equals its source text only in a Japanese session. In English, every tooltip must
    // differ from its source, so a control left untranslated fails here. Example: for "en", the
    // comparison yields false and language == "ja" is false, so the test passes.
    EXPECT_EQ(w->toolTip() == source, language == QStringLiteral("ja")) << name;
  }

  // "abc" is refused as a size. Calling the slot directly sends the warning to FakeDialogs, which
  // records exactly one message and its title.
  form.findChild<QLineEdit*>("sizeBox")->setText(QStringLiteral("abc"));
  form.onEraseClicked();
  ASSERT_EQ(dialogs.warnings.size(), 1);
  EXPECT_EQ(dialogs.warnings[0], expected.sizeRefused);
  EXPECT_EQ(dialogs.warningTitles[0], QStringLiteral("velkaro"));

  const auto* save = form.findChild<QAction*>("saveAction");
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->text(), expected.saveAction);
}

// A Japanese session shows every caption as designed; another translates only the buttons and the
// credit line, and keeps the arrows, the boxes' starting texts and the serial line.
TEST_F(SessionLanguageTest, CaptionsAreTheDesignsInJapaneseOnly) {
  EXPECT_EQ(form.windowTitle(), QStringLiteral("velkaro"));
  const bool japanese = language == QStringLiteral("ja");
  for (const ControlDesign& d : kMainWindowDesign) {
    const QString caption =
        QString::fromUtf8(d.caption.data(), static_cast<qsizetype>(d.caption.size()));
    const QString name = QString::fromUtf8(d.name.data(), static_cast<qsizetype>(d.name.size()));
    SCOPED_TRACE(name.toStdString());
    QString shown;
    // A control is tried as a button, then a label, then a line edit. serialBox is skipped because
    // its text comes from the clock at load and not from the design. Controls of any other widget
    // type reach continue and are not checked.
    if (const auto* button = form.findChild<QPushButton*>(name)) {
      shown = button->text();
    } else if (const auto* label = form.findChild<QLabel*>(name)) {
      shown = label->text();
    } else if (const auto* box = form.findChild<QLineEdit*>(name); box && name != "serialBox") {
      shown = box->text();
    } else {
      continue;
    }
    // Every button and the credit line are translated. Example: in English, a button has japanese
    // false and translated true, so its caption must differ from the design. An untranslated label
    // must match the design in both languages.
    const bool translated = d.kind == ControlKind::Button || name == QStringLiteral("creditBox");
    EXPECT_EQ(shown == caption, japanese || !translated) << shown.toStdString();
  }
  // Only the prefix is checked, because the rest depends on the clock and the locale.
  EXPECT_TRUE(form.findChild<QLineEdit*>("serialBox")->text().startsWith(QStringLiteral("No.")));
}

}  // namespace
}  // namespace velkaro
