// A run of the batch layer off the window's thread, as the dialogs that make many sheets start
// one: its progress and its end reach the dialog on the window's thread, through queued calls, so
// the window stays responsive; a cancel is a flag the run reads between two mazes.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <atomic>
#include <functional>
#include <utility>

#include "platform/result.h"

namespace velkaro {

template <class T>
class BackgroundRun {
 public:
  using Progress = std::function<void(int done, int total)>;
  using Work = std::function<Result<T>(const Progress&, const std::atomic<bool>& cancel)>;

  // `owner` hears of the run on its thread, and only while it lives.
  explicit BackgroundRun(QObject& owner) : owner_(owner) {}
  BackgroundRun(const BackgroundRun&) = delete;
  BackgroundRun& operator=(const BackgroundRun&) = delete;
  // A run still going is cancelled and waited for.
  ~BackgroundRun() {
    if (thread_ == nullptr) return;
    stop_ = true;
    thread_->wait();
    delete thread_;
  }

  bool running() const { return thread_ != nullptr; }
  void cancel() { stop_ = true; }
  // Whether the last run was asked to stop.
  bool cancelled() const { return stop_; }

  // Starts `work` on a thread of its own, unless a run is going. `progressed` and `ended` are
  // called on the owner's thread; when `ended` is called the run is over.
  void start(Work work, Progress progressed, std::function<void(const Result<T>&)> ended) {
    if (thread_ != nullptr) return;
    stop_ = false;
    thread_ = QThread::create([this, work = std::move(work), progressed = std::move(progressed),
                               ended = std::move(ended)] {
      const Result<T> made = work(
          [this, &progressed](int done, int total) {
            QMetaObject::invokeMethod(
                &owner_, [progressed, done, total] { progressed(done, total); },
                Qt::QueuedConnection);
          },
          stop_);
      QMetaObject::invokeMethod(
          &owner_,
          [this, made, ended] {
            thread_->wait();
            delete thread_;
            thread_ = nullptr;
            ended(made);
          },
          Qt::QueuedConnection);
    });
    thread_->start();
  }

 private:
  QObject& owner_;
  QThread* thread_ = nullptr;
  std::atomic<bool> stop_ = false;
};

}  // namespace velkaro
