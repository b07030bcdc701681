// Writes the main window's design for the end-to-end test as JSON: the client area and every
// control's place (left, top, width, height), in the window's pixels.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <cstdio>

#include "platform/qt/twips.h"
#include "sheet/main_window_layout.h"

int main(int argc, char** argv) {
  using namespace velkaro;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.json\n", argv[0]);
    return 2;
  }
  QJsonObject controls;
  for (const ControlDesign& d : kMainWindowDesign) {
    const QRect place = twipsRect(d);
    controls.insert(QString::fromUtf8(d.name.data(), static_cast<qsizetype>(d.name.size())),
                    QJsonArray{place.x(), place.y(), place.width(), place.height()});
  }
  const QJsonObject design{
      {QStringLiteral("client"),
       QJsonArray{twipsToPixels(kClientWidthTwips), twipsToPixels(kClientHeightTwips)}},
      {QStringLiteral("controls"), controls}};
  QFile out(QString::fromLocal8Bit(argv[1]));
  const bool written = out.open(QIODevice::WriteOnly) &&
                       out.write(QJsonDocument(design).toJson()) >= 0 && out.flush();
  out.close();
  if (!written || out.error() != QFileDevice::NoError) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
