<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="ja">
<context>
    <name>velkaro::Answer</name>
    <message>
        <source>出口までの道はありません</source>
        <translation>出口までの道はありません</translation>
    </message>
    <message>
        <source>解答</source>
        <translation>解答</translation>
    </message>
</context>
<context>
    <name>velkaro::AnswerCommands</name>
    <message>
        <source>解答を表示</source>
        <translation>解答を表示</translation>
    </message>
    <message>
        <source>迷路の情報…</source>
        <translation>迷路の情報…</translation>
    </message>
    <message>
        <source>迷路の情報</source>
        <translation>迷路の情報</translation>
    </message>
</context>
<context>
    <name>velkaro::Batch</name>
    <message>
        <source>本は PDF (.pdf) にだけ書き出せます。</source>
        <translation>本は PDF (.pdf) にだけ書き出せます。</translation>
    </message>
    <message>
        <source>1 ページの解答の数「%1」は 1、2、4、6、9 のどれかにしてください。</source>
        <translation>1 ページの解答の数「%1」は 1、2、4、6、9 のどれかにしてください。</translation>
    </message>
    <message>
        <source>大きさの範囲 %1-%2 は小さいほうから書いてください。</source>
        <translation>大きさの範囲 %1-%2 は小さいほうから書いてください。</translation>
    </message>
    <message>
        <source>--match と --target は大きさが 1 つの本で使えます (大きさの範囲では難しさが上がっていきます)。</source>
        <translation>--match と --target は大きさが 1 つの本で使えます (大きさの範囲では難しさが上がっていきます)。</translation>
    </message>
    <message>
        <source>--word と --picture は大きさが 1 つの本で使えます。</source>
        <translation>--word と --picture は大きさが 1 つの本で使えます。</translation>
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
        <translation>取り消しました。</translation>
    </message>
    <message>
        <source>%1 個の迷路のうち、難しさが互いに ±%2 % に収まったのは %3 個で、%4 個に届きませんでした。</source>
        <translation>%1 個の迷路のうち、難しさが互いに ±%2 % に収まったのは %3 個で、%4 個に届きませんでした。</translation>
    </message>
    <message>
        <source>--glyph「%1」は大きさ %2 の迷路の入口から出口への道をすべてふさぎます。</source>
        <translation>--glyph「%1」は大きさ %2 の迷路の入口から出口への道をすべてふさぎます。</translation>
    </message>
    <message>
        <source>ふさぐマスがありません。</source>
        <translation>ふさぐマスがありません。</translation>
    </message>
    <message>
        <source>入口から出口への道がなくなります。</source>
        <translation>入口から出口への道がなくなります。</translation>
    </message>
    <message>
        <source>「%1」の拡張子が分かりません。.pdf、.png、.svg のどれかにしてください。</source>
        <translation>「%1」の拡張子が分かりません。.pdf、.png、.svg のどれかにしてください。</translation>
    </message>
    <message>
        <source>「%1」(U+%2) を描けるフォントがありません。この文字を除くか、ほかの文字にしてください。</source>
        <translation>「%1」(U+%2) を描けるフォントがありません。この文字を除くか、ほかの文字にしてください。</translation>
    </message>
    <message>
        <source>文字の高さが %1 マスしかありません (%2 マス以上がいります)。</source>
        <translation>文字の高さが %1 マスしかありません (%2 マス以上がいります)。</translation>
    </message>
    <message numerus="yes">
        <source>大きさ %1 では 1 行 %n 文字まで入ります。</source>
        <translation>
            <numerusform>大きさ %1 では 1 行 %n 文字まで入ります。</numerusform>
        </translation>
    </message>
    <message>
        <source>大きさ %1 では 1 文字も入りません。</source>
        <translation>大きさ %1 では 1 文字も入りません。</translation>
    </message>
    <message>
        <source>大きさを %1 以上にするか、文字を減らしてください。</source>
        <translation>大きさを %1 以上にするか、文字を減らしてください。</translation>
    </message>
    <message>
        <source>文字を減らしてください。</source>
        <translation>文字を減らしてください。</translation>
    </message>
    <message>
        <source>文字と一緒に入れる絵が %1 マスで重なり、文字が隠れます。重ならないようにするか、どちらか 1 つにしてください。</source>
        <translation>文字と一緒に入れる絵が %1 マスで重なり、文字が隠れます。重ならないようにするか、どちらか 1 つにしてください。</translation>
    </message>
    <message>
        <source>大きさ %1 の%2の迷路 %3 個の難しさは %4〜%5 で、%6 ±%7 % に入ったのは %8 個、%9 個に届きませんでした。</source>
        <translation>大きさ %1 の%2の迷路 %3 個の難しさは %4〜%5 で、%6 ±%7 % に入ったのは %8 個、%9 個に届きませんでした。</translation>
    </message>
    <message>
        <source>初級</source>
        <translation>初級</translation>
    </message>
    <message>
        <source>中級</source>
        <translation>中級</translation>
    </message>
    <message>
        <source>上級</source>
        <translation>上級</translation>
    </message>
    <message>
        <source>細い太さにするか、ふさぐ暗さ (--threshold) を %1 % 以上にしてください。</source>
        <translation>細い太さにするか、ふさぐ暗さ (--threshold) を %1 % 以上にしてください。</translation>
    </message>
    <message>
        <source>細い太さにしてください。</source>
        <translation>細い太さにしてください。</translation>
    </message>
    <message>
        <source>ふさぐ暗さ (--threshold) を %1 % 以上にしてください。</source>
        <translation>ふさぐ暗さ (--threshold) を %1 % 以上にしてください。</translation>
    </message>
    <message>
        <source>太さやふさぐ暗さを変えても減らないので、ほかの文字にしてください。</source>
        <translation>太さやふさぐ暗さを変えても減らないので、ほかの文字にしてください。</translation>
    </message>
    <message>
        <source>この文字は %1 マスのうち %2 マス (%3 %) をふさぎます。ふさげるのは %4 % (%5 マス) までです。</source>
        <translation>この文字は %1 マスのうち %2 マス (%3 %) をふさぎます。ふさげるのは %4 % (%5 マス) までです。</translation>
    </message>
</context>
<context>
    <name>velkaro::BookCommand</name>
    <message>
        <source>本を作る…</source>
        <translation>本を作る…</translation>
    </message>
</context>
<context>
    <name>velkaro::BookDialog</name>
    <message>
        <source>本を作る</source>
        <translation>本を作る</translation>
    </message>
    <message>
        <source>題</source>
        <translation>題</translation>
    </message>
    <message>
        <source>例: めいろの ぼうけん</source>
        <translation>例: めいろの ぼうけん</translation>
    </message>
    <message>
        <source>題:</source>
        <translation>題:</translation>
    </message>
    <message>
        <source>副題</source>
        <translation>副題</translation>
    </message>
    <message>
        <source>なくてもかまいません</source>
        <translation>なくてもかまいません</translation>
    </message>
    <message>
        <source>副題:</source>
        <translation>副題:</translation>
    </message>
    <message>
        <source>迷路の数</source>
        <translation>迷路の数</translation>
    </message>
    <message>
        <source>迷路の数:</source>
        <translation>迷路の数:</translation>
    </message>
    <message>
        <source>最初の大きさ</source>
        <translation>最初の大きさ</translation>
    </message>
    <message>
        <source>最後の大きさ</source>
        <translation>最後の大きさ</translation>
    </message>
    <message>
        <source>大きさ:</source>
        <translation>大きさ:</translation>
    </message>
    <message>
        <source>レベル</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>初級</source>
        <translation>初級</translation>
    </message>
    <message>
        <source>中級</source>
        <translation>中級</translation>
    </message>
    <message>
        <source>上級</source>
        <translation>上級</translation>
    </message>
    <message>
        <source>レベル:</source>
        <translation>レベル:</translation>
    </message>
    <message>
        <source>壁の描き方</source>
        <translation>壁の描き方</translation>
    </message>
    <message>
        <source>塗りつぶし (画面と同じ)</source>
        <translation>塗りつぶし (画面と同じ)</translation>
    </message>
    <message>
        <source>線で描く (インクを節約)</source>
        <translation>線で描く (インクを節約)</translation>
    </message>
    <message>
        <source>壁:</source>
        <translation>壁:</translation>
    </message>
    <message>
        <source>判型</source>
        <translation>判型</translation>
    </message>
    <message>
        <source>判型:</source>
        <translation>判型:</translation>
    </message>
    <message>
        <source>巻末に解答をつける</source>
        <translation>巻末に解答をつける</translation>
    </message>
    <message>
        <source>解答をつける</source>
        <translation>解答をつける</translation>
    </message>
    <message>
        <source>1 ページの解答の数</source>
        <translation>1 ページの解答の数</translation>
    </message>
    <message>
        <source>1 ページに</source>
        <translation>1 ページに</translation>
    </message>
    <message>
        <source>解答:</source>
        <translation>解答:</translation>
    </message>
    <message>
        <source>表紙のファイル</source>
        <translation>表紙のファイル</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>参照…</source>
        <translation>参照…</translation>
    </message>
    <message>
        <source>表紙のファイルを選ぶ</source>
        <translation>表紙のファイルを選ぶ</translation>
    </message>
    <message>
        <source>表紙 (PDF):</source>
        <translation>表紙 (PDF):</translation>
    </message>
    <message>
        <source>本文の紙</source>
        <translation>本文の紙</translation>
    </message>
    <message>
        <source>白い紙</source>
        <translation>白い紙</translation>
    </message>
    <message>
        <source>クリーム色の紙</source>
        <translation>クリーム色の紙</translation>
    </message>
    <message>
        <source>本文の紙:</source>
        <translation>本文の紙:</translation>
    </message>
    <message>
        <source>書き出すファイル</source>
        <translation>書き出すファイル</translation>
    </message>
    <message>
        <source>書き出すファイルを選ぶ</source>
        <translation>書き出すファイルを選ぶ</translation>
    </message>
    <message>
        <source>ファイル (PDF):</source>
        <translation>ファイル (PDF):</translation>
    </message>
    <message>
        <source>進み具合</source>
        <translation>進み具合</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>「%1」はもうあります。置き換えますか？</source>
        <translation>「%1」はもうあります。置き換えますか？</translation>
    </message>
    <message>
        <source>「%1」と「%2」はもうあります。置き換えますか？</source>
        <translation>「%1」と「%2」はもうあります。置き換えますか？</translation>
    </message>
    <message>
        <source>ファイルはそのままです。</source>
        <translation>ファイルはそのままです。</translation>
    </message>
    <message>
        <source>本を作っています…</source>
        <translation>本を作っています…</translation>
    </message>
    <message>
        <source>できました。</source>
        <translation>できました。</translation>
    </message>
    <message>
        <source>取り消しました。ファイルは書いていません。</source>
        <translation>取り消しました。ファイルは書いていません。</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>取り消しています…</source>
        <translation>取り消しています…</translation>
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
        <translation>こたえ</translation>
    </message>
    <message>
        <source>No.%1（%2ページ）</source>
        <translation>No.%1（%2ページ）</translation>
    </message>
    <message>
        <source>本には題 (--title) が要ります。</source>
        <translation>本には題 (--title) が要ります。</translation>
    </message>
    <message>
        <source>題が長すぎます。%1 の本では 9 ポイントまで小さくして 2 行に折り返しても、余白の内側に収まりません。</source>
        <translation>題が長すぎます。%1 の本では 9 ポイントまで小さくして 2 行に折り返しても、余白の内側に収まりません。</translation>
    </message>
    <message>
        <source>副題が長すぎます。%1 の本では 9 ポイントでも 1 行に収まりません。</source>
        <translation>副題が長すぎます。%1 の本では 9 ポイントでも 1 行に収まりません。</translation>
    </message>
    <message>
        <source>迷路のページ</source>
        <translation>迷路のページ</translation>
    </message>
    <message>
        <source>解答のページ (1 ページに %1 つ)</source>
        <translation>解答のページ (1 ページに %1 つ)</translation>
    </message>
    <message>
        <source>%1 の本の%2では、大きさ %3 の迷路の壁と道が %4 mm と細すぎて印刷所で刷れません（0.75 ポイント、%5 mm 以上）。大きさを %6 以下にしてください。</source>
        <translation>%1 の本の%2では、大きさ %3 の迷路の壁と道が %4 mm と細すぎて印刷所で刷れません（0.75 ポイント、%5 mm 以上）。大きさを %6 以下にしてください。</translation>
    </message>
    <message>
        <source>このほんの もちぬし</source>
        <translation>このほんの もちぬし</translation>
    </message>
</context>
<context>
    <name>velkaro::CellStencils</name>
    <message>
        <source>%1 マスをふさぎます。</source>
        <translation>%1 マスをふさぎます。</translation>
    </message>
</context>
<context>
    <name>velkaro::ClassSetCommand</name>
    <message>
        <source>クラス分の迷路…</source>
        <translation>クラス分の迷路…</translation>
    </message>
</context>
<context>
    <name>velkaro::ClassSetDialog</name>
    <message>
        <source>用紙</source>
        <translation>用紙</translation>
    </message>
    <message>
        <source>クラス分の迷路</source>
        <translation>クラス分の迷路</translation>
    </message>
    <message>
        <source>参照…</source>
        <translation>参照…</translation>
    </message>
    <message>
        <source>書き出すファイル</source>
        <translation>書き出すファイル</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;PNG (*.png);;SVG (*.svg)</source>
        <translation>PDF (*.pdf);;PNG (*.png);;SVG (*.svg)</translation>
    </message>
    <message>
        <source>ファイル:</source>
        <translation>ファイル:</translation>
    </message>
    <message>
        <source>枚数:</source>
        <translation>枚数:</translation>
    </message>
    <message>
        <source>大きさ:</source>
        <translation>大きさ:</translation>
    </message>
    <message>
        <source>初級</source>
        <translation>初級</translation>
    </message>
    <message>
        <source>中級</source>
        <translation>中級</translation>
    </message>
    <message>
        <source>上級</source>
        <translation>上級</translation>
    </message>
    <message>
        <source>レベル:</source>
        <translation>レベル:</translation>
    </message>
    <message>
        <source>難しさを揃える (中央値から ±)</source>
        <translation>難しさを揃える (中央値から ±)</translation>
    </message>
    <message>
        <source>揃える:</source>
        <translation>揃える:</translation>
    </message>
    <message>
        <source>割り付け:</source>
        <translation>割り付け:</translation>
    </message>
    <message>
        <source>用紙:</source>
        <translation>用紙:</translation>
    </message>
    <message>
        <source>題:</source>
        <translation>題:</translation>
    </message>
    <message>
        <source>解答の用紙もつける</source>
        <translation>解答の用紙もつける</translation>
    </message>
    <message>
        <source>迷路ごとの数字を CSV でも書く</source>
        <translation>迷路ごとの数字を CSV でも書く</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>書き出すファイルを指定してください。</source>
        <translation>書き出すファイルを指定してください。</translation>
    </message>
    <message>
        <source>難しさの揃った迷路を選んでいます…</source>
        <translation>難しさの揃った迷路を選んでいます…</translation>
    </message>
    <message>
        <source>迷路を作っています…</source>
        <translation>迷路を作っています…</translation>
    </message>
    <message>
        <source>できました。</source>
        <translation>できました。</translation>
    </message>
    <message>
        <source>取り消しました。ファイルは書いていません。</source>
        <translation>取り消しました。ファイルは書いていません。</translation>
    </message>
    <message>
        <source>取り消しています…</source>
        <translation>取り消しています…</translation>
    </message>
    <message>
        <source>窓の用紙 (1 枚に 1 つ)</source>
        <translation>窓の用紙 (1 枚に 1 つ)</translation>
    </message>
    <message>
        <source>ワークシート (題、なまえの欄、難しさつき)</source>
        <translation>ワークシート (題、なまえの欄、難しさつき)</translation>
    </message>
    <message>
        <source>1 枚に 2 つ</source>
        <translation>1 枚に 2 つ</translation>
    </message>
    <message>
        <source>1 枚に 4 つ</source>
        <translation>1 枚に 4 つ</translation>
    </message>
    <message>
        <source>例: 3ねん1くみ</source>
        <translation>例: 3ねん1くみ</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>「%1」はもうあります。置き換えますか？</source>
        <translation>「%1」はもうあります。置き換えますか？</translation>
    </message>
    <message>
        <source>「%1」など %2 個のファイルがもうあります。置き換えますか？</source>
        <translation>「%1」など %2 個のファイルがもうあります。置き換えますか？</translation>
    </message>
    <message>
        <source>ファイルはそのままです。</source>
        <translation>ファイルはそのままです。</translation>
    </message>
    <message>
        <source>難しさの目標 (1〜100、± は上の幅)</source>
        <translation>難しさの目標 (1〜100、± は上の幅)</translation>
    </message>
    <message>
        <source>目標:</source>
        <translation>目標:</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>枚数</source>
        <translation>枚数</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>大きさ</translation>
    </message>
    <message>
        <source>レベル</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>揃える幅</source>
        <translation>揃える幅</translation>
    </message>
    <message>
        <source>難しさの目標</source>
        <translation>難しさの目標</translation>
    </message>
    <message>
        <source>割り付け</source>
        <translation>割り付け</translation>
    </message>
    <message>
        <source>題</source>
        <translation>題</translation>
    </message>
    <message>
        <source>進み具合</source>
        <translation>進み具合</translation>
    </message>
    <message>
        <source>迷路ごとの難しさ</source>
        <translation>迷路ごとの難しさ</translation>
    </message>
    <message>
        <source>塗りつぶし (画面と同じ)</source>
        <translation>塗りつぶし (画面と同じ)</translation>
    </message>
    <message>
        <source>線で描く (インクを節約)</source>
        <translation>線で描く (インクを節約)</translation>
    </message>
    <message>
        <source>壁:</source>
        <translation>壁:</translation>
    </message>
    <message>
        <source>レベルが残したすき間を埋める (画面の「すき間」と同じ)</source>
        <translation>レベルが残したすき間を埋める (画面の「すき間」と同じ)</translation>
    </message>
    <message>
        <source>壁の描き方</source>
        <translation>壁の描き方</translation>
    </message>
</context>
<context>
    <name>velkaro::CommandLine</name>
    <message>
        <source>大きさの範囲「%1」は 10-60 のように、1 から 199 までの小さいほうの大きさ、-、大きいほうの大きさにしてください。</source>
        <translation>大きさの範囲「%1」は 10-60 のように、1 から 199 までの小さいほうの大きさ、-、大きいほうの大きさにしてください。</translation>
    </message>
    <message>
        <source>--layout book は PDF (.pdf) にだけ書き出せます。</source>
        <translation>--layout book は PDF (.pdf) にだけ書き出せます。</translation>
    </message>
    <message>
        <source>大きさの範囲 (--size A-B) は --layout book で使えます。</source>
        <translation>大きさの範囲 (--size A-B) は --layout book で使えます。</translation>
    </message>
    <message>
        <source>--layout book には --title で本の題を指定してください。</source>
        <translation>--layout book には --title で本の題を指定してください。</translation>
    </message>
    <message>
        <source>--%1 は --layout book と一緒に使ってください。</source>
        <translation>--%1 は --layout book と一緒に使ってください。</translation>
    </message>
    <message>
        <source>1 ページの解答の数「%1」は 1、2、4、6、9 のどれかにしてください。</source>
        <translation>1 ページの解答の数「%1」は 1、2、4、6、9 のどれかにしてください。</translation>
    </message>
    <message>
        <source>--answers-per-page は --answers と一緒に使ってください。</source>
        <translation>--answers-per-page は --answers と一緒に使ってください。</translation>
    </message>
    <message>
        <source>表紙のファイル「%1」の名前は .pdf で終えてください。</source>
        <translation>表紙のファイル「%1」の名前は .pdf で終えてください。</translation>
    </message>
    <message>
        <source>本の紙「%1」が分かりません。white か cream にしてください。</source>
        <translation>本の紙「%1」が分かりません。white か cream にしてください。</translation>
    </message>
    <message>
        <source>本の扉の、題の下に書く副題。</source>
        <translation>本の扉の、題の下に書く副題。</translation>
    </message>
    <message>
        <source>本の後ろの解答を 1 ページにいくつ載せるか: 1、2、4 (既定)、6、9。</source>
        <translation>本の後ろの解答を 1 ページにいくつ載せるか: 1、2、4 (既定)、6、9。</translation>
    </message>
    <message>
        <source>本の表紙 (裏表紙、背、表紙を 1 枚に、裁ち落とし付き) を、この PDF ファイルにも書きます。</source>
        <translation>本の表紙 (裏表紙、背、表紙を 1 枚に、裁ち落とし付き) を、この PDF ファイルにも書きます。</translation>
    </message>
    <message>
        <source>本の中身の紙: white (既定) か cream。背の厚さが変わります。</source>
        <translation>本の中身の紙: white (既定) か cream。背の厚さが変わります。</translation>
    </message>
    <message>
        <source>印刷用の迷路を作ります。--output を付けると、窓を開かずに迷路の用紙をファイルに書き出します。
MIT ライセンスのもとで配布されています。</source>
        <translation>印刷用の迷路を作ります。--output を付けると、窓を開かずに迷路の用紙をファイルに書き出します。
MIT ライセンスのもとで配布されています。</translation>
    </message>
    <message>
        <source>用紙を書き出すファイル。拡張子で形式が決まります: .pdf は全部の用紙を 1 つの文書に、.png と .svg は用紙ごとに name-001.png のような番号つきのファイルに。</source>
        <translation>用紙を書き出すファイル。拡張子で形式が決まります: .pdf は全部の用紙を 1 つの文書に、.png と .svg は用紙ごとに name-001.png のような番号つきのファイルに。</translation>
    </message>
    <message>
        <source>迷路の大きさ (1 辺のマスの数、1 から 199)。--layout book では 10-60 のような範囲も取り、迷路が本の後ろへ向けて大きくなります。</source>
        <translation>迷路の大きさ (1 辺のマスの数、1 から 199)。--layout book では 10-60 のような範囲も取り、迷路が本の後ろへ向けて大きくなります。</translation>
    </message>
    <message>
        <source>レベル: 初級、中級、上級 (easy、medium、hard、1、2、3 でも可)。</source>
        <translation>レベル: 初級、中級、上級 (easy、medium、hard、1、2、3 でも可)。</translation>
    </message>
    <message>
        <source>描字のように、迷路に文字を描き込んでから迷路を作ります。</source>
        <translation>描字のように、迷路に文字を描き込んでから迷路を作ります。</translation>
    </message>
    <message>
        <source>用紙の枚数 (1 から 10000)。1 枚ごとに新しい迷路になります。</source>
        <translation>用紙の枚数 (1 から 10000)。1 枚ごとに新しい迷路になります。</translation>
    </message>
    <message>
        <source>用紙の大きさ: A4、A3、A5、B4 (257×364 mm)、B5 (182×257 mm)、ISO-B4 (250×353 mm)、ISO-B5 (176×250 mm)、Letter、Legal、本の判型 8.5x11in、8.25x11in、8x10in、7x10in、6x9in。既定はロケールの用紙 (LC_PAPER: en_US などでは Letter、ほかの多くでは A4)。</source>
        <translation>用紙の大きさ: A4、A3、A5、B4 (257×364 mm)、B5 (182×257 mm)、ISO-B4 (250×353 mm)、ISO-B5 (176×250 mm)、Letter、Legal、本の判型 8.5x11in、8.25x11in、8x10in、7x10in、6x9in。既定はロケールの用紙 (LC_PAPER: en_US などでは Letter、ほかの多くでは A4)。</translation>
    </message>
    <message>
        <source>乱数の種 (0 以上の整数)。同じ種からは同じ迷路ができます。</source>
        <translation>乱数の種 (0 以上の整数)。同じ種からは同じ迷路ができます。</translation>
    </message>
    <message>
        <source>迷路の用紙のあとに、同じ順で迷路ごとの解答の用紙を加えます (PDF では後ろのページに、.png と .svg では name-001-answer.png のような名前のファイルに)。出口までの道がない迷路の解答の用紙は、そう書きます。</source>
        <translation>迷路の用紙のあとに、同じ順で迷路ごとの解答の用紙を加えます (PDF では後ろのページに、.png と .svg では name-001-answer.png のような名前のファイルに)。出口までの道がない迷路の解答の用紙は、そう書きます。</translation>
    </message>
    <message>
        <source>余分な引数があります: %1</source>
        <translation>余分な引数があります: %1</translation>
    </message>
    <message>
        <source>用紙を書き出すファイルを --output (-o) で指定してください。</source>
        <translation>用紙を書き出すファイルを --output (-o) で指定してください。</translation>
    </message>
    <message>
        <source>「%1」の拡張子が分かりません。.pdf、.png、.svg のどれかにしてください。</source>
        <translation>「%1」の拡張子が分かりません。.pdf、.png、.svg のどれかにしてください。</translation>
    </message>
    <message>
        <source>迷路の大きさ「%1」は 1 から 199 までの整数ではありません。</source>
        <translation>迷路の大きさ「%1」は 1 から 199 までの整数ではありません。</translation>
    </message>
    <message>
        <source>レベル「%1」が分かりません。初級、中級、上級 (easy、medium、hard、1、2、3 でも可) のどれかにしてください。</source>
        <translation>レベル「%1」が分かりません。初級、中級、上級 (easy、medium、hard、1、2、3 でも可) のどれかにしてください。</translation>
    </message>
    <message>
        <source>枚数「%1」は 1 から %2 までの整数にしてください。</source>
        <translation>枚数「%1」は 1 から %2 までの整数にしてください。</translation>
    </message>
    <message>
        <source>用紙「%1」が分かりません。A4、A3、A5、B4、B5、ISO-B4、ISO-B5、Letter、Legal、8.5x11in、8.25x11in、8x10in、7x10in、6x9in のどれかにしてください。</source>
        <translation>用紙「%1」が分かりません。A4、A3、A5、B4、B5、ISO-B4、ISO-B5、Letter、Legal、8.5x11in、8.25x11in、8x10in、7x10in、6x9in のどれかにしてください。</translation>
    </message>
    <message>
        <source>乱数の種「%1」は 0 以上の整数にしてください。</source>
        <translation>乱数の種「%1」は 0 以上の整数にしてください。</translation>
    </message>
    <message>
        <source>絵を入れる… のように、迷路に PNG、JPEG、SVG の絵の暗い部分をふさいでから迷路を作ります。</source>
        <translation>絵を入れる… のように、迷路に PNG、JPEG、SVG の絵の暗い部分をふさいでから迷路を作ります。</translation>
    </message>
    <message>
        <source>--word に入れる文字がありません。</source>
        <translation>--word に入れる文字がありません。</translation>
    </message>
    <message>
        <source>--%1 は 1 回だけ指定してください。</source>
        <translation>--%1 は 1 回だけ指定してください。</translation>
    </message>
    <message>
        <source>SOURCE_DATE_EPOCH「%1」は 0 以上の整数 (1970 年からの秒数) にしてください。</source>
        <translation>SOURCE_DATE_EPOCH「%1」は 0 以上の整数 (1970 年からの秒数) にしてください。</translation>
    </message>
    <message>
        <source>画面がありません: 窓を開かずに用紙を作るには -o FILE を使ってください。</source>
        <translation>画面がありません: 窓を開かずに用紙を作るには -o FILE を使ってください。</translation>
    </message>
    <message>
        <source>用紙ごとの迷路の数字 (種、道のマス数、選ぶ所、脇道、行き止まり、難しさ、でたらめに歩く子の歩数) を CSV ファイルに書きます。種の欄の数を --seed に、--count 1 と一緒に渡すと、その迷路がもう一度できます。</source>
        <translation>用紙ごとの迷路の数字 (種、道のマス数、選ぶ所、脇道、行き止まり、難しさ、でたらめに歩く子の歩数) を CSV ファイルに書きます。種の欄の数を --seed に、--count 1 と一緒に渡すと、その迷路がもう一度できます。</translation>
    </message>
    <message>
        <source>揃える幅「%1」は 0 より大きく 100 以下の数にしてください。</source>
        <translation>揃える幅「%1」は 0 より大きく 100 以下の数にしてください。</translation>
    </message>
    <message>
        <source>数字のファイル「%1」の名前は .csv で終えてください。</source>
        <translation>数字のファイル「%1」の名前は .csv で終えてください。</translation>
    </message>
    <message>
        <source>どの迷路の手間 (でたらめに歩く子の歩数の見込み) も、組の中央値から ±PERCENT % に収まるようにします。候補の迷路を枚数の 20 倍まで作って選びます。</source>
        <translation>どの迷路の手間 (でたらめに歩く子の歩数の見込み) も、組の中央値から ±PERCENT % に収まるようにします。候補の迷路を枚数の 20 倍まで作って選びます。</translation>
    </message>
    <message>
        <source>用紙の割り付け: sheet (窓の用紙、既定)、worksheet (迷路を大きく、題、なまえとひづけの欄、番号と難しさ)、2up と 4up (1 枚に 2 つか 4 つの迷路)、book (扉、1 ページに 1 つの迷路、後ろに解答をまとめた本、PDF のみ)。解答の用紙も同じ割り付けになります。</source>
        <translation>用紙の割り付け: sheet (窓の用紙、既定)、worksheet (迷路を大きく、題、なまえとひづけの欄、番号と難しさ)、2up と 4up (1 枚に 2 つか 4 つの迷路)、book (扉、1 ページに 1 つの迷路、後ろに解答をまとめた本、PDF のみ)。解答の用紙も同じ割り付けになります。</translation>
    </message>
    <message>
        <source>worksheet、2up、4up の用紙の上に書く題 (例: 3ねん1くみ)。book では扉に書く本の題で、欠かせません。</source>
        <translation>worksheet、2up、4up の用紙の上に書く題 (例: 3ねん1くみ)。book では扉に書く本の題で、欠かせません。</translation>
    </message>
    <message>
        <source>割り付け「%1」が分かりません。sheet、worksheet、2up、4up、book のどれかにしてください。</source>
        <translation>割り付け「%1」が分かりません。sheet、worksheet、2up、4up、book のどれかにしてください。</translation>
    </message>
    <message>
        <source>迷路の描き方: solid (黒地に白い通路、窓と同じ、既定) か lines (白地に細い黒の壁、インクが少なくて済みます)。道は同じで、どの割り付けにも使えます。</source>
        <translation>迷路の描き方: solid (黒地に白い通路、窓と同じ、既定) か lines (白地に細い黒の壁、インクが少なくて済みます)。道は同じで、どの割り付けにも使えます。</translation>
    </message>
    <message>
        <source>描き方「%1」が分かりません。solid か lines にしてください。</source>
        <translation>描き方「%1」が分かりません。solid か lines にしてください。</translation>
    </message>
    <message>
        <source>--title は --layout worksheet、2up、4up と一緒に使ってください (窓の用紙には題の場所がありません)。</source>
        <translation>--title は --layout worksheet、2up、4up と一緒に使ってください (窓の用紙には題の場所がありません)。</translation>
    </message>
    <message>
        <source>太さ「%1」が分かりません。normal、bold、black のどれかにしてください。</source>
        <translation>太さ「%1」が分かりません。normal、bold、black のどれかにしてください。</translation>
    </message>
    <message>
        <source>--weight は --word と一緒に使ってください。</source>
        <translation>--weight は --word と一緒に使ってください。</translation>
    </message>
    <message>
        <source>しきい値「%1」は %2 から %3 までの整数 (%) にしてください。</source>
        <translation>しきい値「%1」は %2 から %3 までの整数 (%) にしてください。</translation>
    </message>
    <message>
        <source>--threshold は --word か --picture と一緒に使ってください。</source>
        <translation>--threshold は --word か --picture と一緒に使ってください。</translation>
    </message>
    <message>
        <source>文字を入れる… のように、迷路に文字 (3 行まで、\n で改行) をふさいでから迷路を作ります。文字の高さが 7 マスに満たないとき、描けない文字があるとき、マスの 60 % より多くをふさぐときは断ります。</source>
        <translation>文字を入れる… のように、迷路に文字 (3 行まで、\n で改行) をふさいでから迷路を作ります。文字の高さが 7 マスに満たないとき、描けない文字があるとき、マスの 60 % より多くをふさぐときは断ります。</translation>
    </message>
    <message>
        <source>--word の文字の太さ: normal、bold (既定)、black。</source>
        <translation>--word の文字の太さ: normal、bold (既定)、black。</translation>
    </message>
    <message>
        <source>--word と --picture がマスをふさぐ暗さ: マスの PERCENT % 以上が暗いとふさぎます (1 から 99、既定 50)。</source>
        <translation>--word と --picture がマスをふさぐ暗さ: マスの PERCENT % 以上が暗いとふさぎます (1 から 99、既定 50)。</translation>
    </message>
    <message>
        <source>目標の難しさ「%1」は 1 から %2 までの数にしてください。</source>
        <translation>目標の難しさ「%1」は 1 から %2 までの数にしてください。</translation>
    </message>
    <message>
        <source>どの迷路の難しさも D (1〜100) から ±--match % (既定 10 %) に収まるようにします。大きさとレベルで届かない難しさなら、届く範囲を示して止まります。</source>
        <translation>どの迷路の難しさも D (1〜100) から ±--match % (既定 10 %) に収まるようにします。大きさとレベルで届かない難しさなら、届く範囲を示して止まります。</translation>
    </message>
    <message>
        <source>レベルで作ったあと、すき間 のように、迷路が取り残したマスにそれぞれ別の通路を掘ります (マスが残らなくなるまで)。</source>
        <translation>レベルで作ったあと、すき間 のように、迷路が取り残したマスにそれぞれ別の通路を掘ります (マスが残らなくなるまで)。</translation>
    </message>
    <message>
        <source>--picture: %1</source>
        <translation>--picture: %1</translation>
    </message>
    <message>
        <source>絵のファイルの名前がありません。</source>
        <translation>絵のファイルの名前がありません。</translation>
    </message>
</context>
<context>
    <name>velkaro::Controls</name>
    <message>
        <source>初級</source>
        <translation>初級</translation>
    </message>
    <message>
        <source>中級</source>
        <translation>中級</translation>
    </message>
    <message>
        <source>上級</source>
        <translation>上級</translation>
    </message>
    <message>
        <source>漸進</source>
        <translation>漸進</translation>
    </message>
    <message>
        <source>消去</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>描字</source>
        <translation>描字</translation>
    </message>
    <message>
        <source>すき間</source>
        <translation>すき間</translation>
    </message>
    <message>
        <source>入口の矢印</source>
        <translation>入口の矢印</translation>
    </message>
    <message>
        <source>クレジットの行</source>
        <translation>クレジットの行</translation>
    </message>
    <message>
        <source>通し番号の行</source>
        <translation>通し番号の行</translation>
    </message>
    <message>
        <source>描字の文字の形</source>
        <translation>描字の文字の形</translation>
    </message>
    <message>
        <source>描字の文字</source>
        <translation>描字の文字</translation>
    </message>
    <message>
        <source>迷路の大きさ</source>
        <translation>迷路の大きさ</translation>
    </message>
    <message>
        <source>迷路</source>
        <translation>迷路</translation>
    </message>
    <message>
        <source>出口の矢印</source>
        <translation>出口の矢印</translation>
    </message>
</context>
<context>
    <name>velkaro::CoverTexts</name>
    <message>
        <source>題名が長すぎます。表紙では %1 ポイントまで小さくして 2 行に折り返しても、表紙の余白の内側に収まりません。</source>
        <translation>題名が長すぎます。表紙では %1 ポイントまで小さくして 2 行に折り返しても、表紙の余白の内側に収まりません。</translation>
    </message>
    <message>
        <source>副題が長すぎます。表紙では %1 ポイントまで小さくしても、表紙の余白の内側に 1 行で収まりません。</source>
        <translation>副題が長すぎます。表紙では %1 ポイントまで小さくしても、表紙の余白の内側に 1 行で収まりません。</translation>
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
</context>
<context>
    <name>velkaro::MazeInformation</name>
    <message>
        <source>大きさ: %1 × %1 マス</source>
        <translation>大きさ: %1 × %1 マス</translation>
    </message>
    <message>
        <source>レベルの実行: %1 回</source>
        <translation>レベルの実行: %1 回</translation>
    </message>
    <message>
        <source>掘ったマス: %1 (%2 %)</source>
        <translation>掘ったマス: %1 (%2 %)</translation>
    </message>
    <message>
        <source>出口までの道: %1 マス (掘ったマスの %2 %)</source>
        <translation>出口までの道: %1 マス (掘ったマスの %2 %)</translation>
    </message>
    <message>
        <source>行き止まり: %1</source>
        <translation>行き止まり: %1</translation>
    </message>
    <message>
        <source>分かれ道 (3 方向か 4 方向): %1</source>
        <translation>分かれ道 (3 方向か 4 方向): %1</translation>
    </message>
    <message>
        <source>難しさ: %1 (1〜100。15 上がるごとに下の歩数が 10 倍)</source>
        <translation>難しさ: %1 (1〜100。15 上がるごとに下の歩数が 10 倍)</translation>
    </message>
    <message>
        <source>道の形: 道 %1 マス、選ぶ所 %2 か所、脇道 %3 マス</source>
        <translation>道の形: 道 %1 マス、選ぶ所 %2 か所、脇道 %3 マス</translation>
    </message>
    <message>
        <source>でたらめに歩く子の歩数: %1 歩 (分かれ道で当てずっぽうに選び、行き止まりでだけ引き返す子が出口に着くまでの平均)</source>
        <translation>でたらめに歩く子の歩数: %1 歩 (分かれ道で当てずっぽうに選び、行き止まりでだけ引き返す子が出口に着くまでの平均)</translation>
    </message>
    <message>
        <source>難しさ: 出口までの道がないので、ありません</source>
        <translation>難しさ: 出口までの道がないので、ありません</translation>
    </message>
</context>
<context>
    <name>velkaro::PageChoice</name>
    <message>
        <source>ページ:</source>
        <translation>ページ:</translation>
    </message>
    <message>
        <source>題名:</source>
        <translation>題名:</translation>
    </message>
    <message>
        <source>ページ</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>題名</source>
        <translation>題名</translation>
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
        <translation>むずかしさ %1</translation>
    </message>
    <message>
        <source>なまえ</source>
        <translation>なまえ</translation>
    </message>
    <message>
        <source>ひづけ</source>
        <translation>ひづけ</translation>
    </message>
    <message>
        <source>スタート</source>
        <translation>スタート</translation>
    </message>
    <message>
        <source>ゴール</source>
        <translation>ゴール</translation>
    </message>
    <message>
        <source>題名が長すぎます。%1 の紙では 9 ポイントまで小さくして 2 行に折り返しても、余白の内側に収まりません。</source>
        <translation>題名が長すぎます。%1 の紙では 9 ポイントまで小さくして 2 行に折り返しても、余白の内側に収まりません。</translation>
    </message>
    <message>
        <source>%1 の紙の %2 では、大きさ %3 の迷路の壁が %4 mm と細すぎて印刷できません（%5 mm 以上）。</source>
        <translation>%1 の紙の %2 では、大きさ %3 の迷路の壁が %4 mm と細すぎて印刷できません（%5 mm 以上）。</translation>
    </message>
    <message>
        <source>大きさを %1 以下にしてください。</source>
        <translation>大きさを %1 以下にしてください。</translation>
    </message>
    <message>
        <source>大きさを %1 以下にするか、%2 の紙にしてください。</source>
        <translation>大きさを %1 以下にするか、%2 の紙にしてください。</translation>
    </message>
</context>
<context>
    <name>velkaro::PictureStencilDialog</name>
    <message>
        <source>選ぶ…</source>
        <translation>選ぶ…</translation>
    </message>
    <message>
        <source>絵を入れる</source>
        <translation>絵を入れる</translation>
    </message>
    <message>
        <source>これより暗いところがマスをふさぎます。</source>
        <translation>これより暗いところがマスをふさぎます。</translation>
    </message>
    <message>
        <source>絵:</source>
        <translation>絵:</translation>
    </message>
    <message>
        <source>しきい値:</source>
        <translation>しきい値:</translation>
    </message>
    <message>
        <source>絵のファイルを選んでください。</source>
        <translation>絵のファイルを選んでください。</translation>
    </message>
    <message>
        <source>絵 (*.png *.jpg *.jpeg *.svg);;すべてのファイル (*)</source>
        <translation>絵 (*.png *.jpg *.jpeg *.svg);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>マスのうちこれだけ以上が暗いと、そのマスをふさぎます。</source>
        <translation>マスのうちこれだけ以上が暗いと、そのマスをふさぎます。</translation>
    </message>
    <message>
        <source>ふさぐ暗さ:</source>
        <translation>ふさぐ暗さ:</translation>
    </message>
    <message>
        <source>しきい値</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>ふさぐ暗さ</source>
        <translation>ふさぐ暗さ</translation>
    </message>
    <message>
        <source>ふさぐマスの下見</source>
        <translation>ふさぐマスの下見</translation>
    </message>
</context>
<context>
    <name>velkaro::PlayCommands</name>
    <message>
        <source>画面で遊ぶ</source>
        <translation>画面で遊ぶ</translation>
    </message>
</context>
<context>
    <name>velkaro::PlayWindow</name>
    <message>
        <source>画面で遊ぶ</source>
        <translation>画面で遊ぶ</translation>
    </message>
    <message>
        <source>迷路</source>
        <translation>迷路</translation>
    </message>
    <message>
        <source>矢印キーか W A S D で進みます。道をクリックしても、ドラッグしても進めます。F11: 全画面  Esc: 閉じる</source>
        <translation>矢印キーか W A S D で進みます。道をクリックしても、ドラッグしても進めます。F11: 全画面  Esc: 閉じる</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>解答を表示</source>
        <translation>解答を表示</translation>
    </message>
    <message>
        <source>出口までの道を赤で示します (Ctrl+R)</source>
        <translation>出口までの道を赤で示します (Ctrl+R)</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>迷路の画面に戻ります (Esc)</source>
        <translation>迷路の画面に戻ります (Esc)</translation>
    </message>
    <message>
        <source>この迷路には出口までの道がありません。ゴールには着けません。</source>
        <translation>この迷路には出口までの道がありません。ゴールには着けません。</translation>
    </message>
    <message>
        <source>左</source>
        <translation>左</translation>
    </message>
    <message>
        <source>右</source>
        <translation>右</translation>
    </message>
    <message>
        <source>上</source>
        <translation>上</translation>
    </message>
    <message>
        <source>下</source>
        <translation>下</translation>
    </message>
    <message>
        <source>%1 列 %2 行</source>
        <translation>%1 列 %2 行</translation>
    </message>
    <message>
        <source>%1, ゴールです</source>
        <translation>%1, ゴールです</translation>
    </message>
    <message>
        <source>%1, どこにも進めません</source>
        <translation>%1, どこにも進めません</translation>
    </message>
    <message>
        <source>%1と%2</source>
        <translation>%1と%2</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1, %2に進めます</source>
        <translation>%1, %2に進めます</translation>
    </message>
    <message>
        <source>%1 歩でゴール! いちばん近い道は %2 歩</source>
        <translation>%1 歩でゴール! いちばん近い道は %2 歩</translation>
    </message>
    <message>
        <source>かかった時間: %1 分 %2 秒</source>
        <translation>かかった時間: %1 分 %2 秒</translation>
    </message>
    <message>
        <source>ゴール!</source>
        <translation>ゴール!</translation>
    </message>
</context>
<context>
    <name>velkaro::Printer</name>
    <message>
        <source>プリンター「%1」で印刷を始められませんでした。</source>
        <translation>プリンター「%1」で印刷を始められませんでした。</translation>
    </message>
    <message>
        <source>プリンター「%1」への送信に失敗しました。</source>
        <translation>プリンター「%1」への送信に失敗しました。</translation>
    </message>
    <message>
        <source>プリンター「%1」が印刷を受け付けませんでした (%2)。</source>
        <translation>プリンター「%1」が印刷を受け付けませんでした (%2)。</translation>
    </message>
    <message>
        <source>プリンターが見つかりません。</source>
        <translation>プリンターが見つかりません。</translation>
    </message>
    <message>
        <source>通常使うプリンターが決まっていません。</source>
        <translation>通常使うプリンターが決まっていません。</translation>
    </message>
</context>
<context>
    <name>velkaro::QtDialogs</name>
    <message>
        <source>用紙</source>
        <translation>用紙</translation>
    </message>
    <message>
        <source>用紙:</source>
        <translation>用紙:</translation>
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
    <message>
        <source>解答つきで保存…</source>
        <translation>解答つきで保存…</translation>
    </message>
    <message>
        <source>解答つきで印刷…</source>
        <translation>解答つきで印刷…</translation>
    </message>
    <message>
        <source>線で描く</source>
        <translation>線で描く</translation>
    </message>
    <message>
        <source>迷路の用紙を解答つきで保存</source>
        <translation>迷路の用紙を解答つきで保存</translation>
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
        <source>「%1」はもうあります。置き換えますか？</source>
        <translation>「%1」はもうあります。置き換えますか？</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>この迷路には入口から出口までの道がありません。
それでも%1しますか？</source>
        <translation>この迷路には入口から出口までの道がありません。
それでも%1しますか？</translation>
    </message>
    <message>
        <source>画像をコピー</source>
        <comment>the verb of the question それでも…しますか</comment>
        <translation>画像をコピー</translation>
    </message>
    <message>
        <source>めいろ</source>
        <comment>the worksheet&apos;s first title</comment>
        <translation>めいろ</translation>
    </message>
    <message>
        <source>画面の用紙</source>
        <translation>画面の用紙</translation>
    </message>
    <message>
        <source>ワークシート (なまえの欄、スタート/ゴール、題名)</source>
        <translation>ワークシート (なまえの欄、スタート/ゴール、題名)</translation>
    </message>
</context>
<context>
    <name>velkaro::SheetContent</name>
    <message>
        <source>velkaro  迷路であそぼう</source>
        <translation>velkaro  迷路であそぼう</translation>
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
    <message>
        <source>書き込みが途中で止まりました</source>
        <translation>書き込みが途中で止まりました</translation>
    </message>
</context>
<context>
    <name>velkaro::StencilCommands</name>
    <message>
        <source>文字を入れる…</source>
        <translation>文字を入れる…</translation>
    </message>
    <message>
        <source>絵を入れる…</source>
        <translation>絵を入れる…</translation>
    </message>
    <message>
        <source>絵を入れる</source>
        <translation>絵を入れる</translation>
    </message>
    <message>
        <source>絵 (*.png *.jpg *.jpeg *.svg);;すべてのファイル (*)</source>
        <translation>絵 (*.png *.jpg *.jpeg *.svg);;すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>velkaro::StencilImages</name>
    <message>
        <source>絵を読めません: %1</source>
        <translation>絵を読めません: %1</translation>
    </message>
    <message>
        <source>文字は %1 行までです。</source>
        <translation>文字は %1 行までです。</translation>
    </message>
    <message>
        <source>文字を入れてください。</source>
        <translation>文字を入れてください。</translation>
    </message>
    <message>
        <source>ファイルが見つかりません: %1</source>
        <translation>ファイルが見つかりません: %1</translation>
    </message>
    <message>
        <source>絵を読めません: %1 (%2)</source>
        <translation>絵を読めません: %1 (%2)</translation>
    </message>
    <message>
        <source>絵のファイルが %2 MiB を超えています: %1</source>
        <translation>絵のファイルが %2 MiB を超えています: %1</translation>
    </message>
    <message>
        <source>SVG が外のもの (%2) を参照しています: %1</source>
        <translation>SVG が外のもの (%2) を参照しています: %1</translation>
    </message>
    <message>
        <source>SVG が実体を宣言しています: %1</source>
        <translation>SVG が実体を宣言しています: %1</translation>
    </message>
    <message>
        <source>絵が大きすぎます (%2 × %3 画素、%4 画素まで): %1</source>
        <translation>絵が大きすぎます (%2 × %3 画素、%4 画素まで): %1</translation>
    </message>
    <message>
        <source>絵は PNG、JPEG か SVG にしてください: %1</source>
        <translation>絵は PNG、JPEG か SVG にしてください: %1</translation>
    </message>
    <message>
        <source>%1 (%2 へのリンク)</source>
        <translation>%1 (%2 へのリンク)</translation>
    </message>
    <message>
        <source>%1 はフォルダで、絵のファイルではありません。</source>
        <translation>%1 はフォルダで、絵のファイルではありません。</translation>
    </message>
    <message>
        <source>%1 はデバイスで、絵のファイルではありません。</source>
        <translation>%1 はデバイスで、絵のファイルではありません。</translation>
    </message>
    <message>
        <source>%1 は FIFO (名前つきパイプ) で、絵のファイルではありません。</source>
        <translation>%1 は FIFO (名前つきパイプ) で、絵のファイルではありません。</translation>
    </message>
    <message>
        <source>%1 は普通のファイルではなく、絵として読めません。</source>
        <translation>%1 は普通のファイルではなく、絵として読めません。</translation>
    </message>
    <message>
        <source>リンクの先がありません: %1 (%2 へのリンク)</source>
        <translation>リンクの先がありません: %1 (%2 へのリンク)</translation>
    </message>
    <message>
        <source>SVG の中の絵の種類 %2 は使えません。PNG か JPEG にしてください: %1</source>
        <translation>SVG の中の絵の種類 %2 は使えません。PNG か JPEG にしてください: %1</translation>
    </message>
    <message>
        <source>SVG の中の絵が PNG でも JPEG でもありません: %1</source>
        <translation>SVG の中の絵が PNG でも JPEG でもありません: %1</translation>
    </message>
    <message>
        <source>SVG の中の絵の大きさを読めません: %1</source>
        <translation>SVG の中の絵の大きさを読めません: %1</translation>
    </message>
    <message>
        <source>SVG の中の絵が大きすぎます (%2 × %3 画素、%4 画素まで): %1</source>
        <translation>SVG の中の絵が大きすぎます (%2 × %3 画素、%4 画素まで): %1</translation>
    </message>
    <message>
        <source>SVG の中の絵が合わせて %2 画素あり、%3 画素を超えています: %1</source>
        <translation>SVG の中の絵が合わせて %2 画素あり、%3 画素を超えています: %1</translation>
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
    <message>
        <source>入口の印です。書きかえると用紙にもそのまま出ます。</source>
        <translation>入口の印です。書きかえると用紙にもそのまま出ます。</translation>
    </message>
    <message>
        <source>用紙に出る 1 行です。書きかえると保存や印刷にもそのまま出ます。</source>
        <translation>用紙に出る 1 行です。書きかえると保存や印刷にもそのまま出ます。</translation>
    </message>
    <message>
        <source>用紙の通し番号です。書きかえると保存や印刷にもそのまま出ます。</source>
        <translation>用紙の通し番号です。書きかえると保存や印刷にもそのまま出ます。</translation>
    </message>
</context>
<context>
    <name>velkaro::WordStencilDialog</name>
    <message>
        <source>太字</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>標準</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>文字を入れる</source>
        <translation>文字を入れる</translation>
    </message>
    <message>
        <source>3 行まで。迷路いっぱいの大きさで入ります。</source>
        <translation>3 行まで。迷路いっぱいの大きさで入ります。</translation>
    </message>
    <message>
        <source>文字 (3 行まで):</source>
        <translation>文字 (3 行まで):</translation>
    </message>
    <message>
        <source>極太</source>
        <translation>極太</translation>
    </message>
    <message>
        <source>マスのうちこれだけ以上が文字にかかると、そのマスをふさぎます。</source>
        <translation>マスのうちこれだけ以上が文字にかかると、そのマスをふさぎます。</translation>
    </message>
    <message>
        <source>ふさぐ暗さ:</source>
        <translation>ふさぐ暗さ:</translation>
    </message>
    <message>
        <source>入れる文字</source>
        <translation>入れる文字</translation>
    </message>
    <message>
        <source>ふさぐ暗さ</source>
        <translation>ふさぐ暗さ</translation>
    </message>
    <message>
        <source>ふさぐマスの下見</source>
        <translation>ふさぐマスの下見</translation>
    </message>
</context>
</TS>
