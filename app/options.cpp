// velkaro's command-line options: the table and how each option's value is read.
#include "app/options.h"

#include <array>

#include "batch/book.h"
#include "batch/cell_stencils.h"
#include "engine/maze_difficulty.h"
#include "engine/size_text.h"
#include "platform/qt/stencil_images.h"
#include "sheet/page_layout.h"
#include "sheet/paper_names.h"

namespace velkaro {
namespace {

// One spelling that --level accepts and the level it stands for. readLevel accepts every row
// whatever `offered` says; only levelWords reads the flag, so a row marked false is still read but
// never suggested by the shell.
struct LevelName {
  const char* name;
  Level level;
  bool offered;  // completed by the shell; the older words are only read
};
// Read without regard to case. The English words of the level buttons first, then the words of
// earlier versions, which scripts may still pass.
constexpr std::array<LevelName, 12> kLevelNames{{
    {"初級", Level::Beginner, true},
    {"中級", Level::Intermediate, true},
    {"上級", Level::Advanced, true},
    {"easy", Level::Beginner, true},
    {"medium", Level::Intermediate, true},
    {"hard", Level::Advanced, true},
    {"beginner", Level::Beginner, false},
    {"intermediate", Level::Intermediate, false},
    {"advanced", Level::Advanced, false},
    {"1", Level::Beginner, true},
    {"2", Level::Intermediate, true},
    {"3", Level::Advanced, true},
}};

// The layouts whose names layoutWords hands to bash completion, in this order. readLayout does not
// read this array: it parses through pageLayoutOf.
constexpr std::array<PageLayout, 5> kLayouts{PageLayout::Sheet, PageLayout::Worksheet,
                                             PageLayout::TwoUp, PageLayout::FourUp,
                                             PageLayout::Book};

// The completion words for --level: only rows with `offered` set, in table order. Of the twelve
// rows this gives nine, leaving out "beginner", "intermediate" and "advanced".
QStringList levelWords() {
  QStringList words;
  for (const LevelName& n : kLevelNames) {
    if (n.offered) words << QString::fromUtf8(n.name);
  }
  return words;
}

// Every name in kPaperNames, in that table's order, as completion words for --paper.
QStringList paperWords() {
  QStringList words;
  for (const PaperName& n : kPaperNames) words << QLatin1String(n.name);
  return words;
}

// Each layout of kLayouts turned into its name with pageLayoutName, for completion of --layout.
QStringList layoutWords() {
  QStringList words;
  for (const PageLayout layout : kLayouts) words << pageLayoutName(layout);
  return words;
}

// --output has no default, so an unset or empty value is refused here. That makes this the one
// required option.
Result<> readOutput(const GivenOption& given, BatchRequest& request) {
  if (!given.set || given.value.isEmpty()) {
    return failure(CommandLine::tr("用紙を書き出すファイルを --output (-o) で指定してください。"));
  }
  // The format comes from the file name alone. readLayout and readCover run later in kOptions and
  // rely on request.format already being set by this reader.
  const auto format = sheetFormatOf(given.value);
  if (!format) {
    return failure(
        CommandLine::tr("「%1」の拡張子が分かりません。.pdf、.png、.svg のどれかにしてください。")
            .arg(given.value));
  }
  // Output and format are stored together, and only after both checks have passed.
  request.output = given.value;
  request.format = *format;
  return {};
}

// A size, or for a book a range of sizes (10-60); --layout says later whether a range may be used.
Result<> readSize(const GivenOption& given, BatchRequest& request) {
  // sizeRangeOf reads both a single size and a range.
  const auto range = sizeRangeOf(given.value);
  // When nothing could be read and the trimmed text has a '-' after its first character, the user
  // meant a range, so the range message is given. For example, "10-x" has '-' at index 2 and gets
  // the range message. A leading '-', as in "-5", is at index 0 and falls through to the plain
  // size message.
  if (!range && given.value.trimmed().indexOf(QLatin1Char('-')) > 0) {
    return failure(
        CommandLine::tr("大きさの範囲「%1」は 10-60 のように、1 から 199 "
                        "までの小さいほうの大きさ、-、大きいほうの大きさにしてください。")
            .arg(given.value));
  }
  if (!range) {
    return failure(CommandLine::tr("迷路の大きさ「%1」は 1 から 199 までの整数ではありません。")
                       .arg(given.value));
  }
  // The first end becomes the size. sizeTo is set only when the two ends differ, so "30-30" acts
  // as "30" and passes readLayout's range check under any layout.
  request.size = range->from;
  if (range->to != range->from) request.sizeTo = range->to;
  return {};
}

// --size and --level have defaults, so this reader always has a value even when the option was not
// typed. Case is ignored through Qt::CaseInsensitive, and the first matching row wins.
Result<> readLevel(const GivenOption& given, BatchRequest& request) {
  for (const LevelName& n : kLevelNames) {
    if (given.value.trimmed().compare(QString::fromUtf8(n.name), Qt::CaseInsensitive) == 0) {
      request.level = n.level;
      return {};
    }
  }
  return failure(
      CommandLine::tr("レベル「%1」が分かりません。初級、中級、上級 (easy、medium、hard、1、2、3 "
                      "でも可) のどれかにしてください。")
          .arg(given.value));
}

// A switch: it has no value name, so only whether it was given matters.
Result<> readGaps(const GivenOption& given, BatchRequest& request) {
  request.gaps = given.set;
  return {};
}

// Stored untrimmed. When the option is absent this is empty, and the batch code tests for empty to
// skip the glyph.
Result<> readGlyph(const GivenOption& given, BatchRequest& request) {
  request.glyph = given.value;
  return {};
}

// An absent --word leaves request.word empty. readWeight and readThreshold test for that later.
Result<> readWord(const GivenOption& given, BatchRequest& request) {
  if (!given.set) return {};
  request.word = lineBreaksFromCommandLine(given.value);
  // Whitespace-only text is refused only after line breaks are turned, so text made of nothing but
  // breaks is refused too.
  if (request.word.trimmed().isEmpty()) {
    return failure(CommandLine::tr("--word に入れる文字がありません。"));
  }
  return {};
}

Result<> readPicture(const GivenOption& given, BatchRequest& request) {
  if (!given.set) return {};
  // The message is nested inside "--picture: %1", the same shape planBatchStencils gives its own
  // picture errors.
  if (given.value.isEmpty()) {
    return failure(
        CommandLine::tr("--picture: %1").arg(CommandLine::tr("絵のファイルの名前がありません。")));
  }
  // The picture itself is only looked at when the run plans its stencils; a file it could not
  // be read from is refused now, with the reason, as the run would refuse it.
  if (Result<> file = checkPictureFile(given.value); !file) {
    // checkPictureFile's reason is passed on inside the same "--picture:" prefix.
    return failure(CommandLine::tr("--picture: %1").arg(file.error()));
  }
  request.picture = given.value;
  return {};
}

// The three weights in a fixed order, each named with wordWeightName, as completion words for
// --weight.
QStringList weightWords() {
  QStringList words;
  for (const WordWeight weight : {WordWeight::Normal, WordWeight::Bold, WordWeight::Black}) {
    words << wordWeightName(weight);
  }
  return words;
}

// After --word: a weight for no word would be lost without a word.
Result<> readWeight(const GivenOption& given, BatchRequest& request) {
  // The weight's name is checked before the need for --word. So "--weight xyz" alone reports the
  // unknown weight, not the missing word.
  if (!given.set) return {};
  const auto weight = wordWeightNamed(given.value);
  if (!weight) {
    return failure(CommandLine::tr("太さ「%1」が分かりません。normal、bold、black "
                                   "のどれかにしてください。")
                       .arg(given.value));
  }
  // kOptions lists --word before --weight, so request.word is already filled when this runs.
  if (request.word.isEmpty()) {
    return failure(CommandLine::tr("--weight は --word と一緒に使ってください。"));
  }
  request.weight = *weight;
  return {};
}

// After --word and --picture, which it is for.
Result<> readThreshold(const GivenOption& given, BatchRequest& request) {
  if (!given.set) return {};
  bool ok = false;
  // toInt takes whole numbers only, so "50.5" is refused. The bounds are inclusive.
  const int percent = given.value.trimmed().toInt(&ok);
  if (!ok || percent < kLeastDarkPercent || percent > kMostDarkPercent) {
    return failure(CommandLine::tr("しきい値「%1」は %2 から %3 までの整数 (%) にしてください。")
                       .arg(given.value)
                       .arg(kLeastDarkPercent)
                       .arg(kMostDarkPercent));
  }
  // Both --word and --picture come earlier in kOptions, so either one being set is already known
  // here.
  if (request.word.isEmpty() && request.picture.isEmpty()) {
    return failure(CommandLine::tr("--threshold は --word か --picture と一緒に使ってください。"));
  }
  // When --threshold is absent, darkPercent keeps whatever value BatchRequest starts with.
  request.darkPercent = percent;
  return {};
}

Result<> readCount(const GivenOption& given, BatchRequest& request) {
  bool ok = false;
  // --count defaults to "1", so a value is always there. Surrounding spaces are trimmed, so " 20 "
  // reads as 20.
  const int count = given.value.trimmed().toInt(&ok);
  if (!ok || count < 1 || count > kMaxSheets) {
    return failure(CommandLine::tr("枚数「%1」は 1 から %2 までの整数にしてください。")
                       .arg(given.value)
                       .arg(kMaxSheets));
  }
  request.count = count;
  return {};
}

// Without --paper, the paper of the user's locale.
Result<> readPaper(const GivenOption& given, BatchRequest& request) {
  // After this reader runs, request.paper always holds a page size: either the locale's paper or a
  // named one.
  if (!given.set) {
    request.paper = usersPaper();
    return {};
  }
  if (const std::optional<QPageSize> paper = paperNamed(given.value)) {
    request.paper = *paper;
    return {};
  }
  // Any name paperNamed does not know ends here, with the list of accepted names.
  return failure(CommandLine::tr("用紙「%1」が分かりません。A4、A3、A5、B4、B5、ISO-B4、ISO-B5、"
                                 "Letter、Legal、8.5x11in、8.25x11in、8x10in、7x10in、6x9in "
                                 "のどれかにしてください。")
                     .arg(given.value));
}

Result<> readSeed(const GivenOption& given, BatchRequest& request) {
  if (!given.set) return {};
  const QString value = given.value.trimmed();
  bool ok = false;
  // The value is read as an unsigned 64-bit number. Values that overflow or are not numbers leave
  // ok false.
  const std::uint64_t seed = value.toULongLong(&ok);
  // Any value starting with a sign is refused, whatever the conversion made of it, so "+5" and
  // "-0" fail as well as "-1".
  if (!ok || value.startsWith(QLatin1Char('-')) || value.startsWith(QLatin1Char('+'))) {
    return failure(
        CommandLine::tr("乱数の種「%1」は 0 以上の整数にしてください。").arg(given.value));
  }
  // When --seed is absent, the seed stays empty. The batch then draws from the clock, or takes one
  // seed from the clock when answers need the stream again.
  request.seed = seed;
  return {};
}

// A switch, like --gaps. readAnswersPerPage reads this field later.
Result<> readAnswers(const GivenOption& given, BatchRequest& request) {
  request.answers = given.set;
  return {};
}

Result<> readMatch(const GivenOption& given, BatchRequest& request) {
  if (!given.set) return {};
  bool ok = false;
  const double percent = given.value.trimmed().toDouble(&ok);
  // The negated form also refuses NaN, because every comparison with NaN is false. "0" is refused,
  // while "0.5" and "100" are accepted.
  if (!ok || !(percent > 0 && percent <= 100)) {
    return failure(CommandLine::tr("揃える幅「%1」は 0 より大きく 100 以下の数にしてください。")
                       .arg(given.value));
  }
  request.match = percent;
  return {};
}

Result<> readTarget(const GivenOption& given, BatchRequest& request) {
  if (!given.set) return {};
  bool ok = false;
  const double target = given.value.trimmed().toDouble(&ok);
  // As with --match, the negated test also shuts out NaN. The range 1 to kMaxDifficulty is
  // inclusive at both ends.
  if (!ok || !(target >= 1 && target <= kMaxDifficulty)) {
    return failure(CommandLine::tr("目標の難しさ「%1」は 1 から %2 までの数にしてください。")
                       .arg(given.value)
                       .arg(kMaxDifficulty));
  }
  request.target = target;
  return {};
}

Result<> readFigures(const GivenOption& given, BatchRequest& request) {
  if (!given.set) return {};
  // Only the name is checked, ignoring case, so "out.CSV" passes. The file is not opened here.
  if (!given.value.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) {
    return failure(
        CommandLine::tr("数字のファイル「%1」の名前は .csv で終えてください。").arg(given.value));
  }
  request.figures = given.value;
  return {};
}

Result<> readLayout(const GivenOption& given, BatchRequest& request) {
  // --layout defaults to "sheet", so there is always a value to parse.
  const auto layout = pageLayoutOf(given.value);
  if (!layout) {
    return failure(CommandLine::tr("割り付け「%1」が分かりません。sheet、worksheet、2up、4up、"
                                   "book のどれかにしてください。")
                       .arg(given.value));
  }
  // Stored before the checks that follow. readTitle and every later book option read
  // request.layout, and any failure here ends the parse anyway.
  request.layout = *layout;
  // After --output and --size.
  if (request.layout == PageLayout::Book && request.format != SheetFormat::Pdf) {
    return failure(CommandLine::tr("--layout book は PDF (.pdf) にだけ書き出せます。"));
  }
  // A range such as "10-60" is refused under any layout other than book.
  if (request.layout != PageLayout::Book && request.sizeTo) {
    return failure(CommandLine::tr("大きさの範囲 (--size A-B) は --layout book で使えます。"));
  }
  return {};
}

// One spelling of --ink and the way of drawing it selects. The same table feeds inkWords and
// readInk.
struct InkName {
  const char* name;
  SheetInk ink;
};
constexpr std::array<InkName, 2> kInkNames{
    {{"solid", SheetInk::Solid}, {"lines", SheetInk::Lines}}};

// The ink names, in table order, for completion.
QStringList inkWords() {
  QStringList words;
  for (const InkName& n : kInkNames) words << QLatin1String(n.name);
  return words;
}

// --ink defaults to "solid". The trimmed value is compared with each name, ignoring case.
Result<> readInk(const GivenOption& given, BatchRequest& request) {
  for (const InkName& n : kInkNames) {
    if (given.value.trimmed().compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0) {
      request.ink = n.ink;
      return {};
    }
  }
  return failure(CommandLine::tr("描き方「%1」が分かりません。solid か lines にしてください。")
                     .arg(given.value));
}

// After --layout: the window's sheet has no room for a title, which would be lost without a word.
Result<> readTitle(const GivenOption& given, BatchRequest& request) {
  // Trimmed before the checks, so a title of only spaces counts as no title.
  request.title = given.value.trimmed();
  // A sheet refuses any title, and a book demands one. Worksheet, 2up and 4up accept a title or
  // none.
  if (!request.title.isEmpty() && request.layout == PageLayout::Sheet) {
    return failure(
        CommandLine::tr("--title は --layout worksheet、2up、4up と一緒に使ってください "
                        "(窓の用紙には題の場所がありません)。"));
  }
  if (request.title.isEmpty() && request.layout == PageLayout::Book) {
    return failure(CommandLine::tr("--layout book には --title で本の題を指定してください。"));
  }
  return {};
}

// The book's own options, after --layout, --answers and --title.
Failure onlyInBooks(const char* option) {
  // The shared refusal for options that only a book uses. `option` is the long name without its
  // dashes.
  return failure(
      CommandLine::tr("--%1 は --layout book と一緒に使ってください。").arg(QLatin1String(option)));
}

Result<> readSubtitle(const GivenOption& given, BatchRequest& request) {
  if (!given.set) return {};
  // The layout is checked before the value is stored, so a subtitle outside a book is refused, not
  // ignored.
  if (request.layout != PageLayout::Book) return onlyInBooks("subtitle");
  request.subtitle = given.value.trimmed();
  return {};
}

Result<> readAnswersPerPage(const GivenOption& given, BatchRequest& request) {
  if (!given.set) return {};
  // The checks run in this order: book first, then the number, then --answers. A wrong number
  // outside a book is therefore reported as the layout problem.
  if (request.layout != PageLayout::Book) return onlyInBooks("answers-per-page");
  bool ok = false;
  const int count = given.value.trimmed().toInt(&ok);
  // isAnswersPerPage decides which counts are accepted.
  if (!ok || !isAnswersPerPage(count)) {
    return failure(
        CommandLine::tr("1 ページの解答の数「%1」は 1、2、4、6、9 のどれかにしてください。")
            .arg(given.value));
  }
  // --answers comes earlier in kOptions, so request.answers is already settled here.
  if (!request.answers) {
    return failure(CommandLine::tr("--answers-per-page は --answers と一緒に使ってください。"));
  }
  request.answersPerPage = count;
  return {};
}

Result<> readCover(const GivenOption& given, BatchRequest& request) {
  if (!given.set) return {};
  if (request.layout != PageLayout::Book) return onlyInBooks("cover");
  // This is the same extension test readOutput uses, and the only format accepted is PDF.
  if (sheetFormatOf(given.value) != SheetFormat::Pdf) {
    return failure(
        CommandLine::tr("表紙のファイル「%1」の名前は .pdf で終えてください。").arg(given.value));
  }
  request.cover = given.value;
  return {};
}

// One spelling of --paper-stock and the stock it selects. It feeds both stockWords and
// readPaperStock.
struct StockName {
  const char* name;
  PaperStock stock;
};
constexpr std::array<StockName, 2> kStockNames{{
    {"white", PaperStock::White},
    {"cream", PaperStock::Cream},
}};

// The stock names, in table order, for completion.
QStringList stockWords() {
  QStringList words;
  for (const StockName& n : kStockNames) words << QLatin1String(n.name);
  return words;
}

// After --cover.
Result<> readPaperStock(const GivenOption& given, BatchRequest& request) {
  if (!given.set) return {};
  // The option is refused unless the layout is book or a cover file was already read. --cover
  // comes before --paper-stock in kOptions.
  if (request.layout != PageLayout::Book && request.cover.isEmpty()) {
    return onlyInBooks("paper-stock");
  }
  // Names are compared trimmed and without regard to case. The first match is stored.
  for (const StockName& n : kStockNames) {
    if (given.value.trimmed().compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0) {
      request.paperStock = n.stock;
      return {};
    }
  }
  // Any name outside kStockNames ends here.
  return failure(CommandLine::tr("本の紙「%1」が分かりません。white か cream にしてください。")
                     .arg(given.value));
}

using Kind = CommandOption::Kind;
using Completion = CommandOption::Completion;

// Qt's parser prints its own options first; ours follow in this order, which is also the order
// they are checked in, so that of two wrong values the first one listed is the one named.
constexpr std::array<CommandOption, 26> kOptions{{
    {Kind::Help, "h", "help", nullptr, nullptr, nullptr, nullptr, Completion::Nothing, nullptr},
    {Kind::HelpAll, nullptr, "help-all", nullptr, nullptr, nullptr, nullptr, Completion::Nothing,
     nullptr},
    {Kind::Version, "v", "version", nullptr, nullptr, nullptr, nullptr, Completion::Nothing,
     nullptr},
    {Kind::Sheets, "o", "output", "FILE",
     QT_TRANSLATE_NOOP("velkaro::CommandLine",
                       "用紙を書き出すファイル。拡張子で形式が決まります: .pdf "
                       "は全部の用紙を 1 つの文書に、.png と .svg は用紙ごとに name-001.png "
                       "のような番号つきのファイルに。"),
     nullptr, readOutput, Completion::Files, nullptr},
    {Kind::Sheets, nullptr, "size", "N",
     QT_TRANSLATE_NOOP("velkaro::CommandLine",
                       "迷路の大きさ (1 辺のマスの数、1 から 199)。--layout book では 10-60 "
                       "のような範囲も取り、迷路が本の後ろへ向けて大きくなります。"),
     "60", readSize, Completion::Nothing, nullptr},
    {Kind::Sheets, nullptr, "level", "LEVEL",
     QT_TRANSLATE_NOOP("velkaro::CommandLine",
                       "レベル: 初級、中級、上級 (easy、medium、hard、1、2、3 でも可)。"),
     "上級", readLevel, Completion::Words, levelWords},
    {Kind::Sheets, nullptr, "gaps", nullptr,
     QT_TRANSLATE_NOOP("velkaro::CommandLine",
                       "レベルで作ったあと、すき間 のように、迷路が取り残したマスにそれぞれ別の"
                       "通路を掘ります (マスが残らなくなるまで)。"),
     nullptr, readGaps, Completion::Nothing, nullptr},
    {Kind::Sheets, nullptr, "glyph", "TEXT",
     QT_TRANSLATE_NOOP("velkaro::CommandLine",
                       "描字のように、迷路に文字を描き込んでから迷路を作ります。"),
     nullptr, readGlyph, Completion::Nothing, nullptr},
    {Kind::Sheets, nullptr, "word", "TEXT",
     QT_TRANSLATE_NOOP("velkaro::CommandLine",
                       "文字を入れる… のように、迷路に文字 (3 行まで、\\n で改行) "
                       "をふさいでから迷路を作ります。文字の高さが 7 マスに満たないとき、描けない"
                       "文字があるとき、マスの 60 % より多くをふさぐときは断ります。"),
     nullptr, readWord, Completion::Nothing, nullptr},
    {Kind::Sheets, nullptr, "picture", "FILE",
     QT_TRANSLATE_NOOP("velkaro::CommandLine",
                       "絵を入れる… のように、迷路に PNG、JPEG、SVG "
                       "の絵の暗い部分をふさいでから迷路を作ります。"),
     nullptr, readPicture, Completion::Files, nullptr},
    {Kind::Sheets, nullptr, "weight", "WEIGHT",
     QT_TRANSLATE_NOOP("velkaro::CommandLine", "--word の文字の太さ: normal、bold (既定)、black。"),
     nullptr, readWeight, Completion::Words, weightWords},
    {Kind::Sheets, nullptr, "threshold", "PERCENT",
     QT_TRANSLATE_NOOP("velkaro::CommandLine",
                       "--word と --picture がマスをふさぐ暗さ: マスの PERCENT % "
                       "以上が暗いとふさぎます (1 から 99、既定 50)。"),
     nullptr, readThreshold, Completion::Nothing, nullptr},
    {Kind::Sheets, nullptr, "count", "K",
     QT_TRANSLATE_NOOP("velkaro::CommandLine",
                       "用紙の枚数 (1 から 10000)。1 枚ごとに新しい迷路になります。"),
     "1", readCount, Completion::Nothing, nullptr},
    {Kind::Sheets, nullptr, "paper", "PAPER",
     QT_TRANSLATE_NOOP("velkaro::CommandLine",
                       "用紙の大きさ: A4、A3、A5、B4 (257×364 mm)、B5 (182×257 mm)、ISO-B4 "
                       "(250×353 mm)、ISO-B5 (176×250 mm)、Letter、Legal、本の判型 "
                       "8.5x11in、8.25x11in、8x10in、7x10in、6x9in。既定はロケールの用紙 "
                       "(LC_PAPER: en_US などでは Letter、ほかの多くでは A4)。"),
     nullptr, readPaper, Completion::Words, paperWords},
    {Kind::Sheets, nullptr, "seed", "S",
     QT_TRANSLATE_NOOP("velkaro::CommandLine",
                       "乱数の種 (0 以上の整数)。同じ種からは同じ迷路ができます。"),
     nullptr, readSeed, Completion::Nothing, nullptr},
    {Kind::Sheets, nullptr, "answers", nullptr,
     QT_TRANSLATE_NOOP("velkaro::CommandLine",
                       "迷路の用紙のあとに、同じ順で迷路ごとの解答の用紙を加えます (PDF "
                       "では後ろのページに、.png と .svg では name-001-answer.png "
                       "のような名前のファイルに)。出口までの道がない迷路の解答の用紙は、そう書き"
                       "ます。"),
     nullptr, readAnswers, Completion::Nothing, nullptr},
    {Kind::Sheets, nullptr, "match", "PERCENT",
     QT_TRANSLATE_NOOP("velkaro::CommandLine",
                       "どの迷路の手間 (でたらめに歩く子の歩数の見込み) も、組の中央値から "
                       "±PERCENT % に収まるようにします。候補の迷路を枚数の 20 倍まで作って"
                       "選びます。"),
     nullptr, readMatch, Completion::Nothing, nullptr},
    {Kind::Sheets, nullptr, "target", "D",
     QT_TRANSLATE_NOOP("velkaro::CommandLine",
                       "どの迷路の難しさも D (1〜100) から ±--match % (既定 10 %) "
                       "に収まるようにします。大きさとレベルで届かない難しさなら、届く範囲を"
                       "示して止まります。"),
     nullptr, readTarget, Completion::Nothing, nullptr},
    {Kind::Sheets, nullptr, "figures", "FILE.csv",
     QT_TRANSLATE_NOOP("velkaro::CommandLine",
                       "用紙ごとの迷路の数字 (種、道のマス数、選ぶ所、脇道、行き止まり、難しさ、"
                       "でたらめに歩く子の歩数) "
                       "を CSV ファイルに書きます。種の欄の数を --seed に、--count 1 "
                       "と一緒に渡すと、その迷路がもう一度できます。"),
     nullptr, readFigures, Completion::Files, nullptr},
    {Kind::Sheets, nullptr, "layout", "LAYOUT",
     QT_TRANSLATE_NOOP("velkaro::CommandLine",
                       "用紙の割り付け: sheet (窓の用紙、既定)、worksheet (迷路を大きく、題、"
                       "なまえとひづけの欄、番号と難しさ)、2up と 4up (1 枚に 2 つか 4 "
                       "つの迷路)、book (扉、1 ページに 1 つの迷路、後ろに解答をまとめた"
                       "本、PDF のみ)。解答の用紙も同じ割り付けになります。"),
     "sheet", readLayout, Completion::Words, layoutWords},
    {Kind::Sheets, nullptr, "title", "TEXT",
     QT_TRANSLATE_NOOP("velkaro::CommandLine",
                       "worksheet、2up、4up の用紙の上に書く題 (例: 3ねん1くみ)。book "
                       "では扉に書く本の題で、欠かせません。"),
     nullptr, readTitle, Completion::Nothing, nullptr},
    {Kind::Sheets, nullptr, "subtitle", "TEXT",
     QT_TRANSLATE_NOOP("velkaro::CommandLine", "本の扉の、題の下に書く副題。"), nullptr,
     readSubtitle, Completion::Nothing, nullptr},
    {Kind::Sheets, nullptr, "answers-per-page", "N",
     QT_TRANSLATE_NOOP("velkaro::CommandLine",
                       "本の後ろの解答を 1 ページにいくつ載せるか: 1、2、4 (既定)、6、9。"),
     nullptr, readAnswersPerPage, Completion::Words,
     [] {
       // The same five counts that readAnswersPerPage's refusal names. These words are only what
       // the shell suggests; isAnswersPerPage decides what is accepted.
       return QStringList{"1", "2", "4", "6", "9"};
     }},
    {Kind::Sheets, nullptr, "cover", "FILE.pdf",
     QT_TRANSLATE_NOOP("velkaro::CommandLine",
                       "本の表紙 (裏表紙、背、表紙を 1 枚に、裁ち落とし付き) を、この PDF "
                       "ファイルにも書きます。"),
     nullptr, readCover, Completion::Files, nullptr},
    {Kind::Sheets, nullptr, "paper-stock", "STOCK",
     QT_TRANSLATE_NOOP("velkaro::CommandLine",
                       "本の中身の紙: white (既定) か cream。背の厚さが変わります。"),
     nullptr, readPaperStock, Completion::Words, stockWords},
    {Kind::Sheets, nullptr, "ink", "INK",
     QT_TRANSLATE_NOOP("velkaro::CommandLine",
                       "迷路の描き方: solid (黒地に白い通路、窓と同じ、既定) か lines (白地に細い"
                       "黒の壁、インクが少なくて済みます)。道は同じで、どの割り付けにも使えます。"),
     "solid", readInk, Completion::Words, inkWords},
}};

// A word for a bash script, in single quotes.
QString quoted(const QString& word) {
  // Inside single quotes bash treats nothing as special except the quote itself. So each ' becomes
  // '\'' : close the quoting, an escaped quote, then reopen. For example, it's becomes 'it'\''s'.
  QString inner = word;
  inner.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
  return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

}  // namespace

// A view over the static table. It stays valid for the whole run, and it keeps the table's order,
// which is the order options are read and checked in.
std::span<const CommandOption> commandOptions() { return kOptions; }

QStringList spellingsOf(const CommandOption& option) {
  QStringList spellings;
  // The short spelling comes first when there is one. --output gives "-o" then "--output", and
  // --size gives only "--size".
  if (option.shortName != nullptr) spellings << QLatin1Char('-') + QLatin1String(option.shortName);
  spellings << QStringLiteral("--") + QLatin1String(option.longName);
  return spellings;
}

// Builds the whole script from kOptions. Each option that takes a value gets a case arm keyed on
// the word before the cursor. Every spelling goes into the list offered when the current word
// starts with '-'.
QString bashCompletion() {
  QStringList names;
  QStringList cases;
  QStringList ownValues;  // options whose value is the user's own: nothing to offer
  for (const CommandOption& option : kOptions) {
    const QStringList spellings = spellingsOf(option);
    names << spellings;
    // A switch takes no value, so it has no case arm. It is still offered among the option names.
    if (option.valueName == nullptr) continue;
    // A bash case pattern over every spelling, such as "-o|--output".
    const QString pattern = spellings.join(QLatin1Char('|'));
    switch (option.completion) {
      // compopt -o filenames makes bash treat the matches as paths when it shows and completes
      // them. Its errors are thrown away.
      case CommandOption::Completion::Files:
        cases << QStringLiteral(
                     "    %1) compopt -o filenames 2>/dev/null\n"
                     "      mapfile -t COMPREPLY < <(compgen -f -- \"$cur\"); return ;;")
                     .arg(pattern);
        break;
      // The option's words are joined with spaces and quoted as one word for compgen -W.
      case CommandOption::Completion::Words: {
        cases << QStringLiteral(
                     "    %1) mapfile -t COMPREPLY < <(compgen -W %2 -- \"$cur\"); "
                     "return ;;")
                     .arg(pattern, quoted(option.words().join(QLatin1Char(' '))));
        break;
      }
      // Options whose value is the user's own are gathered into a single arm, not one arm each.
      case CommandOption::Completion::Nothing:
        ownValues << pattern;
        break;
    }
  }
  // In this arm the script returns with COMPREPLY still empty, so typing such a value offers
  // nothing instead of option names.
  cases << QStringLiteral("    %1) return ;;").arg(ownValues.join(QLatin1Char('|')));
  // In the script, cur is the word being typed and prev the one before. When = splits --size=60
  // into "--size", "=" and "60", a lone "=" as cur is emptied, and a "=" as prev is stepped over
  // to reach the option name. The case arms then complete values. Otherwise, a word starting with
  // '-' is completed from every spelling.
  return QStringLiteral(
             "# bash completion for velkaro(1); made from the program's option table when it is "
             "built.\n"
             "_velkaro() {\n"
             "  local cur=${COMP_WORDS[COMP_CWORD]} prev=\n"
             "  ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
             "  # --option=value arrives as three words when = breaks words.\n"
             "  if [[ $cur == = ]]; then\n"
             "    cur=\n"
             "  elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then\n"
             "    prev=${COMP_WORDS[COMP_CWORD - 2]}\n"
             "  fi\n"
             "  COMPREPLY=()\n"
             "  case $prev in\n"
             "%1\n"
             "  esac\n"
             "  if [[ $cur == -* ]]; then\n"
             "    mapfile -t COMPREPLY < <(compgen -W %2 -- \"$cur\")\n"
             "  fi\n"
             "}\n"
             "complete -F _velkaro velkaro\n")
      .arg(cases.join(QLatin1Char('\n')), quoted(names.join(QLatin1Char(' '))));
}

}  // namespace velkaro
