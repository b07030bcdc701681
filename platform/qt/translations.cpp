// The user's language: Qt's own texts (standard buttons, dialogs) and the program's.
#include "platform/qt/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace velkaro {

QString programLanguage(const QLocale& locale) {
  // uiLanguages follows LANGUAGE, then LC_ALL, LC_MESSAGES and LANG, so "fr:ja" still reads
  // Japanese; a C or POSIX session lists no language at all and reads English.
  for (const QString& name : locale.uiLanguages()) {
    switch (QLocale(name).language()) {
      case QLocale::Japanese:
        return QStringLiteral("ja");
      case QLocale::English:
        return QStringLiteral("en");
      default:
        break;
    }
  }
  return QStringLiteral("en");
}

int installTranslations(QCoreApplication& app, const QLocale& locale) {
  int installed = 0;
  const auto install = [&](auto&& load) {
    auto* translator = new QTranslator(&app);
    if (load(*translator) && QCoreApplication::installTranslator(translator)) {
      ++installed;
    } else {
      delete translator;
    }
  };
  install([&](QTranslator& t) {
    return t.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  });
  install([&](QTranslator& t) {
    return t.load(QStringLiteral("velkaro_") + programLanguage(locale), QStringLiteral(":/i18n"));
  });
  return installed;
}

}  // namespace velkaro
