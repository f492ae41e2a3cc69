/*
 * Reads a script meant for the page back into its kind, callback id and value, without running any
 * JavaScript. read_page_script strips the fixed text around the argument, and read_argument undoes
 * whichever of the two argument forms was used. The match is strict: a deviation from the expected
 * text ends the run through check, so a change to the script templates must be mirrored in the
 * constants here.
 */
#include "page_script.h"

#include <charconv>
#include <string>

#include "bridge/reply_script.h"
#include "check.h"

namespace fuzz {
namespace {

using nlohmann::json;

constexpr std::string_view kConsoleOpen = "console.error(";
constexpr std::string_view kHeadOpen = "\n    if (window[\"_";
constexpr std::string_view kElse = ")\n    } else {\n      console.warn(";
constexpr std::string_view kBlockEnd = ")\n    }";
constexpr std::string_view kParseOpen = "JSON.parse('";
constexpr std::string_view kParseClose = "')";

json parse(std::string_view text, std::string_view what) {
  json value = json::parse(text, nullptr, false);
  check(!value.is_discarded(), what);
  return value;
}

// Looks at the first character only, so it can be asked before the text is parsed.
bool is_composite(std::string_view json_text) {
  return json_text.starts_with('{') || json_text.starts_with('[');
}

// Script source ends a line at these; none may appear raw inside the argument.
void check_no_line_terminators(std::string_view text) {
  check(text.find_first_of("\n\r") == std::string_view::npos, "raw line break in an argument");
  check(text.find("\xE2\x80\xA8") == std::string_view::npos &&
            text.find("\xE2\x80\xA9") == std::string_view::npos,
        "raw U+2028 or U+2029 in an argument");
}

json read_argument(std::string_view argument) {
  check_no_line_terminators(argument);
  if (!argument.starts_with(kParseOpen)) {
    // The limit itself still counts as short: an array of exactly kPlainArgumentLimit bytes may be
    // plain, one byte more may not.
    check(!is_composite(argument) || argument.size() <= bridge::kPlainArgumentLimit,
          "a long object or array travels as plain JSON");
    return parse(argument, "the argument is not JSON");
  }
  check(argument.ends_with(kParseClose), "the parse form is not closed");
  const std::string_view quoted =
      argument.substr(kParseOpen.size(), argument.size() - kParseOpen.size() - kParseClose.size());
  std::string text;
  text.reserve(quoted.size());
  // Undoes the quoting of the JavaScript string, leaving JSON: it\'s becomes it's, and a doubled
  // backslash becomes the single one that the JSON parser then interprets.
  for (std::size_t i = 0; i < quoted.size(); ++i) {
    if (quoted[i] == '\\') {
      ++i;
      check(i < quoted.size() && (quoted[i] == '\\' || quoted[i] == '\''),
            "a backslash in the parse form escapes something other than \\ or '");
    } else {
      check(quoted[i] != '\'', "an apostrophe in the parse form is not escaped");
    }
    text += quoted[i];
  }
  // The size is taken after unescaping, so added backslashes do not count towards the limit.
  check(is_composite(text) && text.size() > bridge::kPlainArgumentLimit,
        "a short value or a scalar travels in the parse form");
  return parse(text, "the parse form does not hold JSON");
}

std::uint64_t read_id(std::string_view digits) {
  // "0" passes, while "007" is refused.
  check(!digits.empty() && (digits.size() == 1 || digits.front() != '0'),
        "the id is not written in decimal");
  std::uint64_t id = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  // Comparing `end` refuses trailing characters, as in "12x"; `ec` reports overflow, as for
  // 18446744073709551616.
  check(ec == std::errc() && end == digits.data() + digits.size(), "the id is not a 64-bit number");
  return id;
}

}  // namespace

PageScript read_page_script(std::string_view script) {
  if (script.starts_with(kConsoleOpen)) {
    check(script.ends_with(')'), "console.error is not closed");
    const json text =
        read_argument(script.substr(kConsoleOpen.size(), script.size() - kConsoleOpen.size() - 1));
    check(text.is_string(), "console.error gets something other than a text");
    return {PageScript::Kind::ConsoleError, 0, text};
  }

  check(script.starts_with(kHeadOpen), "a script of an unknown form");
  // Without a closing quote the length is huge and substr clamps it to the rest of the script,
  // which then fails in read_id or at the head comparison.
  const std::string_view digits =
      script.substr(kHeadOpen.size(), script.find('"', kHeadOpen.size()) - kHeadOpen.size());
  const std::uint64_t id = read_id(digits);
  const std::string property = "window[\"_" + std::string(digits) + "\"]";
  // Rebuilt from the digits just read, so the property tested and the property called must carry
  // the same id.
  const std::string head = "\n    if (" + property + ") {\n      " + property + "(";
  check(script.starts_with(head), "the callback is not called as it is tested");
  const std::string_view rest = script.substr(head.size());

  // The argument has no raw line break, so the first one after it starts the tail.
  if (const auto at = rest.rfind(kElse); at != std::string_view::npos) {
    // kElse begins with the parenthesis that closes the call, so the argument is exactly what
    // stands before `at`.
    const std::string_view tail = rest.substr(at + kElse.size());
    check(tail.ends_with(kBlockEnd), "the warning is not closed");
    const json warning =
        parse(tail.substr(0, tail.size() - kBlockEnd.size()), "the warning is not a JSON string");
    // The space after the digits keeps id 12 from being satisfied by a warning about 123.
    check(warning.is_string() &&
              warning.get_ref<const std::string&>().find("callback id " + std::string(digits) +
                                                         " ") != std::string::npos,
          "the warning does not name the id");
    return {PageScript::Kind::Reply, id, read_argument(rest.substr(0, at))};
  }
  check(rest.ends_with(kBlockEnd), "the callback script is not closed");
  // With no else branch the script is a plain callback, the form in which events reach listeners.
  return {PageScript::Kind::Callback, id,
          read_argument(rest.substr(0, rest.size() - kBlockEnd.size()))};
}

}  // namespace fuzz
