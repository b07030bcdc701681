// The buttons' captions and the credit line in the session's language: exactly as designed in a
// Japanese session, translated in any other, and in both every caption inside its button.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <map>
#include <vector>

#include "platform/qt/twips.h"
#include "sheet/main_window_layout.h"
#include "sheet/sheet.h"
#include "tests/support/window_doubles.h"
#include "tests/ui/main/session_language.h"
#include "ui/main/main_window.h"

namespace velkaro {
namespace {

struct SessionCaptions {
  std::map<QString, QString> buttons;  // by object name
  QString credit;
};

const std::map<QString, SessionCaptions> kCaptions{
    {QStringLiteral("ja"),
     {{{QStringLiteral("beginnerButton"), QStringLiteral("初級")},
       {QStringLiteral("intermediateButton"), QStringLiteral("中級")},
       {QStringLiteral("advancedButton"), QStringLiteral("上級")},
       {QStringLiteral("extendButton"), QStringLiteral("漸進")},
       {QStringLiteral("eraseButton"), QStringLiteral("消去")},
       {QStringLiteral("printButton"), QStringLiteral("印刷")},
       {QStringLiteral("stampButton"), QStringLiteral("描字")},
       {QStringLiteral("gapsButton"), QStringLiteral("すき間")}},
      QStringLiteral("velkaro  迷路であそぼう")}},
    {QStringLiteral("en"),
     {{{QStringLiteral("beginnerButton"), QStringLiteral("Easy")},
       {QStringLiteral("intermediateButton"), QStringLiteral("Mid")},
       {QStringLiteral("advancedButton"), QStringLiteral("Hard")},
       {QStringLiteral("extendButton"), QStringLiteral("Step")},
       {QStringLiteral("eraseButton"), QStringLiteral("Erase")},
       {QStringLiteral("printButton"), QStringLiteral("Print")},
       {QStringLiteral("stampButton"), QStringLiteral("Stamp")},
       {QStringLiteral("gapsButton"), QStringLiteral("Gaps")}},
      QStringLiteral("velkaro  Let's play mazes")}},
};

class ButtonCaptionsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { installSessionTranslations(); }

  void SetUp() override {
    ASSERT_EQ(kCaptions.count(expectedLanguage()), 1U)
        << "VELKARO_EXPECTED_LANGUAGE must be en or ja (CTest sets it with LANG)";
  }

  // Where the style lets a button draw its caption: inside its border, and inside the thicker
  // border it has while it holds the focus.
  static QRect contentsRect(const QPushButton& button, bool focused) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (focused) option.state |= QStyle::State_HasFocus;
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
  }

  const SessionCaptions& expected = kCaptions.at(expectedLanguage());
  bool japanese = expectedLanguage() == QStringLiteral("ja");
  FixedClock clock;
  FakeDialogs dialogs;
  MainWindow form{MainWindowServices{.clock = &clock, .dialogs = &dialogs}};
};

TEST_F(ButtonCaptionsTest, ReadInTheSessionLanguageAtTheirDesignedPlaces) {
  ASSERT_EQ(expected.buttons.size(), 8U);
  for (const auto& [name, caption] : expected.buttons) {
    SCOPED_TRACE(name.toStdString());
    const auto* button = form.findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), caption);
    const auto row =
        std::find_if(kMainWindowDesign.begin(), kMainWindowDesign.end(),
                     [&](const ControlDesign& d) { return d.name == name.toStdString(); });
    ASSERT_NE(row, kMainWindowDesign.end());
    EXPECT_EQ(button->geometry(), twipsRect(*row));
    // A Japanese session keeps the design's font; only a translated caption may be made smaller.
    if (japanese) {
      EXPECT_FALSE(button->testAttribute(Qt::WA_SetFont));
    }
  }
  EXPECT_EQ(form.findChild<QLineEdit*>("creditBox")->text(), expected.credit);
}

TEST_F(ButtonCaptionsTest, EveryCaptionFitsInsideItsButton) {
  form.show();
  for (const auto* button : form.findChildren<QPushButton*>()) {
    SCOPED_TRACE(button->objectName().toStdString());
    // Translated captions are fitted inside the focus border too; the designed ones are as
    // designed, and fit the button at rest.
    const std::vector<bool> states =
        japanese ? std::vector<bool>{false} : std::vector<bool>{false, true};
    for (const bool focused : states) {
      const QRect room = contentsRect(*button, focused);
      const QRect text = button->fontMetrics().boundingRect(
          room, Qt::AlignCenter | Qt::TextShowMnemonic, button->text());
      EXPECT_LE(text.width(), room.width()) << "focused " << focused;
      EXPECT_LE(text.height(), room.height()) << "focused " << focused;
    }
    // Still readable: no smaller than 7.5 points, no narrower than 75 % (0 is the font's own).
    EXPECT_GE(button->font().pointSizeF(), 7.5);
    const int stretch = button->font().stretch();
    EXPECT_TRUE(stretch == QFont::AnyStretch || stretch >= 75) << stretch;
  }
  const auto* credit = form.findChild<QLineEdit*>("creditBox");
  EXPECT_LE(credit->fontMetrics().horizontalAdvance(credit->text()), credit->width());
}

// The sheets made without the window (the command line, class sets) carry the same credit line.
TEST_F(ButtonCaptionsTest, SheetsCarryTheCreditLineOfTheSession) {
  EXPECT_EQ(SheetContent::defaultCreditLine(), expected.credit);
  const DrawingList drawing(6020, 6240);
  const std::vector<SheetText> texts = sheetTexts(SheetContent(drawing, QStringLiteral("No.1")));
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                          [&](const SheetText& t) { return t.text == expected.credit; }));
}

}  // namespace
}  // namespace velkaro
