#include "app/user.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <glib.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "fake_whoami.h"
#include "testing/scratch.h"

namespace vintrel {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Turns the main loop until `done` holds, for at most `limit`.
template <typename Done>
bool turn_until(Done done, std::chrono::milliseconds limit = 10s) {
  const auto deadline = Clock::now() + limit;
  while (!done()) {
    if (Clock::now() > deadline) return false;
    g_main_context_iteration(nullptr, FALSE);
    g_usleep(1000);
  }
  return true;
}

UserResult look_up(UserLookup& users) {
  std::optional<UserResult> got;
  users.lookup([&](UserResult r) { got = std::move(r); });
  EXPECT_TRUE(turn_until([&] { return got.has_value(); })) << "no reply";
  return got.value_or(UserResult(ProcessError{}));
}

std::string answer(const UserResult& result) {
  if (!result) {
    ADD_FAILURE() << "refused: " << result.error().describe();
    return {};
  }
  return result.value();
}

// Whether the process is gone (or a zombie nobody has reaped yet).
bool ended(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  if (text.empty()) return true;
  const auto close = text.rfind(')');
  return close != std::string::npos && text.compare(close + 2, 1, "Z") == 0;
}

pid_t read_pid(const std::filesystem::path& file) {
  pid_t pid = 0;
  turn_until([&] { return (std::ifstream(file) >> pid) && pid > 0; });
  return pid;
}

TEST(UserLookup, AnswersWithStandardOutputAsValidUtf8) {
  testing::FakeWhoami whoami;
  UserLookup users;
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
      // Output that ends before the process does is still all of it.
      {"printf 'ana\\n'; exec >&- 2>&-; sleep 0.3", "ana\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    whoami.script(c.script);
    EXPECT_EQ(answer(look_up(users)), c.expected);
    // The answer waits for the child to be reaped: no child of ours is left, not even a zombie.
    errno = 0;
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
  }
}

TEST(UserLookup, ReadsBothPipesTogether) {
  testing::FakeWhoami whoami;
  // A megabyte to stderr first, then the longest answer kept: a reader that drained stdout to
  // its end before touching stderr would wait for ever.
  whoami.script("head -c 1048576 /dev/zero | tr '\\0' e >&2; head -c 4096 /dev/zero | tr '\\0' o");
  UserLookup users;
  EXPECT_EQ(answer(look_up(users)), std::string(UserLookup::kLongestOutput, 'o'));
}

TEST(UserLookup, MissingWhoamiIsAnOsErrorAtOnceAndTheNextCallTriesAgain) {
  testing::FakeWhoami whoami;
  whoami.only_this_directory();
  UserLookup users;
  std::optional<UserResult> got;
  users.lookup([&](UserResult r) { got = std::move(r); });
  ASSERT_TRUE(got.has_value()) << "a run that cannot start is refused before lookup returns";
  ASSERT_FALSE(got->ok());
  EXPECT_EQ(got->error().code, ENOENT);
  EXPECT_EQ(got->error().describe(), "No such file or directory (os error 2)");

  whoami.script("printf 'ana\\n'");
  EXPECT_EQ(answer(look_up(users)), "ana\n");
}

// Runs that take a while are answered one after the other, in the order asked, while the loop
// keeps turning for everything else.
TEST(UserLookup, AnswersInOrderWithoutHoldingTheLoop) {
  testing::FakeWhoami whoami;
  ::testing::ScratchDir dir;
  const auto count = dir.path() / "count";
  std::ofstream(count) << 0;
  whoami.script("n=$(cat '" + count.string() + "'); echo $((n+1)) > '" + count.string() +
                "'; sleep 0.2; echo $n");
  UserLookup users;
  std::vector<std::string> answers;
  for (int i = 0; i < 3; ++i) {
    users.lookup([&](UserResult r) { answers.push_back(answer(r)); });
  }
  int ticks = 0;
  const guint ticker = g_timeout_add(
      10,
      [](gpointer n) -> gboolean {
        ++*static_cast<int*>(n);
        return G_SOURCE_CONTINUE;
      },
      &ticks);
  ASSERT_TRUE(turn_until([&] { return answers.size() == 3; }));
  g_source_remove(ticker);
  EXPECT_EQ(answers, (std::vector<std::string>{"0\n", "1\n", "2\n"}));
  EXPECT_GT(ticks, 20) << "the loop ran other sources while whoami did";
}

// A `whoami` that never ends, or one that ends but leaves a child holding its output, is
// refused after the limit, and everything it started is killed.
TEST(UserLookup, RefusesAfterTheLimitAndKillsTheGroup) {
  struct Case {
    const char* what;
    const char* script;  // writes the pid of what must be killed to $PID_FILE
  };
  const Case cases[] = {
      {"never ends", "echo $$ > \"$PID_FILE\"; exec sleep 1000"},
      {"leaves a child", "sleep 1000 & echo $! > \"$PID_FILE\"; echo ana"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::FakeWhoami whoami;
    ::testing::ScratchDir dir;
    const auto pid_file = dir.path() / "pid";
    setenv("PID_FILE", pid_file.c_str(), 1);
    whoami.script(c.script);
    UserLookup users(300ms);
    const auto start = Clock::now();
    const UserResult result = look_up(users);
    const auto took = Clock::now() - start;
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().describe(), "timed out");
    EXPECT_GE(took, 300ms);
    EXPECT_LT(took, 2s);
    const pid_t pid = read_pid(pid_file);
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(turn_until([&] { return ended(pid); }, 2s)) << "pid " << pid << " still runs";
    unsetenv("PID_FILE");
  }
}

TEST(UserLookup, EndingItKillsTheRunAtOnce) {
  testing::FakeWhoami whoami;
  ::testing::ScratchDir dir;
  const auto pid_file = dir.path() / "pid";
  whoami.script("sleep 1000 & echo $! > '" + pid_file.string() + "'; wait");
  bool replied = false;
  pid_t pid = 0;
  std::optional<UserLookup> users(std::in_place);
  users->lookup([&](UserResult) { replied = true; });
  pid = read_pid(pid_file);
  ASSERT_GT(pid, 0);
  const auto start = Clock::now();
  users.reset();
  EXPECT_LT(Clock::now() - start, 500ms);
  EXPECT_FALSE(replied);
  EXPECT_TRUE(turn_until([&] { return ended(pid); }, 2s));
}

}  // namespace
}  // namespace vintrel
