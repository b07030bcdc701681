// 本を作る… on the offscreen platform: the request its controls make and the controls a request
// shows, 作成 only with a title and a file, the question before a file is replaced, a Cancel
// that leaves nothing, and the menu entry that opens it.
#include "ui/main/book_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <vector>

#include "engine/seeded_random.h"
#include "tests/support/sheet_doubles.h"
#include "tests/support/window_doubles.h"
#include "ui/main/main_window.h"

namespace velkaro {
namespace {

// Looks a child up by type and object name; if none is found, the test fails with the name it was
// looked up by.
template <class T>
T* child(QWidget& dialog, const char* name) {
  auto* found = dialog.findChild<T*>(QLatin1String(name));
  EXPECT_NE(found, nullptr) << name;
  return found;
}

// Hidden files are listed too, so a leftover file whose name starts with a dot still counts.
QStringList filesIn(const QTemporaryDir& dir) {
  return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
}

// Every field the dialog sets, away from the defaults.
BatchRequest someBook(const QTemporaryDir& dir) {
  BatchRequest r;
  r.output = dir.filePath(QStringLiteral("book.pdf"));
  r.title = QStringLiteral("Maze Adventures");
  r.subtitle = QStringLiteral("Book One");
  r.count = 12;
  r.size = 15;
  r.sizeTo = 50;
  r.level = Level::Beginner;
  r.ink = SheetInk::Lines;
  // 6 by 9 inches is one of the trims the trim box offers, so the dialog can show it as chosen.
  r.paper = QPageSize(QSizeF(6, 9), QPageSize::Inch);
  r.answers = true;
  r.answersPerPage = 6;
  r.cover = dir.filePath(QStringLiteral("cover.pdf"));
  r.paperStock = PaperStock::Cream;
  r.seed = 7;
  return r;
}

// What the dialog remembers goes to settings of the tests' own, empty at each test's start.
class BookDialogTest : public ::testing::Test {
 protected:
  // QSettings() with no arguments uses the organization name, so the name is set first and clear()
  // then empties only the tests' own store.
  BookDialogTest() {
    QCoreApplication::setOrganizationName(QStringLiteral("velkaro-tests"));
    QSettings().clear();
  }
};

TEST_F(BookDialogTest, TheControlsShowTheRequestAndFillItFieldByField) {
  QTemporaryDir dir;
  FakeDialogs dialogs;
  const BatchRequest start = someBook(dir);
  BookDialog dialog(start, dialogs);

  // As given: every field back, a book in a PDF, the seed kept.
  const BatchRequest shown = dialog.request();
  // someBook sets neither layout nor format, yet the dialog's request has them as a book in a PDF.
  EXPECT_EQ(shown.layout, PageLayout::Book);
  EXPECT_EQ(shown.format, SheetFormat::Pdf);
  EXPECT_EQ(shown.output, start.output);
  EXPECT_EQ(shown.title, start.title);
  EXPECT_EQ(shown.subtitle, start.subtitle);
  EXPECT_EQ(shown.count, 12);
  EXPECT_EQ(shown.size, 15);
  EXPECT_EQ(shown.sizeTo, 50);
  EXPECT_EQ(shown.level, Level::Beginner);
  EXPECT_EQ(shown.ink, SheetInk::Lines);
  // QPageSize counts points at 72 to the inch: 6 × 72 = 432 and 9 × 72 = 648.
  EXPECT_EQ(shown.paper.sizePoints(), QSize(432, 648));
  EXPECT_TRUE(shown.answers);
  EXPECT_EQ(shown.answersPerPage, 6);
  EXPECT_EQ(shown.cover, start.cover);
  EXPECT_EQ(shown.paperStock, PaperStock::Cream);
  // No control is touched for the seed, and it comes back unchanged.
  EXPECT_EQ(shown.seed, 7U);

  // The trims a press binds, and the answers a page may hold.
  auto* trim = child<QComboBox>(dialog, "bookTrim");
  // The trims are read in the box's own order, so the order is checked as well as the set.
  QStringList trims;
  for (int k = 0; k < trim->count(); ++k) trims << trim->itemText(k);
  EXPECT_EQ(trims, (QStringList{"8.5x11in", "8.25x11in", "8x10in", "7x10in", "6x9in"}));
  // Only these counts are offered; the 6 that someBook asks for is among them, which is why it
  // reads back above.
  auto* perPage = child<QComboBox>(dialog, "bookAnswersPerPage");
  QStringList counts;
  for (int k = 0; k < perPage->count(); ++k) counts << perPage->itemText(k);
  EXPECT_EQ(counts, (QStringList{"1", "2", "4", "6", "9"}));

  // Each row changes controls and then checks the request that results; `what` names the row in a
  // failure.
  struct Row {
    const char* what;
    std::function<void()> change;
    std::function<bool(const BatchRequest&)> holds;
  };
  // The rows share one dialog and run in order, so each starts where the rows before it left off:
  // "one size" sets the last size to 20 only after the row before it set the first to 20, so the
  // two are equal and sizeTo is empty; "never below" then tries 5, under the first, and the
  // request still holds one size of 20.
  const std::vector<Row> rows{
      {"title, trimmed", [&] { child<QLineEdit>(dialog, "bookTitle")->setText(" Mazes "); },
       [](const BatchRequest& r) { return r.title == QStringLiteral("Mazes"); }},
      {"no subtitle", [&] { child<QLineEdit>(dialog, "bookSubtitle")->clear(); },
       [](const BatchRequest& r) { return r.subtitle.isEmpty(); }},
      {"count", [&] { child<QSpinBox>(dialog, "bookCount")->setValue(100); },
       [](const BatchRequest& r) { return r.count == 100; }},
      {"sizes rise 20-60",
       [&] {
         child<QSpinBox>(dialog, "bookSizeFrom")->setValue(20);
         child<QSpinBox>(dialog, "bookSizeTo")->setValue(60);
       },
       [](const BatchRequest& r) { return r.size == 20 && r.sizeTo == 60; }},
      {"one size: the same twice", [&] { child<QSpinBox>(dialog, "bookSizeTo")->setValue(20); },
       [](const BatchRequest& r) { return r.size == 20 && !r.sizeTo.has_value(); }},
      {"the last size is never below the first",
       [&] { child<QSpinBox>(dialog, "bookSizeTo")->setValue(5); },
       [](const BatchRequest& r) { return r.size == 20 && !r.sizeTo.has_value(); }},
      {"level", [&] { child<QComboBox>(dialog, "bookLevel")->setCurrentIndex(2); },
       [](const BatchRequest& r) { return r.level == Level::Advanced; }},
      {"solid ink", [&] { child<QComboBox>(dialog, "bookInk")->setCurrentIndex(0); },
       [](const BatchRequest& r) { return r.ink == SheetInk::Solid; }},
      {"trim 8x10in", [&] { trim->setCurrentIndex(trim->findText(QStringLiteral("8x10in"))); },
       [](const BatchRequest& r) { return r.paper.sizePoints() == QSize(576, 720); }},
      {"9 answers a page",
       [&] { perPage->setCurrentIndex(perPage->findText(QStringLiteral("9"))); },
       [](const BatchRequest& r) { return r.answers && r.answersPerPage == 9; }},
      {"no answers", [&] { child<QCheckBox>(dialog, "bookAnswers")->setChecked(false); },
       [&](const BatchRequest& r) { return !r.answers && !perPage->isEnabled(); }},
      {"white paper", [&] { child<QComboBox>(dialog, "bookStock")->setCurrentIndex(0); },
       [](const BatchRequest& r) { return r.paperStock == PaperStock::White; }},
      {"no cover: the stock has no say", [&] { child<QLineEdit>(dialog, "bookCover")->clear(); },
       [&](const BatchRequest& r) {
         // The stock box is looked up again inside the check, since no pointer to it was kept
         // above.
         return r.cover.isEmpty() && !child<QComboBox>(dialog, "bookStock")->isEnabled();
       }},
      {"file", [&] { child<QLineEdit>(dialog, "bookFile")->setText(dir.filePath("other.pdf")); },
       [&](const BatchRequest& r) {
         return r.output == dir.filePath(QStringLiteral("other.pdf"));
       }},
  };
  // The changes build on one another, so reordering the rows changes what each one checks.
  for (const Row& row : rows) {
    row.change();
    EXPECT_TRUE(row.holds(dialog.request())) << row.what;
  }

  // Every control is named for assistive technology.
  for (QWidget* w : dialog.findChildren<QWidget*>()) {
    // Only the dialog's own controls carry the "book" prefix; the parts Qt builds inside them,
    // such as a spin box's line edit, are skipped.
    if (!w->objectName().startsWith(QStringLiteral("book"))) continue;
    // A failure names the control by its object name.
    EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
  }
}

TEST_F(BookDialogTest, MakeNeedsATitleAndAFile) {
  QTemporaryDir dir;
  FakeDialogs dialogs;
  BookDialog dialog(BatchRequest{}, dialogs);
  auto* title = child<QLineEdit>(dialog, "bookTitle");
  auto* file = child<QLineEdit>(dialog, "bookFile");
  auto* make = child<QPushButton>(dialog, "bookMake");
  // Each case sets both fields, so no case depends on what the one before it typed.
  struct Case {
    const char* title;
    const char* file;
    bool enabled;
  };
  // Spaces alone count as neither a title nor a file: "   " and "  " leave Make disabled.
  for (const Case& c :
       {Case{"", "", false}, Case{"Mazes", "", false}, Case{"", "b.pdf", false},
        Case{"   ", "b.pdf", false}, Case{"Mazes", "  ", false}, Case{"Mazes", "b.pdf", true}}) {
    title->setText(QString::fromUtf8(c.title));
    file->setText(QString::fromUtf8(c.file));
    // The message quotes both fields, so a failing case can be told apart.
    EXPECT_EQ(make->isEnabled(), c.enabled) << "'" << c.title << "' '" << c.file << "'";
  }
}

// Runs the book to its end; whether it was made.
bool runToEnd(BookDialog& dialog) {
  // The spy exists before the click, so a finished signal sent at any point of the run is caught.
  QSignalSpy done(&dialog, &BookDialog::finished);
  QTest::mouseClick(child<QPushButton>(dialog, "bookMake"), Qt::LeftButton);
  // The run is still going when the click returns; it ends only while events are processed.
  EXPECT_TRUE(dialog.running());
  // QSignalSpy::wait runs the event loop for up to a minute, which lets the run go on to its end.
  EXPECT_TRUE(done.wait(60000));
  EXPECT_FALSE(dialog.running());
  // The first argument of finished says whether the book was made; a wait that timed out leaves
  // the spy empty, and that counts as not made.
  return !done.isEmpty() && done.front().front().toBool();
}

TEST_F(BookDialogTest, AsksBeforeReplacingAFileThatIsThere) {
  QTemporaryDir dir;
  FakeDialogs dialogs;
  const QString book = dir.filePath(QStringLiteral("book.pdf"));
  {
    // The inner block closes the file before the dialog looks at it, so it holds just the bytes
    // "old".
    QFile old(book);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  // Two small mazes without answers keep the run short.
  BatchRequest start;
  start.output = book;
  start.title = QStringLiteral("Mazes");
  start.count = 2;
  start.size = 10;
  start.answers = false;
  start.seed = 1;
  BookDialog dialog(start, dialogs);
  dialog.show();

  // No: nothing runs and the file stays.
  QTest::mouseClick(child<QPushButton>(dialog, "bookMake"), Qt::LeftButton);
  // answerYes is still false, so the fake declines the question and Make starts nothing.
  EXPECT_FALSE(dialog.running());
  ASSERT_EQ(dialogs.questions.size(), 1);
  // The question names the file that would be replaced.
  EXPECT_TRUE(dialogs.questions.back().contains(book));
  EXPECT_EQ(contentsOf(book), "old");
  // Yes: the book replaces it.
  dialogs.answerYes = true;
  // On failure the dialog's outcome text is printed with the assertion.
  ASSERT_TRUE(runToEnd(dialog)) << dialog.outcome().toStdString();
  // One more question, the one answered yes, and none during the run.
  EXPECT_EQ(dialogs.questions.size(), 2);
  // The file now starts with the PDF header instead of "old".
  EXPECT_TRUE(contentsOf(book).startsWith("%PDF"));
  // After a finished run the cancel button only closes the dialog, and its caption says so.
  EXPECT_EQ(child<QPushButton>(dialog, "bookCancel")->text(), QStringLiteral("閉じる"));

  // A name the file dialog gave was asked about there, and is not asked about again; one it
  // gave without .pdf becomes a PDF's name.
  dialogs.fileName = book;
  // Browse takes the fake's fileName as the chosen file, and the run that follows raises no
  // question although the file exists.
  QTest::mouseClick(child<QPushButton>(dialog, "bookBrowse"), Qt::LeftButton);
  ASSERT_TRUE(runToEnd(dialog)) << dialog.outcome().toStdString();
  EXPECT_EQ(dialogs.questions.size(), 2);
  // A name without an extension, given through the cover's browse button.
  dialogs.fileName = dir.filePath(QStringLiteral("front"));
  QTest::mouseClick(child<QPushButton>(dialog, "bookCoverBrowse"), Qt::LeftButton);
  // ".pdf" is added: "front" becomes "front.pdf".
  EXPECT_EQ(dialog.request().cover, dir.filePath(QStringLiteral("front.pdf")));
}

TEST_F(BookDialogTest, CancelLeavesNothingOnTheDisk) {
  QTemporaryDir dir;
  FakeDialogs dialogs;
  BatchRequest start;
  start.output = dir.filePath(QStringLiteral("book.pdf"));
  start.cover = dir.filePath(QStringLiteral("cover.pdf"));
  start.title = QStringLiteral("Mazes");
  // 2000 mazes of size 60 keep the run going long enough for it to be cancelled part way.
  start.count = 2000;
  start.size = 60;
  start.answers = true;
  BookDialog dialog(start, dialogs);
  dialog.show();
  QSignalSpy done(&dialog, &BookDialog::finished);
  QTest::mouseClick(child<QPushButton>(dialog, "bookMake"), Qt::LeftButton);
  // Wait for the first pages, so that a file is begun, then cancel.
  auto* bar = child<QProgressBar>(dialog, "bookProgress");
  EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() >= 2; }, 30000));
  QTest::mouseClick(child<QPushButton>(dialog, "bookCancel"), Qt::LeftButton);
  EXPECT_TRUE(dialog.isVisible()) << "Cancel stops the run first; the dialog stays";
  ASSERT_TRUE(done.wait(30000));
  // The run reports that nothing was made.
  EXPECT_FALSE(done.front().front().toBool());
  // Hidden files are listed too, so a partly written file under any name would show here.
  EXPECT_TRUE(filesIn(dir).isEmpty()) << filesIn(dir).join(' ').toStdString();
  // The status label shows the same text the dialog gives as its outcome.
  EXPECT_EQ(child<QLabel>(dialog, "bookStatus")->text(), dialog.outcome());
  // Without a run, Cancel closes.
  QTest::mouseClick(child<QPushButton>(dialog, "bookCancel"), Qt::LeftButton);
  // With no run going, the same button now closes the dialog.
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(BookDialogTest, TheMenuEntryOpensTheDialogRisingToTheMazesSize) {
  FakeDialogs dialogs;
  SeededRandom random{3};
  // The seeded random makes the maze the advanced button draws the same on each run.
  MainWindow form{MainWindowServices{.random = &random, .dialogs = &dialogs}};
  form.show();
  QTest::mouseClick(form.findChild<QPushButton*>("advancedButton"), Qt::LeftButton);
  auto* action = form.findChild<QAction*>(QStringLiteral("bookAction"));
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->text(), QStringLiteral("本を作る…"));
  action->trigger();
  auto* dialog = form.findChild<BookDialog*>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  const BatchRequest r = dialog->request();
  EXPECT_EQ(r.layout, PageLayout::Book);
  // The first size starts at 10, and the last size rises to the window's maze's size n.
  EXPECT_EQ(r.size, 10);
  EXPECT_EQ(r.sizeTo, form.maze().state().n);
  EXPECT_TRUE(r.title.isEmpty());
  // With no title, Make is disabled, as the title-and-file rule above requires.
  EXPECT_FALSE(child<QPushButton>(*dialog, "bookMake")->isEnabled());
  dialog->close();
}

}  // namespace
}  // namespace velkaro
