// The main window against its design: geometry, captions, colours, fonts, stacking, tab order,
// focus and the serial line.
#include "sheet/main_window_layout.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/qt/picture_widget.h"
#include "tests/support/window_doubles.h"
#include "ui/main/main_window.h"

namespace velkaro {
namespace {

QString qs(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

class MainWindowLayoutTest : public ::testing::Test {
 protected:
  FixedClock clock;
  FakeDialogs dialogs;
  MainWindow form{MainWindowServices{.clock = &clock, .dialogs = &dialogs}};

  QWidget* control(std::string_view name) { return form.findChild<QWidget*>(qs(name)); }
};

TEST_F(MainWindowLayoutTest, WindowIsFixedWhiteAndTitled) {
  EXPECT_EQ(form.windowTitle(), "velkaro");
  EXPECT_EQ(form.size(), QSize(419, 481));  // 6285 x 7215 twips at 15 twips a pixel
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  EXPECT_FALSE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(form.palette().color(QPalette::Window), QColor(Qt::white));
}

TEST_F(MainWindowLayoutTest, EveryControlStandsWhereTheDesignPutsIt) {
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  for (const ControlDesign& d : kMainWindowDesign) {
    SCOPED_TRACE(std::string(d.name));
    QWidget* w = control(d.name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(), QRect(d.left / 15, d.top / 15, d.width / 15, d.height / 15));
    EXPECT_TRUE(w->isVisible());
    if (auto* button = qobject_cast<QPushButton*>(w)) {
      EXPECT_EQ(button->text(), qs(d.caption));
      // Graphical buttons show their own colour inside the border.
      const QImage look = button->grab().toImage();
      EXPECT_EQ(look.pixelColor(3, 3), QColor(d.background->r, d.background->g, d.background->b));
    } else if (auto* box = qobject_cast<QLineEdit*>(w); box != nullptr && d.name != "serialBox") {
      EXPECT_EQ(box->text(), qs(d.caption));  // the serial line is checked on its own
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      EXPECT_EQ(label->text(), qs(d.caption));
    }
    if (d.kind == ControlKind::TextBox && d.background) {
      const QImage look = w->grab().toImage();
      // A corner pixel shows the box's background.
      EXPECT_EQ(look.pixelColor(look.width() - 1, look.height() - 1),
                QColor(d.background->r, d.background->g, d.background->b));
    }
  }
}

TEST_F(MainWindowLayoutTest, FontsAskForTheDesignFacesWithStandIns) {
  struct Row {
    const char* name;
    qreal points;
    int weight;
    const char* face;
  };
  const std::vector<Row> rows{{"serialBox", 8.25, QFont::Normal, "ＭＳ Ｐゴシック"},
                              {"arrowBox", 8.25, QFont::Normal, "ＭＳ Ｐゴシック"},
                              {"creditBox", 8.25, QFont::Normal, "ＭＳ Ｐゴシック"},
                              {"sizeBox", 14.25, QFont::Normal, "ＭＳ Ｐゴシック"},
                              {"glyphBox", 14.25, QFont::Normal, "ＭＳ Ｐゴシック"},
                              {"exitArrow", 9.75, QFont::Bold, "ＭＳ ゴシック"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const QFont f = control(row.name)->font();
    EXPECT_DOUBLE_EQ(f.pointSizeF(), row.points);
    EXPECT_EQ(f.weight(), row.weight);
    ASSERT_GE(f.families().size(), 2);
    EXPECT_EQ(f.families().front(), QString::fromUtf8(row.face));
    EXPECT_TRUE(f.families()[1].startsWith("IPA"));
  }
}

TEST_F(MainWindowLayoutTest, StackingFollowsTheDesignFrontToBack) {
  std::vector<QString> backToFront;
  for (QObject* child : form.children()) {
    if (child->isWidgetType() && !child->objectName().isEmpty())
      backToFront.push_back(child->objectName());
  }
  std::vector<QString> expected;
  for (auto it = kMainWindowDesign.rbegin(); it != kMainWindowDesign.rend(); ++it)
    expected.push_back(qs(it->name));
  EXPECT_EQ(backToFront, expected);
}

TEST_F(MainWindowLayoutTest, TabOrderFollowsTabIndexAndFocusStartsOnBeginner) {
  const std::vector<const char*> order{
      "beginnerButton", "eraseButton",  "extendButton",       "sizeBox",        "printButton",
      "mazePicture",    "serialBox",    "intermediateButton", "advancedButton", "stampButton",
      "glyphBox",       "glyphPicture", "gapsButton",         "creditBox",      "arrowBox"};
  QWidget* w = control("beginnerButton");
  for (std::size_t k = 1; k < order.size(); ++k) {
    w = w->nextInFocusChain();
    while (w->objectName().isEmpty() || w->focusPolicy() == Qt::NoFocus) w = w->nextInFocusChain();
    EXPECT_EQ(w->objectName(), order[k]) << "after " << order[k - 1];
  }
  form.show();
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  EXPECT_EQ(QApplication::focusWidget(), control("beginnerButton"));
}

TEST_F(MainWindowLayoutTest, SerialLineIsWrittenOnceAtLoad) {
  auto* serial = static_cast<QLineEdit*>(control("serialBox"));
  EXPECT_EQ(serial->text(), "No.2026/12/12-21:10:05");
  form.onBeginnerClicked();
  form.onEraseClicked();
  EXPECT_EQ(serial->text(), "No.2026/12/12-21:10:05");
}

TEST(MainWindowSerialLine, RealClockGivesNoDateDashTime) {
  FakeDialogs dialogs;
  MainWindow form{MainWindowServices{.dialogs = &dialogs}};
  const QString serial = form.findChild<QLineEdit*>("serialBox")->text();
  // "No." + date + "-" + time with seconds, whatever the locale's separators.
  EXPECT_TRUE(
      QRegularExpression(R"(^No\..*\d.*-.*\d{1,2}\D\d{2}\D\d{2}.*$)").match(serial).hasMatch())
      << serial.toStdString();
}

}  // namespace
}  // namespace velkaro

namespace velkaro {
namespace {

// A focused button keeps its own colour; only its border marks the focus.
TEST_F(MainWindowLayoutTest, FocusedButtonsKeepTheirColour) {
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QApplication::setActiveWindow(&form);
  for (const ControlDesign& d : kMainWindowDesign) {
    if (d.kind != ControlKind::Button) continue;
    SCOPED_TRACE(std::string(d.name));
    auto* button = static_cast<QPushButton*>(control(d.name));
    button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(button->hasFocus());
    const QImage look = button->grab().toImage();
    const QColor own(d.background->r, d.background->g, d.background->b);
    // Inside the border, away from the caption: the top-left and bottom-right corners' insides.
    EXPECT_EQ(look.pixelColor(3, 3), own);
    EXPECT_EQ(look.pixelColor(look.width() - 4, look.height() - 4), own);
  }
}

}  // namespace
}  // namespace velkaro

namespace velkaro {
namespace {

// Where the dark pixels of a box's text lie across it, inside its one-pixel frame.
std::pair<int, int> inkColumns(const QImage& look) {
  int first = look.width();
  int last = -1;
  for (int x = 1; x < look.width() - 1; ++x) {
    for (int y = 1; y < look.height() - 1; ++y) {
      if (qGray(look.pixel(x, y)) < 110) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  }
  return {first, last};
}

// The size and glyph boxes show their whole text, centred, whenever they are not being edited,
// even a three-digit size that fills the box.
TEST_F(MainWindowLayoutTest, InputBoxesShowTheirWholeTextAfterEditing) {
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QApplication::setActiveWindow(&form);
  for (const auto& [name, text] : std::vector<std::pair<const char*, QString>>{
           {"sizeBox", "199"}, {"sizeBox", "60"}, {"glyphBox", "字"}, {"glyphBox", "迷路"}}) {
    SCOPED_TRACE(std::string(name) + " " + text.toStdString());
    auto* box = static_cast<QLineEdit*>(control(name));
    box->setFocus();
    box->selectAll();
    box->insert(text);  // as typed: the cursor ends after the text
    QTest::keyClick(box, Qt::Key_End);
    control("eraseButton")->setFocus();
    ASSERT_FALSE(box->hasFocus());
    const QImage look = box->grab().toImage();
    const auto [first, last] = inkColumns(look);
    // A cut text runs into the border; a whole one keeps a column clear beside it.
    EXPECT_GE(first, 2) << "the text is cut on the left";
    EXPECT_LE(last, look.width() - 3) << "the text is cut on the right";
    EXPECT_GE(last - first + 1, box->fontMetrics().boundingRect(text).width() * 3 / 4)
        << "the text is squeezed too much";
    EXPECT_LE(std::abs((first + last + 1) - look.width()), 4) << "the text is off centre";
  }
}

}  // namespace
}  // namespace velkaro
