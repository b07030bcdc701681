// velkaro: starts the program with the opening window, which hands over to the main window; or,
// asked on the command line, writes maze sheets to files without a window.
#include <QApplication>

#include "app/class_set.h"
#include "app/command_line.h"
#include "platform/qt/translations.h"
#include "ui/opening/opening_window.h"

int main(int argc, char* argv[]) {
  // Sheets need fonts and painting but no display: Qt's offscreen platform, unless one was chosen.
  const bool commandLine = velkaro::wantsCommandLine(argc, argv);
  if (commandLine && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  velkaro::installTranslations(app);
  QCoreApplication::setOrganizationName(QStringLiteral("velkaro"));
  QCoreApplication::setApplicationName(QStringLiteral("velkaro"));
  QCoreApplication::setApplicationVersion(QStringLiteral(VELKARO_VERSION));
  if (commandLine) {
    return velkaro::runCommandLine(QCoreApplication::arguments());
  }
  velkaro::setClassSetMaker(velkaro::makeClassSet);
  // Deletes itself when it is closed or has handed over.
  auto* opening = new velkaro::OpeningWindow();
  opening->show();
  return QApplication::exec();
}
