// Tooltips on the main window's controls.
#include "ui/main/tooltips.h"

#include <QCoreApplication>

#include "sheet/main_window_layout.h"

namespace velkaro {

// The captions stay Japanese in every language, so the English texts name buttons by them.
const std::array<ToolTip, 11> kToolTips{{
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
}};

QString toolTipOf(const ControlDesign& control) {
  for (const ToolTip& tip : kToolTips) {
    if (tip.control == &control) return QCoreApplication::translate(kToolTipContext, tip.text);
  }
  return {};
}

}  // namespace velkaro
