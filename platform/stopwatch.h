// A steady reading in milliseconds, for what takes time on the screen (a walk over the maze).
#pragma once

#include <chrono>
#include <cstdint>

namespace velkaro {

class Stopwatch {
 public:
  virtual ~Stopwatch() = default;
  // Milliseconds from some fixed moment; never goes back.
  virtual std::int64_t milliseconds() = 0;
};

class SteadyStopwatch final : public Stopwatch {
 public:
  std::int64_t milliseconds() override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
};

}  // namespace velkaro
