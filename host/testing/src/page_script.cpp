/*
 * Turns the text of a script back into its parts by strict matching. The prefix picks a reader,
 * that reader cuts out the argument between fixed pieces of text, and read_argument decodes it
 * from either plain JSON or the parse form. The first mismatch travels up as an error, so a result
 * comes back only if the whole script matched. The size limits come from the bridge header.
 */
#include "testing/page_script.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include "bridge/reply_script.h"

namespace testing {
namespace {

using nlohmann::json;

constexpr std::string_view kConsoleOpen = "console.error(";
constexpr std::string_view kHeadOpen = "\n    if (window[\"_";
// The leading parenthesis here and in kBlockEnd closes the callback's call, so what stands before
// either piece is the argument alone.
constexpr std::string_view kElse = ")\n    } else {\n      console.warn(";
constexpr std::string_view kBlockEnd = ")\n    }";
constexpr std::string_view kParseOpen = "JSON.parse('";
constexpr std::string_view kParseClose = "')";

struct Argument {
  json value;
  bool parse_form = false;
};

base::Error deviation(std::string what) {
  return {std::move(what)};
}

// With exceptions turned off, nlohmann returns a discarded value for bad input. `what` becomes the
// whole error message, so the caller words it for its own form.
base::Result<json> parse(std::string_view text, std::string_view what) {
  json value = json::parse(text, nullptr, false);
  if (value.is_discarded()) return deviation(std::string(what));
  return value;
}

// Looks at the first character only; whether the rest is valid JSON is left to parse().
bool is_composite(std::string_view json_text) {
  return json_text.starts_with('{') || json_text.starts_with('[');
}

// Both the size estimate and the unescaping loop use this set, so the two agree on which
// characters cost an extra backslash.
bool needs_escape(char c) {
  return c == '\\' || c == '\'';
}

// How long the parse form of `json_text` is.
std::size_t parse_form_size(std::string_view json_text) {
  // For example `["it's"]` is 8 characters with one apostrophe, so its parse form takes 12 + 8 + 1
  // + 2 = 23.
  return kParseOpen.size() + json_text.size() +
         static_cast<std::size_t>(std::ranges::count_if(json_text, needs_escape)) +
         kParseClose.size();
}

// Script source ends a line at these; none may appear raw inside an argument.
bool has_line_terminator(std::string_view text) {
  return text.find_first_of("\n\r") != std::string_view::npos ||
         text.find("\xE2\x80\xA8") != std::string_view::npos ||
         text.find("\xE2\x80\xA9") != std::string_view::npos;
}

base::Result<Argument> read_plain(std::string_view argument) {
  // A long object or array takes the parse form, unless that form would reach its limit.
  if (is_composite(argument) && argument.size() > bridge::kPlainArgumentLimit &&
      parse_form_size(argument) < bridge::kParseFormLimit) {
    return deviation("a long object or array travels as plain JSON");
  }
  auto value = parse(argument, "the argument is not JSON");
  if (!value) return value.error();
  return Argument{std::move(*value), false};
}

// Expects the caller to have matched kParseOpen; only the closing part is checked here.
base::Result<Argument> read_parse_form(std::string_view argument) {
  // The size test comes first because `JSON.parse(')` ends with kParseClose too, by sharing its
  // one apostrophe with the opening. Its 13 characters are fewer than the 14 of both parts, and
  // the length computed below would wrap around.
  if (argument.size() < kParseOpen.size() + kParseClose.size() ||
      !argument.ends_with(kParseClose)) {
    return deviation("the parse form is not closed");
  }
  if (argument.size() >= bridge::kParseFormLimit) return deviation("the parse form is too long");
  const std::string_view quoted =
      argument.substr(kParseOpen.size(), argument.size() - kParseOpen.size() - kParseClose.size());
  std::string text;
  text.reserve(quoted.size());
  // Undoes the escaping one character at a time: a backslash is dropped and the character after it
  // is kept, so `it\'s` becomes `it's`. Positions in the errors count from the first character
  // after the opening apostrophe.
  for (std::size_t i = 0; i < quoted.size(); ++i) {
    if (quoted[i] == '\\') {
      ++i;
      // The end is tested before the character is read, since a lone backslash may be the last
      // thing in the string.
      if (i == quoted.size() || !needs_escape(quoted[i])) {
        return deviation("a backslash at " + std::to_string(i - 1) +
                         " in the parse form escapes something other than \\ or '");
      }
    } else if (quoted[i] == '\'') {
      return deviation("an apostrophe at " + std::to_string(i) +
                       " in the parse form is not escaped");
    }
    text += quoted[i];
  }
  // The limit applies to the unescaped text, the same length read_plain measures. JSON of exactly
  // kPlainArgumentLimit characters must therefore be plain, and an object or array one character
  // longer takes the parse form if that fits.
  if (!is_composite(text) || text.size() <= bridge::kPlainArgumentLimit) {
    return deviation("a short value or a scalar travels in the parse form");
  }
  auto value = parse(text, "the parse form does not hold JSON");
  if (!value) return value.error();
  return Argument{std::move(*value), true};
}

base::Result<Argument> read_argument(std::string_view argument) {
  // Checked before the forms part ways, so it covers both. The JSON parser alone would not do: it
  // accepts a line break between tokens, as in `[1,` followed by `2]` on a new line.
  if (has_line_terminator(argument)) {
    return deviation("a raw line break, U+2028 or U+2029 in the argument");
  }
  // No JSON text begins with kParseOpen, so the prefix settles the form.
  return argument.starts_with(kParseOpen) ? read_parse_form(argument) : read_plain(argument);
}

base::Result<std::uint64_t> read_id(std::string_view digits) {
  // A leading zero is refused because the id is part of a property name, where `_042` and `_42`
  // are different. A lone `0` passes.
  if (digits.empty() || (digits.size() > 1 && digits.front() == '0')) {
    return deviation("the id is not written in decimal");
  }
  std::uint64_t id = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  // from_chars stops at the first character that is not a digit, so `12a` gives 12 with `end`
  // short of the end. A value above 18446744073709551615 sets `ec` instead.
  if (ec != std::errc() || end != digits.data() + digits.size()) {
    return deviation("the id is not a 64-bit decimal number");
  }
  return id;
}

// What console.warn gets when the page no longer has callback `digits`.
std::string warning_for(std::string_view digits) {
  return "\"[vintrel] Couldn't find callback id " + std::string(digits) +
         " in window. This happens when the page is reloaded while the host is still running "
         "an asynchronous operation.\"";
}

base::Result<PageScript> read_console_error(std::string_view script) {
  // The prefix ends in an opening parenthesis, so a script that ends in a closing one is at least
  // one character longer and the length below cannot go negative.
  if (!script.ends_with(')')) return deviation("console.error is not closed");
  auto text =
      read_argument(script.substr(kConsoleOpen.size(), script.size() - kConsoleOpen.size() - 1));
  if (!text) return text.error();
  if (!text->value.is_string()) {
    return deviation("console.error gets something other than a text");
  }
  return PageScript{PageScript::Kind::ConsoleError, 0, std::move(text->value), text->parse_form};
}

base::Result<PageScript> read_guarded_call(std::string_view script) {
  // Without a closing quote, find returns npos and substr clamps the count to the rest of the
  // script. Such a script then fails in read_id or at the head comparison.
  const std::string_view digits =
      script.substr(kHeadOpen.size(), script.find('"', kHeadOpen.size()) - kHeadOpen.size());
  const auto id = read_id(digits);
  if (!id) return id.error();
  const std::string property = "window[\"_" + std::string(digits) + "\"]";
  // The head is rebuilt from the digits and compared whole, which proves that the property tested
  // and the property called are the same.
  const std::string head = "\n    if (" + property + ") {\n      " + property + "(";
  if (!script.starts_with(head)) return deviation("the callback is not called as it is tested");
  const std::string_view rest = script.substr(head.size());

  // The argument has no raw line break, so the last `else` starts the warning.
  PageScript::Kind kind = PageScript::Kind::Callback;
  std::string_view argument;
  if (const auto at = rest.rfind(kElse); at != std::string_view::npos) {
    // Compares everything up to the end of the script, so text after the closing brace is refused
    // too.
    if (rest.substr(at + kElse.size()) != warning_for(digits) + std::string(kBlockEnd)) {
      return deviation("the warning is not the one that names callback id " + std::string(digits));
    }
    kind = PageScript::Kind::Reply;
    argument = rest.substr(0, at);
  } else {
    if (!rest.ends_with(kBlockEnd)) return deviation("the callback script is not closed");
    argument = rest.substr(0, rest.size() - kBlockEnd.size());
  }
  auto read = read_argument(argument);
  if (!read) return read.error();
  return PageScript{kind, *id, std::move(read->value), read->parse_form};
}

}  // namespace

// Both readers skip their prefix by its length, so they may be called only after it has matched
// here.
base::Result<PageScript> read_page_script(std::string_view script) {
  if (script.starts_with(kConsoleOpen)) return read_console_error(script);
  if (script.starts_with(kHeadOpen)) return read_guarded_call(script);
  return deviation("a script of an unknown form");
}

}  // namespace testing
