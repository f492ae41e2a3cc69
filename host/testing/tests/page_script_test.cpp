/*
 * Checks the script reader against the bridge's own script builders, so the two must agree on
 * every character. One test reads each form back; the other feeds in damaged scripts and looks for
 * the matching part of the error message.
 */
#include "testing/page_script.h"

#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "bridge/reply_script.h"

namespace testing {
namespace {

using nlohmann::json;

// An array whose compact JSON is longer than the plain limit, with an apostrophe in it.
std::string long_array() {
  // The brackets and quotes add 4 characters to the limit. Since each apostrophe needs a
  // backslash, the parse form has 2 * kPlainArgumentLimit + 18 characters, and the first test
  // relies on that staying below kParseFormLimit.
  return "[\"" + std::string(bridge::kPlainArgumentLimit, '\'') + "\"]";
}

TEST(PageScript, ReadsTheThreeForms) {
  const auto reply = read_page_script(bridge::reply_script(42, "\"ana\""));
  ASSERT_TRUE(reply) << reply.error().message;
  EXPECT_EQ(reply->kind, PageScript::Kind::Reply);
  EXPECT_EQ(reply->id, 42u);
  EXPECT_EQ(reply->value, "ana");

  // Equality with the original array shows that every escaped apostrophe came back as one
  // character.
  const auto event =
      read_page_script(bridge::callback_script(7, bridge::script_argument(long_array())));
  ASSERT_TRUE(event) << event.error().message;
  EXPECT_EQ(event->kind, PageScript::Kind::Callback);
  EXPECT_TRUE(event->parse_form);
  EXPECT_EQ(event->value, json::parse(long_array()));

  const auto error = read_page_script(bridge::console_error_script("bad"));
  ASSERT_TRUE(error) << error.error().message;
  EXPECT_EQ(error->kind, PageScript::Kind::ConsoleError);
  EXPECT_EQ(error->value, "bad");
}

TEST(PageScript, SaysWhatDeviates) {
  const std::string reply = bridge::reply_script(42, "1");
  const std::string form = bridge::script_argument(long_array());
  // Each script is paired with a fragment of the error it must cause. Most are built by the bridge
  // from a bad argument; the bad ids are written out by hand. Replacing `id 42` changes only the
  // warning, as the head spells the id `_42`. Offset 14 is the length of `console.error(`, so the
  // three characters replaced there are the quoted x. The U+2028 literal is split because the b
  // would otherwise be read as part of the hex escape.
  const std::pair<std::string, std::string_view> cases[] = {
      {"alert(1)", "unknown form"},
      {bridge::reply_script(42, "\"a\nb\""), "raw line break"},
      {bridge::reply_script(42,
                            "\"a\xE2\x80\xA8"
                            "b\""),
       "U+2028"},
      {bridge::reply_script(42, "{"), "not JSON"},
      {bridge::reply_script(42, long_array()), "long object or array travels as plain"},
      {bridge::reply_script(42, "JSON.parse('[1]')"), "short value or a scalar"},
      {bridge::reply_script(42, "JSON.parse('" + long_array() + "')"), "not escaped"},
      {bridge::reply_script(42, form.substr(0, form.size() - 2)), "not closed"},
      {"\n    if (window[\"_042\"]) {\n      window[\"_042\"](1)\n    }", "not written in decimal"},
      {"\n    if (window[\"_99999999999999999999\"]) {\n      window[\"_99999999999999999999\"](1)"
       "\n    }",
       "64-bit"},
      {std::string(reply).replace(reply.find("id 42"), 5, "id 43"), "names callback id 42"},
      {bridge::console_error_script("x").replace(14, 3, "[1]"), "other than a text"},
  };
  for (const auto& [script, deviation] : cases) {
    SCOPED_TRACE(script.substr(0, 120));
    const auto read = read_page_script(script);
    // Has to be fatal, because the next line reads the error, which exists only if the script was
    // refused.
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().message.find(deviation), std::string::npos) << read.error().message;
  }
}

}  // namespace
}  // namespace testing
