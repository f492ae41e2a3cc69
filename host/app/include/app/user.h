#pragma once

#include <string>

#include "base/result.h"

namespace vintrel {

// Why `whoami` could not be run, read or waited for: the operating system's error number.
struct ProcessError {
  int code;
  // The system's message and the number, e.g. "No such file or directory (os error 2)".
  std::string describe() const;
};

// Runs `whoami` from the search path and returns its standard output, decoded as UTF-8 with
// U+FFFD for every ill-formed sequence. Its exit status and standard error are ignored.
base::Result<std::string, ProcessError> user();

}  // namespace vintrel
