/*
 * Creates a uniquely named directory on construction and deletes its tree on destruction.
 */
#include "testing/scratch.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include <stdlib.h>

namespace testing {

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vintrel-test-XXXXXX").string();
  // mkdtemp writes the final name over the X characters, hence the mutable string.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  // The error_code overload reports failures without throwing from the destructor.
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace testing
