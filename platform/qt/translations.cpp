// The user's language: Qt's own texts (standard buttons, dialogs) and the program's.
#include "platform/qt/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace velkaro {

int installTranslations(QCoreApplication& app, const QLocale& locale) {
  int installed = 0;
  const auto install = [&](const QString& name, const QString& folder) {
    auto* translator = new QTranslator(&app);
    if (translator->load(locale, name, QStringLiteral("_"), folder) &&
        QCoreApplication::installTranslator(translator)) {
      ++installed;
    } else {
      delete translator;
    }
  };
  install(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  install(QStringLiteral("velkaro"), QStringLiteral(":/i18n"));
  return installed;
}

}  // namespace velkaro
