#include "app/dispatch_command.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fake_whoami.h"
#include "testing/reply_reader.h"

namespace vintrel {
namespace {

using nlohmann::json;

TEST(DispatchCommand, AnswersOnlyTheExactNameUser) {
  testing::FakeWhoami whoami;
  whoami.script("printf 'ana\\n'");
  struct Case {
    std::string name;
    json args;
    bool answered;
    std::string value;
  };
  const Case cases[] = {
      {"user", json::object(), true, "ana\n"},
      {"user", {{"ignored", {1, 2}}}, true, "ana\n"},
      {"User", json::object(), false, "command User not found"},
      {"user ", json::object(), false, "command user  not found"},
      {"use", json::object(), false, "command use not found"},
      {"users", json::object(), false, "command users not found"},
      {"", json::object(), false, "command  not found"},
      {std::string("user\0", 5), json::object(), false,
       std::string("command user\0 not found", 23)},
      {"weather", json::object(), false, "command weather not found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> scripts;
    dispatch_command(bridge::CommandCall(c.name, c.args, "main", 1, 2,
                                         [&](std::string s) { scripts.push_back(std::move(s)); }));
    ASSERT_EQ(scripts.size(), 1u) << "replied before returning, exactly once";
    const auto reply = ::testing::read_reply(scripts[0]);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->id, c.answered ? 1u : 2u);
    EXPECT_EQ(reply->value, c.value);
  }
}

TEST(DispatchCommand, RefusesWhenWhoamiCannotStart) {
  testing::FakeWhoami whoami;
  whoami.only_this_directory();
  std::vector<std::string> scripts;
  dispatch_command(bridge::CommandCall(std::string("user"), json::object(), "main", 1, 2,
                                       [&](std::string s) { scripts.push_back(std::move(s)); }));
  ASSERT_EQ(scripts.size(), 1u);
  const auto reply = ::testing::read_reply(scripts[0]);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->id, 2u);
  EXPECT_EQ(reply->value, "failed to execute process: No such file or directory (os error 2)");
}

}  // namespace
}  // namespace vintrel
