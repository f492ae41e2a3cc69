#include "bridge/reply_script.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "bridge/json_text.h"

namespace bridge {
namespace {

constexpr std::string_view kParseOpen = "JSON.parse('";
constexpr std::string_view kParseClose = "')";

bool needs_escape(char c) {
  return c == '\\' || c == '\'';
}

constexpr std::string_view kWarnOpen = "console.warn(\"[vintrel] Couldn't find callback id ";
constexpr std::string_view kWarnClose =
    " in window. This happens when the page is reloaded while the host is still running an "
    "asynchronous operation.\")";

// Calls the page's callback `id` with `argument` if the page still has it, and warns (when
// asked to) if it does not. Written into one string of the right size: a reply is made for every
// call, and this is most of its text.
std::string guarded_call(std::uint64_t id, std::string_view argument, bool warn) {
  char digits[20];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), id).ptr;
  const std::string_view number(digits, static_cast<std::size_t>(end - digits));
  constexpr std::string_view kIf = "\n    if (window[\"_";
  constexpr std::string_view kThen = "\"]) {\n      window[\"_";
  constexpr std::string_view kCall = "\"](";
  constexpr std::string_view kEnd = ")\n    }";
  constexpr std::string_view kElse = " else {\n      ";
  constexpr std::string_view kElseEnd = "\n    }";

  std::string script;
  script.reserve(
      kIf.size() + kThen.size() + kCall.size() + kEnd.size() + 2 * number.size() + argument.size() +
      (warn ? kElse.size() + kWarnOpen.size() + number.size() + kWarnClose.size() + kElseEnd.size()
            : 0));
  script += kIf;
  script += number;
  script += kThen;
  script += number;
  script += kCall;
  script += argument;
  script += kEnd;
  if (warn) {
    script += kElse;
    script += kWarnOpen;
    script += number;
    script += kWarnClose;
    script += kElseEnd;
  }
  return script;
}

}  // namespace

std::string script_argument(std::string json, std::size_t parse_form_limit) {
  // The first byte decides: strings, numbers and an empty text are returned as they came, whatever
  // their length.
  const bool composite = !json.empty() && (json.front() == '{' || json.front() == '[');
  if (!composite || json.size() <= kPlainArgumentLimit) return json;

  const auto escapes =
      static_cast<std::size_t>(std::count_if(json.begin(), json.end(), needs_escape));
  // The exact length of the finished form: 10300 bytes with 4 apostrophes give 12 + 10300 + 4 + 2
  // = 10318, and a limit of 10318 already keeps the plain text.
  const std::size_t size = kParseOpen.size() + json.size() + escapes + kParseClose.size();
  if (size >= parse_form_limit) return json;

  std::string form;
  form.reserve(size);
  form += kParseOpen;
  for (const char c : json) {
    // Without the added backslash the JavaScript literal would consume the JSON's own escapes, or
    // end at an apostrophe, before JSON.parse saw the text.
    if (needs_escape(c)) form += '\\';
    form += c;
  }
  form += kParseClose;
  return form;
}

std::string reply_script(std::uint64_t id, std::string_view argument) {
  return guarded_call(id, argument, true);
}

std::string callback_script(std::uint64_t id, std::string_view argument) {
  return guarded_call(id, argument, false);
}

std::string console_error_script(std::string_view error_text) {
  return "console.error(" + json_string_literal(error_text) + ")";
}

}  // namespace bridge
