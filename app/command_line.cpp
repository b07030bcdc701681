// velkaro's command line.
#include "app/command_line.h"

#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTimeZone>
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "batch/batch.h"
#include "batch/cell_stencils.h"
#include "engine/size_text.h"

namespace velkaro {

// The context of the command line's texts in the translations.
class CommandLine {
  Q_DECLARE_TR_FUNCTIONS(velkaro::CommandLine)
};

namespace {

// The options that turn the program into a command: a window never needs them.
constexpr std::array<std::string_view, 20> kCommandOptions{
    "-o",      "--output", "--size", "--level",    "--glyph", "--word",    "--picture",
    "--count", "--paper",  "--seed", "--answers",  "--match", "--figures", "--layout",
    "--title", "-h",       "--help", "--help-all", "-v",      "--version"};

int fail(const QString& reason) {
  std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
               qPrintable(reason));
  return 2;
}

std::optional<Level> levelOf(const QString& value) {
  struct Name {
    const char* name;
    Level level;
  };
  static constexpr std::array<Name, 9> kNames{{
      {"初級", Level::Beginner},
      {"中級", Level::Intermediate},
      {"上級", Level::Advanced},
      {"beginner", Level::Beginner},
      {"intermediate", Level::Intermediate},
      {"advanced", Level::Advanced},
      {"1", Level::Beginner},
      {"2", Level::Intermediate},
      {"3", Level::Advanced},
  }};
  for (const Name& n : kNames) {
    if (value.trimmed().compare(QString::fromUtf8(n.name), Qt::CaseInsensitive) == 0) {
      return n.level;
    }
  }
  return std::nullopt;
}

std::optional<QPageSize> paperOf(const QString& value) {
  struct Name {
    const char* name;
    QPageSize::PageSizeId id;
  };
  // B5 is the Japanese B5 (182 x 257 mm) that schools print on; ISO-B5 is 176 x 250 mm.
  static constexpr std::array<Name, 7> kNames{{
      {"A4", QPageSize::A4},
      {"A3", QPageSize::A3},
      {"A5", QPageSize::A5},
      {"B5", QPageSize::JisB5},
      {"ISO-B5", QPageSize::B5},
      {"Letter", QPageSize::Letter},
      {"Legal", QPageSize::Legal},
  }};
  for (const Name& n : kNames) {
    if (value.trimmed().compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0) {
      return QPageSize(n.id);
    }
  }
  return std::nullopt;
}

// SOURCE_DATE_EPOCH, the moment reproducible files say they were made: nothing inside when it is
// unset or empty, nullopt when it is no count of seconds.
std::optional<std::optional<QDateTime>> sourceDate() {
  const QString value = qEnvironmentVariable("SOURCE_DATE_EPOCH").trimmed();
  if (value.isEmpty()) return std::optional<QDateTime>{};
  bool ok = false;
  const qlonglong seconds = value.toLongLong(&ok);
  // Up to the year 9999, which the PDF's date has room for.
  if (!ok || seconds < 0 || seconds > 253402300799LL || !value.front().isDigit()) {
    return std::nullopt;
  }
  return std::optional<QDateTime>{QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc())};
}

// A bar on the error output, redrawn in place as the sheets are made.
void showProgress(int done, int total) {
  constexpr int kWidth = 40;
  const int filled = done * kWidth / total;
  std::fprintf(stderr, "\r[%s%s] %d/%d", std::string(static_cast<std::size_t>(filled), '#').c_str(),
               std::string(static_cast<std::size_t>(kWidth - filled), '.').c_str(), done, total);
  if (done == total) std::fputc('\n', stderr);
  std::fflush(stderr);
}

}  // namespace

bool wantsCommandLine(int argc, const char* const* argv) {
  for (int k = 1; k < argc; ++k) {
    std::string_view argument = argv[k];
    argument = argument.substr(0, argument.find('='));
    // "-oFILE": the output option with its value run on.
    if (argument.starts_with("-o") && !argument.starts_with("--")) return true;
    for (std::string_view option : kCommandOptions) {
      if (argument == option) return true;
    }
  }
  return false;
}

namespace {

// Reads the arguments with `parser`, which keeps what it found (runCommandLine needs it for the
// help with Qt's own options).
CommandLineRequest parseWith(QCommandLineParser& parser, const QStringList& arguments) {
  const auto failed = [](const QString& reason) {
    return CommandLineRequest{CommandLineRequest::Kind::Error, {}, reason};
  };
  parser.setApplicationDescription(
      CommandLine::tr("印刷用の迷路を作ります。--output "
                      "を付けると、窓を開かずに迷路の用紙をファイルに書き出します。\n"
                      "MIT ライセンスのもとで配布されています。"));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption output(
      {QStringLiteral("o"), QStringLiteral("output")},
      CommandLine::tr(
          "用紙を書き出すファイル。拡張子で形式が決まります: .pdf は全部の用紙を 1 つの文書に、"
          ".png と .svg は用紙ごとに name-001.png のような番号つきのファイルに。"),
      QStringLiteral("FILE"));
  const QCommandLineOption size(QStringLiteral("size"),
                                CommandLine::tr("迷路の大きさ (1 辺のマスの数、1 から 199)。"),
                                QStringLiteral("N"), QStringLiteral("60"));
  const QCommandLineOption level(
      QStringLiteral("level"),
      CommandLine::tr(
          "レベル: 初級、中級、上級 (beginner、intermediate、advanced、1、2、3 でも可)。"),
      QStringLiteral("LEVEL"), QStringLiteral("上級"));
  const QCommandLineOption glyph(
      QStringLiteral("glyph"),
      CommandLine::tr("描字のように、迷路に文字を描き込んでから迷路を作ります。"),
      QStringLiteral("TEXT"));
  const QCommandLineOption word(
      QStringLiteral("word"),
      CommandLine::tr("文字を入れる… のように、迷路に太い文字 (3 行まで、\\n で改行) をふさいで"
                      "から迷路を作ります。"),
      QStringLiteral("TEXT"));
  const QCommandLineOption picture(
      QStringLiteral("picture"),
      CommandLine::tr("絵を入れる… のように、迷路に PNG、JPEG、SVG の絵の暗い部分をふさいでから"
                      "迷路を作ります。"),
      QStringLiteral("FILE"));
  const QCommandLineOption count(
      QStringLiteral("count"),
      CommandLine::tr("用紙の枚数 (1 から 10000)。1 枚ごとに新しい迷路になります。"),
      QStringLiteral("K"), QStringLiteral("1"));
  const QCommandLineOption paper(
      QStringLiteral("paper"),
      CommandLine::tr(
          "用紙の大きさ: A4、A3、A5、B5 (182×257 mm)、ISO-B5 (176×250 mm)、Letter、Legal。"),
      QStringLiteral("PAPER"), QStringLiteral("A4"));
  const QCommandLineOption seed(
      QStringLiteral("seed"),
      CommandLine::tr("乱数の種 (0 以上の整数)。同じ種からは同じ迷路ができます。"),
      QStringLiteral("S"));
  const QCommandLineOption answers(
      QStringLiteral("answers"),
      CommandLine::tr(
          "迷路の用紙のあとに、同じ順で迷路ごとの解答の用紙を加えます (PDF "
          "では後ろのページに、.png と .svg では name-001-answer.png "
          "のような名前のファイルに)。出口までの道がない迷路の解答の用紙は、そう書きます。"));
  const QCommandLineOption match(
      QStringLiteral("match"),
      CommandLine::tr("どの迷路の難しさも、組の難しさの中央値から ±PERCENT % "
                      "に収まるようにします。候補の迷路を枚数の 20 倍まで作って選びます。"),
      QStringLiteral("PERCENT"));
  const QCommandLineOption figures(
      QStringLiteral("figures"),
      CommandLine::tr("用紙ごとの迷路の数字 (種、道のマス数、選ぶ所、脇道、行き止まり、難しさ) "
                      "を CSV ファイルに書きます。種の欄の数を --seed に、--count 1 "
                      "と一緒に渡すと、その迷路がもう一度できます。"),
      QStringLiteral("FILE.csv"));
  const QCommandLineOption layout(
      QStringLiteral("layout"),
      CommandLine::tr("用紙の割り付け: sheet (窓の用紙、既定)、worksheet (迷路を大きく、題、"
                      "なまえとひづけの欄、番号と難しさ)、2up と 4up (1 枚に 2 つか 4 "
                      "つの迷路)。解答の用紙も同じ割り付けになります。"),
      QStringLiteral("LAYOUT"), QStringLiteral("sheet"));
  const QCommandLineOption title(
      QStringLiteral("title"),
      CommandLine::tr("worksheet、2up、4up の用紙の上に書く題 (例: 3ねん1くみ)。"),
      QStringLiteral("TEXT"));
  const QList<QCommandLineOption> options{output, size, level,   glyph, word,    picture, count,
                                          paper,  seed, answers, match, figures, layout,  title};
  parser.addOptions(options);

  if (!parser.parse(arguments)) return failed(parser.errorText());
  if (parser.isSet(QStringLiteral("help-all"))) return {CommandLineRequest::Kind::FullHelp, {}, {}};
  if (parser.isSet(help)) return {CommandLineRequest::Kind::Text, {}, parser.helpText()};
  if (parser.isSet(version)) {
    return {CommandLineRequest::Kind::Text,
            {},
            QCoreApplication::applicationName() + QLatin1Char(' ') +
                QCoreApplication::applicationVersion() + QLatin1Char('\n')};
  }
  // A second value would silently win over the first: say so instead.
  const QStringList found = parser.optionNames();
  for (const QCommandLineOption& option : options) {
    const auto times = std::count_if(found.begin(), found.end(), [&option](const QString& name) {
      return option.names().contains(name);
    });
    if (times > 1) {
      return failed(
          CommandLine::tr("--%1 は 1 回だけ指定してください。").arg(option.names().last()));
    }
  }
  if (!parser.positionalArguments().isEmpty()) {
    return failed(
        CommandLine::tr("余分な引数があります: %1").arg(parser.positionalArguments().join(' ')));
  }
  if (!parser.isSet(output) || parser.value(output).isEmpty()) {
    return failed(CommandLine::tr("用紙を書き出すファイルを --output (-o) で指定してください。"));
  }

  BatchRequest request;
  request.output = parser.value(output);
  const auto format = sheetFormatOf(request.output);
  if (!format) {
    return failed(
        CommandLine::tr("「%1」の拡張子が分かりません。.pdf、.png、.svg のどれかにしてください。")
            .arg(request.output));
  }
  request.format = *format;
  const auto n = parseMazeSize(parser.value(size).toStdString());
  if (!n) {
    return failed(CommandLine::tr("迷路の大きさ「%1」は 1 から 199 までの整数ではありません。")
                      .arg(parser.value(size)));
  }
  request.size = *n;
  const auto chosenLevel = levelOf(parser.value(level));
  if (!chosenLevel) {
    return failed(
        CommandLine::tr("レベル「%1」が分かりません。初級、中級、上級のどれかにしてください。")
            .arg(parser.value(level)));
  }
  request.level = *chosenLevel;
  request.glyph = parser.value(glyph);
  if (parser.isSet(word)) {
    request.word = lineBreaksFromCommandLine(parser.value(word));
    if (request.word.trimmed().isEmpty()) {
      return failed(CommandLine::tr("--word に入れる文字がありません。"));
    }
  }
  if (parser.isSet(picture)) {
    request.picture = parser.value(picture);
    const QFileInfo file(request.picture);
    if (request.picture.isEmpty()) {
      return failed(CommandLine::tr("--picture に絵のファイルを指定してください。"));
    }
    if (!file.isFile() || !file.isReadable()) {
      return failed(CommandLine::tr("絵のファイル「%1」を読めません。").arg(request.picture));
    }
  }
  bool ok = false;
  request.count = parser.value(count).trimmed().toInt(&ok);
  if (!ok || request.count < 1 || request.count > kMaxSheets) {
    return failed(CommandLine::tr("枚数「%1」は 1 から %2 までの整数にしてください。")
                      .arg(parser.value(count))
                      .arg(kMaxSheets));
  }
  const auto chosenPaper = paperOf(parser.value(paper));
  if (!chosenPaper) {
    return failed(CommandLine::tr("用紙「%1」が分かりません。A4、A3、A5、B5、ISO-B5、Letter、Legal "
                                  "のどれかにしてください。")
                      .arg(parser.value(paper)));
  }
  request.paper = *chosenPaper;
  if (parser.isSet(seed)) {
    const QString value = parser.value(seed).trimmed();
    request.seed = value.toULongLong(&ok);
    if (!ok || value.startsWith(QLatin1Char('-')) || value.startsWith(QLatin1Char('+'))) {
      return failed(
          CommandLine::tr("乱数の種「%1」は 0 以上の整数にしてください。").arg(parser.value(seed)));
    }
  }

  request.answers = parser.isSet(answers);
  const auto madeAt = sourceDate();
  if (!madeAt) {
    return failed(CommandLine::tr("SOURCE_DATE_EPOCH「%1」は 0 以上の整数 (1970 年からの秒数) "
                                  "にしてください。")
                      .arg(qEnvironmentVariable("SOURCE_DATE_EPOCH")));
  }
  request.madeAt = *madeAt;
  if (parser.isSet(match)) {
    const double percent = parser.value(match).trimmed().toDouble(&ok);
    if (!ok || !(percent > 0 && percent <= 100)) {
      return failed(CommandLine::tr("揃える幅「%1」は 0 より大きく 100 以下の数にしてください。")
                        .arg(parser.value(match)));
    }
    request.match = percent;
  }
  if (parser.isSet(figures)) {
    request.figures = parser.value(figures);
    if (!request.figures.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) {
      return failed(CommandLine::tr("数字のファイル「%1」の名前は .csv で終えてください。")
                        .arg(request.figures));
    }
  }
  const auto chosenLayout = pageLayoutOf(parser.value(layout));
  if (!chosenLayout) {
    return failed(CommandLine::tr("割り付け「%1」が分かりません。sheet、worksheet、2up、4up "
                                  "のどれかにしてください。")
                      .arg(parser.value(layout)));
  }
  request.layout = *chosenLayout;
  request.title = parser.value(title).trimmed();
  if (!request.title.isEmpty() && request.layout == PageLayout::Sheet) {
    return failed(
        CommandLine::tr("--title は --layout worksheet、2up、4up と一緒に使ってください "
                        "(窓の用紙には題の場所がありません)。"));
  }
  return {CommandLineRequest::Kind::Sheets, request, {}};
}

}  // namespace

CommandLineRequest parseBatchRequest(const QStringList& arguments) {
  QCommandLineParser parser;
  return parseWith(parser, arguments);
}

bool lacksDisplay(const char* display, const char* waylandDisplay, const char* platform) {
  const auto empty = [](const char* value) { return value == nullptr || *value == '\0'; };
  if (!empty(display) || !empty(waylandDisplay)) return false;
  if (empty(platform)) return true;
  const std::string_view chosen = platform;
  return chosen.starts_with("xcb") || chosen.starts_with("wayland");
}

QString noDisplayText() {
  return CommandLine::tr("画面がありません: 窓を開かずに用紙を作るには -o FILE を使ってください。");
}

int runCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  const CommandLineRequest asked = parseWith(parser, arguments);
  switch (asked.kind) {
    case CommandLineRequest::Kind::FullHelp:
      // Qt's own options are listed only by the parser's own help, which ends the program.
      parser.process(arguments);
      return 0;
    case CommandLineRequest::Kind::Text:
      std::fputs(qPrintable(asked.text), stdout);
      return 0;
    case CommandLineRequest::Kind::Error:
      return fail(asked.text);
    case CommandLineRequest::Kind::Sheets:
      break;
  }
  // The bar is for a person watching a long run, not for a log.
  const bool showBar = asked.request.count >= 20 && isatty(STDERR_FILENO) != 0;
  const Result<> made = makeSheets(asked.request, showBar ? showProgress : nullptr);
  return made ? 0 : fail(made.error());
}

}  // namespace velkaro
