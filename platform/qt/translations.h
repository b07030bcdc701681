// The user's language: Qt's own texts (standard buttons, dialogs) and the program's.
#pragma once

#include <QLocale>

class QCoreApplication;

namespace velkaro {

// Installs the translators for `locale` on `app`: Qt's own from the system's Qt translations and
// the program's from its resources. A language without translations keeps the built-in texts.
// Returns how many translators were installed.
int installTranslations(QCoreApplication& app, const QLocale& locale = QLocale());

}  // namespace velkaro
