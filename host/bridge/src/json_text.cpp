#include "bridge/json_text.h"

#include <optional>
#include <string>

#include "base/hex.h"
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

// The code unit of the "\uXXXX" escape at `at`, or -1 when there is none there.
int escaped_unit(std::string_view text, std::size_t at) {
  if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return -1;
  int unit = 0;
  for (std::size_t i = at + 2; i < at + 6; ++i) {
    const int digit = base::hex_value(text[i]);
    if (digit < 0) return -1;
    unit = unit * 16 + digit;
  }
  return unit;
}

bool is_high_surrogate(int unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool is_low_surrogate(int unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

// Backslashes only occur inside strings in JSON text, so reading escape by escape from one
// backslash to the next never mistakes an escaped backslash for the start of an escape.
std::optional<std::string> with_surrogates_repaired(std::string_view text) {
  std::optional<std::string> repaired;
  std::size_t copied = 0;
  for (std::size_t at = text.find('\\'); at != std::string_view::npos;) {
    const int unit = escaped_unit(text, at);
    std::size_t length = unit < 0 ? 2 : 6;
    bool lone = is_low_surrogate(unit);
    if (is_high_surrogate(unit)) {
      lone = !is_low_surrogate(escaped_unit(text, at + 6));
      if (!lone) length = 12;
    }
    if (lone) {
      if (!repaired) repaired.emplace().reserve(text.size());
      repaired->append(text.substr(copied, at - copied)).append("\\ufffd");
      copied = at + 6;
    }
    at = text.find('\\', at + length);
  }
  if (repaired) repaired->append(text.substr(copied));
  return repaired;
}

base::Result<json> parse_json(std::string_view text) {
  const auto limit_depth = [](int depth, json::parse_event_t event, json&) {
    const bool opens =
        event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
    if (opens && depth >= kMaxJsonDepth) throw TooDeep{};
    return true;
  };
  // The parser takes a NUL for the end of the text and would accept anything after it. JSON
  // has no place for one: inside a string it is escaped.
  if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
    return base::Error{"JSON text holds a NUL byte at " + std::to_string(nul)};
  }
  // A page's JSON.stringify writes a lone surrogate as an escape, which the parser refuses.
  const std::optional<std::string> repaired = with_surrogates_repaired(text);
  if (repaired) text = *repaired;
  try {
    return json::parse(text, limit_depth);
  } catch (const TooDeep&) {
    return base::Error{"JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels"};
  } catch (const json::exception& e) {
    return base::Error{readable(e.what())};
  }
}

// A string of printable ASCII, as most answers and refusals are, written as dump writes it
// (escaping only the quote and the backslash) with one allocation instead of dump's three.
std::optional<std::string> plain_ascii_string(const json& value) {
  if (!value.is_string()) return std::nullopt;
  const auto& text = value.get_ref<const std::string&>();
  std::size_t escapes = 0;
  for (const char c : text) {
    if (c < 0x20 || c > 0x7e) return std::nullopt;
    escapes += c == '"' || c == '\\';
  }
  std::string out;
  out.reserve(text.size() + escapes + 2);
  out += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

std::string compact_json(const json& value, json::error_handler_t on_invalid) {
  if (auto plain = plain_ascii_string(value)) return std::move(*plain);
  std::string text = value.dump(-1, ' ', false, on_invalid);
  escape_line_separators(text);
  return text;
}

std::string json_string_literal(std::string_view text) {
  return compact_json(json(base::to_valid_utf8(text)));
}

}  // namespace bridge
