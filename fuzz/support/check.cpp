/*
 * Turns a failed expectation into one stderr line and an abort.
 */
#include "check.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

void check(bool holds, std::string_view what) {
  if (holds) return;
  // The explicit length is needed because a string_view need not be null-terminated.
  std::fprintf(stderr, "expectation failed: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace fuzz
