#include "bridge/json_text.h"

#include "base/utf8.h"

namespace bridge {
namespace {

using nlohmann::json;

struct TooDeep {};

// nlohmann's parse errors quote the bytes last read, which may be ill-formed UTF-8.
std::string readable(const char* what) {
  return base::to_valid_utf8(what);
}

void escape_line_separators(std::string& text) {
  static constexpr std::string_view kLead = "\xE2\x80";
  for (std::size_t at = text.find(kLead); at != std::string::npos; at = text.find(kLead, at)) {
    const unsigned char last = at + 2 < text.size() ? text[at + 2] : 0;
    if (last == 0xA8 || last == 0xA9) {
      text.replace(at, 3, last == 0xA8 ? "\\u2028" : "\\u2029");
      at += 6;
    } else {
      at += 2;
    }
  }
}

}  // namespace

base::Result<json> parse_json(std::string_view text) {
  const auto limit_depth = [](int depth, json::parse_event_t event, json&) {
    const bool opens =
        event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
    if (opens && depth >= kMaxJsonDepth) throw TooDeep{};
    return true;
  };
  try {
    return json::parse(text, limit_depth);
  } catch (const TooDeep&) {
    return base::Error{"JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels"};
  } catch (const json::exception& e) {
    return base::Error{readable(e.what())};
  }
}

std::string compact_json(const json& value, json::error_handler_t on_invalid) {
  std::string text = value.dump(-1, ' ', false, on_invalid);
  escape_line_separators(text);
  return text;
}

std::string json_string_literal(std::string_view text) {
  return compact_json(json(base::to_valid_utf8(text)));
}

}  // namespace bridge
