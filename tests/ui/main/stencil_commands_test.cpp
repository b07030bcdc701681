// 文字を入れる… and 絵を入れる… in the real window: each dialog opened from the menu, OK stamping
// its cells and the next level run winding around them, cancelling changing nothing, and the
// answer on the screen following the stamp.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "batch/cell_stencils.h"
#include "engine/seeded_random.h"
#include "platform/qt/picture_widget.h"
#include "tests/support/window_doubles.h"
#include "ui/main/main_window.h"
#include "ui/main/picture_stencil_dialog.h"
#include "ui/main/word_stencil_dialog.h"

namespace velkaro {
namespace {

class StencilCommandsTest : public ::testing::Test {
 protected:
  StencilCommandsTest() {
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.findChild<QLineEdit*>("sizeBox")->setText(QStringLiteral("40"));
    click("eraseButton");
  }

  void click(const char* name) {
    QTest::mouseClick(form.findChild<QPushButton*>(name), Qt::LeftButton);
  }

  // Triggers the menu entry `action`; once its dialog of type D is open, `answer` fills it in and
  // presses OK (true) or Cancel (false). Returns whether the dialog was seen at all.
  template <typename D>
  bool runDialog(const char* action, const std::function<bool(D&)>& answer) {
    bool seen = false;
    // A dialog that never opens leaves the timer waiting: it goes with `pending`, so it cannot
    // fire into a later call with this call's references.
    QObject pending;
    QTimer::singleShot(0, &pending, [&] {
      D* dialog = form.findChild<D*>();
      if (dialog == nullptr) return;
      seen = true;
      auto* buttons = dialog->template findChild<QDialogButtonBox*>();
      const bool ok = answer(*dialog);
      if (ok && buttons->button(QDialogButtonBox::Ok)->isEnabled()) {
        buttons->button(QDialogButtonBox::Ok)->click();
      } else {
        dialog->reject();
      }
    });
    form.findChild<QAction*>(action)->trigger();
    return seen;
  }

  // The cells the maze has blocked.
  CellMask blocked() const {
    const MazeState& s = form.maze().state();
    CellMask cells(s.n);
    for (int x = 1; x <= s.n; ++x) {
      for (int y = 1; y <= s.n; ++y) {
        if (s.cell[x][y] == Cell::Stencil) cells.set(x, y, true);
      }
    }
    return cells;
  }

  QString disc() {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRect(5, 5, 30, 30));
    painter.end();
    const QString path = scratch.filePath(QStringLiteral("disc.png"));
    EXPECT_TRUE(image.save(path));
    return path;
  }

  FixedClock clock;
  FakeDialogs dialogs;
  SeededRandom random{11};
  MainWindow form{MainWindowServices{.random = &random, .clock = &clock, .dialogs = &dialogs}};
  QTemporaryDir scratch;
};

TEST_F(StencilCommandsTest, OkStampsTheDialogsCellsAndTheLevelRunWindsAroundThem) {
  struct Row {
    const char* what;
    std::function<bool()> stamp;  // true when the dialog was seen
    std::function<Result<CellMask>(const MazeState&)> expected;
  };
  const QString picture = disc();
  const std::vector<Row> rows{
      {"a word, bold",
       [&] {
         return runDialog<WordStencilDialog>("wordStencilAction", [](WordStencilDialog& d) {
           d.setText(QStringLiteral("ねこ"));
           d.setWeight(WordWeight::Bold);
           return true;
         });
       },
       [](const MazeState& s) {
         return wordStencil(QStringLiteral("ねこ"), {WordWeight::Bold}, s);
       }},
      {"a picture at a lower threshold",
       [&] {
         dialogs.openName = picture;
         return runDialog<PictureStencilDialog>("pictureStencilAction",
                                                [](PictureStencilDialog& d) {
                                                  d.setThreshold(60);
                                                  return true;
                                                });
       },
       [&](const MazeState& s) { return pictureStencil(picture, 60, s); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    click("eraseButton");
    const Result<CellMask> expected = row.expected(form.maze().state());
    ASSERT_TRUE(expected.ok()) << expected.error().toStdString();
    ASSERT_TRUE(row.stamp());
    EXPECT_EQ(blocked(), *expected);
    click("advancedButton");
    EXPECT_EQ(blocked(), *expected);  // no corridor runs through a stamped cell
  }
  // The open dialog offered pictures first.
  ASSERT_EQ(dialogs.openOffered.size(), 1);
  EXPECT_TRUE(dialogs.openOffered[0].startsWith(QStringLiteral("絵 (*.png *.jpg *.jpeg *.svg)")));
}

TEST_F(StencilCommandsTest, CancelOrARefusalChangesNothing) {
  click("advancedButton");
  const CellMask before = blocked();
  const QImage screen = form.mazePicture().screenImage(1);
  const auto cancelled = [](WordStencilDialog& d) {
    d.setText(QStringLiteral("ねこ"));
    return false;
  };
  const auto fourLines = [](WordStencilDialog& d) {
    d.setText(QStringLiteral("a\nb\nc\nd"));  // refused: OK stays disabled
    return true;
  };
  EXPECT_TRUE(runDialog<WordStencilDialog>("wordStencilAction", cancelled));
  EXPECT_TRUE(runDialog<WordStencilDialog>("wordStencilAction", fourLines));

  // No picture chosen: no dialog at all. One that cannot be read: the dialog says so and has no
  // cells to stamp.
  dialogs.openName.clear();
  const auto accept = [](PictureStencilDialog&) { return true; };
  EXPECT_FALSE(runDialog<PictureStencilDialog>("pictureStencilAction", accept));
  dialogs.openName = scratch.filePath(QStringLiteral("missing.png"));
  EXPECT_TRUE(runDialog<PictureStencilDialog>("pictureStencilAction", accept));

  EXPECT_EQ(blocked(), before);
  EXPECT_EQ(form.mazePicture().screenImage(1), screen);
}

TEST_F(StencilCommandsTest, APictureMayNotHideAWordStampedSinceTheLastReset) {
  QImage black(40, 40, QImage::Format_RGB32);
  black.fill(Qt::black);
  const QString square = scratch.filePath(QStringLiteral("square.png"));
  ASSERT_TRUE(black.save(square));
  const auto word = [](const char* text) {
    return [text](WordStencilDialog& d) {
      d.setText(QString::fromUtf8(text));
      return true;
    };
  };
  const auto accept = [](PictureStencilDialog&) { return true; };

  // 田 blocks 60.3 % of a 40 x 40 maze: refused, and nothing changes.
  const QImage screen = form.mazePicture().screenImage(1);
  ASSERT_TRUE(runDialog<WordStencilDialog>("wordStencilAction", word("田")));
  EXPECT_TRUE(blocked().empty());
  EXPECT_EQ(form.mazePicture().screenImage(1), screen);

  ASSERT_TRUE(runDialog<WordStencilDialog>("wordStencilAction", word("一")));
  const CellMask withWord = blocked();
  ASSERT_FALSE(withWord.empty());
  dialogs.openName = square;
  ASSERT_TRUE(runDialog<PictureStencilDialog>("pictureStencilAction", accept));
  EXPECT_EQ(blocked(), withWord);  // refused: it would hide the word

  // After 消去 the word is gone, and the picture is taken.
  click("eraseButton");
  const Result<CellMask> expected = pictureStencil(square, 128, form.maze().state());
  ASSERT_TRUE(expected.ok()) << expected.error().toStdString();
  ASSERT_TRUE(runDialog<PictureStencilDialog>("pictureStencilAction", accept));
  EXPECT_EQ(blocked(), *expected);
}

TEST_F(StencilCommandsTest, TheAnswerOnTheScreenFollowsAStampOverAFinishedMaze) {
  click("advancedButton");
  QAction* showAnswer = form.findChild<QAction*>("showAnswerAction");
  showAnswer->setChecked(true);
  const QImage before = form.mazePicture().shownImage(1);
  ASSERT_TRUE(runDialog<WordStencilDialog>("wordStencilAction", [](WordStencilDialog& d) {
    d.setText(QStringLiteral("迷"));
    return true;
  }));
  const QImage followed = form.mazePicture().shownImage(1);
  EXPECT_NE(followed, before);
  // What the overlay shows is what a fresh look at the stamped maze finds.
  showAnswer->setChecked(false);
  showAnswer->setChecked(true);
  EXPECT_EQ(form.mazePicture().shownImage(1), followed);
}

}  // namespace
}  // namespace velkaro
