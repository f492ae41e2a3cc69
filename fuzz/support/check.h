#pragma once

#include <string_view>

namespace fuzz {

// Ends the run when an expectation about the code under test does not hold; libFuzzer then
// keeps the input as a crash.
void check(bool holds, std::string_view what);

}  // namespace fuzz
