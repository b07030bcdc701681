// velkaro's command line: sheets written to files without a window, and the help and version.
#pragma once

#include <QString>
#include <QStringList>

#include "app/batch.h"

namespace velkaro {

// True when the arguments ask for sheets (or the help or version text), so that the program
// needs no window and no display. Looked at before Qt starts, which is why it reads argv.
bool wantsCommandLine(int argc, const char* const* argv);

// What the arguments ask for: sheets as `request` says, a text to show (the help or the version)
// or nothing, for the reason in `text`, one line.
struct CommandLineRequest {
  enum class Kind { Sheets, Text, Error };
  Kind kind = Kind::Error;
  BatchRequest request;
  QString text;
};

// Reads the arguments without acting on them: every value is checked here, before any file is
// touched.
CommandLineRequest parseBatchRequest(const QStringList& arguments);

// Reads the arguments, makes the sheets and returns the exit status: 0 done, 2 for a request that
// cannot be made, said in one line on the error output.
int runCommandLine(const QStringList& arguments);

}  // namespace velkaro
