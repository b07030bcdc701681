// The session's language for the tests that CTest runs once per locale: the program's translations,
// installed once, and the language LANG must give, which CTest passes as VELKARO_EXPECTED_LANGUAGE.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "platform/qt/translations.h"

namespace velkaro {

inline void installSessionTranslations() {
  static const int installed = installTranslations(*QCoreApplication::instance());
  (void)installed;
}

// "en" or "ja"; anything else is a test set up wrongly.
inline QString expectedLanguage() { return qEnvironmentVariable("VELKARO_EXPECTED_LANGUAGE"); }

// True when the text has a kana or a CJK ideograph in it.
inline bool hasJapanese(const QString& text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if ((u >= 0x3040 && u <= 0x30ff) || (u >= 0x4e00 && u <= 0x9fff)) return true;
  }
  return false;
}

}  // namespace velkaro
