/*
 * Tests that an address begins with an origin and that the match ends at a boundary, so a longer
 * host name or port sharing the prefix fails.
 */
#include "base/origin.h"

namespace base {

bool is_under_origin(std::string_view address, std::string_view origin) {
  if (!address.starts_with(origin)) return false;
  const std::string_view rest = address.substr(origin.size());
  return rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#';
}

}  // namespace base
