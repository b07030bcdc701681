// velkaro's command line.
#include "app/command_line.h"

#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <array>
#include <cstdio>
#include <string_view>

#include "app/batch.h"
#include "engine/size_text.h"

namespace velkaro {

// The context of the command line's texts in the translations.
class CommandLine {
  Q_DECLARE_TR_FUNCTIONS(velkaro::CommandLine)
};

namespace {

// The options that turn the program into a command: a window never needs them.
constexpr std::array<std::string_view, 14> kCommandOptions{
    "-o",     "--output",  "--size", "--level", "--glyph",    "--count", "--paper",
    "--seed", "--answers", "-h",     "--help",  "--help-all", "-v",      "--version"};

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

CommandLineRequest parseBatchRequest(const QStringList& arguments) {
  const auto failed = [](const QString& reason) {
    return CommandLineRequest{CommandLineRequest::Kind::Error, {}, reason};
  };
  QCommandLineParser parser;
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
  parser.addOptions({output, size, level, glyph, count, paper, seed, answers});

  if (!parser.parse(arguments)) return failed(parser.errorText());
  if (parser.isSet(help)) return {CommandLineRequest::Kind::Text, {}, parser.helpText()};
  if (parser.isSet(version)) {
    return {CommandLineRequest::Kind::Text,
            {},
            QCoreApplication::applicationName() + QLatin1Char(' ') +
                QCoreApplication::applicationVersion() + QLatin1Char('\n')};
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
  return {CommandLineRequest::Kind::Sheets, request, {}};
}

int runCommandLine(const QStringList& arguments) {
  const CommandLineRequest asked = parseBatchRequest(arguments);
  switch (asked.kind) {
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
  const QString error = makeSheets(asked.request, showBar ? showProgress : nullptr);
  return error.isEmpty() ? 0 : fail(error);
}

}  // namespace velkaro
