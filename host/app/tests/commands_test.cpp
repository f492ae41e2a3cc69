#include "app/commands.h"

#include <chrono>
#include <string>
#include <vector>

#include <glib.h>
#include <gtest/gtest.h>

#include "fake_whoami.h"
#include "testing/reply_reader.h"

namespace vintrel {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

struct Replies {
  std::vector<std::string> scripts;
  bridge::CommandCall call(std::string name, json args = json::object()) {
    return bridge::CommandCall(std::move(name), std::move(args), "main", 1, 2,
                               [this](std::string s) { scripts.push_back(std::move(s)); });
  }
  // Turns the main loop until `n` replies have come, for a few seconds at most.
  void wait_for(std::size_t n) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (scripts.size() < n && std::chrono::steady_clock::now() < deadline) {
      g_main_context_iteration(nullptr, FALSE);
      g_usleep(1000);
    }
  }
};

TEST(Commands, AnswersOnlyTheExactNameUser) {
  testing::FakeWhoami whoami;
  whoami.script("printf 'ana\\n'");
  Commands commands;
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
    Replies replies;
    commands.dispatch(replies.call(c.name, c.args));
    if (!c.answered) {
      EXPECT_EQ(replies.scripts.size(), 1u) << "refused before returning";
    }
    replies.wait_for(1);
    ASSERT_EQ(replies.scripts.size(), 1u) << "replied exactly once";
    const auto reply = ::testing::read_reply(replies.scripts[0]);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->id, c.answered ? 1u : 2u);
    EXPECT_EQ(reply->value, c.value);
  }
}

TEST(Commands, RefusalTexts) {
  testing::FakeWhoami whoami;
  struct Case {
    const char* what;
    const char* script;  // null: no whoami at all
    std::string value;
  };
  const Case cases[] = {
      {"cannot start", nullptr,
       "failed to execute process: No such file or directory (os error 2)"},
      {"never ends", "exec /bin/sleep 1000", "failed to execute process: timed out"},
      {"writes without end", "while :; do echo ana; done",
       "failed to execute process: output too long"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.script) {
      whoami.script(c.script);
    } else {
      whoami.only_this_directory();
    }
    Commands commands(200ms);
    Replies replies;
    commands.dispatch(replies.call("user"));
    replies.wait_for(1);
    ASSERT_EQ(replies.scripts.size(), 1u);
    const auto reply = ::testing::read_reply(replies.scripts[0]);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->id, 2u);
    EXPECT_EQ(reply->value, c.value);
  }
}

TEST(Commands, RepliesInTheOrderOfTheCalls) {
  testing::FakeWhoami whoami;
  whoami.script("sleep 0.2; printf 'ana\\n'");
  Commands commands;
  Replies replies;
  commands.dispatch(replies.call("user"));
  commands.dispatch(replies.call("weather"));
  commands.dispatch(replies.call("user"));
  EXPECT_TRUE(replies.scripts.empty()) << "the refusal waits for the lookup before it";
  replies.wait_for(3);
  std::vector<std::string> values;
  for (const auto& script : replies.scripts) values.push_back(::testing::read_reply(script)->value);
  EXPECT_EQ(values, (std::vector<std::string>{"ana\n", "command weather not found", "ana\n"}));
}

// A call still waiting for `whoami` when the application ends is refused, so the page's promise
// settles, and the run is killed.
TEST(Commands, EndingThemRefusesTheCallsUnderWay) {
  testing::FakeWhoami whoami;
  whoami.script("exec sleep 1000");
  Replies replies;
  {
    Commands commands;
    commands.dispatch(replies.call("user"));
    commands.dispatch(replies.call("user"));
    EXPECT_TRUE(replies.scripts.empty());
  }
  ASSERT_EQ(replies.scripts.size(), 2u);
  for (const auto& script : replies.scripts) {
    const auto reply = ::testing::read_reply(script);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->id, 2u);
  }
}

}  // namespace
}  // namespace vintrel
