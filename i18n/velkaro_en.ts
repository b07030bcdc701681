<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja">
<context>
    <name>velkaro::Batch</name>
    <message>
        <source>「%1」を書き終えられませんでした。</source>
        <translation>Could not finish writing &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>velkaro::MainWindow</name>
    <message>
        <source>迷路の大きさには 1 から 199 までの整数を入れてください。
迷路はそのまま残してあります。</source>
        <translation>Please enter a whole number from 1 to 199 for the maze size.
The maze has been left as it was.</translation>
    </message>
    <message>
        <source>印刷できませんでした。
%1

迷路はそのまま残してあります。
同じ用紙を PDF ファイルに保存しますか？</source>
        <translation>The maze could not be printed.
%1

The maze has been left as it was.
Would you like to save the same sheet as a PDF file instead?</translation>
    </message>
    <message>
        <source>PDF ファイルに保存</source>
        <translation>Save as PDF File</translation>
    </message>
    <message>
        <source>迷路.pdf</source>
        <translation>maze.pdf</translation>
    </message>
    <message>
        <source>PDF ファイル (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>PDF ファイルを保存できませんでした。
%1</source>
        <translation>The PDF file could not be saved.
%1</translation>
    </message>
</context>
<context>
    <name>velkaro::PdfSheetWriter</name>
    <message>
        <source>ファイル「%1」に書き込めません (%2)。</source>
        <translation>Cannot write to the file &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>ファイル「%1」を書き終えられませんでした (%2)。</source>
        <translation>Could not finish writing the file &quot;%1&quot; (%2).</translation>
    </message>
</context>
<context>
    <name>velkaro::SheetCommands</name>
    <message>
        <source>保存…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>印刷…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>画像をコピー</source>
        <translation>Copy Image</translation>
    </message>
    <message>
        <source>PDF 文書 (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>PNG 画像 (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG 画像 (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>迷路の用紙を保存</source>
        <translation>Save Maze Sheet</translation>
    </message>
    <message>
        <source>迷路</source>
        <translation>maze</translation>
    </message>
    <message>
        <source>迷路の用紙を保存できませんでした。
%1</source>
        <translation>The maze sheet could not be saved.
%1</translation>
    </message>
    <message>
        <source>印刷できませんでした。
%1</source>
        <translation>The maze could not be printed.
%1</translation>
    </message>
</context>
<context>
    <name>velkaro::SheetFiles</name>
    <message>
        <source>「%1」を作れません: %2</source>
        <translation>Cannot create &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>書き込みが途中で止まりました</source>
        <translation>the write stopped partway through</translation>
    </message>
    <message>
        <source>「%1」に書き込めません: %2</source>
        <translation>Cannot write to &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>velkaro::StagedFiles</name>
    <message>
        <source>「%1」はフォルダーです。</source>
        <translation>&quot;%1&quot; is a folder.</translation>
    </message>
    <message>
        <source>「%1」に書き込めません: %2</source>
        <translation>Cannot write to &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>velkaro::ToolTips</name>
    <message>
        <source>やさしい迷路: 早めに歩きやめるので、通路はまばらです。</source>
        <translation>An easy maze: the walk stops early, so the corridors are sparse.</translation>
    </message>
    <message>
        <source>ふつうの迷路: 初級の倍の道のりを歩きます。</source>
        <translation>A medium maze: the walk goes twice as far as for 初級 (beginner).</translation>
    </message>
    <message>
        <source>こみ入った迷路: すべてのマスが掘られるまで歩き続けます。</source>
        <translation>A dense maze: the walk goes on until every cell is carved.</translation>
    </message>
    <message>
        <source>1 辺のマスの数 (1 から 199)。次に「消去」を押したときに使われます。</source>
        <translation>Cells per side (1 to 199), used the next time you press 消去.</translation>
    </message>
    <message>
        <source>いま歩き手のいるところから、あと 5 回歩きます。</source>
        <translation>Takes five more walks from where the walker stands.</translation>
    </message>
    <message>
        <source>迷路を黒く塗りつぶし、大きさの欄のマスの数で新しい迷路を始めます。</source>
        <translation>Paints the maze black and starts a new one at the size in the size box.</translation>
    </message>
    <message>
        <source>迷路の用紙をいつものプリンターで印刷します。</source>
        <translation>Prints the maze sheet on the default printer.</translation>
    </message>
    <message>
        <source>となりの欄の文字を黒いかたまりとして迷路に描き込み、次に歩くときはそのまわりをよけます。</source>
        <translation>Stamps the character in the box beside it into the maze as a solid black block that the next walk winds around.</translation>
    </message>
    <message>
        <source>「描字」で迷路に描き込む文字です。</source>
        <translation>The character that 描字 stamps into the maze.</translation>
    </message>
    <message>
        <source>迷路が取り残したマスに、それぞれ別の通路を掘ります。</source>
        <translation>Fills the cells the maze left out with corridors of their own.</translation>
    </message>
    <message>
        <source>右クリックでメニューを開きます (保存、印刷、コピーなど)。</source>
        <translation>Right-click for the menu: save, print, copy and more.</translation>
    </message>
</context>
</TS>
