// Date and time texts from the system locale.
#include "platform/qt/clock_texts.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace velkaro {

std::string QtClockTexts::dateText() {
  const QDate date = at_ ? at_->date() : QDate::currentDate();
  return QLocale::system().toString(date, QLocale::ShortFormat).toStdString();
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
  const QTime time = at_ ? at_->time() : QTime::currentTime();
  return QLocale::system().toString(time, format).toStdString();
}

}  // namespace velkaro
