// velkaro_bash_completion FILE: writes the bash completion script made from velkaro's option table
// to FILE. Run by the build; not installed.
#include <QFile>
#include <cstdio>

#include "app/options.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  QFile file(QString::fromLocal8Bit(argv[1]));
  const QByteArray script = velkaro::bashCompletion().toUtf8();
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(script) != script.size() || !file.flush()) {
    std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(file.errorString()));
    return 2;
  }
  return 0;
}
