/*
 * Checks the JavaScript the host sends back to a page: the exact text of a reply, the switch
 * between a plain literal and JSON.parse, and the console error. The usual path is compact_json,
 * then script_argument, then reply_script; CommandCall is tested on top, with its scripts caught
 * in a Recorded. read_reply takes scripts apart in C++, and two tests run them in Node.js and are
 * skipped without it.
 */
#include "bridge/reply_script.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridge/command_call.h"
#include "bridge/json_text.h"
#include "testing/reply_reader.h"

namespace bridge {
namespace {

using nlohmann::json;
using testing::read_reply;

std::string reply_for(std::uint64_t id, const json& value) {
  return reply_script(id, script_argument(compact_json(value)));
}

// An array or object holding one string, whose compact JSON is exactly `bytes` long.
json sized(bool object, std::size_t bytes, std::string_view motif) {
  const auto wrap = [&](std::string text) {
    return object ? json{{"k", std::move(text)}} : json::array({std::move(text)});
  };
  const auto escaped_size = [](std::string_view s) { return compact_json(json(s)).size() - 2; };
  const std::size_t room = bytes - compact_json(wrap("")).size();
  std::string text;
  for (std::size_t n = room / escaped_size(motif); n > 0; --n) text += motif;
  text.append(room - escaped_size(text), 'x');
  return wrap(std::move(text));
}

TEST(ReplyScript, PlainFormIsExact) {
  // The id appears in both lookups and in the warning, and the newline of the value must arrive
  // escaped.
  EXPECT_EQ(reply_for(42, "ana\n"),
            "\n    if (window[\"_42\"]) {\n      window[\"_42\"](\"ana\\n\")\n    } else {\n"
            "      console.warn(\"[vintrel] Couldn't find callback id 42 in window. This happens "
            "when the page is reloaded while the host is still running an asynchronous "
            "operation.\")\n    }");
}

TEST(ReplyScript, ParseFormStartsAfter10240BytesOfObjectsAndArrays) {
  for (const bool object : {false, true}) {
    // The second motif has apostrophes and backslashes, which need escaping once more inside the
    // quotes of JSON.parse('...').
    for (const std::string_view motif : {"abc", "it's a \\ and a ' "}) {
      for (const std::size_t bytes : {std::size_t{10240}, std::size_t{10241}}) {
        SCOPED_TRACE(::testing::Message() << object << " " << motif << " " << bytes);
        const json value = sized(object, bytes, motif);
        ASSERT_EQ(compact_json(value).size(), bytes);
        const auto reply = read_reply(reply_for(7, value));
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->id, 7u);
        // The limit itself still belongs to the plain form: 10240 bytes stay plain, 10241 do not.
        EXPECT_EQ(reply->parse_form, bytes > kPlainArgumentLimit);
        EXPECT_EQ(reply->value, value);
      }
    }
  }
}

TEST(ReplyScript, StringsAndScalarsStayPlainAtAnyLength) {
  // Far past the limit, yet unchanged: the size matters only for arrays and objects. The number
  // below is passed as text because no numeric type holds 20000 digits.
  const json long_string = std::string(1 << 20, '\'') + "\\" + std::string(1 << 20, 'a');
  const std::string json_text = compact_json(long_string);
  EXPECT_EQ(script_argument(json_text), json_text);

  const std::string number(20000, '1');
  EXPECT_EQ(script_argument(number), number);
}

TEST(ReplyScript, ParseFormOnlyWhileShorterThanTheLimit) {
  const std::string json_text = compact_json(sized(false, 20000, "'"));
  const std::string form = script_argument(json_text);
  ASSERT_TRUE(form.starts_with("JSON.parse('"));
  // The second argument is a limit the form must stay strictly below: at exactly its own size the
  // plain text is returned, with one byte more the form is.
  EXPECT_EQ(script_argument(json_text, form.size()), json_text);
  EXPECT_EQ(script_argument(json_text, form.size() + 1), form);
}

TEST(ReplyScript, ConsoleErrorCarriesTheTextAsJson) {
  EXPECT_EQ(console_error_script("bad \"x\"\n"), "console.error(\"bad \\\"x\\\"\\n\")");
  // An ill-formed byte is replaced with U+FFFD here, so the error text still gets out, whereas a
  // reply value with such a byte is rejected.
  EXPECT_EQ(console_error_script("a\xFF"), "console.error(\"a\xEF\xBF\xBD\")");
}

struct Recorded {
  std::vector<std::string> scripts;
  // The sink holds `this`, so the Recorded must stay in place and outlive the call that uses it.
  ScriptSink sink() {
    return [this](std::string script) { scripts.push_back(std::move(script)); };
  }
};

TEST(CommandCall, AnswerAndRefuseReachTheirOwnCallbacks) {
  Recorded page;
  // answer and refuse consume the call, so each gets a fresh one with the same ids: 11 for
  // success, 12 for error.
  CommandCall(std::string("c"), json::object(), "main", 11, 12, page.sink()).answer({{"a", 1}});
  CommandCall(std::string("c"), json::object(), "main", 11, 12, page.sink()).refuse("no");
  ASSERT_EQ(page.scripts.size(), 2u);
  const auto answered = read_reply(page.scripts[0]);
  const auto refused = read_reply(page.scripts[1]);
  ASSERT_TRUE(answered && refused);
  EXPECT_EQ(answered->id, 11u);
  EXPECT_EQ(answered->value, json({{"a", 1}}));
  EXPECT_EQ(refused->id, 12u);
  EXPECT_EQ(refused->value, "no");
}

TEST(CommandCall, UnserialisableValueRejectsWithTheSerialisationError) {
  for (const bool answer : {true, false}) {
    Recorded page;
    CommandCall call(std::string("c"), json::object(), "main", 11, 12, page.sink());
    const json value = {{"name", "bad \xFF byte"}};
    // Both ways end at the error callback with the serialisation error in place of the value, and
    // in one script, so the promise settles once.
    answer ? std::move(call).answer(value) : std::move(call).refuse(value);
    ASSERT_EQ(page.scripts.size(), 1u);
    const auto reply = read_reply(page.scripts[0]);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->id, 12u);
    ASSERT_TRUE(reply->value.is_string());
    EXPECT_NE(reply->value.get<std::string>().find("invalid UTF-8"), std::string::npos);
  }
}

// Runs the scripts in a JavaScript engine: each must call its callback with an equal value,
// including line and paragraph separators, apostrophes and backslashes in both forms.
TEST(ReplyScript, StringsAreWrittenAsTheJsonLibraryWritesThem) {
  std::string every_ascii;
  // Runs from 1 to 0x7e and so takes in control characters, the quote and the backslash; 0x7f is
  // checked on its own below.
  for (char c = 1; c < 0x7f; ++c) every_ascii += c;
  for (const std::string& text : {std::string(), every_ascii, std::string("say \"hi\" \\ / back"),
                                  std::string("n\xC3\xA9"), std::string("\x7f")}) {
    EXPECT_EQ(compact_json(text), json(text).dump()) << text;
  }
}

TEST(ReplyScript, EvaluatesToTheSameValue) {
  // The third value has 10240 bytes and stays plain, the fourth has 50000 and takes the JSON.parse
  // form, so the separators and quotes pass through both.
  const std::vector<json> values = {
      "ana\n",
      "line\xE2\x80\xA8para\xE2\x80\xA9 ' \\ \" </script>",
      sized(false, 10240, "\xE2\x80\xA8'\\"),
      sized(true, 50000, "\xE2\x80\xA9'\\\""),
      {{"nested", {{"k", {1, 2.5, nullptr, true}}}}},
  };
  std::string program = "const window = globalThis; const got = [];\n";
  // Each value's index is its callback id. The callbacks push to one list in order, so comparing
  // the whole list also catches a call that is missing, doubled or sent to the wrong id.
  for (std::size_t i = 0; i < values.size(); ++i) {
    program += "window['_" + std::to_string(i) + "'] = v => got.push(v);\n";
    program += reply_for(i, values[i]) + ";\n";
  }
  program += "process.stdout.write(JSON.stringify(got));\n";
  const auto output = testing::run_node(program);
  if (!output) GTEST_SKIP() << "Node.js is not installed";
  EXPECT_EQ(json::parse(*output), json(values));
}

TEST(ReplyScript, WarnsWhenTheCallbackIsGone) {
  // No _99 is defined, so the script takes its else branch. console.warn is redirected to standard
  // output, where run_node's result picks it up.
  const std::string program =
      "const window = globalThis; console.warn = t => "
      "process.stdout.write(t);\n" +
      reply_for(99, "late") + ";\n";
  const auto output = testing::run_node(program);
  if (!output) GTEST_SKIP() << "Node.js is not installed";
  EXPECT_TRUE(output->starts_with("[vintrel] Couldn't find callback id 99 in window.")) << *output;
}

}  // namespace
}  // namespace bridge
