// velkaro's command line: sheets written to files without a window, and the help and version.
#pragma once

#include <QStringList>

namespace velkaro {

// True when the arguments ask for sheets (or the help or version text), so that the program
// needs no window and no display. Looked at before Qt starts, which is why it reads argv.
bool wantsCommandLine(int argc, const char* const* argv);

// Reads the arguments, makes the sheets and returns the exit status: 0 done, 2 for a request that
// cannot be made, said in one line on the error output.
int runCommandLine(const QStringList& arguments);

}  // namespace velkaro
