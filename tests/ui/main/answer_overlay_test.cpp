// 解答を表示 and 迷路の情報… in the real window: the way in red over the maze on the screen, as
// the maze changes; its shortcut from a text box; and the maze's figures in words.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cstdint>
#include <vector>

#include "engine/maze_geometry.h"
#include "engine/maze_solver.h"
#include "engine/seeded_random.h"
#include "platform/qt/picture_widget.h"
#include "render/pixel_lattice.h"
#include "tests/support/window_doubles.h"
#include "ui/main/answer_commands.h"
#include "ui/main/main_window.h"
#include "ui/main/maze_information.h"

namespace velkaro {
namespace {

constexpr QRgb kRed = qRgb(255, 0, 0);

bool isRed(QRgb p) { return (p & 0xffffffU) == (kRed & 0xffffffU); }

class AnswerOverlayTest : public ::testing::Test {
 protected:
  void open(std::uint64_t seed, int n) {
    random = std::make_unique<SeededRandom>(seed);
    form = std::make_unique<MainWindow>(
        MainWindowServices{.random = random.get(), .clock = &clock, .dialogs = &dialogs});
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    sizeBox()->setText(QString::number(n));
    click("eraseButton");
  }
  void click(const char* name) {
    QTest::mouseClick(form->findChild<QPushButton*>(name), Qt::LeftButton);
  }
  QLineEdit* sizeBox() { return form->findChild<QLineEdit*>("sizeBox"); }
  QAction* showAnswer() { return form->findChild<QAction*>("showAnswerAction"); }
  RetainedPicture& picture() { return form->mazePicture(); }

  // The device pixels of the square [lo, hi]^2 of the drawing's units on a screen of `size`.
  QRect squarePixels(float lo, float hi, QSize size) const {
    const MazeState& s = form->maze().state();
    const DrawingList& d = form->mazePicture().drawing();
    const PixelLattice columns(s.n, s.unit, s.margin, d.width(), size.width());
    const PixelLattice rows(s.n, s.unit, s.margin, d.height(), size.height());
    return QRect(QPoint(columns.from(lo), rows.from(lo)),
                 QPoint(columns.to(hi) - 1, rows.to(hi) - 1));
  }

  FixedClock clock;
  FakeDialogs dialogs;
  std::unique_ptr<SeededRandom> random;
  std::unique_ptr<MainWindow> form;
};

// What the answer adds to the screen: the pixels that differ from the picture without it. Each
// must be pure red over white, but under `covered`: the window's arrow box lies over the picture
// there, white, and the way may cross the walls it hides. They are returned as a mask.
struct Overlay {
  std::vector<std::uint8_t> red;
  int redPixels = 0;
  int notOnWhite = 0;
  int notPureRed = 0;
};

Overlay overlayOf(const QImage& shown, const QImage& plain, const QRect& covered) {
  Overlay o;
  o.red.assign(static_cast<std::size_t>(shown.width() * shown.height()), 0);
  for (int y = 0; y < shown.height(); ++y) {
    const auto* shownRow = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
    const auto* plainRow = reinterpret_cast<const QRgb*>(plain.constScanLine(y));
    for (int x = 0; x < shown.width(); ++x) {
      const QRgb p = shownRow[x];
      if (p == plainRow[x]) continue;
      if (!isRed(p)) {
        ++o.notPureRed;
        continue;
      }
      ++o.redPixels;
      o.red[static_cast<std::size_t>(y * shown.width() + x)] = 1;
      o.notOnWhite += (plainRow[x] & 0xffffffU) == 0xffffffU || covered.contains(x, y) ? 0 : 1;
    }
  }
  return o;
}

// The 8-connected pieces of the mask, and whether the piece of the first red pixel touches both
// rectangles.
struct Pieces {
  int count = 0;
  bool touchesBoth = false;
};

Pieces piecesOf(const std::vector<std::uint8_t>& mask, QSize size, const QRect& a, const QRect& b) {
  std::vector<std::uint8_t> seen(mask.size(), 0);
  Pieces result;
  for (std::size_t start = 0; start < mask.size(); ++start) {
    if (mask[start] == 0 || seen[start] != 0) continue;
    ++result.count;
    bool inA = false;
    bool inB = false;
    std::vector<std::size_t> todo{start};
    seen[start] = 1;
    while (!todo.empty()) {
      const std::size_t k = todo.back();
      todo.pop_back();
      const QPoint p(static_cast<int>(k) % size.width(), static_cast<int>(k) / size.width());
      inA = inA || a.contains(p);
      inB = inB || b.contains(p);
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const QPoint q = p + QPoint(dx, dy);
          if (!QRect(QPoint(0, 0), size).contains(q)) continue;
          const auto next = static_cast<std::size_t>(q.y() * size.width() + q.x());
          if (mask[next] != 0 && seen[next] == 0) {
            seen[next] = 1;
            todo.push_back(next);
          }
        }
      }
    }
    if (result.count == 1) result.touchesBoth = inA && inB;
  }
  return result;
}

// At every size: where a corner square's edge splits a wall the way has bands too thin for a
// pixel of their own, at sizes from about 100 up.
TEST_F(AnswerOverlayTest, TheWayIsOnePureRedPieceOnWhiteFromTheEntranceToTheExit) {
  open(0xa5e0U, 60);
  for (int n = kMinSize; n <= kMaxSize; ++n) {
    *random = SeededRandom(0xa5e0U + static_cast<std::uint64_t>(n));  // the stream restarted
    sizeBox()->setText(QString::number(n));
    click("eraseButton");
    click("advancedButton");
    showAnswer()->setChecked(true);
    ASSERT_TRUE(solveMaze(picture().drawing(), n).found) << n;
    for (const qreal ratio : {1.0, 2.0}) {
      SCOPED_TRACE(testing::Message() << "n " << n << ", ratio " << ratio);
      const QImage plain = picture().screenImage(ratio);
      const QImage shown = picture().shownImage(ratio);
      const QWidget* arrow = form->findChild<QLineEdit*>("arrowBox");
      const QPoint at =
          arrow->mapTo(form.get(), QPoint(0, 0)) - picture().mapTo(form.get(), QPoint(0, 0));
      // The way opens the whole label, whose right and bottom edges fall between the pixel
      // lattice's lines at most sizes: the way's box there reaches the next pixel.
      const QRect covered = QRect(at * ratio, arrow->size() * ratio).adjusted(0, 0, 1, 1);
      const Overlay o = overlayOf(shown, plain, covered);
      EXPECT_EQ(o.notPureRed, 0);
      EXPECT_EQ(o.notOnWhite, 0);
      // At least a pixel for each cell of the way.
      EXPECT_GE(o.redPixels, static_cast<int>(solveMaze(picture().drawing(), n).cells.size()));
      const Pieces pieces = piecesOf(
          o.red, shown.size(), squarePixels(kEntranceSquare.lo, kEntranceSquare.hi, shown.size()),
          squarePixels(kExitSquare.lo, kExitSquare.hi, shown.size()));
      EXPECT_EQ(pieces.count, 1);
      EXPECT_TRUE(pieces.touchesBoth);
    }
    if (n % 60 == 0 || n == kMaxSize) {
      // What the widget paints is that image.
      EXPECT_EQ(picture().grab().toImage().convertToFormat(QImage::Format_RGB32),
                picture().shownImage(picture().devicePixelRatioF()));
    }
  }
}

// Red pixels of the shown picture below the top rows, where the words go when there is no way.
long long redBelow(const QImage& image, int top) {
  long long red = 0;
  for (int y = top; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) red += isRed(image.pixel(x, y)) ? 1 : 0;
  }
  return red;
}

TEST_F(AnswerOverlayTest, TheAnswerFollowsEveryCommandAndSaysSoWhenThereIsNoWay) {
  open(39, 60);
  showAnswer()->setChecked(true);
  ASSERT_TRUE(picture().showsAnswer());
  const auto redPixels = [&] {
    return redBelow(picture().shownImage(1), 0) - redBelow(picture().screenImage(1), 0);
  };
  const auto wordsOnly = [&] {
    // The words sit on a plate in the top rows; nothing red below them.
    return redBelow(picture().shownImage(1), 40) == 0 && redPixels() > 20;
  };
  // Each command, and whether the maze has a way after it.
  struct Step {
    const char* button;
    bool way;
  };
  for (const Step& step : std::vector<Step>{{"beginnerButton", true},
                                            {"eraseButton", false},
                                            {"advancedButton", true},
                                            {"extendButton", true},
                                            {"gapsButton", true}}) {
    SCOPED_TRACE(step.button);
    click(step.button);
    ASSERT_EQ(solveMaze(picture().drawing(), 60).found, step.way);
    if (step.way) {
      EXPECT_GT(redBelow(picture().shownImage(1), 40), 200);
    } else {
      EXPECT_TRUE(wordsOnly());
    }
  }
  // A character stamped across the maze after the run cuts the way.
  form->maze().stampStencil([](float x, float) { return x >= 2900 && x < 3100; });
  form->findChild<QLineEdit*>("glyphBox")->setText(QString());
  click("stampButton");  // stamps nothing, but is a command: the answer is found again
  EXPECT_TRUE(wordsOnly());

  showAnswer()->setChecked(false);
  EXPECT_FALSE(picture().showsAnswer());
  EXPECT_EQ(picture().shownImage(1), picture().screenImage(1));
}

TEST_F(AnswerOverlayTest, CtrlRTogglesTheAnswerWhileTheSizeBoxHasTheFocusAndLeavesItsText) {
  open(1, 60);
  click("advancedButton");
  EXPECT_EQ(showAnswer()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
  sizeBox()->setFocus();
  sizeBox()->setCursorPosition(1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return sizeBox()->hasFocus(); }));
  QTest::keyClick(sizeBox(), Qt::Key_R, Qt::ControlModifier);
  EXPECT_TRUE(showAnswer()->isChecked());
  EXPECT_TRUE(picture().showsAnswer());
  EXPECT_EQ(sizeBox()->text(), QStringLiteral("60"));
  EXPECT_EQ(sizeBox()->cursorPosition(), 1);
  QTest::keyClick(sizeBox(), Qt::Key_R, Qt::ControlModifier);
  EXPECT_FALSE(showAnswer()->isChecked());
  EXPECT_FALSE(picture().showsAnswer());
  EXPECT_EQ(sizeBox()->text(), QStringLiteral("60"));
}

TEST_F(AnswerOverlayTest, TheFiguresWindowCountsLevelRunsSinceTheResetAndShowsTheFigures) {
  open(2, 30);
  click("beginnerButton");
  click("advancedButton");
  auto* commands = form->findChild<AnswerCommands*>();
  const MazeFigures figures = measureMaze(picture().drawing(), 30);
  ASSERT_GT(figures.wayCells, 0);
  EXPECT_EQ(commands->information(), mazeInformation(figures, 2));

  form->findChild<QAction*>("mazeInformationAction")->trigger();
  auto* box = form->findChild<QMessageBox*>("mazeInformationBox");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->windowTitle(), QStringLiteral("迷路の情報"));
  EXPECT_EQ(box->text(), commands->information());
  box->close();

  click("eraseButton");
  EXPECT_TRUE(commands->information().contains(QStringLiteral("レベルの実行: 0 回")));
  EXPECT_TRUE(commands->information().contains(QStringLiteral("出口までの道はありません")));
}

// A maze of 2 x 2 cells drawn by hand as the engine draws one: the corner squares with their joins
// over (1, 1) and (2, 2), and corridors from (1, 1) to (2, 1) and, in the first case, on to (2, 2).
TEST(MazeInformationTest, TheFiguresOfASmallMazeInWords) {
  struct Case {
    bool toTheExit;
    QString text;
  };
  for (const Case& c : std::vector<Case>{
           {true,
            "大きさ: 2 × 2 マス\nレベルの実行: 1 回\n掘ったマス: 3 (75.0 %)\n"
            "出口までの道: 3 マス (掘ったマスの 100.0 %)\n行き止まり: 2\n"
            "分かれ道 (3 方向か 4 方向): 0\n"
            // Two steps: 1 + 15 log10 3 = 8.157.
            "難しさ: 8.2 (1〜100。15 上がるごとに下の歩数が 10 倍)\n"
            "道の形: 道 3 マス、選ぶ所 0 か所、脇道 0 マス\n"
            "でたらめに歩く子の歩数: 2.0 歩 "
            "(分かれ道で当てずっぽうに選び、行き止まりでだけ引き返す子が"
            "出口に着くまでの平均)"},
           {false,
            "大きさ: 2 × 2 マス\nレベルの実行: 1 回\n掘ったマス: 3 (75.0 %)\n"
            "出口までの道はありません\n行き止まり: 2\n分かれ道 (3 方向か 4 方向): 0\n"
            "難しさ: 出口までの道がないので、ありません"},
       }) {
    constexpr auto kEdge = static_cast<float>(kPictureExtent);
    constexpr auto kIn = static_cast<float>(kEntranceSquare.hi);
    constexpr auto kOut = static_cast<float>(kExitSquare.lo);
    RecordingSurface maze(kEdge, 6260.8F);
    const auto box = [&](float x1, float y1, float x2, float y2, Rgb colour) {
      maze.fillBox(x1, y1, x2, y2, colour);
    };
    // unit 3000, margin 750: inner squares 750..2250 and 3750..5250.
    box(0, 0, kEdge, 6260.8F, kBlack);
    box(0, 0, kIn, kIn, kWhite);
    box(kOut, kOut, kEdge, kEdge, kWhite);
    box(0, 0, 2250, 2250, kWhite);
    box(3750, 3750, kEdge, kEdge, kWhite);
    box(750, 750, 5250, 2250, kWhite);
    if (c.toTheExit) box(3750, 750, 5250, 5250, kWhite);
    EXPECT_EQ(mazeInformation(measureMaze(maze.list(), 2), 1), c.text);
  }
}

}  // namespace
}  // namespace velkaro
