// Tooltips on the main window's controls.
#include "ui/main/tooltips.h"

#include <QCoreApplication>
#include <QWidget>

namespace velkaro {

// The captions stay Japanese in every language, so the English texts name buttons by them.
const std::array<ToolTip, 11> kToolTips{{
    {"beginnerButton", QT_TRANSLATE_NOOP("velkaro::ToolTips",
                                         "やさしい迷路: 早めに歩きやめるので、通路はまばらです。")},
    {"intermediateButton",
     QT_TRANSLATE_NOOP("velkaro::ToolTips", "ふつうの迷路: 初級の倍の道のりを歩きます。")},
    {"advancedButton",
     QT_TRANSLATE_NOOP("velkaro::ToolTips",
                       "こみ入った迷路: すべてのマスが掘られるまで歩き続けます。")},
    {"sizeBox",
     QT_TRANSLATE_NOOP("velkaro::ToolTips",
                       "1 辺のマスの数 (1 から 199)。次に「消去」を押したときに使われます。")},
    {"extendButton",
     QT_TRANSLATE_NOOP("velkaro::ToolTips", "いま歩き手のいるところから、あと 5 回歩きます。")},
    {"eraseButton",
     QT_TRANSLATE_NOOP("velkaro::ToolTips",
                       "迷路を黒く塗りつぶし、大きさの欄のマスの数で新しい迷路を始めます。")},
    {"printButton",
     QT_TRANSLATE_NOOP("velkaro::ToolTips", "迷路の用紙をいつものプリンターで印刷します。")},
    {"stampButton",
     QT_TRANSLATE_NOOP("velkaro::ToolTips",
                       "となりの欄の文字を黒いかたまりとして迷路に描き込み、次に歩くときは"
                       "そのまわりをよけます。")},
    {"glyphBox", QT_TRANSLATE_NOOP("velkaro::ToolTips", "「描字」で迷路に描き込む文字です。")},
    {"gapsButton", QT_TRANSLATE_NOOP("velkaro::ToolTips",
                                     "迷路が取り残したマスに、それぞれ別の通路を掘ります。")},
    {"mazePicture", QT_TRANSLATE_NOOP("velkaro::ToolTips",
                                      "右クリックでメニューを開きます (保存、印刷、コピーなど)。")},
}};

void setToolTips(QWidget& window) {
  for (const ToolTip& tip : kToolTips) {
    if (auto* w = window.findChild<QWidget*>(QLatin1String(tip.objectName))) {
      w->setToolTip(QCoreApplication::translate(kToolTipContext, tip.text));
    }
  }
}

}  // namespace velkaro
