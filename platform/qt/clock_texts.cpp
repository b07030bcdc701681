// Date and time texts from the system locale.
#include "platform/qt/clock_texts.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace velkaro {

std::string QtClockTexts::dateText() {
  return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

std::string QtClockTexts::timeText() {
  // A serial line needs the seconds; many locales' short time format leaves them out.
  QString format = QLocale::system().timeFormat(QLocale::ShortFormat);
  if (!format.contains(QLatin1Char('s'))) {
    const qsizetype minutes = format.indexOf(QLatin1String("mm"));
    if (minutes >= 0) {
      format.insert(minutes + 2, QLatin1String(":ss"));
    } else {
      format = QStringLiteral("HH:mm:ss");
    }
  }
  return QLocale::system().toString(QTime::currentTime(), format).toStdString();
}

}  // namespace velkaro
