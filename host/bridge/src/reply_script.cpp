/*
 * Writes JavaScript source that hands values to callbacks a page keeps on its window.
 * script_argument picks how a JSON text is spelled as an expression, and reply_script and
 * callback_script place such an expression in a call that is guarded by a test for the callback.
 * The argument goes in as code, unquoted, so callers must pass a complete expression;
 * console_error_script does its own quoting.
 */
#include "bridge/reply_script.h"

#include <algorithm>

#include "bridge/json_text.h"

namespace bridge {
namespace {

constexpr std::string_view kParseOpen = "JSON.parse('";
constexpr std::string_view kParseClose = "')";

bool needs_escape(char c) {
  return c == '\\' || c == '\'';
}

std::string callback_property(std::uint64_t id) {
  return "window[\"_" + std::to_string(id) + "\"]";
}

// Calls the page's callback `id` with `argument` if the page still has it, and runs `otherwise`
// (when given) if it does not.
std::string guarded_call(std::uint64_t id, std::string_view argument, std::string_view otherwise) {
  const std::string property = callback_property(id);
  std::string script;
  script.reserve(argument.size() + otherwise.size() + 64);
  script += "\n    if (" + property + ") {\n      " + property + "(";
  script += argument;
  script += ")\n    }";
  if (!otherwise.empty()) {
    script += " else {\n      ";
    script += otherwise;
    script += "\n    }";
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
  return guarded_call(id, argument,
                      "console.warn(\"[vintrel] Couldn't find callback id " + std::to_string(id) +
                          " in window. This happens when the page is reloaded while the host is "
                          "still running an asynchronous operation.\")");
}

std::string callback_script(std::uint64_t id, std::string_view argument) {
  return guarded_call(id, argument, {});
}

std::string console_error_script(std::string_view error_text) {
  return "console.error(" + json_string_literal(error_text) + ")";
}

}  // namespace bridge
