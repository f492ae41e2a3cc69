#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace base {

// Runs tasks on a few threads of its own, started when there is work for them. Tasks queued
// under one key run one at a time, in the order they were queued; tasks under different keys
// may run at the same time. A task must not throw: nobody is there to catch it.
class SerialTaskPool {
 public:
  explicit SerialTaskPool(unsigned max_threads);
  SerialTaskPool(const SerialTaskPool&) = delete;
  SerialTaskPool& operator=(const SerialTaskPool&) = delete;
  // Finishes every task queued, then stops the threads.
  ~SerialTaskPool();

  // Any thread. Throws std::system_error, and queues nothing, when no thread can be started
  // to run the task.
  void submit(const std::string& key, std::function<void()> task);
  // Returns once every task queued before, and every task those queue, has finished. Not to
  // be called from a task.
  void wait_idle();

 private:
  void start_thread();
  void work(std::stop_token stop);

  const unsigned max_threads_;
  std::mutex mutex_;
  std::condition_variable_any work_ready_;
  std::condition_variable all_done_;
  // The tasks not started yet of each key with a task queued or running.
  std::unordered_map<std::string, std::deque<std::function<void()>>> queues_;
  std::deque<std::string> ready_;  // keys whose next task may start now
  std::size_t unfinished_ = 0;
  unsigned waiting_threads_ = 0;
  std::vector<std::jthread> threads_;  // last: stopped and joined before the rest goes
};

}  // namespace base
