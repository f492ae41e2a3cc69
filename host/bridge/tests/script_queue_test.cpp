#include "bridge/script_queue.h"

#include <glib.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridge/reply_script.h"
#include "testing/reply_reader.h"

namespace bridge {
namespace {

void run_pending() {
  while (g_main_context_iteration(nullptr, FALSE)) {
  }
}

std::string reply(int id) {
  return reply_script(static_cast<std::uint64_t>(id), std::to_string(id));
}

// The page's side of a run of evaluations: callbacks _1 to _n record their values, and those
// named in `throwing` throw after recording.
std::string page(int n, const std::vector<int>& throwing, const std::vector<std::string>& scripts) {
  std::string program =
      "globalThis.window = globalThis; const got = [];\nconsole.error = () => {};\n";
  for (int id = 1; id <= n; ++id) {
    const bool throws = std::find(throwing.begin(), throwing.end(), id) != throwing.end();
    program += "window['_" + std::to_string(id) + "'] = v => { got.push(v);" +
               (throws ? " throw new Error('no');" : "") + " };\n";
  }
  for (const std::string& script : scripts) {
    // Each evaluation is a script of its own, as the web view runs it.
    program += "try { (0, eval)(" + nlohmann::json(script).dump() + ") } catch (e) {}\n";
  }
  return program + "process.stdout.write(JSON.stringify(got));\n";
}

TEST(ScriptQueue, BurstGoesOutAsTheFirstAndThenOneBatchInOrder) {
  std::vector<std::string> evaluated;
  ScriptQueue queue([&](std::string_view s) { evaluated.emplace_back(s); });
  const ScriptSink sink = queue.sink();
  for (int id = 1; id <= 5; ++id) sink(reply(id));
  ASSERT_EQ(evaluated.size(), 1u) << "the first of the turn goes at once";
  EXPECT_EQ(evaluated[0], reply(1));
  run_pending();
  ASSERT_EQ(evaluated.size(), 2u) << "the rest as one script at the end of the turn";

  // The next turn starts afresh.
  sink(reply(6));
  EXPECT_EQ(evaluated.size(), 3u);
  run_pending();
  EXPECT_EQ(evaluated.size(), 3u);

  // A flush hands the gathered scripts over before a script that bypasses the queue.
  sink(reply(7));
  sink(reply(8));
  queue.flush();
  ASSERT_EQ(evaluated.size(), 5u);
  run_pending();
  EXPECT_EQ(evaluated.size(), 5u);

  const auto output = testing::run_node(page(8, {}, evaluated));
  if (!output) GTEST_SKIP() << "Node.js is not installed";
  EXPECT_EQ(*output, "[1,2,3,4,5,6,7,8]");
}

TEST(ScriptQueue, ThrowingCallbackLeavesTheRestOfTheBatchToRun) {
  std::vector<std::string> evaluated;
  ScriptQueue queue([&](std::string_view s) { evaluated.emplace_back(s); });
  for (int id = 1; id <= 5; ++id) queue.push(reply(id));
  run_pending();
  ASSERT_EQ(evaluated.size(), 2u);
  const auto output = testing::run_node(page(5, {1, 2, 4}, evaluated));
  if (!output) GTEST_SKIP() << "Node.js is not installed";
  EXPECT_EQ(*output, "[1,2,3,4,5]");
}

TEST(ScriptQueue, DroppedQueueSendsNothingMore) {
  std::vector<std::string> evaluated;
  auto queue =
      std::make_unique<ScriptQueue>([&](std::string_view s) { evaluated.emplace_back(s); });
  const ScriptSink sink = queue->sink();
  sink(reply(1));
  sink(reply(2));
  sink(reply(3));
  queue.reset();  // the view goes with replies still gathered
  sink(reply(4));
  run_pending();
  ASSERT_EQ(evaluated.size(), 1u);
  EXPECT_EQ(evaluated[0], reply(1));
}

}  // namespace
}  // namespace bridge
