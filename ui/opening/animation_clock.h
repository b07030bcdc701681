// What drives the opening animation: a repeating timer whose interval may change between events.
#pragma once

#include <QString>
#include <functional>

class QObject;
class QTimer;

namespace velkaro {

class AnimationClock {
 public:
  virtual ~AnimationClock() = default;
  // Called at every event until stopped.
  virtual void onEvent(std::function<void()> handler) = 0;
  virtual void start() = 0;
  virtual void stop() = 0;
  // The wait before the next event, in milliseconds; a change takes effect for the next event.
  virtual void setInterval(int ms) = 0;
  virtual int interval() const = 0;
  virtual bool isActive() const = 0;
};

// The real clock: a precise Qt timer owned by `owner` and named `name`, never early, so the
// animation keeps its schedule.
class TimerClock final : public AnimationClock {
 public:
  TimerClock(QObject* owner, const QString& name);

  void onEvent(std::function<void()> handler) override;
  void start() override;
  void stop() override;
  void setInterval(int ms) override;
  int interval() const override;
  bool isActive() const override;

 private:
  QTimer* timer_;
};

}  // namespace velkaro
