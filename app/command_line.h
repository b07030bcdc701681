// velkaro's command line: sheets written to files without a window, and the help and version.
#pragma once

#include <QString>
#include <QStringList>

#include "batch/batch.h"
#include "platform/result.h"

namespace velkaro {

// True when the arguments ask for sheets (or the help or version text), so that the program
// needs no window and no display. Looked at before Qt starts, which is why it reads argv.
bool wantsCommandLine(int argc, const char* const* argv);

// What the arguments ask for: sheets as `request` says, or a text to show (the help or the
// version).
struct CommandLineRequest {
  // FullHelp: the help with Qt's own options, which only runCommandLine can show.
  enum class Kind { Sheets, Text, FullHelp };
  Kind kind = Kind::Sheets;
  BatchRequest request;
  QString text;
};

// Reads the arguments without acting on them: every value is checked here, before any file is
// touched. A refusal is one line.
Result<CommandLineRequest> parseBatchRequest(const QStringList& arguments);

// True when the program cannot open a window: no X or Wayland display named and no platform
// chosen that needs none. Read from the environment before Qt starts, which would abort.
bool lacksDisplay(const char* display, const char* waylandDisplay, const char* platform);
// What the program says then, in one line.
QString noDisplayText();

// Reads the arguments, makes the sheets and returns the exit status: 0 done, 2 for a request that
// cannot be made, said in one line on the error output.
int runCommandLine(const QStringList& arguments);

}  // namespace velkaro
