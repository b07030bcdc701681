// velkaro: starts the program with the opening window, which hands over to the main window.
#include <QApplication>

#include "platform/qt/translations.h"
#include "ui/opening/opening_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  velkaro::installTranslations(app);
  // Deletes itself when it is closed or has handed over.
  auto* opening = new velkaro::OpeningWindow();
  opening->show();
  return QApplication::exec();
}
