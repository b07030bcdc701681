// The sheet's places and fonts, taken from the main window's design table.
#include "sheet/sheet_layout.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/qt/colours.h"
#include "platform/qt/twips.h"
#include "sheet/design_fonts.h"
#include "sheet/main_window_layout.h"
#include "sheet/sheet.h"
#include "sheet/sheet_answer.h"

namespace velkaro {
namespace {

QString caption(const ControlDesign& d) {
  return QString::fromUtf8(d.caption.data(), static_cast<qsizetype>(d.caption.size()));
}

// The window's fonts by role (its design font), so that the sheet's texts look as on the screen.
QFont roleFont(FontRole role) {
  return role == FontRole::None ? mazePictureFont() : designFont(role);
}

}  // namespace

const QPaintDevice& sheetDevice() {
  static const QImage device = [] {
    QImage image(1, 1, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(kSheetDpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
  }();
  return device;
}

namespace {

SheetText textOf(const ControlDesign& d, const QString& text) {
  SheetText t;
  t.place = twipsRect(d);
  t.background = toQColor(d.background.value_or(kWhite));
  t.colour = toQColor(d.textColour.value_or(kBlack));
  t.font = roleFont(d.font);
  t.text = text;
  if (d.kind == ControlKind::TextBox) {
    // Where a frameless line edit with the window's text margins puts its one line: at its left
    // edge, centred vertically by the font's height.
    const int lineHeight = QFontMetrics(t.font, &sheetDevice()).height();
    const int lineTop = t.place.y() + (t.place.height() - lineHeight + 1) / 2;  // whole pixels
    t.line = QRectF(t.place.x(), lineTop, t.place.width(), lineHeight);
  } else {
    t.line = QRectF(t.place);
  }
  return t;
}

}  // namespace

QString SheetContent::defaultCreditLine() {
  // The design's credit line is the source text, so a Japanese session reads it as designed.
  static constexpr const char* kCredit =
      QT_TRANSLATE_NOOP("velkaro::SheetContent", "velkaro  迷路であそぼう");
  static_assert(std::string_view(kCredit) == designOf("creditBox").caption);
  return QCoreApplication::translate("velkaro::SheetContent", kCredit);
}

QRect mazePictureRect() { return twipsRect(designOf("mazePicture")); }

QSizeF mazePictureUnits() {
  // As the window sets the picture's scale: whole units across, the height in proportion.
  const ControlDesign& d = designOf("mazePicture");
  return {static_cast<double>(std::lround(d.width * kMazeUnitsPerTwip)),
          static_cast<double>(static_cast<float>(d.height * kMazeUnitsPerTwip))};
}

QFont mazePictureFont() { return QGuiApplication::font(); }

std::vector<SheetText> sheetTexts(const SheetContent& content) {
  std::vector<SheetText> texts{textOf(designOf("exitArrow"), caption(designOf("exitArrow"))),
                               textOf(designOf("serialBox"), content.serial),
                               textOf(designOf("creditBox"), content.credit),
                               textOf(designOf("arrowBox"), content.entrance)};
  if (!content.answer) return texts;

  // "解答" one blank after the serial line, in its box, font and colours. Where a long serial line
  // or a long translation leaves no room in the box, the mark goes on a plate of its own under the
  // box's right end: it never covers any of the serial line.
  const SheetText& serial = texts[1];
  const QFontMetricsF metrics(serial.font, &sheetDevice());
  const QString mark = answerMarkText();
  const int markWidth = static_cast<int>(std::ceil(metrics.horizontalAdvance(mark)));
  const double gap = std::max(metrics.horizontalAdvance(QLatin1Char(' ')), 3.0);
  const int after = static_cast<int>(
      std::ceil(serial.line.left() + metrics.horizontalAdvance(serial.text) + gap));
  SheetText answer = serial;
  answer.text = mark;
  if (after + markWidth <= serial.place.right() + 1) {
    answer.place.setLeft(after);
    answer.line.setLeft(after);
  } else {
    const int padding = 2;
    const int right = serial.place.right() + 1;
    const int below = static_cast<int>(
        std::ceil(std::max<double>(serial.place.bottom() + 1, serial.line.bottom())));
    answer.place = QRect(right - markWidth - 2 * padding, below + padding, markWidth + 2 * padding,
                         serial.place.height());
    answer.line = QRectF(answer.place.left() + padding,
                         serial.line.top() + (answer.place.top() - serial.place.top()), markWidth,
                         serial.line.height());
  }
  texts.push_back(answer);

  if (!content.answer->found) {
    // Where the way would be: red words on a white plate at the top of the maze.
    SheetText words;
    words.font = roleFont(FontRole::Large);
    words.font.setBold(true);
    words.text = noWayText();
    words.colour = QColor(255, 0, 0);
    words.background = Qt::white;
    const QFontMetricsF wordMetrics(words.font, &sheetDevice());
    const double padding = std::ceil(wordMetrics.height() / 4);
    const QRect maze = mazePictureRect();
    const double width = std::ceil(wordMetrics.horizontalAdvance(words.text));
    const double height = std::ceil(wordMetrics.height());
    words.line =
        QRectF(std::round(maze.center().x() - width / 2), maze.top() + 2 * padding, width, height);
    words.place = words.line.adjusted(-padding, -padding, padding, padding).toAlignedRect();
    texts.push_back(words);
  }
  return texts;
}

PageGroup windowSheet(const SheetContent& content, std::size_t sheet, std::optional<QRectF> place) {
  const DrawingList& drawing = content.drawing;
  PageGroup group{place, sheetSize(), {}};
  group.items.emplace_back(PageMaze{QRectF(mazePictureRect()),
                                    QSizeF(drawing.width(), drawing.height()), sheet,
                                    content.answer.has_value()});
  const QRect picture = mazePictureRect();
  const QRect mazeSquare(picture.topLeft(), QSize(picture.width(), picture.width()));
  for (const SheetText& t : sheetTexts(content)) {
    group.items.emplace_back(PagePlate{QRectF(t.place), t.background});
    // The font's size in the sheet's logical pixels, the units of the group.
    const double em =
        t.font.pixelSize() > 0 ? t.font.pixelSize() : t.font.pointSizeF() * kSheetDpi / 72.0;
    // A text over the maze square is clipped to its control, as the window shows it: the
    // entrance arrow's glyph is wider than its box, and would otherwise cover corridors beside
    // it. Texts off the maze are never clipped, so a viewer's wider stand-in font only runs on.
    const std::optional<QRectF> clip =
        t.place.intersects(mazeSquare) ? std::optional<QRectF>(QRectF(t.place)) : std::nullopt;
    group.items.emplace_back(
        PageText{t.line, t.text, t.font, em, t.colour, Qt::AlignLeft | Qt::AlignTop, clip});
  }
  return group;
}

QFont fontForDevice(const QFont& font, double dpi) {
  return font.pointSizeF() > 0 ? scaledFont(font, kSheetDpi / dpi) : font;
}

QFont scaledFont(QFont font, double factor) {
  if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * factor);
  } else if (font.pixelSize() > 0) {
    font.setPixelSize(std::max(1, qRound(font.pixelSize() * factor)));
  }
  return font;
}

double ascentOf(const QFont& font) { return QFontMetricsF(font, &sheetDevice()).ascent(); }

}  // namespace velkaro
