#pragma once

#include <string_view>

namespace base {

// Whether `address` is the origin `origin` ("scheme://host[:port]") itself or an address under
// it. A longer host or port, user information and the like never match: after the origin
// comes the end, "/", "?" or "#".
bool is_under_origin(std::string_view address, std::string_view origin);

}  // namespace base
