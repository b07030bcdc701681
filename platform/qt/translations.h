// The user's language: Qt's own texts (standard buttons, dialogs) and the program's.
#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

namespace velkaro {

// The language of the program's own texts for `locale`: "ja" or "en". The texts are written in
// Japanese and translated into English; the first of the locale's preferred languages that is
// either decides, and any other language reads English.
QString programLanguage(const QLocale& locale);

// Installs the translators for `locale` on `app`: Qt's own from the system's Qt translations and
// the program's (":/i18n/velkaro_<programLanguage>.qm") from its resources. Returns how many
// translators were installed.
int installTranslations(QCoreApplication& app, const QLocale& locale = QLocale());

}  // namespace velkaro
