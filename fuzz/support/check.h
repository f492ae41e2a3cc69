#pragma once

#include <string_view>
#include <utility>

#include "base/result.h"

namespace fuzz {

// Ends the run when an expectation about the code under test does not hold; libFuzzer then
// keeps the input as a crash.
void check(bool holds, std::string_view what);

// The value of `result`, or the end of the run with its error.
template <typename T>
T checked(base::Result<T> result) {
  check(result.ok(), result ? std::string_view() : std::string_view(result.error().message));
  return std::move(result).value();
}

}  // namespace fuzz
