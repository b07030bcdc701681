// クラス分の迷路… and 本を作る… opened from the window: the fields each remembers however it
// ended, kept on the disk for the next session, the level, size, paper and ink each takes from
// the window at every opening, and a class set made in lines when 線で描く is ticked.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <vector>

#include "engine/seeded_random.h"
#include "tests/support/print_doubles.h"
#include "tests/support/sheet_doubles.h"
#include "tests/support/window_doubles.h"
#include "ui/main/book_dialog.h"
#include "ui/main/class_set_dialog.h"
#include "ui/main/main_window.h"
#include "ui/main/sheet_commands.h"

namespace velkaro {
namespace {

// Looks up a named child of type T anywhere under the dialog. A missing one is recorded as a
// non-fatal failure that carries the name, and null is still returned.
template <class T>
T* child(QWidget& dialog, const char* name) {
  auto* found = dialog.findChild<T*>(QLatin1String(name));
  EXPECT_NE(found, nullptr) << name;
  return found;
}

// Each test gets a new MainWindow wired to test doubles: a fake file and paper dialog, a fixed
// clock, an answering print dialog and a seeded random source.
class DialogMemoryTest : public ::testing::Test {
 protected:
  DialogMemoryTest() {
    // What the dialogs remember goes to settings of the tests' own, empty at each start.
    QCoreApplication::setOrganizationName(QStringLiteral("velkaro-tests"));
    // The organization name is set before clearing, so the clear empties the tests' own store.
    // Each test therefore starts with nothing remembered and sees only the keys it writes itself.
    QSettings().clear();
  }

  void click(const char* name) {
    QTest::mouseClick(form.findChild<QPushButton*>(name), Qt::LeftButton);
  }

  // Opens a dialog from the menu: the one the entry just made.
  template <class D>
  D* open(const char* action) {
    // The action must show its dialog before trigger() returns, because the loop below looks for a
    // visible one at once. A hidden dialog from an earlier opening that is still among the
    // window's children is skipped.
    form.findChild<QAction*>(QLatin1String(action))->trigger();
    for (D* dialog : form.findChildren<D*>()) {
      if (dialog->isVisible()) return dialog;
    }
    ADD_FAILURE() << action << " opened no dialog";
    return nullptr;
  }

  // Closes the dialog by `how` and lets it go, as the window does.
  static void end(QDialog& dialog, const char* how) {
    // "close box" is the only value of `how` that is not a button name. It closes the dialog
    // without pressing cancel or make, which covers the third way a dialog can end.
    if (QLatin1String(how) == QLatin1String("close box")) {
      dialog.close();
    } else {
      QTest::mouseClick(dialog.findChild<QPushButton*>(QLatin1String(how)), Qt::LeftButton);
    }
    EXPECT_FALSE(dialog.isVisible()) << how;
    // Pending deferred deletions are delivered now. A dialog the window let go with deleteLater is
    // then gone before the next open() searches the children.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // A new session: the settings read back from their file on the disk, nothing from memory.
  static void readSettingsFromDisk() {
    // sync() first, so everything held in memory is written to the settings file before that file
    // is copied.
    QSettings settings;
    settings.sync();
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("copy.conf"));
    // This is an ASSERT inside a void helper, so a failed copy returns from the helper only. The
    // calling test then goes on and fails on the values it checks.
    ASSERT_TRUE(QFile::copy(settings.fileName(), copy));
    settings.clear();
    // Clearing and then syncing empties the file as well as the in-memory cache. The keys restored
    // next can then come only from the copy.
    settings.sync();
    const QSettings disk(copy, QSettings::IniFormat);
    // An empty copy would mean nothing reached the disk. The reopened dialog would then show only
    // defaults.
    ASSERT_FALSE(disk.allKeys().isEmpty());
    for (const QString& key : disk.allKeys()) settings.setValue(key, disk.value(key));
  }

  // The services are declared before `form`, so they are built before it and destroyed after it,
  // since MainWindow holds pointers to them.
  FakeDialogs dialogs;
  // A fixed seed makes the mazes, and any class set made from them, the same on every run.
  SeededRandom random{5};
  FixedClock clock;
  AnsweringPrintDialog printDialog;
  MainWindow form{MainWindowServices{
      .random = &random, .clock = &clock, .dialogs = &dialogs, .printDialog = &printDialog}};
  // Holds the files the class set and book fields point at. It is removed when the fixture is
  // destroyed.
  QTemporaryDir scratch;
};

TEST_F(DialogMemoryTest, TheClassSetKeepsItsFieldsHoweverItEndedAndIntoTheNextSession) {
  // The three endings are cancel, the close box, and make followed by cancel. Each round clears
  // the settings first, so a value can only come back if that round's ending stored it.
  for (const char* how : {"classSetCancel", "close box", "classSetMake"}) {
    SCOPED_TRACE(how);
    QSettings().clear();
    ClassSetDialog* dialog = open<ClassSetDialog>("classSetAction");
    ASSERT_NE(dialog, nullptr);
    // Each ending gets its own file name, so the make round writes somewhere no other round
    // checks.
    const QString file = scratch.filePath(QStringLiteral("set-%1.svg").arg(QLatin1String(how)));
    child<QLineEdit>(*dialog, "classSetFile")->setText(file);
    child<QSpinBox>(*dialog, "classSetCount")->setValue(2);
    child<QSpinBox>(*dialog, "classSetSize")->setValue(8);
    child<QDoubleSpinBox>(*dialog, "classSetMatch")->setValue(7.5);
    child<QCheckBox>(*dialog, "classSetMatchOn")->setChecked(false);
    child<QCheckBox>(*dialog, "classSetTargetOn")->setChecked(true);
    child<QDoubleSpinBox>(*dialog, "classSetTarget")->setValue(12.5);
    auto* layout = child<QComboBox>(*dialog, "classSetLayout");
    // The layout is picked by its item data, "4up", not by its index. That is why the check below
    // expects PageLayout::FourUp.
    layout->setCurrentIndex(layout->findData(QStringLiteral("4up")));
    child<QLineEdit>(*dialog, "classSetTitle")->setText(QStringLiteral("3ねん1くみ"));
    child<QCheckBox>(*dialog, "classSetAnswers")->setChecked(false);
    child<QCheckBox>(*dialog, "classSetFigures")->setChecked(true);
    child<QCheckBox>(*dialog, "classSetGaps")->setChecked(true);
    // In the make round the fields must already be remembered when the run starts. The dialog then
    // stays open and is closed with its cancel button through end().
    if (QLatin1String(how) == QLatin1String("classSetMake")) {
      // The run ends, made or refused; the fields were remembered when it began.
      QSignalSpy ended(dialog, &ClassSetDialog::finished);
      QTest::mouseClick(child<QPushButton>(*dialog, "classSetMake"), Qt::LeftButton);
      // wait() runs the event loop for up to 30000 ms until finished is emitted, whether the run
      // succeeded or was refused.
      ASSERT_TRUE(ended.wait(30000));
      how = "classSetCancel";
    }
    end(*dialog, how);

    // The same expectations are checked twice: first on reopening in the same session, then after
    // the settings were reloaded from the file alone.
    for (const bool fromDisk : {false, true}) {
      SCOPED_TRACE(fromDisk ? "read from the disk" : "reopened");
      if (fromDisk) readSettingsFromDisk();
      ClassSetDialog* again = open<ClassSetDialog>("classSetAction");
      ASSERT_NE(again, nullptr);
      const ClassSetChoice c = again->choice();
      EXPECT_EQ(c.file, file);
      EXPECT_EQ(c.count, 2);
      // With the match box unticked, choice() holds no match at all, while the spin box itself
      // still keeps 7.5.
      EXPECT_FALSE(c.match.has_value());
      // An unticked width comes back as it was.
      EXPECT_EQ(child<QDoubleSpinBox>(*again, "classSetMatch")->value(), 7.5);
      EXPECT_EQ(c.target, 12.5);
      EXPECT_EQ(c.layout, PageLayout::FourUp);
      EXPECT_EQ(c.title, QStringLiteral("3ねん1くみ"));
      EXPECT_FALSE(c.answers);
      EXPECT_TRUE(c.figures);
      EXPECT_TRUE(c.gaps);
      // The size is the window's, not the one typed last time.
      EXPECT_EQ(c.size, form.maze().state().n);
      end(*again, "classSetCancel");
    }
  }
}

TEST_F(DialogMemoryTest, TheBookKeepsItsFieldsHoweverItEndedAndIntoTheNextSession) {
  // The book has no make button in this test, so only cancel and the close box are exercised.
  for (const char* how : {"bookCancel", "close box"}) {
    SCOPED_TRACE(how);
    QSettings().clear();
    BookDialog* dialog = open<BookDialog>("bookAction");
    ASSERT_NE(dialog, nullptr);
    child<QLineEdit>(*dialog, "bookTitle")->setText(QStringLiteral("Brave Explorers"));
    child<QLineEdit>(*dialog, "bookSubtitle")->setText(QStringLiteral("Book Two"));
    child<QSpinBox>(*dialog, "bookCount")->setValue(36);
    child<QSpinBox>(*dialog, "bookSizeFrom")->setValue(20);
    auto* trim = child<QComboBox>(*dialog, "bookTrim");
    // A 6 by 9 inch trim is 6×72 = 432 by 9×72 = 648 points, which is the size expected below.
    trim->setCurrentIndex(trim->findData(QStringLiteral("6x9in")));
    auto* perPage = child<QComboBox>(*dialog, "bookAnswersPerPage");
    perPage->setCurrentIndex(perPage->findData(9));
    child<QLineEdit>(*dialog, "bookCover")->setText(scratch.filePath(QStringLiteral("c.pdf")));
    auto* stock = child<QComboBox>(*dialog, "bookStock");
    stock->setCurrentIndex(stock->findData(static_cast<int>(PaperStock::Cream)));
    child<QLineEdit>(*dialog, "bookFile")->setText(scratch.filePath(QStringLiteral("b.pdf")));
    end(*dialog, how);

    for (const bool fromDisk : {false, true}) {
      SCOPED_TRACE(fromDisk ? "read from the disk" : "reopened");
      if (fromDisk) readSettingsFromDisk();
      BookDialog* again = open<BookDialog>("bookAction");
      ASSERT_NE(again, nullptr);
      const BatchRequest r = again->request();
      EXPECT_EQ(r.title, QStringLiteral("Brave Explorers"));
      EXPECT_EQ(r.subtitle, QStringLiteral("Book Two"));
      EXPECT_EQ(r.count, 36);
      EXPECT_EQ(r.size, 20);
      // The window's A4 is no trim: the trim chosen last time.
      EXPECT_EQ(r.paper.sizePoints(), QSize(432, 648));
      // The answers box was left as it opened, ticked, so this checks that the ticked default
      // survives too.
      EXPECT_TRUE(r.answers);
      EXPECT_EQ(r.answersPerPage, 9);
      EXPECT_EQ(r.cover, scratch.filePath(QStringLiteral("c.pdf")));
      EXPECT_EQ(r.paperStock, PaperStock::Cream);
      EXPECT_EQ(r.output, scratch.filePath(QStringLiteral("b.pdf")));
      end(*again, "bookCancel");
    }
  }
  // Unticked answers are remembered too.
  BookDialog* dialog = open<BookDialog>("bookAction");
  ASSERT_NE(dialog, nullptr);
  child<QCheckBox>(*dialog, "bookAnswers")->setChecked(false);
  end(*dialog, "bookCancel");
  dialog = open<BookDialog>("bookAction");
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->request().answers);
  end(*dialog, "bookCancel");
}

// Both dialogs read the level, ink and paper from the window at each opening. The book keeps its
// own default trim of 612 by 792 points (8.5×72 by 11×72) whenever the window's paper is not a
// trim.
TEST_F(DialogMemoryTest, BothStartFromTheWindowsLevelSizePaperAndInk) {
  // Before any level run, nothing chosen: 上級, solid, the locale's A4 and the default trim.
  ClassSetDialog* set = open<ClassSetDialog>("classSetAction");
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->choice().level, Level::Advanced);
  EXPECT_EQ(set->choice().ink, SheetInk::Solid);
  EXPECT_EQ(set->choice().paper.id(), QPageSize::A4);
  // What is chosen in the dialog does not outlast the window's own.
  child<QComboBox>(*set, "classSetLevel")->setCurrentIndex(1);
  auto* setInk = child<QComboBox>(*set, "classSetInk");
  setInk->setCurrentIndex(setInk->findData(static_cast<int>(SheetInk::Lines)));
  end(*set, "classSetCancel");
  BookDialog* book = open<BookDialog>("bookAction");
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->request().level, Level::Advanced);
  EXPECT_EQ(book->request().ink, SheetInk::Solid);
  EXPECT_EQ(book->request().paper.sizePoints(), QSize(612, 792));
  end(*book, "bookCancel");

  // A 初級 maze, 線で描く ticked, B4 chosen in 保存….
  click("beginnerButton");
  form.findChild<QAction*>(QStringLiteral("lineInkAction"))->setChecked(true);
  dialogs.paper = QStringLiteral("B4");
  dialogs.fileName = scratch.filePath(QStringLiteral("sheet.pdf"));
  form.findChild<SheetCommands*>()->save();
  // Checks that the save really ran, so the window's paper is now B4 and not still A4.
  ASSERT_TRUE(QFile::exists(dialogs.fileName));

  set = open<ClassSetDialog>("classSetAction");
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->choice().level, Level::Beginner);
  EXPECT_EQ(set->choice().ink, SheetInk::Lines);
  // The paper name B4 comes back as the JIS size, not the ISO one.
  EXPECT_EQ(set->choice().paper.id(), QPageSize::JisB4);
  EXPECT_EQ(set->choice().size, form.maze().state().n);
  end(*set, "classSetCancel");
  book = open<BookDialog>("bookAction");
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->request().level, Level::Beginner);
  EXPECT_EQ(book->request().ink, SheetInk::Lines);
  // B4 is no trim: the default trim, none having been chosen here.
  EXPECT_EQ(book->request().paper.sizePoints(), QSize(612, 792));
  end(*book, "bookCancel");

  // The window changes: the next openings follow it.
  click("intermediateButton");
  form.findChild<QAction*>(QStringLiteral("lineInkAction"))->setChecked(false);
  set = open<ClassSetDialog>("classSetAction");
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->choice().level, Level::Intermediate);
  EXPECT_EQ(set->choice().ink, SheetInk::Solid);
  end(*set, "classSetCancel");
}

TEST_F(DialogMemoryTest, TheBookStartsOnTheWindowsPaperWhenThatIsATrim) {
  // The window's paper is kept under "sheets/paper". A trim stored there becomes the book's paper:
  // 6×72 by 9×72 points.
  QSettings().setValue(QStringLiteral("sheets/paper"), QStringLiteral("6x9in"));
  BookDialog* book = open<BookDialog>("bookAction");
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->request().paper.sizePoints(), QSize(432, 648));
  end(*book, "bookCancel");
}

// Each stored value is one step outside its control's range, or is not one of the offered items.
// The controls then keep their defaults instead: 30, 10.0, Worksheet, 40, 10, 4, White and the 612
// by 792 trim.
TEST_F(DialogMemoryTest, KeptValuesOutsideTheControlsRangesAreNotTaken) {
  QSettings settings;
  for (const auto& [key, value] :
       std::vector<std::pair<const char*, QVariant>>{{"classSet/count", 0},
                                                     {"classSet/matchOn", true},
                                                     {"classSet/match", 100.5},
                                                     {"classSet/layout", "book"},
                                                     {"book/count", 10001},
                                                     {"book/sizeFrom", 200},
                                                     {"book/answersPerPage", 10},
                                                     {"book/paperStock", 2},
                                                     {"book/trim", "A4"}}) {
    settings.setValue(QLatin1String(key), value);
  }
  ClassSetDialog* set = open<ClassSetDialog>("classSetAction");
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->choice().count, 30);
  // matchOn is stored as true, so the match is present and shows the default 10.0 in place of the
  // rejected 100.5.
  EXPECT_EQ(set->choice().match, 10.0);
  EXPECT_EQ(set->choice().layout, PageLayout::Worksheet);
  end(*set, "classSetCancel");
  BookDialog* book = open<BookDialog>("bookAction");
  ASSERT_NE(book, nullptr);
  const BatchRequest r = book->request();
  EXPECT_EQ(r.count, 40);
  EXPECT_EQ(r.size, 10);
  EXPECT_EQ(r.answersPerPage, 4);
  EXPECT_EQ(r.paperStock, PaperStock::White);
  EXPECT_EQ(r.paper.sizePoints(), QSize(612, 792));
  end(*book, "bookCancel");
  // The last values accepted.
  for (const auto& [key, value] :
       std::vector<std::pair<const char*, QVariant>>{{"classSet/count", 10000},
                                                     {"classSet/match", 100},
                                                     {"book/count", 10000},
                                                     {"book/sizeFrom", 199},
                                                     {"book/answersPerPage", 9},
                                                     {"book/paperStock", 1}}) {
    settings.setValue(QLatin1String(key), value);
  }
  set = open<ClassSetDialog>("classSetAction");
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->choice().count, 10000);
  EXPECT_EQ(set->choice().match, 100.0);
  end(*set, "classSetCancel");
  book = open<BookDialog>("bookAction");
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->request().count, 10000);
  EXPECT_EQ(book->request().size, 199);
  EXPECT_EQ(book->request().answersPerPage, 9);
  EXPECT_EQ(book->request().paperStock, PaperStock::Cream);
  end(*book, "bookCancel");
}

// The maze's walls in an SVG page drawn as lines: one stroked path with square caps.
bool drawnInLines(const QString& svg) {
  return contentsOf(svg).contains("stroke-linecap=\"square\"");
}

TEST_F(DialogMemoryTest, TheClassSetWithLineInkTickedWritesLinePages) {
  // Both settings are run, so solid pages must show no square caps and line pages must show them.
  for (const bool lines : {false, true}) {
    SCOPED_TRACE(lines ? "線で描く ticked" : "solid");
    form.findChild<QAction*>(QStringLiteral("lineInkAction"))->setChecked(lines);
    ClassSetDialog* dialog = open<ClassSetDialog>("classSetAction");
    ASSERT_NE(dialog, nullptr);
    QTemporaryDir dir;
    child<QLineEdit>(*dialog, "classSetFile")->setText(dir.filePath(QStringLiteral("set.svg")));
    child<QSpinBox>(*dialog, "classSetCount")->setValue(2);
    child<QSpinBox>(*dialog, "classSetSize")->setValue(10);
    child<QCheckBox>(*dialog, "classSetMatchOn")->setChecked(false);
    auto* layout = child<QComboBox>(*dialog, "classSetLayout");
    layout->setCurrentIndex(layout->findData(QStringLiteral("sheet")));
    child<QCheckBox>(*dialog, "classSetAnswers")->setChecked(true);
    QSignalSpy ended(dialog, &ClassSetDialog::finished);
    QTest::mouseClick(child<QPushButton>(*dialog, "classSetMake"), Qt::LeftButton);
    ASSERT_TRUE(ended.wait(30000));
    // The first argument of finished tells whether the run succeeded. On failure the dialog's
    // outcome text is printed.
    ASSERT_TRUE(ended.front().front().toBool()) << dialog->outcome().toStdString();
    // Two mazes with answers give two sheets and two answer pages. Their names are the chosen
    // file's base name with a three-digit number and an "-answer" suffix.
    for (const char* page :
         {"set-001.svg", "set-002.svg", "set-001-answer.svg", "set-002-answer.svg"}) {
      EXPECT_EQ(drawnInLines(dir.filePath(QLatin1String(page))), lines) << page;
    }
    end(*dialog, "classSetCancel");
  }
}

}  // namespace
}  // namespace velkaro
