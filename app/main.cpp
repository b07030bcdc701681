// velkaro: starts the program with its first window.
#include <QApplication>

#include "ui/main/form1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  velkaro::Form1 form;
  form.show();
  return QApplication::exec();
}
