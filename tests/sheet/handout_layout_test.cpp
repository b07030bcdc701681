// Class-set pages for children who cannot read arrows yet and write their names large: the
// worksheet's name line and the スタート and ゴール labels on every paper, a name line and a number
// for every maze of a 2up or 4up page, the dashed lines to cut it apart along, and one number at
// the foot.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPageSize>
#include <QtMath>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/maze.h"
#include "engine/maze_geometry.h"
#include "engine/seeded_random.h"
#include "sheet/page_design.h"
#include "sheet/page_layout.h"
#include "sheet/sheet_answer.h"
#include "tests/support/english_session.h"
#include "tests/support/painted_page.h"

namespace velkaro {
namespace {

// Every paper a worksheet may be printed on.
constexpr std::array<QPageSize::PageSizeId, 9> kPapers{
    QPageSize::A5, QPageSize::A4, QPageSize::A3,     QPageSize::JisB4, QPageSize::JisB5,
    QPageSize::B4, QPageSize::B5, QPageSize::Letter, QPageSize::Legal};

QSizeF millimetres(QPageSize::PageSizeId id) { return QPageSize(id).size(QPageSize::Millimeter); }

QRectF insideMargins(QSizeF paper) {
  return {QPointF(kPageMarginMm, kPageMarginMm),
          paper - QSizeF(2 * kPageMarginMm, 2 * kPageMarginMm)};
}

// Four mazes of 20 cells a side, numbered from 9997 so that the numbers run long.
class Mazes {
 public:
  Mazes() {
    for (int k = 0; k < 4; ++k) {
      SeededRandom random(static_cast<std::uint64_t>(k) + 3);
      RecordingSurface picture(static_cast<float>(mazePictureUnits().width()),
                               static_cast<float>(mazePictureUnits().height()));
      Maze maze(picture, random);
      maze.reset(kN);
      maze.runLevel(Level::Advanced);
      drawings_.push_back(picture.list());
    }
  }
  LayoutPage page(PageLayout layout, int count, bool answers, const QString& title,
                  const QString& serial) const {
    LayoutPage page{layout, title, {}};
    for (int k = 0; k < count; ++k) {
      const SheetContent sheet(drawings_[static_cast<std::size_t>(k)],
                               serial + QStringLiteral("-%1").arg(9997 + k));
      page.sheets.push_back({answers ? withAnswer(sheet, kN) : sheet, 9997 + k, 12.5, kN});
    }
    return page;
  }
  static constexpr std::int32_t kN = 20;

 private:
  std::vector<DrawingList> drawings_;
};

// The serial line as the clock writes it, in Japanese or in English.
QString serialIn(bool english) {
  return english ? QStringLiteral("No.12/31/27-11:59:59 PM")
                 : QStringLiteral("No.2026/12/13-09:00:00");
}

std::vector<PageText> textsOf(const PageDesign& design, const QString& text) {
  std::vector<PageText> found;
  for (const PageText& t : design.texts()) {
    if (t.text == text) found.push_back(t);
  }
  return found;
}

// Each maze's square, its frame included.
std::vector<QRectF> squares(const PageDesign& design) {
  std::vector<QRectF> out;
  for (const PageMaze& m : design.mazes()) {
    const double frame = CellGeometry::forSize(Mazes::kN).margin * m.place.width() / kPictureExtent;
    out.push_back(m.place.adjusted(-frame, -frame, frame, frame));
  }
  return out;
}

// The gap between two rectangles, 0 where they touch or meet.
double gapBetween(const QRectF& a, const QRectF& b) {
  const double dx = std::max({0.0, a.left() - b.right(), b.left() - a.right()});
  const double dy = std::max({0.0, a.top() - b.bottom(), b.top() - a.bottom()});
  return std::hypot(dx, dy);
}

// The rectangle a level or upright line covers with its width, its ends cut square.
QRectF lineBox(const PageLine& l) {
  const double w = l.widthMm / 2;
  const QRectF box = QRectF(l.line.p1(), l.line.p2()).normalized();
  return l.line.dy() == 0 ? box.adjusted(0, -w, 0, w) : box.adjusted(-w, 0, w, 0);
}

// Each maze's arrows and their labels: the labels as large as the room lets them, by their
// arrows, inside the margins and off the mazes, the texts and the lines.
void expectLabelsByTheArrows(const PageDesign& design, double smallest) {
  const std::vector<PageText> arrows = textsOf(design, QStringLiteral("→"));
  const std::vector<PageText> starts = textsOf(design, startLabel());
  const std::vector<PageText> goals = textsOf(design, goalLabel());
  const std::vector<QRectF> mazes = squares(design);
  ASSERT_EQ(arrows.size(), 2 * mazes.size());
  ASSERT_EQ(starts.size(), mazes.size());
  ASSERT_EQ(goals.size(), mazes.size());
  for (std::size_t k = 0; k < mazes.size(); ++k) {
    // The arrows come in pairs, the entrance's first.
    const QRectF entrance = textExtent(arrows[2 * k]);
    const QRectF exit = textExtent(arrows[2 * k + 1]);
    const QRectF start = textExtent(starts[k]);
    const QRectF goal = textExtent(goals[k]);
    EXPECT_LT(entrance.center().y(), exit.center().y());
    EXPECT_LT(gapBetween(start, entrance), 8.0);
    EXPECT_LT(gapBetween(goal, exit), 8.0);
    // On the entrance's side of the maze and on the exit's.
    EXPECT_LT(start.left(), mazes[k].center().x());
    EXPECT_LT(start.bottom(), mazes[k].center().y());
    EXPECT_GT(goal.right(), mazes[k].center().x());
    EXPECT_GT(goal.top(), mazes[k].center().y());
    for (const PageText* label : {&starts[k], &goals[k]}) {
      EXPECT_GE(label->height, smallest) << label->text.toStdString();
      EXPECT_LE(label->height, 5.0);
      EXPECT_TRUE(insideMargins(design.paperMm).contains(textExtent(*label)));
    }
  }
  for (const std::vector<PageText>* label : {&starts, &goals}) {
    for (const PageText& l : *label) {
      const QRectF ink = textExtent(l);
      for (const QRectF& maze : mazes) EXPECT_FALSE(ink.intersects(maze)) << l.text.toStdString();
      for (const PageText& t : design.texts()) {
        if (t.text != l.text || t.box != l.box) {
          EXPECT_FALSE(ink.intersects(textExtent(t)))
              << l.text.toStdString() << " | " << t.text.toStdString();
        }
      }
      for (const PageLine& line : design.lines()) EXPECT_FALSE(ink.intersects(lineBox(line)));
    }
  }
}

TEST(HandoutLayout, AWorksheetHasANameLineOfAtLeast60MmAndLabelsByTheArrowsOnEveryPaper) {
  const Mazes mazes;
  for (const bool english : {false, true}) {
    std::optional<English> translated;
    if (english) translated.emplace();
    ASSERT_EQ(startLabel(), english ? QStringLiteral("Start") : QStringLiteral("スタート"));
    ASSERT_EQ(goalLabel(), english ? QStringLiteral("Goal") : QStringLiteral("ゴール"));
    for (const auto paper : kPapers) {
      const QSizeF mm = millimetres(paper);
      for (const QString& title : {QString(), QStringLiteral("3ねん1くみ")}) {
        for (const bool answers : {false, true}) {
          SCOPED_TRACE(QPageSize(paper).name().toStdString() + (english ? " en" : " ja") +
                       (title.isEmpty() ? "" : " titled") + (answers ? " answers" : ""));
          const PageDesign design = designPage(
              mazes.page(PageLayout::Worksheet, 1, answers, title, serialIn(english)), mm);
          expectLabelsByTheArrows(design, 5.0);
          const std::vector<PageLine> lines = design.lines();
          const std::vector<PageText> name = textsOf(design, nameCaption());
          const std::vector<PageText> date = textsOf(design, dateCaption());
          if (answers) {
            // The key has its mark where the name was, and no lines to write on.
            EXPECT_TRUE(lines.empty());
            EXPECT_TRUE(name.empty());
            EXPECT_EQ(textsOf(design, answerMarkText()).size(), 1U);
            continue;
          }
          ASSERT_EQ(lines.size(), 2U);
          ASSERT_EQ(name.size(), 1U);
          ASSERT_EQ(date.size(), 1U);
          const QLineF nameLine = lines[0].line;
          const QLineF dateLine = lines[1].line;
          // Level lines on the captions' baseline, after them, the name's first.
          for (const auto& [caption, writing] :
               {std::pair{name[0], nameLine}, {date[0], dateLine}}) {
            EXPECT_DOUBLE_EQ(writing.y1(), writing.y2());
            EXPECT_NEAR(writing.y1(), textBaseline(caption), 1e-9);
            EXPECT_GT(writing.x1(), textExtent(caption).right());
            EXPECT_LT(writing.x1() - textExtent(caption).right(), 3.0);
          }
          EXPECT_GE(nameLine.length(), 60.0);
          EXPECT_LE(nameLine.length(), 110.0 + 1e-9);
          EXPECT_GE(dateLine.length(), 20.0);
          EXPECT_GT(textExtent(date[0]).left(), nameLine.x2() + 3);
          for (const PageLine& l : lines) {
            EXPECT_FALSE(l.dashed);
            EXPECT_TRUE(insideMargins(mm).contains(lineBox(l)));
            for (const QRectF& maze : squares(design)) EXPECT_FALSE(lineBox(l).intersects(maze));
          }
        }
      }
    }
  }
}

// The texts that carry "No.", the number's mark.
std::vector<PageText> numberedTexts(const PageDesign& design) {
  std::vector<PageText> found;
  for (const PageText& t : design.texts()) {
    if (t.text.contains(QLatin1String("No."))) found.push_back(t);
  }
  return found;
}
std::vector<QString> numbered(const PageDesign& design) {
  std::vector<QString> found;
  for (const PageText& t : numberedTexts(design)) found.push_back(t.text);
  return found;
}

TEST(HandoutLayout, EveryMazeOfA2upOr4upPageHasItsNameLineNumberAndLabelsAndDashedLinesToCutAlong) {
  const Mazes mazes;
  for (const bool english : {false, true}) {
    std::optional<English> translated;
    if (english) translated.emplace();
    for (const auto paper : kPapers) {
      const QSizeF mm = millimetres(paper);
      for (const PageLayout layout : {PageLayout::TwoUp, PageLayout::FourUp}) {
        for (int count = 1; count <= mazesPerPage(layout); ++count) {
          for (const bool answers : {false, true}) {
            SCOPED_TRACE(QPageSize(paper).name().toStdString() + " " +
                         pageLayoutName(layout).toStdString() + " " + std::to_string(count) +
                         (english ? " en" : " ja") + (answers ? " answers" : ""));
            const PageDesign design = designPage(
                mazes.page(layout, count, answers, QStringLiteral("3ねん1くみ"), serialIn(english)),
                mm);
            expectLabelsByTheArrows(design, 3.0);
            const std::vector<QRectF> placed = squares(design);
            ASSERT_EQ(placed.size(), static_cast<std::size_t>(count));
            // Each answer where its maze was.
            EXPECT_EQ(placed, squares(designPage(
                                  mazes.page(layout, count, false, QStringLiteral("3ねん1くみ"),
                                             serialIn(english)),
                                  mm)));
            // One number a maze, over it; no other text says "No.".
            const std::vector<QString> numbers = numbered(design);
            ASSERT_EQ(numbers.size(), placed.size());
            for (int k = 0; k < count; ++k) {
              EXPECT_TRUE(numbers[static_cast<std::size_t>(k)].startsWith(
                  QStringLiteral("No.%1").arg(9997 + k)));
            }
            std::vector<PageLine> writing;
            std::vector<PageLine> cuts;
            for (const PageLine& l : design.lines()) (l.dashed ? cuts : writing).push_back(l);
            // A name and its line over every maze but on the keys, in the maze's column.
            const std::vector<PageText> names = textsOf(design, nameCaption());
            ASSERT_EQ(names.size(), answers ? 0U : placed.size());
            ASSERT_EQ(writing.size(), names.size());
            for (std::size_t k = 0; k < names.size(); ++k) {
              const QRectF maze = placed[k];
              const QRectF name = textExtent(names[k]);
              EXPECT_LT(name.bottom(), maze.top());
              // After the number on its row (2up) or under it (4up).
              const QRectF number = textExtent(numberedTexts(design)[k]);
              EXPECT_TRUE(name.left() > number.right() || name.top() > number.bottom());
              EXPECT_NEAR(writing[k].line.y1(), textBaseline(names[k]), 1e-9);
              EXPECT_GT(writing[k].line.x1(), name.right());
              EXPECT_GE(writing[k].line.length(), 25.0);
              // Within the maze's own column of the page.
              EXPECT_GE(name.left(), maze.left() - maze.width() / 2);
              EXPECT_LE(writing[k].line.x2(), maze.right() + maze.width() / 2);
            }
            // A dashed line between every two neighbouring mazes, and none anywhere else.
            const std::size_t columns = layout == PageLayout::FourUp ? 2 : 1;
            std::size_t neighbours = 0;
            for (std::size_t a = 0; a < placed.size(); ++a) {
              for (std::size_t b = a + 1; b < placed.size(); ++b) {
                const bool beside = b == a + 1 && a % columns == 0 && columns == 2;
                const bool below = b == a + columns;
                if (!beside && !below) continue;
                ++neighbours;
                const auto between = [&](const PageLine& l) {
                  const QRectF box = lineBox(l);
                  return beside
                             ? box.left() > placed[a].right() && box.right() < placed[b].left() &&
                                   box.top() <= placed[a].top() &&
                                   box.bottom() >= placed[a].bottom()
                             : box.top() > placed[a].bottom() && box.bottom() < placed[b].top() &&
                                   box.left() <= placed[a].left() &&
                                   box.right() >= placed[a].right();
                };
                EXPECT_TRUE(std::any_of(cuts.begin(), cuts.end(), between)) << a << " " << b;
              }
            }
            EXPECT_EQ(cuts.size(), count == 1   ? 0U
                                   : count == 4 ? 2U
                                                : std::min<std::size_t>(neighbours, 2));
            for (const PageLine& l : cuts) {
              const QRectF box = lineBox(l);
              EXPECT_TRUE(insideMargins(mm).contains(box));
              for (const QRectF& maze : placed) EXPECT_FALSE(box.intersects(maze));
              for (const PageText& t : design.texts()) {
                EXPECT_FALSE(box.intersects(textExtent(t))) << t.text.toStdString();
              }
            }
          }
        }
      }
    }
  }
}

TEST(HandoutLayout, AWorksheetsFootShowsItsNumberOnceBesideTheSerialLine) {
  const Mazes mazes;
  const QSizeF a4 = millimetres(QPageSize::A4);
  for (const bool english : {false, true}) {
    std::optional<English> translated;
    if (english) translated.emplace();
    for (const bool answers : {false, true}) {
      SCOPED_TRACE(std::string(english ? "en" : "ja") + (answers ? " answers" : ""));
      const PageDesign design =
          designPage(mazes.page(PageLayout::Worksheet, 1, answers, {}, serialIn(english)), a4);
      const double foot = a4.height() - kPageMarginMm - 7;
      std::vector<PageText> footer;
      for (const PageText& t : design.texts()) {
        if (t.box.top() >= foot - 1e-9) footer.push_back(t);
      }
      // The serial line without its "No.", and the number with the difficulty.
      ASSERT_EQ(footer.size(), 2U);
      const QString serial = serialIn(english).mid(3) + QStringLiteral("-9997");
      EXPECT_EQ(footer[0].text, serial);
      EXPECT_TRUE(footer[1].text.startsWith(QStringLiteral("No.9997")))
          << footer[1].text.toStdString();
      EXPECT_TRUE(footer[1].text.contains(QStringLiteral("12.5")));
      EXPECT_EQ(numbered(design), std::vector<QString>{footer[1].text});
    }
  }
}

// What a child and a teacher see: the words and lines in ink on the page, the cut lines dashed.
TEST(HandoutLayout, ThePaintedPageShowsTheLabelsTheNameLinesAndDashedCutLines) {
  const Mazes mazes;
  const QPageSize a4(QPageSize::A4);
  constexpr int kDpi = 150;
  const double perMm = kDpi / 25.4;
  const LayoutPage page =
      mazes.page(PageLayout::FourUp, 4, false, QStringLiteral("3ねん"), serialIn(false));
  const QImage image = painted(page, a4, kDpi);
  const PageDesign design = designPage(page, a4.size(QPageSize::Millimeter));
  const auto darkIn = [&](const QRectF& mm) {
    int dark = 0;
    const QRect r = QRectF(mm.topLeft() * perMm, mm.size() * perMm).toAlignedRect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return dark;
  };
  for (const QString& label : {startLabel(), goalLabel()}) {
    for (const PageText& t : textsOf(design, label)) EXPECT_GT(darkIn(textExtent(t)), 20);
  }
  for (const PageLine& l : design.lines()) {
    const QRectF box = lineBox(l).adjusted(-0.3, -0.3, 0.3, 0.3);
    const int dark = darkIn(box);
    const double length = l.line.length() * perMm;
    if (l.dashed) {
      // Dashes of 2 mm and gaps of 1.5: more than a third of the line inked, less than two thirds.
      EXPECT_GT(dark, length * 0.35);
      EXPECT_LT(dark, length * 0.65 * 3);
      // Along the line, ink and gaps alternate.
      int changes = 0;
      bool last = false;
      for (double at = 0; at < l.line.length(); at += 0.25) {
        const QPointF p = l.line.pointAt(at / l.line.length()) * perMm;
        const bool ink = qGray(image.pixel(p.toPoint())) < 200;
        changes += ink != last ? 1 : 0;
        last = ink;
      }
      EXPECT_GT(changes, l.line.length() / 3.5);
    } else {
      EXPECT_GE(dark, length * 0.9);
    }
  }
}

}  // namespace
}  // namespace velkaro
