#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace bridge {

// Objects and arrays whose JSON is longer than this travel as JSON.parse('…'), which script
// engines read much faster than the same value as a literal.
inline constexpr std::size_t kPlainArgumentLimit = 10240;
// The parse form is used only while it stays below this length (2^30 - 2 bytes).
inline constexpr std::size_t kParseFormLimit = 1073741822;

// The script text that stands for the value whose compact JSON is `json`.
std::string script_argument(std::string json, std::size_t parse_form_limit = kParseFormLimit);

// Calls the page's callback `id` with `argument`, or warns when the page no longer has it.
std::string reply_script(std::uint64_t id, std::string_view argument);

// Calls the page's callback `id` with `argument` if the page still has it.
std::string callback_script(std::uint64_t id, std::string_view argument);

// "console.error(<error_text as a JSON string>)".
std::string console_error_script(std::string_view error_text);

}  // namespace bridge
