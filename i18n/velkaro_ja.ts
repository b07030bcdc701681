<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="ja">
<context>
    <name>velkaro::Batch</name>
    <message>
        <source>「%1」を書き終えられませんでした。</source>
        <translation>「%1」を書き終えられませんでした。</translation>
    </message>
</context>
<context>
    <name>velkaro::MainWindow</name>
    <message>
        <source>迷路の大きさには 1 から 199 までの整数を入れてください。
迷路はそのまま残してあります。</source>
        <translation>迷路の大きさには 1 から 199 までの整数を入れてください。
迷路はそのまま残してあります。</translation>
    </message>
    <message>
        <source>印刷できませんでした。
%1

迷路はそのまま残してあります。
同じ用紙を PDF ファイルに保存しますか？</source>
        <translation>印刷できませんでした。
%1

迷路はそのまま残してあります。
同じ用紙を PDF ファイルに保存しますか？</translation>
    </message>
    <message>
        <source>PDF ファイルに保存</source>
        <translation>PDF ファイルに保存</translation>
    </message>
    <message>
        <source>迷路.pdf</source>
        <translation>迷路.pdf</translation>
    </message>
    <message>
        <source>PDF ファイル (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>PDF ファイルを保存できませんでした。
%1</source>
        <translation>PDF ファイルを保存できませんでした。
%1</translation>
    </message>
</context>
<context>
    <name>velkaro::PdfSheetWriter</name>
    <message>
        <source>ファイル「%1」に書き込めません (%2)。</source>
        <translation>ファイル「%1」に書き込めません (%2)。</translation>
    </message>
    <message>
        <source>ファイル「%1」を書き終えられませんでした (%2)。</source>
        <translation>ファイル「%1」を書き終えられませんでした (%2)。</translation>
    </message>
</context>
<context>
    <name>velkaro::SheetCommands</name>
    <message>
        <source>保存…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>印刷…</source>
        <translation>印刷…</translation>
    </message>
    <message>
        <source>画像をコピー</source>
        <translation>画像をコピー</translation>
    </message>
    <message>
        <source>PDF 文書 (*.pdf)</source>
        <translation>PDF 文書 (*.pdf)</translation>
    </message>
    <message>
        <source>PNG 画像 (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>SVG 画像 (*.svg)</source>
        <translation>SVG 画像 (*.svg)</translation>
    </message>
    <message>
        <source>迷路の用紙を保存</source>
        <translation>迷路の用紙を保存</translation>
    </message>
    <message>
        <source>迷路</source>
        <translation>迷路</translation>
    </message>
    <message>
        <source>迷路の用紙を保存できませんでした。
%1</source>
        <translation>迷路の用紙を保存できませんでした。
%1</translation>
    </message>
    <message>
        <source>印刷できませんでした。
%1</source>
        <translation>印刷できませんでした。
%1</translation>
    </message>
</context>
<context>
    <name>velkaro::SheetFiles</name>
    <message>
        <source>「%1」を作れません: %2</source>
        <translation>「%1」を作れません: %2</translation>
    </message>
    <message>
        <source>書き込みが途中で止まりました</source>
        <translation>書き込みが途中で止まりました</translation>
    </message>
    <message>
        <source>「%1」に書き込めません: %2</source>
        <translation>「%1」に書き込めません: %2</translation>
    </message>
</context>
<context>
    <name>velkaro::StagedFiles</name>
    <message>
        <source>「%1」はフォルダーです。</source>
        <translation>「%1」はフォルダーです。</translation>
    </message>
    <message>
        <source>「%1」に書き込めません: %2</source>
        <translation>「%1」に書き込めません: %2</translation>
    </message>
</context>
<context>
    <name>velkaro::ToolTips</name>
    <message>
        <source>やさしい迷路: 早めに歩きやめるので、通路はまばらです。</source>
        <translation>やさしい迷路: 早めに歩きやめるので、通路はまばらです。</translation>
    </message>
    <message>
        <source>ふつうの迷路: 初級の倍の道のりを歩きます。</source>
        <translation>ふつうの迷路: 初級の倍の道のりを歩きます。</translation>
    </message>
    <message>
        <source>こみ入った迷路: すべてのマスが掘られるまで歩き続けます。</source>
        <translation>こみ入った迷路: すべてのマスが掘られるまで歩き続けます。</translation>
    </message>
    <message>
        <source>1 辺のマスの数 (1 から 199)。次に「消去」を押したときに使われます。</source>
        <translation>1 辺のマスの数 (1 から 199)。次に「消去」を押したときに使われます。</translation>
    </message>
    <message>
        <source>いま歩き手のいるところから、あと 5 回歩きます。</source>
        <translation>いま歩き手のいるところから、あと 5 回歩きます。</translation>
    </message>
    <message>
        <source>迷路を黒く塗りつぶし、大きさの欄のマスの数で新しい迷路を始めます。</source>
        <translation>迷路を黒く塗りつぶし、大きさの欄のマスの数で新しい迷路を始めます。</translation>
    </message>
    <message>
        <source>迷路の用紙をいつものプリンターで印刷します。</source>
        <translation>迷路の用紙をいつものプリンターで印刷します。</translation>
    </message>
    <message>
        <source>となりの欄の文字を黒いかたまりとして迷路に描き込み、次に歩くときはそのまわりをよけます。</source>
        <translation>となりの欄の文字を黒いかたまりとして迷路に描き込み、次に歩くときはそのまわりをよけます。</translation>
    </message>
    <message>
        <source>「描字」で迷路に描き込む文字です。</source>
        <translation>「描字」で迷路に描き込む文字です。</translation>
    </message>
    <message>
        <source>迷路が取り残したマスに、それぞれ別の通路を掘ります。</source>
        <translation>迷路が取り残したマスに、それぞれ別の通路を掘ります。</translation>
    </message>
    <message>
        <source>右クリックでメニューを開きます (保存、印刷、コピーなど)。</source>
        <translation>右クリックでメニューを開きます (保存、印刷、コピーなど)。</translation>
    </message>
</context>
</TS>
