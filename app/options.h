// velkaro's command-line options, one row each: the parser, the help, the choice between window
// and command, and the bash completion are all made from this one table.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <span>

#include "batch/batch.h"
#include "platform/result.h"

namespace velkaro {

// The context of the command line's texts in the translations.
class CommandLine {
  Q_DECLARE_TR_FUNCTIONS(velkaro::CommandLine)
};

// What the arguments gave for one option.
struct GivenOption {
  bool set = false;
  QString value;  // as given, or the option's default when not given; empty for a switch
};

struct CommandOption {
  // Help, HelpAll and Version are Qt's own options, which its parser adds and answers itself;
  // the others ask for sheets.
  enum class Kind { Help, HelpAll, Version, Sheets };
  // What the shell offers after the option.
  enum class Completion { Nothing, Words, Files };

  Kind kind;
  const char* shortName;     // "o" for -o, or nullptr
  const char* longName;      // "output" for --output
  const char* valueName;     // shown in the help, as in --size <N>; nullptr for a switch
  const char* help;          // source text in velkaro::CommandLine; nullptr for Qt's own
  const char* defaultValue;  // taken when the option is not given; nullptr for none
  // Checks what was given and puts it into the request; the refusal is one line that names the
  // option or its value. Rows are read in the table's order, so a row may look at what the rows
  // before it have put into the request. nullptr for Qt's own options.
  Result<> (*read)(const GivenOption& given, BatchRequest& request);
  Completion completion;
  QStringList (*words)();  // the values to offer when completion is Words
};

// Every option in the help's order: Qt's own first, then the ones for sheets.
std::span<const CommandOption> commandOptions();

// "-o" or "--output": the spellings of `option` on the command line, the short one first.
QStringList spellingsOf(const CommandOption& option);

// A bash completion script for velkaro: the options' names, the words of the options that take one
// of a few, and files after those that take a file.
QString bashCompletion();

}  // namespace velkaro
