#pragma once

#include <string>
#include <utility>
#include <variant>

namespace base {

// What went wrong, as a text for the person or the page.
struct Error {
  std::string message;
};

// The outcome of an operation that can fail: its value, or why there is none. Every library
// reports failure across its interface this way; exceptions stay inside the library.
template <typename T, typename E = Error>
class Result {
 public:
  Result(T value) : outcome_(std::in_place_index<0>, std::move(value)) {}
  Result(E error) : outcome_(std::in_place_index<1>, std::move(error)) {}

  bool ok() const noexcept { return outcome_.index() == 0; }
  explicit operator bool() const noexcept { return ok(); }

  // Only when ok().
  T& value() & { return std::get<0>(outcome_); }
  const T& value() const& { return std::get<0>(outcome_); }
  T&& value() && { return std::get<0>(std::move(outcome_)); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  // Only when !ok().
  const E& error() const& { return std::get<1>(outcome_); }

 private:
  std::variant<T, E> outcome_;
};

// The outcome of an operation that can fail and has no value: success, or why it failed.
template <typename E>
class [[nodiscard]] Result<void, E> {
 public:
  Result() = default;
  Result(E error) : error_(std::move(error)), ok_(false) {}

  bool ok() const noexcept { return ok_; }
  explicit operator bool() const noexcept { return ok(); }

  // Only when !ok().
  const E& error() const& { return error_; }

 private:
  E error_{};
  bool ok_ = true;
};

}  // namespace base
