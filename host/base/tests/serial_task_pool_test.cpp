/*
 * Exercises the task pool with real threads: order and exclusion within a key, overlap between
 * keys, and completion of work queued by other work. The tasks record what they see in locals
 * declared before the pool, so these outlive the pool's threads, and the checks on the totals
 * follow wait_idle or the pool's destruction.
 */
#include "base/serial_task_pool.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace base {
namespace {

using namespace std::chrono_literals;

TEST(SerialTaskPool, RunsEachKeysTasksOneAtATimeInOrder) {
  constexpr int kKeys = 5;
  constexpr int kTasksPerKey = 200;
  std::mutex mutex;
  std::map<std::string, std::vector<int>> ran;
  std::map<std::string, std::atomic<int>> running;
  // Each key is inserted up front, so that the tasks' lookups, made without the lock, never change
  // the map's structure.
  for (int k = 0; k < kKeys; ++k) running[std::to_string(k)] = 0;
  std::atomic<int> most_at_once = 0;
  std::atomic<int> at_once = 0;
  {
    SerialTaskPool pool(4);
    // Two threads queue at once; each key is queued by one of them only.
    std::vector<std::jthread> submitters;
    for (int half = 0; half < 2; ++half) {
      submitters.emplace_back([&, half] {
        for (int i = 0; i < kTasksPerKey; ++i) {
          // One thread takes keys 0, 2 and 4, the other 1 and 3; with a single submitter per key,
          // the expected order is simply that of i.
          for (int k = half; k < kKeys; k += 2) {
            const std::string key = std::to_string(k);
            pool.submit(key, [&, key, i] {
              const int now = ++at_once;
              most_at_once = std::max(most_at_once.load(), now);
              EXPECT_EQ(++running[key], 1) << "two tasks of key " << key << " at once";
              std::this_thread::yield();
              {
                std::lock_guard lock(mutex);
                ran[key].push_back(i);
              }
              --running[key];
              --at_once;
            });
          }
        }
      });
    }
    // Joins both submitters first, as wait_idle covers only what is already queued.
    submitters.clear();
    pool.wait_idle();
    std::lock_guard lock(mutex);
    for (int k = 0; k < kKeys; ++k) {
      const auto& order = ran[std::to_string(k)];
      ASSERT_EQ(order.size(), std::size_t{kTasksPerKey});
      for (int i = 0; i < kTasksPerKey; ++i) EXPECT_EQ(order[i], i) << "key " << k;
    }
  }
  EXPECT_LE(most_at_once.load(), 4);
}

// Each task waits until the other has started: this ends only when they run side by side.
TEST(SerialTaskPool, RunsDifferentKeysAtTheSameTime) {
  std::mutex mutex;
  std::condition_variable changed;
  int started = 0;
  bool met[2] = {false, false};
  SerialTaskPool pool(2);
  for (int i = 0; i < 2; ++i) {
    pool.submit("store-" + std::to_string(i), [&, i] {
      std::unique_lock lock(mutex);
      ++started;
      changed.notify_all();
      // Waiting releases the mutex, which lets the other task in. Run one after the other, the
      // first would time out and store false while the second would find started at 2, hence the
      // check on both.
      met[i] = changed.wait_for(lock, 10s, [&] { return started == 2; });
    });
  }
  pool.wait_idle();
  EXPECT_TRUE(met[0] && met[1]);
}

TEST(SerialTaskPool, WaitsForTasksQueuedByTasksAndFinishesAllBeforeItGoes) {
  std::atomic<int> done = 0;
  {
    SerialTaskPool pool(3);
    pool.submit("a", [&] {
      std::this_thread::sleep_for(20ms);
      // Queued while the outer task still counts as unfinished, so the pool cannot look idle
      // between the two.
      pool.submit("b", [&] {
        std::this_thread::sleep_for(20ms);
        ++done;
      });
      ++done;
    });
    pool.wait_idle();
    EXPECT_EQ(done, 2);

    // Nothing waits for these 50 but the pool's destructor at the end of the block, which brings
    // done from 2 to 52.
    for (int i = 0; i < 50; ++i) {
      pool.submit(i % 2 ? "a" : "c", [&] {
        std::this_thread::sleep_for(1ms);
        ++done;
      });
    }
  }
  EXPECT_EQ(done, 52);
}

}  // namespace
}  // namespace base
