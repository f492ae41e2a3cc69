/*
 * Checks how the text of a call message becomes a CallMessage or a refusal. Accepted messages are
 * compared field by field, with the members the bridge does not use itself left in `args`.
 * Refusals are checked for their message and for the callback ids they could still recover, since
 * those decide whether the page can be told. The last test covers the size limit, where the ids
 * come from the start of the text alone.
 */
#include "bridge/call_message.h"

#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "base/utf8.h"

namespace bridge {
namespace {

using nlohmann::json;

// The object itself is one level, so the text is depth + 1 levels deep: nested(127) has 128 and is
// the deepest accepted, nested(128) has 129 and is refused.
std::string nested(int depth) {
  return R"({"cmd":"x","callback":1,"error":2,"deep":)" + std::string(depth, '[') +
         std::string(depth, ']') + "}";
}

struct Good {
  std::string text;
  CallMessage expected;
};

TEST(CallMessage, ReadsWellFormedMessages) {
  const Good cases[] = {
      {R"({"cmd":"user","callback":1,"error":2})", {"user", 1, 2, {}, json::object()}},
      {R"({"cmd":"","callback":0,"error":4294967295})", {"", 0, 4294967295u, {}, json::object()}},
      {"{\"cmd\":\"u\\\"\x7f\",\"callback\":1,\"error\":2} ",
       {"u\"\x7f", 1, 2, {}, json::object()}},
      {R"({"cmd":"user","callback":0,"error":20})", {"user", 0, 20, {}, json::object()}},
      {R"({"cmd":"c","callback":18446744073709551615,"error":7.0})",
       {"c", 18446744073709551615u, 7, {}, json::object()}},
      {R"({"error":2,"x":[1,{"y":null}],"cmd":"weather","callback":1,"city":"Oslo"})",
       {"weather", 1, 2, {}, {{"x", {1, {{"y", nullptr}}}}, {"city", "Oslo"}}}},
      {R"({"cmd":"getName","callback":3,"error":4,"__shellModule":"app"})",
       {"getName", 3, 4, "app", json::object()}},
      {R"({"cmd":"n\u00e9","callback":1,"error":2,"s":"\u2028"})",
       {"n\xC3\xA9", 1, 2, {}, {{"s", "\xE2\x80\xA8"}}}},
      {R"({"cmd":"s","callback":1,"error":2,"\ud800":"x\udc00y\ud83d\ude00\\ud800\ud800\n"})",
       {"s", 1, 2, {}, {{"\xEF\xBF\xBD", "x\xEF\xBF\xBDy\xF0\x9F\x98\x80\\ud800\xEF\xBF\xBD\n"}}}},
      {nested(127),
       {"x", 1, 2, {}, {{"deep", json::parse(std::string(127, '[') + std::string(127, ']'))}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 80));
    const auto result = parse_call_message(c.text);
    ASSERT_TRUE(result.ok()) << result.error().message;
    const auto& m = result.value();
    EXPECT_EQ(m.cmd, c.expected.cmd);
    EXPECT_EQ(m.callback, c.expected.callback);
    EXPECT_EQ(m.error, c.expected.error);
    // The module is optional: {} in the table means the message had no `__shellModule`, which
    // differs from an empty name.
    EXPECT_EQ(m.module, c.expected.module);
    EXPECT_EQ(m.args, c.expected.args);
  }
}

TEST(CallMessage, RefusesMalformedMessages) {
  const std::string bad[] = {
      "",
      "not json",
      R"({"cmd":"user","callback":1,"error":2)",
      R"({"cmd":"user","callback":1,"error":2}x)",
      R"({"cmd":"user","callback":1,"error":2}})",
      R"({"cmd":"user","callback":01,"error":2})",
      R"({"cmd":"us)",
      R"(["user",1,2])",
      R"("user")",
      "null",
      R"({"callback":1,"error":2})",
      R"({"cmd":"user","error":2})",
      R"({"cmd":"user","callback":1})",
      R"({"cmd":7,"callback":1,"error":2})",
      R"({"cmd":null,"callback":1,"error":2})",
      R"({"cmd":"user","callback":"1","error":2})",
      R"({"cmd":"user","callback":1,"error":null})",
      R"({"cmd":"user","callback":true,"error":2})",
      R"({"cmd":"user","callback":-1,"error":2})",
      R"({"cmd":"user","callback":1,"error":-9223372036854775808})",
      R"({"cmd":"user","callback":1.5,"error":2})",
      R"({"cmd":"user","callback":1,"error":18446744073709551616})",
      R"({"cmd":"user","callback":1,"error":1e30})",
      R"({"cmd":"user","callback":1,"error":1e400})",
      R"({"cmd":"user","callback":1,"error":2,"__shellModule":5})",
      "{\"cmd\":\"us\xFF\",\"callback\":1,\"error\":2}",
      "{\"cmd\":\"user\",\"callback\":1,\"error\":2,\"a\":\"\xC0\xAF\"}",
      "{\"cmd\":\"user\",\"callback\":1,\"error\":2,\"a\":\"\xED\xA0\x80\"}",
      nested(128),
      nested(1'000'000),
      std::string(1'000'000, '{'),
      std::string("{\"cmd\":\"user\",\"callback\":1,\"error\":2}\0{\"x\":1}", 45),
  };
  for (const auto& text : bad) {
    SCOPED_TRACE(text.substr(0, 80));
    const auto result = parse_call_message(text);
    ASSERT_FALSE(result.ok());
    const auto& error = result.error().message;
    EXPECT_TRUE(error.starts_with("invalid call message: ")) << error;
    EXPECT_FALSE(error.empty());
    // Holds for the inputs with ill-formed bytes as well, so the message cannot pass those on.
    EXPECT_TRUE(base::is_valid_utf8(error)) << "the error goes into a script as JSON";
  }
}

// A refused message still names its callbacks when they can be read before what is wrong, or
// the whole text is JSON; otherwise it names none.
TEST(CallMessage, RefusalsKeepTheCallbacksTheyCouldRead) {
  // With a repeated key the last value read counts, so 3 replaces 1 before the fault at `[}`. An
  // `error` behind the fault is not reached, and one id without the other gives none. Ids inside a
  // nested object or a surrounding array are not the message's own. The "\x01" stands in a raw
  // literal, so the parser meets an invalid escape and not a control byte.
  const std::pair<std::string, std::optional<CallIds>> cases[] = {
      {nested(128), CallIds{1, 2}},
      {nested(1'000'000), CallIds{1, 2}},
      {R"({"callback":3,"error":4,"cmd":5})", CallIds{3, 4}},
      {R"({"cmd":"x","callback":1,"error":2,"a":"\x01"})", CallIds{1, 2}},
      {R"({"callback":1,"error":2,"callback":3,"cmd":[})", CallIds{3, 2}},
      {R"({"callback":1,"cmd":"x","a":[,"error":2})", std::nullopt},
      {R"({"cmd":"x","callback":1})", std::nullopt},
      {R"({"cmd":"x","callback":-1,"error":2})", std::nullopt},
      {R"({"cmd":"x","callback":{"a":1},"error":2})", std::nullopt},
      {R"({"x":{"callback":1,"error":2},"cmd":null})", std::nullopt},
      {R"([{"cmd":"x","callback":1,"error":2}])", std::nullopt},
      {std::string(1'000'000, '{'), std::nullopt},
  };
  for (const auto& [text, ids] : cases) {
    SCOPED_TRACE(text.substr(0, 80));
    const auto result = parse_call_message(text);
    ASSERT_FALSE(result.ok());
    const auto& found = result.error().ids;
    // Presence is compared first, and fatally, because the lines below dereference both.
    ASSERT_EQ(found.has_value(), ids.has_value());
    if (ids) {
      EXPECT_EQ(found->callback, ids->callback);
      EXPECT_EQ(found->error, ids->error);
    }
  }
}

// A message is parsed whole on the main thread; one past the limit is refused before that, with
// the ids its head holds.
TEST(CallMessage, AMessageOverTheLimitIsRefusedUnread) {
  // Fills the gap between head and tail with spaces up to exactly `size` bytes. The heads used
  // here end inside the string "v", so the padding becomes part of its value and the JSON stays
  // well formed.
  const auto padded = [](std::string head, std::size_t size, std::string tail) {
    return head + std::string(size - head.size() - tail.size(), ' ') + tail;
  };
  const std::string ids_first = R"({"cmd":"x","callback":5,"error":6,"v":")";
  const std::string ids_last = R"(","callback":5,"error":6})";
  const std::string at_limit = padded(ids_first, kLargestCallMessage, "\"}");
  std::string over = at_limit;
  // Goes in before the closing quote and brace, so the text is still valid JSON and only its
  // length, one byte over, can be the reason for the refusal.
  over.insert(over.size() - 2, "v");
  ASSERT_TRUE(parse_call_message(at_limit).ok());

  const auto refused = parse_call_message(over);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().message, "invalid call message: larger than 16 MiB");
  ASSERT_TRUE(refused.error().ids);
  EXPECT_EQ(refused.error().ids->callback, 5u);
  EXPECT_EQ(refused.error().ids->error, 6u);
  // The same length, but with the ids behind the padding, where they are out of reach.
  const auto late =
      parse_call_message(padded(R"({"cmd":"x","v":")", kLargestCallMessage + 1, ids_last));
  ASSERT_FALSE(late.ok());
  EXPECT_FALSE(late.error().ids) << "the ids past the head are not read";
}

}  // namespace
}  // namespace bridge
