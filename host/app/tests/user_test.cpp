#include "app/user.h"

#include <string>

#include <gtest/gtest.h>

#include "fake_whoami.h"

namespace vintrel {
namespace {

std::string answer(const base::Result<std::string, ProcessError>& result) {
  if (!result) {
    ADD_FAILURE() << "refused: " << result.error().describe();
    return {};
  }
  return result.value();
}

TEST(User, ReturnsStandardOutputAsValidUtf8) {
  testing::FakeWhoami whoami;
  struct Case {
    const char* script;
    std::string expected;
  };
  const Case cases[] = {
      {"printf 'ana\\n'", "ana\n"},
      {"printf 'J\\303\\266rg\\n'", "J\xC3\xB6rg\n"},
      // A truncated sequence, a lone continuation byte and an overlong form.
      {"printf 'a\\342\\202b\\200c\\300\\257\\n'",
       "a\xEF\xBF\xBD"
       "b\xEF\xBF\xBD"
       "c\xEF\xBF\xBD\xEF\xBF\xBD\n"},
      {"echo 'no such user' >&2; exit 1", ""},
      {"read line; printf '%s' \"[$line]\"", "[]"},  // standard input is empty
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    whoami.script(c.script);
    EXPECT_EQ(answer(user()), c.expected);
  }
}

TEST(User, ReadsBothPipesTogether) {
  testing::FakeWhoami whoami;
  // A megabyte to each stream, stderr first: a reader that drained stdout to its end before
  // touching stderr would wait for ever.
  whoami.script(
      "head -c 1048576 /dev/zero | tr '\\0' e >&2; head -c 1048576 /dev/zero | tr '\\0' o");
  EXPECT_EQ(answer(user()), std::string(1 << 20, 'o'));
}

TEST(User, MissingWhoamiIsAnOsErrorAndTheNextCallTriesAgain) {
  testing::FakeWhoami whoami;
  whoami.only_this_directory();
  const auto result = user();
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error().code, ENOENT);
  EXPECT_EQ(result.error().describe(), "No such file or directory (os error 2)");

  whoami.script("printf 'ana\\n'");
  EXPECT_EQ(answer(user()), "ana\n");
}

}  // namespace
}  // namespace vintrel
