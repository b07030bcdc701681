// Date and time texts from the system locale.
#pragma once

#include <QDateTime>
#include <optional>

#include "platform/clock_texts.h"

namespace velkaro {

class QtClockTexts final : public ClockTexts {
 public:
  // Without `at`, the clock's date and time now; with it, that moment's, every time.
  explicit QtClockTexts(std::optional<QDateTime> at = std::nullopt) : at_(std::move(at)) {}

  // The locale's short date, e.g. 2026/12/12 in a Japanese locale.
  std::string dateText() override;
  // The locale's time with seconds, e.g. 21:10:05.
  std::string timeText() override;

 private:
  std::optional<QDateTime> at_;
};

}  // namespace velkaro
