#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace base {

// Text from outside (a page, a file name) made safe for a diagnostic line: printable characters
// stay, a backslash is doubled, line feeds, tabs and carriage returns become \n, \t and \r,
// other control bytes and bytes that are not UTF-8 become \xHH, and other characters that do
// not print (C1 controls, format characters, line and paragraph separators, unassigned code
// points) become \u{HEX}. Once the result would pass `limit` bytes it stops at a whole
// character and ends with a mark saying that it was cut and how long the text was.
std::string for_log(std::string_view text, std::size_t limit = 256);

}  // namespace base
