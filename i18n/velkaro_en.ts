<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja">
<context>
    <name>velkaro::Answer</name>
    <message>
        <source>出口までの道はありません</source>
        <translation>There is no way to the exit</translation>
    </message>
    <message>
        <source>解答</source>
        <translation>Answer</translation>
    </message>
</context>
<context>
    <name>velkaro::AnswerCommands</name>
    <message>
        <source>解答を表示</source>
        <translation>Show Answer</translation>
    </message>
    <message>
        <source>迷路の情報…</source>
        <translation>Maze Information…</translation>
    </message>
    <message>
        <source>迷路の情報</source>
        <translation>Maze Information</translation>
    </message>
</context>
<context>
    <name>velkaro::CellStencils</name>
    <message>
        <source>ふさぐマスがありません。</source>
        <translation>No cell would be blocked.</translation>
    </message>
    <message>
        <source>入口から出口への道がなくなります。</source>
        <translation>This would leave no way from the entrance to the exit.</translation>
    </message>
    <message>
        <source>%1 マスをふさぎます。</source>
        <translation>Blocks %1 cells.</translation>
    </message>
</context>
<context>
    <name>velkaro::CommandLine</name>
    <message>
        <source>印刷用の迷路を作ります。--output を付けると、窓を開かずに迷路の用紙をファイルに書き出します。
MIT ライセンスのもとで配布されています。</source>
        <translation>Makes mazes to print. With --output it writes maze sheets to files without opening a window.
Distributed under the MIT licence.</translation>
    </message>
    <message>
        <source>用紙を書き出すファイル。拡張子で形式が決まります: .pdf は全部の用紙を 1 つの文書に、.png と .svg は用紙ごとに name-001.png のような番号つきのファイルに。</source>
        <translation>The file to write the sheets to. Its extension sets the format: .pdf puts every sheet in one document, .png and .svg write a numbered file for each sheet, such as name-001.png.</translation>
    </message>
    <message>
        <source>迷路の大きさ (1 辺のマスの数、1 から 199)。</source>
        <translation>The maze size (cells per side, 1 to 199).</translation>
    </message>
    <message>
        <source>レベル: 初級、中級、上級 (beginner、intermediate、advanced、1、2、3 でも可)。</source>
        <translation>The level: 初級, 中級 or 上級 (or beginner, intermediate, advanced, 1, 2, 3).</translation>
    </message>
    <message>
        <source>描字のように、迷路に文字を描き込んでから迷路を作ります。</source>
        <translation>Stamps the text into the maze before the maze is made, as 描字 does.</translation>
    </message>
    <message>
        <source>用紙の枚数 (1 から 10000)。1 枚ごとに新しい迷路になります。</source>
        <translation>The number of sheets (1 to 10000). Each sheet has a new maze.</translation>
    </message>
    <message>
        <source>用紙の大きさ: A4、A3、A5、B5 (182×257 mm)、ISO-B5 (176×250 mm)、Letter、Legal。</source>
        <translation>The paper size: A4, A3, A5, B5 (182×257 mm), ISO-B5 (176×250 mm), Letter or Legal.</translation>
    </message>
    <message>
        <source>乱数の種 (0 以上の整数)。同じ種からは同じ迷路ができます。</source>
        <translation>The random seed (a whole number, 0 or more). The same seed makes the same mazes.</translation>
    </message>
    <message>
        <source>迷路の用紙のあとに、同じ順で迷路ごとの解答の用紙を加えます (PDF では後ろのページに、.png と .svg では name-001-answer.png のような名前のファイルに)。出口までの道がない迷路の解答の用紙は、そう書きます。</source>
        <translation>After the maze sheets, adds an answer sheet for each maze in the same order (in a PDF on the pages that follow, as .png and .svg in files named like name-001-answer.png). The answer sheet of a maze with no way to the exit says so.</translation>
    </message>
    <message>
        <source>余分な引数があります: %1</source>
        <translation>Unexpected arguments: %1</translation>
    </message>
    <message>
        <source>用紙を書き出すファイルを --output (-o) で指定してください。</source>
        <translation>Please name the file to write the sheets to with --output (-o).</translation>
    </message>
    <message>
        <source>「%1」の拡張子が分かりません。.pdf、.png、.svg のどれかにしてください。</source>
        <translation>The extension of &quot;%1&quot; is not known. Please use .pdf, .png or .svg.</translation>
    </message>
    <message>
        <source>迷路の大きさ「%1」は 1 から 199 までの整数ではありません。</source>
        <translation>The maze size &quot;%1&quot; is not a whole number from 1 to 199.</translation>
    </message>
    <message>
        <source>レベル「%1」が分かりません。初級、中級、上級のどれかにしてください。</source>
        <translation>The level &quot;%1&quot; is not known. Please use 初級, 中級 or 上級 (beginner, intermediate or advanced).</translation>
    </message>
    <message>
        <source>枚数「%1」は 1 から %2 までの整数にしてください。</source>
        <translation>The number of sheets &quot;%1&quot; must be a whole number from 1 to %2.</translation>
    </message>
    <message>
        <source>用紙「%1」が分かりません。A4、A3、A5、B5、ISO-B5、Letter、Legal のどれかにしてください。</source>
        <translation>The paper &quot;%1&quot; is not known. Please use A4, A3, A5, B5, ISO-B5, Letter or Legal.</translation>
    </message>
    <message>
        <source>乱数の種「%1」は 0 以上の整数にしてください。</source>
        <translation>The random seed &quot;%1&quot; must be a whole number, 0 or more.</translation>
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
</context>
<context>
    <name>velkaro::MazeInformation</name>
    <message>
        <source>大きさ: %1 × %1 マス</source>
        <translation>Size: %1 × %1 cells</translation>
    </message>
    <message>
        <source>レベルの実行: %1 回</source>
        <translation>Level runs: %1</translation>
    </message>
    <message>
        <source>掘ったマス: %1 (%2 %)</source>
        <translation>Cells carved: %1 (%2 %)</translation>
    </message>
    <message>
        <source>出口までの道: %1 マス (掘ったマスの %2 %)</source>
        <translation>Way to the exit: %1 cells (%2 % of the carved cells)</translation>
    </message>
    <message>
        <source>行き止まり: %1</source>
        <translation>Dead ends: %1</translation>
    </message>
    <message>
        <source>分かれ道 (3 方向か 4 方向): %1</source>
        <translation>Junctions (three or four ways): %1</translation>
    </message>
</context>
<context>
    <name>velkaro::PictureStencilDialog</name>
    <message>
        <source>選ぶ…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>絵を入れる</source>
        <translation>Insert Picture</translation>
    </message>
    <message>
        <source>これより暗いところがマスをふさぎます。</source>
        <translation>Parts darker than this block cells.</translation>
    </message>
    <message>
        <source>絵:</source>
        <translation>Picture:</translation>
    </message>
    <message>
        <source>しきい値:</source>
        <translation>Threshold:</translation>
    </message>
    <message>
        <source>絵のファイルを選んでください。</source>
        <translation>Please choose a picture file.</translation>
    </message>
    <message>
        <source>絵 (*.png *.jpg *.jpeg *.svg);;すべてのファイル (*)</source>
        <translation>Pictures (*.png *.jpg *.jpeg *.svg);;All files (*)</translation>
    </message>
</context>
<context>
    <name>velkaro::Printer</name>
    <message>
        <source>プリンター「%1」で印刷を始められませんでした。</source>
        <translation>Could not start printing on the printer &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>プリンター「%1」への送信に失敗しました。</source>
        <translation>Could not send the job to the printer &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>プリンター「%1」が印刷を受け付けませんでした (%2)。</source>
        <translation>The printer &quot;%1&quot; did not accept the job (%2).</translation>
    </message>
    <message>
        <source>プリンターが見つかりません。</source>
        <translation>No printer was found.</translation>
    </message>
    <message>
        <source>通常使うプリンターが決まっていません。</source>
        <translation>No default printer is set.</translation>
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
    <message>
        <source>解答つきで保存…</source>
        <translation>Save with Answer…</translation>
    </message>
    <message>
        <source>解答つきで印刷…</source>
        <translation>Print with Answer…</translation>
    </message>
    <message>
        <source>迷路の用紙を解答つきで保存</source>
        <translation>Save Maze Sheet with Answer</translation>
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
        <source>「%1」はもうあります。置き換えますか？</source>
        <translation>&quot;%1&quot; already exists. Do you want to replace it?</translation>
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
    <message>
        <source>書き込みが途中で止まりました</source>
        <translation>the write stopped partway through</translation>
    </message>
</context>
<context>
    <name>velkaro::StencilImages</name>
    <message>
        <source>絵を読めません: %1</source>
        <translation>Cannot read the picture: %1</translation>
    </message>
    <message>
        <source>文字は %1 行までです。</source>
        <translation>The text may have at most %1 lines.</translation>
    </message>
    <message>
        <source>文字を入れてください。</source>
        <translation>Please type some text.</translation>
    </message>
    <message>
        <source>ファイルが見つかりません: %1</source>
        <translation>File not found: %1</translation>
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
<context>
    <name>velkaro::WordStencilDialog</name>
    <message>
        <source>太字</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>標準</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>文字を入れる</source>
        <translation>Insert Text</translation>
    </message>
    <message>
        <source>3 行まで。迷路いっぱいの大きさで入ります。</source>
        <translation>Up to three lines, sized to fill the maze.</translation>
    </message>
    <message>
        <source>文字 (3 行まで):</source>
        <translation>Text (up to three lines):</translation>
    </message>
</context>
</TS>
