#include "base/main_context_queue.h"

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace base {
namespace {

// Turns the calling thread's main context until `done` holds, for at most ten seconds.
template <typename Done>
bool turn_until(Done done) {
  const gint64 deadline = g_get_monotonic_time() + 10 * G_USEC_PER_SEC;
  while (!done()) {
    if (g_get_monotonic_time() > deadline) return false;
    g_main_context_iteration(nullptr, FALSE);
    std::this_thread::yield();
  }
  return true;
}

TEST(MainContextQueue, RunsWhatOtherThreadsPostOnTheLoopsThreadInOrder) {
  MainContextQueue queue;
  const auto loop_thread = std::this_thread::get_id();
  std::vector<int> ran;  // touched on this thread only
  std::jthread poster([&, post = queue.poster()] {
    for (int i = 0; i < 1000; ++i) {
      post([&, i] {
        EXPECT_EQ(std::this_thread::get_id(), loop_thread);
        ran.push_back(i);
      });
    }
  });
  // Nothing runs before the loop turns, even with nobody turning it.
  poster.join();
  EXPECT_TRUE(ran.empty());
  ASSERT_TRUE(turn_until([&] { return ran.size() == 1000; }));
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(ran[i], i);
}

TEST(MainContextQueue, DropsWhatHasNotRunWhenItGoes) {
  int ran = 0;
  std::function<void(std::function<void()>)> post;
  {
    MainContextQueue queue;
    post = queue.poster();
    queue.post([&] { ++ran; });
  }
  post([&] { ++ran; });
  while (g_main_context_iteration(nullptr, FALSE)) {
  }
  EXPECT_EQ(ran, 0);
}

}  // namespace
}  // namespace base
