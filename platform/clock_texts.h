// The current date and time as text in the user's locale.
#pragma once

#include <string>

namespace velkaro {

class ClockTexts {
 public:
  virtual ~ClockTexts() = default;
  virtual std::string dateText() = 0;
  virtual std::string timeText() = 0;
};

}  // namespace velkaro
