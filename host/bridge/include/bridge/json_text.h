#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/result.h"

namespace bridge {

// Deeper nesting is refused on reading, so the recursive walks that later serialise or
// compare a value cannot exhaust the stack.
inline constexpr int kMaxJsonDepth = 128;

// Reads JSON text; on malformed input the error's text is valid UTF-8. An escaped lone
// surrogate reads as U+FFFD (see with_surrogates_repaired).
base::Result<nlohmann::json> parse_json(std::string_view text);

// `text` with each escaped lone surrogate ("\ud800" without its low half, or a low half on
// its own) written as "\ufffd", as ill-formed UTF-8 is repaired elsewhere; nothing when it holds
// none.
std::optional<std::string> with_surrogates_repaired(std::string_view text);

// Compact JSON as the reply scripts carry it, with U+2028 and U+2029 escaped so that the text is
// also a valid script expression for engines older than ES2019. With the strict handler it
// throws nlohmann::json::type_error when a string in `value` is not valid UTF-8.
std::string compact_json(const nlohmann::json& value, nlohmann::json::error_handler_t on_invalid =
                                                          nlohmann::json::error_handler_t::strict);

// `text` as a JSON string literal; ill-formed UTF-8 becomes U+FFFD, so this never throws.
std::string json_string_literal(std::string_view text);

}  // namespace bridge
