// The program's English for a test that reads its texts in both languages: installed while an
// English object lives.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

namespace velkaro {

class English {
 public:
  English() {
    EXPECT_TRUE(translator_.load(QStringLiteral(":/i18n/velkaro_en.qm")));
    QCoreApplication::installTranslator(&translator_);
  }
  ~English() { QCoreApplication::removeTranslator(&translator_); }
  English(const English&) = delete;
  English& operator=(const English&) = delete;

 private:
  QTranslator translator_;
};

}  // namespace velkaro
