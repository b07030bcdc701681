// Stand-ins for the clock and the message boxes in main window tests.
#pragma once

#include <QString>
#include <QStringList>
#include <ostream>
#include <string>

#include "platform/clock_texts.h"
#include "platform/qt/dialogs.h"

QT_BEGIN_NAMESPACE
// Readable QStrings in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace velkaro {

class FixedClock final : public ClockTexts {
 public:
  std::string dateText() override { return "2026/12/12"; }
  std::string timeText() override { return "21:10:05"; }
};

class RecordingDialogs final : public Dialogs {
 public:
  void warn(QWidget*, const QString& title, const QString& text) override {
    titles.push_back(title);
    texts.push_back(text);
  }
  int warnings() const { return static_cast<int>(texts.size()); }
  QStringList titles;
  QStringList texts;
};

}  // namespace velkaro
