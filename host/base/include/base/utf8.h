#pragma once

#include <string>
#include <string_view>

namespace base {

// Decodes bytes as UTF-8, replacing each maximal subpart of an ill-formed sequence with
// U+FFFD (the Unicode Standard's recommended practice). Well-formed input comes back unchanged.
std::string to_valid_utf8(std::string_view bytes);

bool is_valid_utf8(std::string_view bytes) noexcept;

}  // namespace base
