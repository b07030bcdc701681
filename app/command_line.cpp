// velkaro's command line: the arguments read through the option table, and the run they ask for.
#include "app/command_line.h"

#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "app/options.h"
#include "batch/batch.h"

namespace velkaro {
namespace {

int fail(const QString& reason) {
  std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
               qPrintable(reason));
  return 2;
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
    for (const CommandOption& option : commandOptions()) {
      if (argument.starts_with("--")) {
        if (argument.substr(2) == option.longName) return true;
      } else if (option.shortName != nullptr && argument.starts_with('-')) {
        const std::string_view name = argument.substr(1);
        // "-oFILE": a short option with its value run on.
        if (option.valueName != nullptr ? name.starts_with(option.shortName)
                                        : name == option.shortName) {
          return true;
        }
      }
    }
  }
  return false;
}

namespace {

// Reads the arguments with `parser`, which keeps what it found (runCommandLine needs it for the
// help with Qt's own options).
Result<CommandLineRequest> parseWith(QCommandLineParser& parser, const QStringList& arguments) {
  using Kind = CommandLineRequest::Kind;
  parser.setApplicationDescription(
      CommandLine::tr("印刷用の迷路を作ります。--output "
                      "を付けると、窓を開かずに迷路の用紙をファイルに書き出します。\n"
                      "MIT ライセンスのもとで配布されています。"));
  for (const CommandOption& option : commandOptions()) {
    switch (option.kind) {
      case CommandOption::Kind::Help:
        parser.addHelpOption();  // --help-all with it
        break;
      case CommandOption::Kind::HelpAll:
        break;
      case CommandOption::Kind::Version:
        parser.addVersionOption();
        break;
      case CommandOption::Kind::Sheets: {
        QStringList names;
        if (option.shortName != nullptr) names << QLatin1String(option.shortName);
        names << QLatin1String(option.longName);
        QCommandLineOption added(names, CommandLine::tr(option.help));
        if (option.valueName != nullptr) added.setValueName(QLatin1String(option.valueName));
        if (option.defaultValue != nullptr) {
          added.setDefaultValue(QString::fromUtf8(option.defaultValue));
        }
        parser.addOption(added);
        break;
      }
    }
  }

  if (!parser.parse(arguments)) return failure(parser.errorText());
  if (parser.isSet(QStringLiteral("help-all"))) return CommandLineRequest{Kind::FullHelp, {}, {}};
  if (parser.isSet(QStringLiteral("help"))) {
    return CommandLineRequest{Kind::Text, {}, parser.helpText()};
  }
  if (parser.isSet(QStringLiteral("version"))) {
    return CommandLineRequest{Kind::Text,
                              {},
                              QCoreApplication::applicationName() + QLatin1Char(' ') +
                                  QCoreApplication::applicationVersion() + QLatin1Char('\n')};
  }
  // A second value would silently win over the first: say so instead.
  const QStringList found = parser.optionNames();
  for (const CommandOption& option : commandOptions()) {
    if (option.kind != CommandOption::Kind::Sheets) continue;
    const auto times = std::count_if(found.begin(), found.end(), [&option](const QString& name) {
      return name == QLatin1String(option.longName) ||
             (option.shortName != nullptr && name == QLatin1String(option.shortName));
    });
    if (times > 1) {
      return failure(CommandLine::tr("--%1 は 1 回だけ指定してください。")
                         .arg(QLatin1String(option.longName)));
    }
  }
  if (!parser.positionalArguments().isEmpty()) {
    return failure(
        CommandLine::tr("余分な引数があります: %1").arg(parser.positionalArguments().join(' ')));
  }

  BatchRequest request;
  for (const CommandOption& option : commandOptions()) {
    if (option.read == nullptr) continue;
    const QString name = QLatin1String(option.longName);
    GivenOption given{parser.isSet(name), {}};
    // A switch has no value to ask the parser for.
    if (option.valueName != nullptr) given.value = parser.value(name);
    if (const Result<> read = option.read(given, request); !read) return failure(read.error());
  }
  const auto madeAt = sourceDate();
  if (!madeAt) {
    return failure(CommandLine::tr("SOURCE_DATE_EPOCH「%1」は 0 以上の整数 (1970 年からの秒数) "
                                   "にしてください。")
                       .arg(qEnvironmentVariable("SOURCE_DATE_EPOCH")));
  }
  request.madeAt = *madeAt;
  return CommandLineRequest{Kind::Sheets, request, {}};
}

}  // namespace

Result<CommandLineRequest> parseBatchRequest(const QStringList& arguments) {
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
  const Result<CommandLineRequest> asked = parseWith(parser, arguments);
  if (!asked) return fail(asked.error());
  switch (asked->kind) {
    case CommandLineRequest::Kind::FullHelp:
      // Qt's own options are listed only by the parser's own help, which ends the program.
      parser.process(arguments);
      return 0;
    case CommandLineRequest::Kind::Text:
      std::fputs(qPrintable(asked->text), stdout);
      return 0;
    case CommandLineRequest::Kind::Sheets:
      break;
  }
  // The bar is for a person watching a long run, not for a log.
  const bool showBar = asked->request.count >= 20 && isatty(STDERR_FILENO) != 0;
  const Result<> made = makeSheets(asked->request, showBar ? showProgress : nullptr);
  return made ? 0 : fail(made.error());
}

}  // namespace velkaro
