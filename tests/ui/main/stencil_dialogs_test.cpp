// The 文字を入れる and 絵を入れる dialogs: live preview, the bold and threshold choices, the
// refusals that disable OK, and the cells they hand over for the stamp.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include "batch/cell_stencils.h"
#include "engine/drawing_list.h"
#include "engine/maze.h"
#include "engine/seeded_random.h"
#include "engine/stencil_stamp.h"
#include "ui/main/picture_stencil_dialog.h"
#include "ui/main/stencil_preview.h"
#include "ui/main/word_stencil_dialog.h"

namespace velkaro {
namespace {

// Counts the pixels whose colour equals `colour` exactly, alpha included. The tests compare this
// count with mask sizes, so they rely on the preview drawing each cell as one pixel of one solid
// colour, which is what the 60 * 60 free pixels of a fresh 60-cell grid show.
int pixelsOf(const QImage& image, QRgb colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colour ? 1 : 0;
  }
  return count;
}

// Each test gets its own fixture, so every test starts from a fresh grid of 60 by 60 cells. The
// members are built in declaration order, surface and random before the maze that is handed both,
// and `reset(60)` runs after all three exist.
class StencilDialogs : public ::testing::Test {
 protected:
  StencilDialogs() { maze.reset(60); }

  // Finds the dialog's children by object name. Renaming "buttons", "messageLabel" or "preview" in
  // a dialog breaks these lookups. `template` is needed because `Dialog` is a dependent type.
  template <class Dialog>
  static bool okEnabled(Dialog& dialog) {
    return dialog.template findChild<QDialogButtonBox*>("buttons")
        ->button(QDialogButtonBox::Ok)
        ->isEnabled();
  }
  template <class Dialog>
  static QString message(Dialog& dialog) {
    return dialog.template findChild<QLabel*>("messageLabel")->text();
  }
  template <class Dialog>
  static const QImage& preview(Dialog& dialog) {
    return dialog.template findChild<StencilPreview*>("preview")->cells();
  }

  RecordingSurface surface{6020, 6240};
  SeededRandom random{3};
  Maze maze{surface, random};
};

TEST_F(StencilDialogs, TheWordDialogPreviewsWhatItTypesAndHandsOverTheCells) {
  WordStencilDialog dialog(maze.state());
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  // Nothing typed yet: nothing to stamp, and it says so.
  EXPECT_FALSE(okEnabled(dialog));
  EXPECT_FALSE(message(dialog).isEmpty());
  EXPECT_TRUE(dialog.cells().empty());
  // Before any text, every one of the 60 * 60 cells shows as free in the preview.
  EXPECT_EQ(pixelsOf(preview(dialog), kFreeCell), 60 * 60);

  QTest::keyClicks(dialog.findChild<QPlainTextEdit*>("wordText"), QStringLiteral("EMMA"));
  EXPECT_TRUE(okEnabled(dialog));
  // No weight has been chosen yet, so these are the Bold cells: Bold is the dialog's starting
  // weight.
  const CellMask boldCells = dialog.cells();
  EXPECT_EQ(boldCells, *wordStencil(QStringLiteral("EMMA"), {WordWeight::Bold}, maze.state()));
  EXPECT_EQ(pixelsOf(preview(dialog), kPlannedCell), boldCells.count());
  // The message reports how many cells the stamp would block.
  EXPECT_TRUE(message(dialog).contains(QString::number(boldCells.count())));

  // The weight changes as soon as the radio button is clicked, and the cells are worked out again
  // from it. Normal blocks fewer cells than Bold.
  QTest::mouseClick(dialog.findChild<QRadioButton*>("regularButton"), Qt::LeftButton);
  EXPECT_EQ(dialog.weight(), WordWeight::Normal);
  EXPECT_EQ(dialog.cells(),
            *wordStencil(QStringLiteral("EMMA"), {WordWeight::Normal}, maze.state()));
  EXPECT_LT(dialog.cells().count(), boldCells.count());

  QTest::mouseClick(dialog.findChild<QDialogButtonBox*>("buttons")->button(QDialogButtonBox::Ok),
                    Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  stampCells(maze, dialog.cells());
  // The stamp leaves cell (1, 1) free.
  EXPECT_EQ(maze.state().cell[1][1], Cell::Free);
  int blocked = 0;
  // Cells run from 1 to 60 on both axes. The number marked Stencil must equal the mask's count, so
  // stamping adds exactly the mask's cells and nothing else.
  for (int x = 1; x <= 60; ++x) {
    for (int y = 1; y <= 60; ++y) blocked += maze.state().cell[x][y] == Cell::Stencil ? 1 : 0;
  }
  EXPECT_EQ(blocked, dialog.cells().count());
}

// A fourth line is refused and the message names the limit of 3. Removing one line makes the same
// text acceptable again.
TEST_F(StencilDialogs, TheWordDialogRefusesAFourthLineAndAWordThatLeavesNoWay) {
  WordStencilDialog dialog(maze.state());
  dialog.setText(QStringLiteral("ね\nこ\nね\nこ"));
  EXPECT_FALSE(okEnabled(dialog));
  EXPECT_TRUE(dialog.cells().empty());
  EXPECT_TRUE(message(dialog).contains(QStringLiteral("3")));
  dialog.setText(QStringLiteral("ね\nこ\nね"));
  EXPECT_TRUE(okEnabled(dialog));

  // Cells blocked before wall off column c but for the one row where the word blocks it.
  const CellMask word = *wordStencil(QStringLiteral("字"), {WordWeight::Bold}, maze.state());
  // Finds the first row in column 30 that the word covers, then walls off every other row of that
  // column. The word would then fill the wall's only gap and cut the grid in two. For example, if
  // row is 25, rows 1 to 24 and 26 to 60 become Stencil, which is 59 cells.
  const int c = 30;
  int row = 0;
  for (int y = 1; y <= 60 && row == 0; ++y) row = word.contains(c, y) ? y : 0;
  ASSERT_NE(row, 0);
  for (int y = 1; y <= 60; ++y) {
    if (y != row) maze.setCell(c, y, Cell::Stencil);
  }
  // This dialog is built after the wall is drawn, so it reads the walled state.
  WordStencilDialog walled(maze.state());
  walled.setText(QStringLiteral("字"));
  EXPECT_FALSE(okEnabled(walled));
  EXPECT_EQ(message(walled), refusalText(StencilRefusal::NoWay));
  EXPECT_TRUE(walled.cells().empty());
  // The preview still shows what the word would block, over the wall in grey.
  EXPECT_EQ(pixelsOf(preview(walled), kEarlierCell), 59);
  EXPECT_GT(pixelsOf(preview(walled), kPlannedCell), 0);
}

// The temporary directory lives as long as the fixture, so the files written into it stay readable
// for the whole test.
class PictureDialog : public StencilDialogs {
 protected:
  // A picture that darkens from left (black) to right (white).
  QString gradient() {
    // The grey level of column x is x, from 0 to 255, so a threshold of 128 splits the picture
    // roughly down the middle. Each call writes to the same path and overwrites the file.
    QImage image(256, 64, QImage::Format_RGB32);
    for (int x = 0; x < 256; ++x) {
      for (int y = 0; y < 64; ++y) image.setPixel(x, y, qRgb(x, x, x));
    }
    const QString path = dir.filePath("gradient.png");
    EXPECT_TRUE(image.save(path));
    return path;
  }
  QTemporaryDir dir;
};

TEST_F(PictureDialog, OpensThePictureChosenAndMovesTheThresholdLive) {
  PictureStencilDialog dialog(maze.state());
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_FALSE(okEnabled(dialog));
  EXPECT_FALSE(message(dialog).isEmpty());
  const QString path = gradient();
  // The injected chooser returns the path directly, so no real file dialog opens during the test.
  dialog.setFileChooser([&](QWidget*) { return path; });
  QTest::mouseClick(dialog.findChild<QPushButton*>("chooseButton"), Qt::LeftButton);
  EXPECT_EQ(dialog.file(), path);
  // The label shows only the file's name, not its folder.
  EXPECT_EQ(dialog.findChild<QLabel*>("fileLabel")->text(), QStringLiteral("gradient.png"));
  EXPECT_TRUE(okEnabled(dialog));
  // Without any change the threshold is 128.
  EXPECT_EQ(dialog.cells(), *pictureStencil(path, 128, maze.state()));
  const int atHalf = dialog.cells().count();

  // The slider's keys move the threshold; a darker threshold blocks less of the gradient.
  auto* slider = dialog.findChild<QSlider*>("thresholdSlider");
  slider->setFocus();
  // One PageDown lowers the threshold by 16: 128 becomes 112.
  QTest::keyClick(slider, Qt::Key_PageDown);
  EXPECT_EQ(dialog.threshold(), 128 - 16);
  EXPECT_EQ(dialog.findChild<QLabel*>("thresholdValue")->text(), QStringLiteral("112"));
  EXPECT_EQ(dialog.cells(), *pictureStencil(path, 112, maze.state()));
  EXPECT_LT(dialog.cells().count(), atHalf);
  // A higher threshold makes more of the gradient count as dark, so more cells are blocked than at
  // 128.
  dialog.setThreshold(200);
  EXPECT_GT(dialog.cells().count(), atHalf);
  EXPECT_EQ(pixelsOf(preview(dialog), kPlannedCell), dialog.cells().count());
}

TEST_F(PictureDialog, RefusesFilesItCannotReadAndPicturesWithoutDarkParts) {
  PictureStencilDialog dialog(maze.state());
  EXPECT_TRUE(dialog.openFile(gradient()));
  EXPECT_TRUE(okEnabled(dialog));

  const QString missing = dir.filePath("missing.png");
  // A failed open discards the good picture loaded before it. OK turns off, the cells empty, and
  // the message names the missing path.
  EXPECT_FALSE(dialog.openFile(missing));
  EXPECT_FALSE(okEnabled(dialog));
  EXPECT_TRUE(message(dialog).contains(missing));
  EXPECT_TRUE(dialog.cells().empty());

  QImage white(40, 40, QImage::Format_RGB32);
  white.fill(Qt::white);
  const QString blank = dir.filePath("white.png");
  ASSERT_TRUE(white.save(blank));
  // The white file opens, so `openFile` returns true, but no pixel is dark. The refusal is then
  // NothingToStamp rather than a read error.
  EXPECT_TRUE(dialog.openFile(blank));  // read, but it blocks nothing
  EXPECT_FALSE(okEnabled(dialog));
  EXPECT_EQ(message(dialog), refusalText(StencilRefusal::NothingToStamp));
}

TEST_F(StencilDialogs, TheWordDialogsWeightAndDarkPercentMoveThePreview) {
  WordStencilDialog dialog(maze.state());
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  dialog.setText(QStringLiteral("EMMA"));
  // The dialog starts at Bold weight and 50 percent.
  EXPECT_EQ(dialog.weight(), WordWeight::Bold);
  EXPECT_EQ(dialog.darkPercent(), 50);
  const int bold = dialog.cells().count();
  // Black weight blocks more cells than Bold.
  QTest::mouseClick(dialog.findChild<QRadioButton*>("blackButton"), Qt::LeftButton);
  EXPECT_EQ(dialog.weight(), WordWeight::Black);
  EXPECT_EQ(dialog.cells(),
            *wordStencil(QStringLiteral("EMMA"), {WordWeight::Black}, maze.state()));
  EXPECT_GT(dialog.cells().count(), bold);
  // Typed into the box: a smaller share of a cell blocks more of them.
  auto* box = dialog.findChild<QSpinBox*>("darkPercentBox");
  box->setFocus();
  // Selecting everything first makes the typed "20" replace the old value instead of adding to it.
  box->selectAll();
  QTest::keyClicks(box, QStringLiteral("20"));
  EXPECT_EQ(dialog.darkPercent(), 20);
  // The second member of the style is the dark percent. At 20 a cell is blocked when a smaller
  // share of it is dark, so more cells pass.
  const CellMask expected =
      *wordStencil(QStringLiteral("EMMA"), {WordWeight::Black, 20}, maze.state());
  EXPECT_EQ(dialog.cells(), expected);
  EXPECT_EQ(pixelsOf(preview(dialog), kPlannedCell), expected.count());
  // The box holds 1 to 99.
  EXPECT_EQ(box->minimum(), 1);
  EXPECT_EQ(box->maximum(), 99);
}

// Each row sets a grid size, text and style. The dialog is given that style through its setters,
// so the dialog and a direct `wordStencil` call see the same input. `taken` is whether both accept
// it. A refusal must show the library's error text, on a single line.
TEST_F(StencilDialogs, TheWordDialogRefusesWordsThatCannotBeReadAndSaysWhy) {
  struct Row {
    const char* what;
    int n;
    QString text;
    WordStyle style;
    bool taken;
  };
  for (const Row& row : std::vector<Row>{
           {"letters 3.2 cells tall", 10, QStringLiteral("ゆうき"), {}, false},
           {"letters 18 cells tall", 46, QStringLiteral("ゆうき"), {}, true},
           {"a private-use character", 60, QStringLiteral("ね") + QChar(0xE000), {}, false},
           {"60.3 % of the cells", 40, QStringLiteral("田"), {}, false},
           {"no more than 60 %", 40, QStringLiteral("田"), {WordWeight::Bold, 60}, true},
       }) {
    SCOPED_TRACE(row.what);
    // The maze is reset for each row, so rows cannot affect one another.
    maze.reset(row.n);
    WordStencilDialog dialog(maze.state());
    dialog.setWeight(row.style.weight);
    dialog.setDarkPercent(row.style.darkPercent);
    dialog.setText(row.text);
    const Result<CellMask> expected = wordStencil(row.text, row.style, maze.state());
    // Prints the library's error when the expectation fails, to show why a row was accepted or
    // refused.
    EXPECT_EQ(expected.ok(), row.taken) << expected.error().toStdString();
    EXPECT_EQ(okEnabled(dialog), row.taken);
    EXPECT_EQ(dialog.cells().empty(), !row.taken);
    if (!row.taken) {
      EXPECT_EQ(message(dialog), expected.error());
      EXPECT_FALSE(message(dialog).contains('\n'));
    }
  }
}

TEST_F(StencilDialogs, AWordAndAPictureStampedTogetherMayNotOverlap) {
  QTemporaryDir dir;
  // The square is all black, so at threshold 128 every cell it maps onto is blocked.
  QImage square(40, 40, QImage::Format_RGB32);
  square.fill(Qt::black);
  const QString path = dir.filePath("square.png");
  ASSERT_TRUE(square.save(path));
  const CellMask word = *wordStencil(QStringLiteral("一"), {}, maze.state());
  const CellMask picture = *pictureStencil(path, 128, maze.state());
  // A mask holding only cell (58, 3). That cell lies outside 一 but inside the square's cells, as
  // the two checks below confirm.
  CellMask corner(60);
  corner.set(58, 3, true);
  EXPECT_FALSE(word.contains(58, 3));
  EXPECT_TRUE(picture.contains(58, 3));

  // A picture over the word, or a word over the picture, whichever came first.
  PictureStencilDialog overWord(maze.state());
  // The earlier word is set before the picture opens. Setting it again later re-runs the overlap
  // check at once, as the next steps show.
  overWord.setWordBefore(word);
  overWord.openFile(path);
  EXPECT_FALSE(okEnabled(overWord));
  EXPECT_EQ(message(overWord), checkApart(word, picture).error());
  overWord.setWordBefore(corner);  // a word elsewhere that the picture covers too
  EXPECT_FALSE(okEnabled(overWord));
  // An empty 60-cell mask overlaps nothing, so OK comes back on.
  overWord.setWordBefore(CellMask(60));
  EXPECT_TRUE(okEnabled(overWord));

  WordStencilDialog overPicture(maze.state());
  overPicture.setPictureBefore(corner);
  overPicture.setText(QStringLiteral("一"));
  EXPECT_TRUE(okEnabled(overPicture));  // the corner lies clear of 一
  // Swapping in the full picture turns a clear case into an overlap. The cells are withdrawn and a
  // message explains why.
  overPicture.setPictureBefore(picture);
  EXPECT_FALSE(okEnabled(overPicture));
  EXPECT_TRUE(overPicture.cells().empty());
  EXPECT_FALSE(message(overPicture).isEmpty());
}

TEST_F(PictureDialog, TheDarkPercentMovesThePreviewLive) {
  PictureStencilDialog dialog(maze.state());
  const QString path = gradient();
  ASSERT_TRUE(dialog.openFile(path));
  // The picture dialog also starts at 50 percent.
  EXPECT_EQ(dialog.darkPercent(), 50);
  const int atHalf = dialog.cells().count();
  dialog.setDarkPercent(99);
  EXPECT_EQ(dialog.cells(), *pictureStencil(path, 128, maze.state(), 99));
  // Setting the box's value moves the dialog's dark percent, the same as typing into it.
  dialog.findChild<QSpinBox*>("darkPercentBox")->setValue(1);
  EXPECT_EQ(dialog.darkPercent(), 1);
  EXPECT_EQ(dialog.cells(), *pictureStencil(path, 128, maze.state(), 1));
  // At 1 percent at least as many cells are blocked as at 50.
  EXPECT_GE(dialog.cells().count(), atHalf);
  EXPECT_EQ(pixelsOf(preview(dialog), kPlannedCell), dialog.cells().count());
}

TEST_F(StencilDialogs, SpeakEnglishWithTheEnglishTranslation) {
  // The English translation is loaded from the program's resources.
  QTranslator english;
  ASSERT_TRUE(english.load(QStringLiteral(":/i18n/velkaro_en.qm")));
  // The translator is installed for the whole application. Only EXPECTs follow, which do not end
  // the test, so the removal at the end always runs and later tests see the Japanese texts again.
  QCoreApplication::installTranslator(&english);
  WordStencilDialog word(maze.state());
  EXPECT_EQ(word.windowTitle(), QStringLiteral("Insert Text"));
  EXPECT_EQ(message(word), QStringLiteral("Please type some text."));
  word.setText(QStringLiteral("EMMA"));
  EXPECT_EQ(message(word), QStringLiteral("Blocks %1 cells.").arg(word.cells().count()));
  PictureStencilDialog picture(maze.state());
  EXPECT_EQ(picture.windowTitle(), QStringLiteral("Insert Picture"));
  EXPECT_EQ(message(picture), QStringLiteral("Please choose a picture file."));
  picture.openFile(QStringLiteral("/nonexistent/velkaro.png"));
  // The not-found message carries the full path it was given.
  EXPECT_EQ(message(picture), QStringLiteral("File not found: /nonexistent/velkaro.png"));
  EXPECT_EQ(refusalText(StencilRefusal::NoWay),
            QStringLiteral("This would leave no way from the entrance to the exit."));
  // After removal the same call returns the Japanese text. `refusalText` therefore looks up its
  // translation each time it is called.
  QCoreApplication::removeTranslator(&english);
  EXPECT_EQ(refusalText(StencilRefusal::NoWay),
            QStringLiteral("入口から出口への道がなくなります。"));
}

}  // namespace
}  // namespace velkaro
