// The outcome of an operation that can fail with a message for the user: its value, or why there
// is none, in one line. Every such operation in velkaro returns one; none reports a failure
// through a flag, an empty text or an exception.
#pragma once

#include <QString>
#include <utility>
#include <variant>

namespace velkaro {

// Why an operation failed, in words for the user. Made with failure(…) so that a Result<QString>
// cannot take a message for its value by mistake.
struct Failure {
  QString message;
};

[[nodiscard]] inline Failure failure(QString message) { return Failure{std::move(message)}; }

template <typename T = void>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}          // NOLINT: implicit
  Result(Failure failed) : state_(std::in_place_index<1>, std::move(failed)) {}  // NOLINT

  [[nodiscard]] bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // The value; only when ok().
  [[nodiscard]] const T& value() const& { return std::get<0>(state_); }
  [[nodiscard]] T& value() & { return std::get<0>(state_); }
  [[nodiscard]] T&& value() && { return std::get<0>(std::move(state_)); }
  const T& operator*() const& { return value(); }
  T& operator*() & { return value(); }
  const T* operator->() const { return &value(); }
  T* operator->() { return &value(); }

  // Why it failed; empty when ok().
  [[nodiscard]] QString error() const { return ok() ? QString() : std::get<1>(state_).message; }

 private:
  std::variant<T, Failure> state_;
};

// An operation that gives nothing but can fail.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure failed) : error_(std::move(failed.message)), failed_(true) {}  // NOLINT

  [[nodiscard]] bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  [[nodiscard]] QString error() const { return error_; }

 private:
  QString error_;
  bool failed_ = false;
};

}  // namespace velkaro
