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
    <name>velkaro::Batch</name>
    <message>
        <source>本は PDF (.pdf) にだけ書き出せます。</source>
        <translation>A book is written as a PDF (.pdf) only.</translation>
    </message>
    <message>
        <source>1 ページの解答の数「%1」は 1、2、4、6、9 のどれかにしてください。</source>
        <translation>Answers per page &quot;%1&quot; must be 1, 2, 4, 6 or 9.</translation>
    </message>
    <message>
        <source>大きさの範囲 %1-%2 は小さいほうから書いてください。</source>
        <translation>Please give the size range %1-%2 smaller size first.</translation>
    </message>
    <message>
        <source>--match と --target は大きさが 1 つの本で使えます (大きさの範囲では難しさが上がっていきます)。</source>
        <translation>--match and --target are for a book of one size (over a size range the difficulty rises).</translation>
    </message>
    <message>
        <source>--word と --picture は大きさが 1 つの本で使えます。</source>
        <translation>--word and --picture are for a book of one size.</translation>
    </message>
    <message>
        <source>--word: %1</source>
        <translation>--word: %1</translation>
    </message>
    <message>
        <source>--picture: %1</source>
        <translation>--picture: %1</translation>
    </message>
    <message>
        <source>取り消しました。</source>
        <translation>Cancelled.</translation>
    </message>
    <message>
        <source>%1 個の迷路のうち、難しさが互いに ±%2 % に収まったのは %3 個で、%4 個に届きませんでした。</source>
        <translation>Of %1 mazes, at most %3 lie within ±%2 % of one another&apos;s difficulty, short of %4.</translation>
    </message>
    <message>
        <source>--glyph「%1」は大きさ %2 の迷路の入口から出口への道をすべてふさぎます。</source>
        <translation>--glyph “%1” blocks every way from the entrance to the exit of a maze of size %2.</translation>
    </message>
    <message>
        <source>ふさぐマスがありません。</source>
        <translation>No cell would be blocked.</translation>
    </message>
    <message>
        <source>入口から出口への道がなくなります。</source>
        <translation>This would leave no way from the entrance to the exit.</translation>
    </message>
    <message>
        <source>「%1」の拡張子が分かりません。.pdf、.png、.svg のどれかにしてください。</source>
        <translation>The extension of &quot;%1&quot; is not known. Please use .pdf, .png or .svg.</translation>
    </message>
    <message>
        <source>「%1」(U+%2) を描けるフォントがありません。この文字を除くか、ほかの文字にしてください。</source>
        <translation>No installed font draws &quot;%1&quot; (U+%2); leave it out or use another character.</translation>
    </message>
    <message>
        <source>文字の高さが %1 マスしかありません (%2 マス以上がいります)。</source>
        <translation>The letters would stand %1 cells tall, fewer than %2; </translation>
    </message>
    <message numerus="yes">
        <source>大きさ %1 では 1 行 %n 文字まで入ります。</source>
        <translation>
            <numerusform>at n = %1 a line of 1 letter fits; </numerusform>
            <numerusform>at n = %1 a line of up to %n letters fits; </numerusform>
        </translation>
    </message>
    <message>
        <source>大きさ %1 では 1 文字も入りません。</source>
        <translation>at n = %1 not even one letter fits; </translation>
    </message>
    <message>
        <source>大きさを %1 以上にするか、文字を減らしてください。</source>
        <translation>try size %1 or more, or fewer letters.</translation>
    </message>
    <message>
        <source>文字を減らしてください。</source>
        <translation>try fewer letters.</translation>
    </message>
    <message>
        <source>文字と一緒に入れる絵が %1 マスで重なり、文字が隠れます。重ならないようにするか、どちらか 1 つにしてください。</source>
        <translation>The word and the picture stamped with it overlap in %1 cells, and the picture would hide the word; keep them apart, or stamp only one of them.</translation>
    </message>
    <message>
        <source>大きさ %1 の%2の迷路 %3 個の難しさは %4〜%5 で、%6 ±%7 % に入ったのは %8 個、%9 個に届きませんでした。</source>
        <translation>%3 mazes of size %1 at %2 have difficulties %4 to %5; %8 lay within %6 ±%7 %, short of %9.</translation>
    </message>
    <message>
        <source>初級</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>中級</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>上級</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>細い太さにするか、ふさぐ暗さ (--threshold) を %1 % 以上にしてください。</source>
        <translation>Choose a lighter weight or a cell coverage (--threshold) of %1 % or more.</translation>
    </message>
    <message>
        <source>細い太さにしてください。</source>
        <translation>Choose a lighter weight.</translation>
    </message>
    <message>
        <source>ふさぐ暗さ (--threshold) を %1 % 以上にしてください。</source>
        <translation>Choose a cell coverage (--threshold) of %1 % or more.</translation>
    </message>
    <message>
        <source>太さやふさぐ暗さを変えても減らないので、ほかの文字にしてください。</source>
        <translation>No weight or cell coverage brings it down; choose other letters.</translation>
    </message>
    <message>
        <source>この文字は %1 マスのうち %2 マス (%3 %) をふさぎます。ふさげるのは %4 % (%5 マス) までです。</source>
        <translation>The word would block %2 of the %1 cells (%3 %), more than %4 % (%5 cells). </translation>
    </message>
</context>
<context>
    <name>velkaro::BookCommand</name>
    <message>
        <source>本を作る…</source>
        <translation>Make a Book…</translation>
    </message>
</context>
<context>
    <name>velkaro::BookDialog</name>
    <message>
        <source>本を作る</source>
        <translation>Make a Book</translation>
    </message>
    <message>
        <source>題</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>例: めいろの ぼうけん</source>
        <translation>e.g. Maze Adventures</translation>
    </message>
    <message>
        <source>題:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>副題</source>
        <translation>Subtitle</translation>
    </message>
    <message>
        <source>なくてもかまいません</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>副題:</source>
        <translation>Subtitle:</translation>
    </message>
    <message>
        <source>迷路の数</source>
        <translation>Number of mazes</translation>
    </message>
    <message>
        <source>迷路の数:</source>
        <translation>Mazes:</translation>
    </message>
    <message>
        <source>最初の大きさ</source>
        <translation>First size</translation>
    </message>
    <message>
        <source>最後の大きさ</source>
        <translation>Last size</translation>
    </message>
    <message>
        <source>大きさ:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>レベル</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>初級</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>中級</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>上級</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>レベル:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>壁の描き方</source>
        <translation>How the walls are drawn</translation>
    </message>
    <message>
        <source>塗りつぶし (画面と同じ)</source>
        <translation>Solid (as on the screen)</translation>
    </message>
    <message>
        <source>線で描く (インクを節約)</source>
        <translation>Lines (saves ink)</translation>
    </message>
    <message>
        <source>壁:</source>
        <translation>Walls:</translation>
    </message>
    <message>
        <source>判型</source>
        <translation>Trim size</translation>
    </message>
    <message>
        <source>判型:</source>
        <translation>Trim size:</translation>
    </message>
    <message>
        <source>巻末に解答をつける</source>
        <translation>Answers at the back</translation>
    </message>
    <message>
        <source>解答をつける</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>1 ページの解答の数</source>
        <translation>Answers per page</translation>
    </message>
    <message>
        <source>1 ページに</source>
        <translation>per page:</translation>
    </message>
    <message>
        <source>解答:</source>
        <translation>Answers:</translation>
    </message>
    <message>
        <source>表紙のファイル</source>
        <translation>Cover file</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>参照…</source>
        <translation>Browse…</translation>
    </message>
    <message>
        <source>表紙のファイルを選ぶ</source>
        <translation>Choose the cover file</translation>
    </message>
    <message>
        <source>表紙 (PDF):</source>
        <translation>Cover (PDF):</translation>
    </message>
    <message>
        <source>本文の紙</source>
        <translation>Interior paper</translation>
    </message>
    <message>
        <source>白い紙</source>
        <translation>White paper</translation>
    </message>
    <message>
        <source>クリーム色の紙</source>
        <translation>Cream paper</translation>
    </message>
    <message>
        <source>本文の紙:</source>
        <translation>Interior paper:</translation>
    </message>
    <message>
        <source>書き出すファイル</source>
        <translation>File to Write</translation>
    </message>
    <message>
        <source>書き出すファイルを選ぶ</source>
        <translation>Choose the file to write</translation>
    </message>
    <message>
        <source>ファイル (PDF):</source>
        <translation>File (PDF):</translation>
    </message>
    <message>
        <source>進み具合</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>「%1」はもうあります。置き換えますか？</source>
        <translation>“%1” already exists. Replace it?</translation>
    </message>
    <message>
        <source>「%1」と「%2」はもうあります。置き換えますか？</source>
        <translation>“%1” and “%2” already exist. Replace them?</translation>
    </message>
    <message>
        <source>ファイルはそのままです。</source>
        <translation>The files were left as they are.</translation>
    </message>
    <message>
        <source>本を作っています…</source>
        <translation>Making the book…</translation>
    </message>
    <message>
        <source>できました。</source>
        <translation>Done.</translation>
    </message>
    <message>
        <source>取り消しました。ファイルは書いていません。</source>
        <translation>Cancelled. No file was written.</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>取り消しています…</source>
        <translation>Cancelling…</translation>
    </message>
</context>
<context>
    <name>velkaro::BookTexts</name>
    <message>
        <source>No.%1</source>
        <translation>No.%1</translation>
    </message>
    <message>
        <source>こたえ</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>No.%1（%2ページ）</source>
        <translation>No.%1 (page %2)</translation>
    </message>
    <message>
        <source>本には題 (--title) が要ります。</source>
        <translation>A book needs a title (--title).</translation>
    </message>
    <message>
        <source>題が長すぎます。%1 の本では 9 ポイントまで小さくして 2 行に折り返しても、余白の内側に収まりません。</source>
        <translation>The title is too long: on a %1 book it does not fit inside the margins even at 9 points in two lines.</translation>
    </message>
    <message>
        <source>副題が長すぎます。%1 の本では 9 ポイントでも 1 行に収まりません。</source>
        <translation>The subtitle is too long: on a %1 book it does not fit on one line even at 9 points.</translation>
    </message>
    <message>
        <source>迷路のページ</source>
        <translation>maze pages</translation>
    </message>
    <message>
        <source>解答のページ (1 ページに %1 つ)</source>
        <translation>answer pages (%1 a page)</translation>
    </message>
    <message>
        <source>%1 の本の%2では、大きさ %3 の迷路の壁と道が %4 mm と細すぎて印刷所で刷れません（0.75 ポイント、%5 mm 以上）。大きさを %6 以下にしてください。</source>
        <translation>On the %2 of a %1 book, the walls and corridors of a size %3 maze are %4 mm, too thin for a press to print (0.75 pt, at least %5 mm). Take size %6 or less.</translation>
    </message>
    <message>
        <source>このほんの もちぬし</source>
        <translation>This book belongs to:</translation>
    </message>
</context>
<context>
    <name>velkaro::CellStencils</name>
    <message>
        <source>%1 マスをふさぎます。</source>
        <translation>Blocks %1 cells.</translation>
    </message>
</context>
<context>
    <name>velkaro::ClassSetCommand</name>
    <message>
        <source>クラス分の迷路…</source>
        <translation>Mazes for a Class…</translation>
    </message>
</context>
<context>
    <name>velkaro::ClassSetDialog</name>
    <message>
        <source>用紙</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>クラス分の迷路</source>
        <translation>Mazes for a Class</translation>
    </message>
    <message>
        <source>参照…</source>
        <translation>Browse…</translation>
    </message>
    <message>
        <source>書き出すファイル</source>
        <translation>File to Write</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;PNG (*.png);;SVG (*.svg)</source>
        <translation>PDF (*.pdf);;PNG (*.png);;SVG (*.svg)</translation>
    </message>
    <message>
        <source>ファイル:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>枚数:</source>
        <translation>Sheets:</translation>
    </message>
    <message>
        <source>大きさ:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>初級</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>中級</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>上級</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>レベル:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>難しさを揃える (中央値から ±)</source>
        <translation>Equally hard (± of the median)</translation>
    </message>
    <message>
        <source>揃える:</source>
        <translation>Match:</translation>
    </message>
    <message>
        <source>割り付け:</source>
        <translation>Layout:</translation>
    </message>
    <message>
        <source>用紙:</source>
        <translation>Paper:</translation>
    </message>
    <message>
        <source>題:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>解答の用紙もつける</source>
        <translation>Add answer sheets</translation>
    </message>
    <message>
        <source>迷路ごとの数字を CSV でも書く</source>
        <translation>Also write each maze&apos;s figures as CSV</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>書き出すファイルを指定してください。</source>
        <translation>Please name the file to write.</translation>
    </message>
    <message>
        <source>難しさの揃った迷路を選んでいます…</source>
        <translation>Picking equally hard mazes…</translation>
    </message>
    <message>
        <source>迷路を作っています…</source>
        <translation>Making the mazes…</translation>
    </message>
    <message>
        <source>できました。</source>
        <translation>Done.</translation>
    </message>
    <message>
        <source>取り消しました。ファイルは書いていません。</source>
        <translation>Cancelled. No file was written.</translation>
    </message>
    <message>
        <source>取り消しています…</source>
        <translation>Cancelling…</translation>
    </message>
    <message>
        <source>窓の用紙 (1 枚に 1 つ)</source>
        <translation>The window&apos;s sheet (1 a page)</translation>
    </message>
    <message>
        <source>ワークシート (題、なまえの欄、難しさつき)</source>
        <translation>Worksheet (title, name line, difficulty)</translation>
    </message>
    <message>
        <source>1 枚に 2 つ</source>
        <translation>2 a page</translation>
    </message>
    <message>
        <source>1 枚に 4 つ</source>
        <translation>4 a page</translation>
    </message>
    <message>
        <source>例: 3ねん1くみ</source>
        <translation>e.g. Class 3A</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>「%1」はもうあります。置き換えますか？</source>
        <translation>&quot;%1&quot; already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>「%1」など %2 個のファイルがもうあります。置き換えますか？</source>
        <translation>%2 files, &quot;%1&quot; among them, already exist. Do you want to replace them?</translation>
    </message>
    <message>
        <source>ファイルはそのままです。</source>
        <translation>Nothing was written; the files are as they were.</translation>
    </message>
    <message>
        <source>難しさの目標 (1〜100、± は上の幅)</source>
        <translation>Target difficulty (1 to 100, ± the width above)</translation>
    </message>
    <message>
        <source>目標:</source>
        <translation>Target:</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>枚数</source>
        <translation>Number of sheets</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>レベル</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>揃える幅</source>
        <translation>Match within</translation>
    </message>
    <message>
        <source>難しさの目標</source>
        <translation>Target difficulty</translation>
    </message>
    <message>
        <source>割り付け</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>題</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>進み具合</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>迷路ごとの難しさ</source>
        <translation>Difficulty of each maze</translation>
    </message>
    <message>
        <source>塗りつぶし (画面と同じ)</source>
        <translation>Solid (as on the screen)</translation>
    </message>
    <message>
        <source>線で描く (インクを節約)</source>
        <translation>Lines (saves ink)</translation>
    </message>
    <message>
        <source>壁:</source>
        <translation>Walls:</translation>
    </message>
    <message>
        <source>レベルが残したすき間を埋める (画面の「すき間」と同じ)</source>
        <translation>Fill the gaps each level run leaves (as the window&apos;s Gaps does)</translation>
    </message>
    <message>
        <source>壁の描き方</source>
        <translation>How the walls are drawn</translation>
    </message>
</context>
<context>
    <name>velkaro::CommandLine</name>
    <message>
        <source>大きさの範囲「%1」は 10-60 のように、1 から 199 までの小さいほうの大きさ、-、大きいほうの大きさにしてください。</source>
        <translation>The size range &quot;%1&quot; must be like 10-60: the smaller size, a hyphen, the larger size, both from 1 to 199.</translation>
    </message>
    <message>
        <source>--layout book は PDF (.pdf) にだけ書き出せます。</source>
        <translation>--layout book writes PDF (.pdf) files only.</translation>
    </message>
    <message>
        <source>大きさの範囲 (--size A-B) は --layout book で使えます。</source>
        <translation>A size range (--size A-B) is for --layout book.</translation>
    </message>
    <message>
        <source>--layout book には --title で本の題を指定してください。</source>
        <translation>Please give the book&apos;s title with --title for --layout book.</translation>
    </message>
    <message>
        <source>--%1 は --layout book と一緒に使ってください。</source>
        <translation>Please use --%1 with --layout book.</translation>
    </message>
    <message>
        <source>1 ページの解答の数「%1」は 1、2、4、6、9 のどれかにしてください。</source>
        <translation>Answers per page &quot;%1&quot; must be 1, 2, 4, 6 or 9.</translation>
    </message>
    <message>
        <source>--answers-per-page は --answers と一緒に使ってください。</source>
        <translation>Please use --answers-per-page with --answers.</translation>
    </message>
    <message>
        <source>表紙のファイル「%1」の名前は .pdf で終えてください。</source>
        <translation>The cover file &quot;%1&quot; must end in .pdf.</translation>
    </message>
    <message>
        <source>本の紙「%1」が分かりません。white か cream にしてください。</source>
        <translation>The paper stock &quot;%1&quot; is not known. Please use white or cream.</translation>
    </message>
    <message>
        <source>本の扉の、題の下に書く副題。</source>
        <translation>A subtitle under the title on the book&apos;s title page.</translation>
    </message>
    <message>
        <source>本の後ろの解答を 1 ページにいくつ載せるか: 1、2、4 (既定)、6、9。</source>
        <translation>How many answers share a page at the back of the book: 1, 2, 4 (the default), 6 or 9.</translation>
    </message>
    <message>
        <source>本の表紙 (裏表紙、背、表紙を 1 枚に、裁ち落とし付き) を、この PDF ファイルにも書きます。</source>
        <translation>Also writes the book&apos;s wraparound cover (back, spine and front on one sheet, with bleed) to this PDF file.</translation>
    </message>
    <message>
        <source>本の中身の紙: white (既定) か cream。背の厚さが変わります。</source>
        <translation>The paper of the book&apos;s pages: white (the default) or cream, which sets the spine&apos;s width.</translation>
    </message>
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
        <source>迷路の大きさ (1 辺のマスの数、1 から 199)。--layout book では 10-60 のような範囲も取り、迷路が本の後ろへ向けて大きくなります。</source>
        <translation>The maze size (cells per side, 1 to 199). With --layout book also a range such as 10-60: the mazes grow towards the back of the book.</translation>
    </message>
    <message>
        <source>レベル: 初級、中級、上級 (easy、medium、hard、1、2、3 でも可)。</source>
        <translation>The level: easy, medium or hard, in any case (or 初級, 中級, 上級, 1, 2, 3).</translation>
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
        <source>用紙の大きさ: A4、A3、A5、B4 (257×364 mm)、B5 (182×257 mm)、ISO-B4 (250×353 mm)、ISO-B5 (176×250 mm)、Letter、Legal、本の判型 8.5x11in、8.25x11in、8x10in、7x10in、6x9in。既定はロケールの用紙 (LC_PAPER: en_US などでは Letter、ほかの多くでは A4)。</source>
        <translation>The paper size: A4, A3, A5, B4 (257×364 mm), B5 (182×257 mm), ISO-B4 (250×353 mm), ISO-B5 (176×250 mm), Letter or Legal, or a book trim: 8.5x11in, 8.25x11in, 8x10in, 7x10in or 6x9in. The default is the locale&apos;s paper (LC_PAPER: Letter for en_US and a few others, A4 for most).</translation>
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
        <source>レベル「%1」が分かりません。初級、中級、上級 (easy、medium、hard、1、2、3 でも可) のどれかにしてください。</source>
        <translation>The level &quot;%1&quot; is not known. Please use easy, medium or hard (or 初級, 中級, 上級, 1, 2, 3).</translation>
    </message>
    <message>
        <source>枚数「%1」は 1 から %2 までの整数にしてください。</source>
        <translation>The number of sheets &quot;%1&quot; must be a whole number from 1 to %2.</translation>
    </message>
    <message>
        <source>用紙「%1」が分かりません。A4、A3、A5、B4、B5、ISO-B4、ISO-B5、Letter、Legal、8.5x11in、8.25x11in、8x10in、7x10in、6x9in のどれかにしてください。</source>
        <translation>The paper &quot;%1&quot; is not known. Please use A4, A3, A5, B4, B5, ISO-B4, ISO-B5, Letter, Legal, 8.5x11in, 8.25x11in, 8x10in, 7x10in or 6x9in.</translation>
    </message>
    <message>
        <source>乱数の種「%1」は 0 以上の整数にしてください。</source>
        <translation>The random seed &quot;%1&quot; must be a whole number, 0 or more.</translation>
    </message>
    <message>
        <source>絵を入れる… のように、迷路に PNG、JPEG、SVG の絵の暗い部分をふさいでから迷路を作ります。</source>
        <translation>Blocks the dark parts of a PNG, JPEG or SVG picture in the maze before making it, as Insert Picture… does.</translation>
    </message>
    <message>
        <source>--word に入れる文字がありません。</source>
        <translation>--word has no text to stamp.</translation>
    </message>
    <message>
        <source>--%1 は 1 回だけ指定してください。</source>
        <translation>--%1 may be given only once.</translation>
    </message>
    <message>
        <source>SOURCE_DATE_EPOCH「%1」は 0 以上の整数 (1970 年からの秒数) にしてください。</source>
        <translation>SOURCE_DATE_EPOCH “%1” must be a whole number from 0 up (seconds since 1970).</translation>
    </message>
    <message>
        <source>画面がありません: 窓を開かずに用紙を作るには -o FILE を使ってください。</source>
        <translation>no display: use -o FILE to make sheets without a window</translation>
    </message>
    <message>
        <source>用紙ごとの迷路の数字 (種、道のマス数、選ぶ所、脇道、行き止まり、難しさ、でたらめに歩く子の歩数) を CSV ファイルに書きます。種の欄の数を --seed に、--count 1 と一緒に渡すと、その迷路がもう一度できます。</source>
        <translation>Write each sheet&apos;s figures (seed, way cells, decisions, side branches, dead ends, difficulty, steps of a child walking at random) to a CSV file. Giving the seed column&apos;s number to --seed with --count 1 makes that maze again.</translation>
    </message>
    <message>
        <source>揃える幅「%1」は 0 より大きく 100 以下の数にしてください。</source>
        <translation>The match tolerance &quot;%1&quot; must be a number above 0 and at most 100.</translation>
    </message>
    <message>
        <source>数字のファイル「%1」の名前は .csv で終えてください。</source>
        <translation>The figures file &quot;%1&quot; must end in .csv.</translation>
    </message>
    <message>
        <source>どの迷路の手間 (でたらめに歩く子の歩数の見込み) も、組の中央値から ±PERCENT % に収まるようにします。候補の迷路を枚数の 20 倍まで作って選びます。</source>
        <translation>Keep every maze&apos;s effort (the expected steps of a child walking at random) within ±PERCENT % of the set&apos;s median. Candidates are drawn up to 20 times the count.</translation>
    </message>
    <message>
        <source>用紙の割り付け: sheet (窓の用紙、既定)、worksheet (迷路を大きく、題、なまえとひづけの欄、番号と難しさ)、2up と 4up (1 枚に 2 つか 4 つの迷路)、book (扉、1 ページに 1 つの迷路、後ろに解答をまとめた本、PDF のみ)。解答の用紙も同じ割り付けになります。</source>
        <translation>How the pages are laid out: sheet (the window&apos;s sheet, the default), worksheet (the maze large, a title, name and date lines, number and difficulty), 2up and 4up (2 or 4 mazes a page), book (a title page, one maze a page, the answers gathered at the back; PDF only). Answer sheets take the same layout.</translation>
    </message>
    <message>
        <source>worksheet、2up、4up の用紙の上に書く題 (例: 3ねん1くみ)。book では扉に書く本の題で、欠かせません。</source>
        <translation>A title at the top of worksheet, 2up and 4up pages (e.g. Class 3A). With book, the book&apos;s title on its title page, which a book must have.</translation>
    </message>
    <message>
        <source>割り付け「%1」が分かりません。sheet、worksheet、2up、4up、book のどれかにしてください。</source>
        <translation>Unknown layout &quot;%1&quot;: use sheet, worksheet, 2up, 4up or book.</translation>
    </message>
    <message>
        <source>迷路の描き方: solid (黒地に白い通路、窓と同じ、既定) か lines (白地に細い黒の壁、インクが少なくて済みます)。道は同じで、どの割り付けにも使えます。</source>
        <translation>How the mazes are inked: solid (white corridors in black, as in the window, the default) or lines (thin black walls on white, which takes far less ink). The way is the same; every layout takes it.</translation>
    </message>
    <message>
        <source>描き方「%1」が分かりません。solid か lines にしてください。</source>
        <translation>Unknown ink &quot;%1&quot;: use solid or lines.</translation>
    </message>
    <message>
        <source>--title は --layout worksheet、2up、4up と一緒に使ってください (窓の用紙には題の場所がありません)。</source>
        <translation>Use --title with --layout worksheet, 2up or 4up (the window&apos;s sheet has no room for a title).</translation>
    </message>
    <message>
        <source>太さ「%1」が分かりません。normal、bold、black のどれかにしてください。</source>
        <translation>The weight &quot;%1&quot; is not known. Please use normal, bold or black.</translation>
    </message>
    <message>
        <source>--weight は --word と一緒に使ってください。</source>
        <translation>Use --weight with --word.</translation>
    </message>
    <message>
        <source>しきい値「%1」は %2 から %3 までの整数 (%) にしてください。</source>
        <translation>The threshold &quot;%1&quot; must be a whole number of percent from %2 to %3.</translation>
    </message>
    <message>
        <source>--threshold は --word か --picture と一緒に使ってください。</source>
        <translation>Use --threshold with --word or --picture.</translation>
    </message>
    <message>
        <source>文字を入れる… のように、迷路に文字 (3 行まで、\n で改行) をふさいでから迷路を作ります。文字の高さが 7 マスに満たないとき、描けない文字があるとき、マスの 60 % より多くをふさぐときは断ります。</source>
        <translation>Blocks text in the maze (up to 3 lines, \n starts a new line) before making it, as Insert Text… does. Refused when its letters would stand fewer than 7 cells tall, when no font draws one of its characters, or when it would block more than 60 % of the cells.</translation>
    </message>
    <message>
        <source>--word の文字の太さ: normal、bold (既定)、black。</source>
        <translation>The weight of the --word letters: normal, bold (the default) or black.</translation>
    </message>
    <message>
        <source>--word と --picture がマスをふさぐ暗さ: マスの PERCENT % 以上が暗いとふさぎます (1 から 99、既定 50)。</source>
        <translation>How dark a cell must be for --word and --picture to block it: a cell is blocked where PERCENT % of it or more is dark (1 to 99, default 50).</translation>
    </message>
    <message>
        <source>目標の難しさ「%1」は 1 から %2 までの数にしてください。</source>
        <translation>The target difficulty “%1” must be a number from 1 to %2.</translation>
    </message>
    <message>
        <source>どの迷路の難しさも D (1〜100) から ±--match % (既定 10 %) に収まるようにします。大きさとレベルで届かない難しさなら、届く範囲を示して止まります。</source>
        <translation>Keep every maze&apos;s difficulty within ±--match % (10 % by default) of D (1 to 100). A difficulty the size and level cannot reach stops the run, naming the range they reach.</translation>
    </message>
    <message>
        <source>レベルで作ったあと、すき間 のように、迷路が取り残したマスにそれぞれ別の通路を掘ります (マスが残らなくなるまで)。</source>
        <translation>After the level run, carve corridors of their own into the cells the maze left out, as Gaps (すき間) does, until none is left.</translation>
    </message>
    <message>
        <source>--picture: %1</source>
        <translation>--picture: %1</translation>
    </message>
    <message>
        <source>絵のファイルの名前がありません。</source>
        <translation>No picture file is named.</translation>
    </message>
</context>
<context>
    <name>velkaro::Controls</name>
    <message>
        <source>初級</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>中級</source>
        <translation>Mid</translation>
    </message>
    <message>
        <source>上級</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>漸進</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>消去</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>描字</source>
        <translation>Stamp</translation>
    </message>
    <message>
        <source>すき間</source>
        <translation>Gaps</translation>
    </message>
    <message>
        <source>入口の矢印</source>
        <translation>Entrance arrow</translation>
    </message>
    <message>
        <source>クレジットの行</source>
        <translation>Credit line</translation>
    </message>
    <message>
        <source>通し番号の行</source>
        <translation>Serial line</translation>
    </message>
    <message>
        <source>描字の文字の形</source>
        <translation>Shape of the character to stamp</translation>
    </message>
    <message>
        <source>描字の文字</source>
        <translation>Character to stamp</translation>
    </message>
    <message>
        <source>迷路の大きさ</source>
        <translation>Maze size</translation>
    </message>
    <message>
        <source>迷路</source>
        <translation>Maze</translation>
    </message>
    <message>
        <source>出口の矢印</source>
        <translation>Exit arrow</translation>
    </message>
</context>
<context>
    <name>velkaro::CoverTexts</name>
    <message>
        <source>題名が長すぎます。表紙では %1 ポイントまで小さくして 2 行に折り返しても、表紙の余白の内側に収まりません。</source>
        <translation>The title is too long: even at %1 points in two lines it does not fit inside the cover&apos;s margins.</translation>
    </message>
    <message>
        <source>副題が長すぎます。表紙では %1 ポイントまで小さくしても、表紙の余白の内側に 1 行で収まりません。</source>
        <translation>The subtitle is too long: even at %1 points it does not fit in one line inside the cover&apos;s margins.</translation>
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
    <message>
        <source>難しさ: %1 (1〜100。15 上がるごとに下の歩数が 10 倍)</source>
        <translation>Difficulty: %1 (1 to 100; every 15 more is ten times the steps below)</translation>
    </message>
    <message>
        <source>道の形: 道 %1 マス、選ぶ所 %2 か所、脇道 %3 マス</source>
        <translation>Shape of the way: way %1 cells, %2 decisions, side branches %3 cells</translation>
    </message>
    <message>
        <source>でたらめに歩く子の歩数: %1 歩 (分かれ道で当てずっぽうに選び、行き止まりでだけ引き返す子が出口に着くまでの平均)</source>
        <translation>Steps of a child walking at random: %1 (the average of a child who picks at random at junctions and turns back only at dead ends)</translation>
    </message>
    <message>
        <source>難しさ: 出口までの道がないので、ありません</source>
        <translation>Difficulty: none, as there is no way to the exit</translation>
    </message>
</context>
<context>
    <name>velkaro::PageChoice</name>
    <message>
        <source>ページ:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>題名:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>ページ</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>題名</source>
        <translation>Title</translation>
    </message>
</context>
<context>
    <name>velkaro::PageTexts</name>
    <message>
        <source>No.%1</source>
        <translation>No.%1</translation>
    </message>
    <message>
        <source>むずかしさ %1</source>
        <translation>Difficulty %1</translation>
    </message>
    <message>
        <source>なまえ</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>ひづけ</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>スタート</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>ゴール</source>
        <translation>Goal</translation>
    </message>
    <message>
        <source>題名が長すぎます。%1 の紙では 9 ポイントまで小さくして 2 行に折り返しても、余白の内側に収まりません。</source>
        <translation>The title is too long: on %1 paper it does not fit inside the margins, even at 9 points in two lines.</translation>
    </message>
    <message>
        <source>%1 の紙の %2 では、大きさ %3 の迷路の壁が %4 mm と細すぎて印刷できません（%5 mm 以上）。</source>
        <translation>On %1 paper, %2 pages draw the walls of a size %3 maze %4 mm wide, too thin to print (%5 mm at least). </translation>
    </message>
    <message>
        <source>大きさを %1 以下にしてください。</source>
        <translation>Take size %1 or less.</translation>
    </message>
    <message>
        <source>大きさを %1 以下にするか、%2 の紙にしてください。</source>
        <translation>Take size %1 or less, or %2 paper.</translation>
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
    <message>
        <source>マスのうちこれだけ以上が暗いと、そのマスをふさぎます。</source>
        <translation>A cell is blocked where at least this much of it is dark.</translation>
    </message>
    <message>
        <source>ふさぐ暗さ:</source>
        <translation>Cell coverage:</translation>
    </message>
    <message>
        <source>しきい値</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>ふさぐ暗さ</source>
        <translation>Cell coverage</translation>
    </message>
    <message>
        <source>ふさぐマスの下見</source>
        <translation>Preview of the blocked cells</translation>
    </message>
</context>
<context>
    <name>velkaro::PlayCommands</name>
    <message>
        <source>画面で遊ぶ</source>
        <translation>Play on Screen</translation>
    </message>
</context>
<context>
    <name>velkaro::PlayWindow</name>
    <message>
        <source>画面で遊ぶ</source>
        <translation>Play on Screen</translation>
    </message>
    <message>
        <source>迷路</source>
        <translation>Maze</translation>
    </message>
    <message>
        <source>矢印キーか W A S D で進みます。道をクリックしても、ドラッグしても進めます。F11: 全画面  Esc: 閉じる</source>
        <translation>Walk with the arrow keys or W A S D, or click or drag along a corridor. F11: full screen  Esc: close</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>解答を表示</source>
        <translation>Show Answer</translation>
    </message>
    <message>
        <source>出口までの道を赤で示します (Ctrl+R)</source>
        <translation>Shows the way to the exit in red (Ctrl+R)</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>迷路の画面に戻ります (Esc)</source>
        <translation>Returns to the maze window (Esc)</translation>
    </message>
    <message>
        <source>この迷路には出口までの道がありません。ゴールには着けません。</source>
        <translation>This maze has no way to the exit. The goal cannot be reached.</translation>
    </message>
    <message>
        <source>左</source>
        <translation>left</translation>
    </message>
    <message>
        <source>右</source>
        <translation>right</translation>
    </message>
    <message>
        <source>上</source>
        <translation>up</translation>
    </message>
    <message>
        <source>下</source>
        <translation>down</translation>
    </message>
    <message>
        <source>%1 列 %2 行</source>
        <translation>column %1, row %2</translation>
    </message>
    <message>
        <source>%1, ゴールです</source>
        <translation>%1: the goal</translation>
    </message>
    <message>
        <source>%1, どこにも進めません</source>
        <translation>%1: no way on</translation>
    </message>
    <message>
        <source>%1と%2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2に進めます</source>
        <translation>%1: you can go %2</translation>
    </message>
    <message>
        <source>%1 歩でゴール! いちばん近い道は %2 歩</source>
        <translation>Goal in %1 steps! The shortest way is %2 steps</translation>
    </message>
    <message>
        <source>かかった時間: %1 分 %2 秒</source>
        <translation>Time taken: %1 min %2 s</translation>
    </message>
    <message>
        <source>ゴール!</source>
        <translation>Goal!</translation>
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
    <name>velkaro::QtDialogs</name>
    <message>
        <source>用紙</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>用紙:</source>
        <translation>Paper:</translation>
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
        <source>線で描く</source>
        <translation>Draw in Lines</translation>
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
    <message>
        <source>印刷</source>
        <translation>print</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>save</translation>
    </message>
    <message>
        <source>この迷路には入口から出口までの道がありません。
それでも%1しますか？</source>
        <translation>This maze has no way from the entrance to the exit.
Do you want to %1 it anyway?</translation>
    </message>
    <message>
        <source>画像をコピー</source>
        <comment>the verb of the question それでも…しますか</comment>
        <translation>copy</translation>
    </message>
    <message>
        <source>めいろ</source>
        <comment>the worksheet&apos;s first title</comment>
        <translation>Maze</translation>
    </message>
    <message>
        <source>画面の用紙</source>
        <translation>The window&apos;s sheet</translation>
    </message>
    <message>
        <source>ワークシート (なまえの欄、スタート/ゴール、題名)</source>
        <translation>Worksheet (name line, Start/Goal, title)</translation>
    </message>
</context>
<context>
    <name>velkaro::SheetContent</name>
    <message>
        <source>velkaro  迷路であそぼう</source>
        <translation>velkaro  Let&apos;s play mazes</translation>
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
    <name>velkaro::StencilCommands</name>
    <message>
        <source>文字を入れる…</source>
        <translation>Insert Text…</translation>
    </message>
    <message>
        <source>絵を入れる…</source>
        <translation>Insert Picture…</translation>
    </message>
    <message>
        <source>絵を入れる</source>
        <translation>Insert Picture</translation>
    </message>
    <message>
        <source>絵 (*.png *.jpg *.jpeg *.svg);;すべてのファイル (*)</source>
        <translation>Pictures (*.png *.jpg *.jpeg *.svg);;All files (*)</translation>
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
    <message>
        <source>絵を読めません: %1 (%2)</source>
        <translation>Cannot read the picture: %1 (%2)</translation>
    </message>
    <message>
        <source>絵のファイルが %2 MiB を超えています: %1</source>
        <translation>The picture file is larger than %2 MiB: %1</translation>
    </message>
    <message>
        <source>SVG が外のもの (%2) を参照しています: %1</source>
        <translation>The SVG refers to something outside itself (%2): %1</translation>
    </message>
    <message>
        <source>SVG が実体を宣言しています: %1</source>
        <translation>The SVG declares entities: %1</translation>
    </message>
    <message>
        <source>絵が大きすぎます (%2 × %3 画素、%4 画素まで): %1</source>
        <translation>The picture is too large (%2 × %3 pixels, at most %4): %1</translation>
    </message>
    <message>
        <source>絵は PNG、JPEG か SVG にしてください: %1</source>
        <translation>A picture must be PNG, JPEG or SVG: %1</translation>
    </message>
    <message>
        <source>%1 (%2 へのリンク)</source>
        <translation>%1 (a link to %2)</translation>
    </message>
    <message>
        <source>%1 はフォルダで、絵のファイルではありません。</source>
        <translation>%1 is a folder, not a picture file.</translation>
    </message>
    <message>
        <source>%1 はデバイスで、絵のファイルではありません。</source>
        <translation>%1 is a device, not a picture file.</translation>
    </message>
    <message>
        <source>%1 は FIFO (名前つきパイプ) で、絵のファイルではありません。</source>
        <translation>%1 is a FIFO (named pipe), not a picture file.</translation>
    </message>
    <message>
        <source>%1 は普通のファイルではなく、絵として読めません。</source>
        <translation>%1 is not a regular file and cannot be read as a picture.</translation>
    </message>
    <message>
        <source>リンクの先がありません: %1 (%2 へのリンク)</source>
        <translation>The link leads nowhere: %1 (a link to %2)</translation>
    </message>
    <message>
        <source>SVG の中の絵の種類 %2 は使えません。PNG か JPEG にしてください: %1</source>
        <translation>A picture of type %2 inside the SVG cannot be used; make it a PNG or a JPEG: %1</translation>
    </message>
    <message>
        <source>SVG の中の絵が PNG でも JPEG でもありません: %1</source>
        <translation>A picture inside the SVG is neither a PNG nor a JPEG: %1</translation>
    </message>
    <message>
        <source>SVG の中の絵の大きさを読めません: %1</source>
        <translation>Cannot read the size of a picture inside the SVG: %1</translation>
    </message>
    <message>
        <source>SVG の中の絵が大きすぎます (%2 × %3 画素、%4 画素まで): %1</source>
        <translation>A picture inside the SVG is too large (%2 × %3 pixels, at most %4): %1</translation>
    </message>
    <message>
        <source>SVG の中の絵が合わせて %2 画素あり、%3 画素を超えています: %1</source>
        <translation>The pictures inside the SVG hold %2 pixels together, more than %3: %1</translation>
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
        <translation>A Medium maze: the walk goes twice as far as for an Easy one.</translation>
    </message>
    <message>
        <source>こみ入った迷路: すべてのマスが掘られるまで歩き続けます。</source>
        <translation>A dense maze: the walk goes on until every cell is carved.</translation>
    </message>
    <message>
        <source>1 辺のマスの数 (1 から 199)。次に「消去」を押したときに使われます。</source>
        <translation>Cells per side (1 to 199), used the next time you press Erase.</translation>
    </message>
    <message>
        <source>いま歩き手のいるところから、あと 5 回歩きます。</source>
        <translation>Step by step: five more walks from where the walker stands.</translation>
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
        <translation>The character that Stamp stamps into the maze.</translation>
    </message>
    <message>
        <source>迷路が取り残したマスに、それぞれ別の通路を掘ります。</source>
        <translation>Fills the gaps: the cells the maze left out get corridors of their own.</translation>
    </message>
    <message>
        <source>右クリックでメニューを開きます (保存、印刷、コピーなど)。</source>
        <translation>Right-click for the menu: save, print, copy and more.</translation>
    </message>
    <message>
        <source>入口の印です。書きかえると用紙にもそのまま出ます。</source>
        <translation>The entrance mark. What you type here goes on the sheet as it is.</translation>
    </message>
    <message>
        <source>用紙に出る 1 行です。書きかえると保存や印刷にもそのまま出ます。</source>
        <translation>A line of the sheet. What you type here is saved and printed as it is.</translation>
    </message>
    <message>
        <source>用紙の通し番号です。書きかえると保存や印刷にもそのまま出ます。</source>
        <translation>The sheet&apos;s serial number. What you type here is saved and printed as it is.</translation>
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
    <message>
        <source>極太</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>マスのうちこれだけ以上が文字にかかると、そのマスをふさぎます。</source>
        <translation>A cell is blocked where the letters cover at least this much of it.</translation>
    </message>
    <message>
        <source>ふさぐ暗さ:</source>
        <translation>Cell coverage:</translation>
    </message>
    <message>
        <source>入れる文字</source>
        <translation>Text to insert</translation>
    </message>
    <message>
        <source>ふさぐ暗さ</source>
        <translation>Cell coverage</translation>
    </message>
    <message>
        <source>ふさぐマスの下見</source>
        <translation>Preview of the blocked cells</translation>
    </message>
</context>
</TS>
