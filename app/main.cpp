// velkaro: starts the program with the opening window, which hands over to the main window; or,
// asked on the command line, writes maze sheets to files without a window.
#include <malloc.h>

#include <QApplication>
#include <QHashFunctions>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "app/command_line.h"
#include "platform/qt/translations.h"
#include "ui/opening/opening_window.h"

namespace {

QtMessageHandler qtHandler = nullptr;

// Without XDG_RUNTIME_DIR (cron, ssh, su) Qt warns once that it falls back to a folder of its own
// and goes on; that is no news to the user. Every other message passes on as it was.
void withoutRuntimeFolderNotice(QtMsgType type, const QMessageLogContext& context,
                                const QString& message) {
  if (type == QtWarningMsg &&
      message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) {
    return;
  }
  if (qtHandler != nullptr) {
    qtHandler(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  qtHandler = qInstallMessageHandler(withoutRuntimeFolderNotice);
  // Sheets need fonts and painting but no display: Qt's offscreen platform, unless one was chosen.
  const bool commandLine = velkaro::wantsCommandLine(argc, argv);
  // Qt's PDF writer takes two 16 MiB buffers for every page and gives them back after it. With
  // glibc's defaults each page then maps fresh memory and faults it in again; keeping such blocks
  // on the heap (documented mallopt settings) makes a batch's PDF about a fifth quicker.
  if (commandLine) {
    constexpr int kMiB = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, 32 * kMiB);  // glibc's largest on 64-bit systems
    mallopt(M_TRIM_THRESHOLD, 64 * kMiB);
  }
  // Without a display Qt would abort with its plugin text; say what to do instead. Qt starts on
  // the offscreen platform only to say it in the session's language.
  const bool noDisplay =
      !commandLine && velkaro::lacksDisplay(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                                            std::getenv("QT_QPA_PLATFORM"));
  if (commandLine && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  if (noDisplay) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Reproducible files: Qt dates a PDF with the local offset, which differs from place to place,
  // so the moment given is written in UTC; and it orders a PDF's fonts by a hash that is seeded
  // afresh in every run unless told otherwise.
  if (commandLine && !qEnvironmentVariableIsEmpty("SOURCE_DATE_EPOCH")) {
    qputenv("TZ", "UTC");
    tzset();
    QHashSeed::setDeterministicGlobalSeed();
  }
  // Then none of the arguments is for Qt either: a "-platform xcb" would still abort.
  int qtArgc = noDisplay ? 1 : argc;
  QApplication app(qtArgc, argv);
  velkaro::installTranslations(app);
  QCoreApplication::setOrganizationName(QStringLiteral("velkaro"));
  QCoreApplication::setApplicationName(QStringLiteral("velkaro"));
  QCoreApplication::setApplicationVersion(QStringLiteral(VELKARO_VERSION));
  if (noDisplay) {
    std::fprintf(stderr, "velkaro: %s\n", qPrintable(velkaro::noDisplayText()));
    return 2;
  }
  if (commandLine) {
    return velkaro::runCommandLine(QCoreApplication::arguments());
  }
  // Deletes itself when it is closed or has handed over.
  auto* opening = new velkaro::OpeningWindow();
  opening->show();
  return QApplication::exec();
}
