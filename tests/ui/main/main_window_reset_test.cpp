// The erase button and the load steps: the reset from the size box, and refused sizes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/picture_widget.h"
#include "platform/qt/translations.h"
#include "tests/support/window_doubles.h"
#include "ui/main/main_window.h"

namespace velkaro {
namespace {

class MainWindowResetTest : public ::testing::Test {
 protected:
  FixedClock clock;
  FakeDialogs dialogs;
  MainWindow form{MainWindowServices{.clock = &clock, .dialogs = &dialogs}};

  QLineEdit* sizeBox() { return form.findChild<QLineEdit*>("sizeBox"); }
  // setText alone fires no key events; the box ends holding exactly the given text, even an empty
  // one.
  void typeSize(const QString& text) {
    sizeBox()->clear();
    sizeBox()->setText(text);
  }
  // A real mouse click goes through the button's clicked signal, the same path a user takes.
  void clickErase() {
    QTest::mouseClick(form.findChild<QPushButton*>("eraseButton"), Qt::LeftButton);
  }

  // Returns false at the first pixel that is not pure black. An empty snapshot would count as all
  // black.
  bool pictureAllBlack() {
    const QImage shown = form.mazePicture().snapshot();
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        if (shown.pixel(x, y) != qRgb(0, 0, 0)) return false;
      }
    }
    return true;
  }
};

TEST_F(MainWindowResetTest, ResetPreparesTheGridForTheTypedSize) {
  struct Row {
    const char* text;
    int n, unit, margin;
  };
  // Each row fits unit = 6000 / n and margin = unit / 4 in integer division. For example, n = 7
  // gives 6000 / 7 = 857 and 857 / 4 = 214, and n = 199 gives 30 and 7.
  for (const Row& row : std::vector<Row>{
           {"60", 60, 100, 25}, {"1", 1, 6000, 1500}, {"7", 7, 857, 214}, {"199", 199, 30, 7}}) {
    SCOPED_TRACE(row.text);
    // Drawing a maze first gives the reset something to hide and state to clear.
    form.onBeginnerClicked();  // something to erase
    typeSize(row.text);
    clickErase();
    const MazeState& s = form.maze().state();
    EXPECT_EQ(s.n, row.n);
    EXPECT_EQ(s.unit, row.unit);
    EXPECT_EQ(s.margin, row.margin);
    EXPECT_EQ(s.count, 0);
    EXPECT_EQ(std::vector<int>({s.x, s.y, s.px, s.py}), std::vector<int>({1, 1, 1, 1}));
    EXPECT_EQ(s.dir, Direction::Stuck);
    int freeCells = 0;
    // Every cell from 1 to n on both axes is Free. Every other cell up to index 200, including row
    // and column 0, is Carved.
    for (int x = 0; x <= 200; ++x) {
      for (int y = 0; y <= 200; ++y) {
        const bool inside = x >= 1 && x <= row.n && y >= 1 && y <= row.n;
        EXPECT_EQ(s.cell[x][y], inside ? Cell::Free : Cell::Carved) << x << "," << y;
        freeCells += s.cell[x][y] == Cell::Free ? 1 : 0;
      }
    }
    // For example, n = 7 leaves 49 free cells.
    EXPECT_EQ(freeCells, row.n * row.n);
    EXPECT_TRUE(pictureAllBlack());
    // One black box over the whole picture hides everything drawn before it.
    ASSERT_EQ(form.mazePicture().drawing().ops().size(), 1U);
    EXPECT_EQ(form.mazePicture().drawing().ops()[0].colour, kBlack);
    EXPECT_TRUE(dialogs.warnings.isEmpty());
  }
}

TEST_F(MainWindowResetTest, ResetAfterAFinishedMazeFreesEveryCellAndBlacksThePicture) {
  form.onAdvancedClicked();
  // A stencil cell on a finished maze checks that erase frees Stencil cells as well as carved
  // ones.
  form.maze().setCell(5, 5, Cell::Stencil);
  clickErase();
  const MazeState& s = form.maze().state();
  for (int x = 1; x <= 60; ++x) {
    for (int y = 1; y <= 60; ++y) ASSERT_EQ(s.cell[x][y], Cell::Free) << x << "," << y;
  }
  EXPECT_EQ(s.count, 0);
  EXPECT_TRUE(pictureAllBlack());
}

// A typed size takes effect only at the next erase. A level button run before then keeps n = 60
// and unit 100.
TEST_F(MainWindowResetTest, TypedSizeWaitsForTheNextErase) {
  typeSize("7");
  form.onBeginnerClicked();
  EXPECT_EQ(form.maze().state().n, 60);
  EXPECT_EQ(form.maze().state().unit, 100);
}

TEST_F(MainWindowResetTest, RefusedSizesChangeNothingAndSayWhy) {
  form.onAdvancedClicked();
  const MazeState before = form.maze().state();
  const std::vector<DrawOp> drawnBefore = form.mazePicture().drawing().ops();
  const QImage shownBefore = form.mazePicture().snapshot();
  // The window is shown and made active so the refusal's focus move can be observed.
  form.show();
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  // The refused inputs are: empty, letters, out of range, too large for an int, spaces inside the
  // number, exponent notation, decimals, a sign cut off from its digits, a negative value, and a
  // full-width decimal.
  for (const char* text : {"", "abc", "0", "-5", "200", "70000", "99999999999", "6 0", "1e2",
                           "60.5", "+ 5", "-60", "６０.５"}) {
    SCOPED_TRACE(text);
    dialogs.warnings.clear();
    typeSize(QString::fromUtf8(text));
    // Focus is put on the erase button first, so the check below proves that the refusal moved it
    // back to the size box.
    form.findChild<QPushButton*>("eraseButton")->setFocus();
    clickErase();
    ASSERT_EQ(dialogs.warnings.size(), 1);
    EXPECT_TRUE(dialogs.warnings[0].contains("1 から 199")) << dialogs.warnings[0].toStdString();
    // The whole state, the drawing list and the pixels must all be unchanged after a refusal.
    EXPECT_TRUE(form.maze().state() == before);
    EXPECT_EQ(form.mazePicture().drawing().ops(), drawnBefore);
    EXPECT_EQ(form.mazePicture().snapshot(), shownBefore);
    EXPECT_EQ(QApplication::focusWidget(), sizeBox());
    EXPECT_EQ(sizeBox()->text(), QString::fromUtf8(text));  // the typed text stays for mending
  }
}

TEST_F(MainWindowResetTest, AcceptedNotationsAroundTheDigits) {
  // Surrounding ASCII or ideographic spaces, a leading zero, full-width digits and a plus sign are
  // all accepted. The last entry is 45, so n = 45 afterwards shows that each accepted size was
  // applied.
  for (const char* text : {" 60 ", "060", "６０", "+60", "　45　"}) {
    SCOPED_TRACE(text);
    typeSize(QString::fromUtf8(text));
    clickErase();
    EXPECT_TRUE(dialogs.warnings.isEmpty());
  }
  EXPECT_EQ(form.maze().state().n, 45);
}

}  // namespace
}  // namespace velkaro

namespace velkaro {
namespace {

// The standard buttons of the program's questions speak the session's language: Qt's own
// translations are loaded for Japanese, and English stays English.
TEST(StandardButtonsTest, FollowTheSessionLanguage) {
  const std::vector<std::pair<QLocale, QString>> cases = {
      {QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("はい")},
      {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("Yes")},
  };
  for (const auto& [locale, yes] : cases) {
    SCOPED_TRACE(locale.name().toStdString());
    // The return value counts the translators installed. It is checked only for Japanese, after
    // the cleanup below.
    const int installed = installTranslations(*QCoreApplication::instance(), locale);
    QMessageBox question(QMessageBox::Question, QStringLiteral("velkaro"), QStringLiteral("?"),
                         QMessageBox::Yes | QMessageBox::No);
    // contains rather than equality leaves room for extra characters around the word on the
    // button.
    EXPECT_TRUE(question.button(QMessageBox::Yes)->text().contains(yes))
        << question.button(QMessageBox::Yes)->text().toStdString();
    // Back to the built-in texts for the other tests.
    for (auto* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
      // Every translator owned by the application is removed and freed, so the next case and any
      // later test start from the built-in texts.
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
    if (locale.language() == QLocale::Japanese) {
      // Only the Japanese session must install at least one translator; English may install none.
      EXPECT_GE(installed, 1);
    }
  }
}

}  // namespace
}  // namespace velkaro
