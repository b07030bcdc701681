// The texts of the main window's controls: captions, tooltips and accessible names.
#include "ui/main/tooltips.h"

#include <QCoreApplication>
#include <string_view>

#include "sheet/main_window_layout.h"

namespace velkaro {

// Each tooltip says in full what a button's short caption stands for.
const std::array<ToolTip, 14> kToolTips{{
    {&designOf("beginnerButton"),
     QT_TRANSLATE_NOOP("velkaro::ToolTips",
                       "やさしい迷路: 早めに歩きやめるので、通路はまばらです。")},
    {&designOf("intermediateButton"),
     QT_TRANSLATE_NOOP("velkaro::ToolTips", "ふつうの迷路: 初級の倍の道のりを歩きます。")},
    {&designOf("advancedButton"),
     QT_TRANSLATE_NOOP("velkaro::ToolTips",
                       "こみ入った迷路: すべてのマスが掘られるまで歩き続けます。")},
    {&designOf("sizeBox"),
     QT_TRANSLATE_NOOP("velkaro::ToolTips",
                       "1 辺のマスの数 (1 から 199)。次に「消去」を押したときに使われます。")},
    {&designOf("extendButton"),
     QT_TRANSLATE_NOOP("velkaro::ToolTips", "いま歩き手のいるところから、あと 5 回歩きます。")},
    {&designOf("eraseButton"),
     QT_TRANSLATE_NOOP("velkaro::ToolTips",
                       "迷路を黒く塗りつぶし、大きさの欄のマスの数で新しい迷路を始めます。")},
    {&designOf("printButton"),
     QT_TRANSLATE_NOOP("velkaro::ToolTips", "迷路の用紙をいつものプリンターで印刷します。")},
    {&designOf("stampButton"),
     QT_TRANSLATE_NOOP("velkaro::ToolTips",
                       "となりの欄の文字を黒いかたまりとして迷路に描き込み、次に歩くときは"
                       "そのまわりをよけます。")},
    {&designOf("glyphBox"),
     QT_TRANSLATE_NOOP("velkaro::ToolTips", "「描字」で迷路に描き込む文字です。")},
    {&designOf("gapsButton"),
     QT_TRANSLATE_NOOP("velkaro::ToolTips",
                       "迷路が取り残したマスに、それぞれ別の通路を掘ります。")},
    {&designOf("mazePicture"),
     QT_TRANSLATE_NOOP("velkaro::ToolTips",
                       "右クリックでメニューを開きます (保存、印刷、コピーなど)。")},
    {&designOf("arrowBox"),
     QT_TRANSLATE_NOOP("velkaro::ToolTips", "入口の印です。書きかえると用紙にもそのまま出ます。")},
    {&designOf("creditBox"),
     QT_TRANSLATE_NOOP("velkaro::ToolTips",
                       "用紙に出る 1 行です。書きかえると保存や印刷にもそのまま出ます。")},
    {&designOf("serialBox"),
     QT_TRANSLATE_NOOP("velkaro::ToolTips",
                       "用紙の通し番号です。書きかえると保存や印刷にもそのまま出ます。")},
}};

namespace {

// Checked at compile time: each caption's text must equal, byte for byte, the caption of the
// design row it points at.
consteval bool captionsAreTheDesigns(const std::array<ControlText, 8>& captions) {
  for (const ControlText& c : captions) {
    if (c.control->caption != std::string_view(c.text)) return false;
  }
  return true;
}

// The context is the same string as the QT_TRANSLATE_NOOP context of both the caption table and
// the accessible-name table, so the lookup finds their translations.
QString translated(const char* text) {
  return QCoreApplication::translate(kControlTextContext, text);
}

}  // namespace

// The design's captions are the source texts, so a Japanese session reads them as designed.
constexpr std::array<ControlText, 8> kDesignedCaptions{{
    {&designOf("beginnerButton"), QT_TRANSLATE_NOOP("velkaro::Controls", "初級")},
    {&designOf("intermediateButton"), QT_TRANSLATE_NOOP("velkaro::Controls", "中級")},
    {&designOf("advancedButton"), QT_TRANSLATE_NOOP("velkaro::Controls", "上級")},
    {&designOf("extendButton"), QT_TRANSLATE_NOOP("velkaro::Controls", "漸進")},
    {&designOf("eraseButton"), QT_TRANSLATE_NOOP("velkaro::Controls", "消去")},
    {&designOf("printButton"), QT_TRANSLATE_NOOP("velkaro::Controls", "印刷")},
    {&designOf("stampButton"), QT_TRANSLATE_NOOP("velkaro::Controls", "描字")},
    {&designOf("gapsButton"), QT_TRANSLATE_NOOP("velkaro::Controls", "すき間")},
}};
// The build fails when a caption in the table drifts from the design. This keeps the source text,
// and so an untranslated session, identical to the design.
static_assert(captionsAreTheDesigns(kDesignedCaptions));
// A copy exposed through the header's non-constexpr extern declaration.
const std::array<ControlText, 8> kButtonCaptions = kDesignedCaptions;

// Names for the controls that have no caption for a screen reader to read. Buttons are named from
// their captions instead.
const std::array<ControlText, 8> kAccessibleNames{{
    {&designOf("arrowBox"), QT_TRANSLATE_NOOP("velkaro::Controls", "入口の矢印")},
    {&designOf("creditBox"), QT_TRANSLATE_NOOP("velkaro::Controls", "クレジットの行")},
    {&designOf("serialBox"), QT_TRANSLATE_NOOP("velkaro::Controls", "通し番号の行")},
    {&designOf("glyphPicture"), QT_TRANSLATE_NOOP("velkaro::Controls", "描字の文字の形")},
    {&designOf("glyphBox"), QT_TRANSLATE_NOOP("velkaro::Controls", "描字の文字")},
    {&designOf("sizeBox"), QT_TRANSLATE_NOOP("velkaro::Controls", "迷路の大きさ")},
    {&designOf("mazePicture"), QT_TRANSLATE_NOOP("velkaro::Controls", "迷路")},
    {&designOf("exitArrow"), QT_TRANSLATE_NOOP("velkaro::Controls", "出口の矢印")},
}};

// The control is found by address, so it must be the very row that designOf returns, not a copy. A
// control without a tooltip gets an empty string.
QString toolTipOf(const ControlDesign& control) {
  for (const ToolTip& tip : kToolTips) {
    // tip.text was marked under the same context string as kToolTipContext, so its translation is
    // found.
    if (tip.control == &control) return QCoreApplication::translate(kToolTipContext, tip.text);
  }
  return {};
}

// A control not in kButtonCaptions falls back to its design caption, decoded as UTF-8 and left
// untranslated. The explicit size means the caption's data need not be null-terminated.
QString buttonCaptionOf(const ControlDesign& button) {
  for (const ControlText& c : kButtonCaptions) {
    if (c.control == &button) return translated(c.text);
  }
  return QString::fromUtf8(button.caption.data(), static_cast<qsizetype>(button.caption.size()));
}

QString accessibleNameOf(const ControlDesign& control) {
  for (const ControlText& c : kAccessibleNames) {
    if (c.control == &control) return translated(c.text);
  }
  // Any other control is named by its button caption. Each line break becomes a space, so a
  // caption that a translation breaks over two lines is read as one phrase.
  return buttonCaptionOf(control).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

}  // namespace velkaro
