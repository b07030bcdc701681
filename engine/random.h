// The random source: reseed from the clock, draw a uniform number in [0, 1).
#pragma once

namespace velkaro {

class Random {
 public:
  virtual ~Random() = default;
  virtual void reseed() = 0;
  virtual double draw() = 0;
};

}  // namespace velkaro
