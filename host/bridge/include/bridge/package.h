#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/result.h"

namespace bridge {

struct Version {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::string pre;
  std::string build;

  // Semantic version text, such as "0.1.0" or "1.2.3-rc.1+build.5".
  static base::Result<Version> parse(std::string_view text);
  std::string to_string() const;
};

struct PackageInfo {
  std::string name;
  Version version;
  std::string authors;
  std::string description;
};

// The shell's version, reported to the page's application queries.
std::string_view shell_version();

}  // namespace bridge
