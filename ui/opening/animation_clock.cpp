// The opening animation's real clock.
#include "ui/opening/animation_clock.h"

#include <QTimer>
#include <utility>

namespace velkaro {

// The timer is a child of `owner`, so Qt deletes it along with the owner.
TimerClock::TimerClock(QObject* owner, const QString& name) : timer_(new QTimer(owner)) {
  timer_->setObjectName(name);
  timer_->setTimerType(Qt::PreciseTimer);
}

void TimerClock::onEvent(std::function<void()> handler) {
  // Each call adds a handler rather than replacing one; with the timer as context, the connection
  // ends when the timer is deleted.
  QObject::connect(timer_, &QTimer::timeout, timer_, std::move(handler));
}

void TimerClock::start() { timer_->start(); }
void TimerClock::stop() { timer_->stop(); }
void TimerClock::setInterval(int ms) { timer_->setInterval(ms); }
int TimerClock::interval() const { return timer_->interval(); }
bool TimerClock::isActive() const { return timer_->isActive(); }

}  // namespace velkaro
