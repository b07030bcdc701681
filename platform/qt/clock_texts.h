// Date and time texts from the system locale.
#pragma once

#include "platform/clock_texts.h"

namespace velkaro {

class QtClockTexts final : public ClockTexts {
 public:
  // The locale's short date, e.g. 2026/12/12 in a Japanese locale.
  std::string dateText() override;
  // The locale's time with seconds, e.g. 21:10:05.
  std::string timeText() override;
};

}  // namespace velkaro
