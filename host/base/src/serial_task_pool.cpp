#include "base/serial_task_pool.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace base {

SerialTaskPool::SerialTaskPool(unsigned max_threads) : max_threads_(std::max(1u, max_threads)) {}

SerialTaskPool::~SerialTaskPool() {
  wait_idle();
  threads_.clear();
}

void SerialTaskPool::submit(const std::string& key, std::function<void()> task) {
  std::unique_lock lock(mutex_);
  auto queue = queues_.find(key);
  // A key already queued or running picks the task up when its turn comes; a new key needs a
  // thread free to take it.
  const bool becomes_ready = queue == queues_.end();
  if (becomes_ready && ready_.size() >= waiting_threads_) start_thread();
  if (becomes_ready) queue = queues_.try_emplace(key).first;
  queue->second.push_back(std::move(task));
  ++unfinished_;
  if (becomes_ready) {
    ready_.push_back(key);
    lock.unlock();
    work_ready_.notify_one();
  }
}

void SerialTaskPool::wait_idle() {
  std::unique_lock lock(mutex_);
  all_done_.wait(lock, [&] { return unfinished_ == 0; });
}

void SerialTaskPool::start_thread() {
  if (threads_.size() >= max_threads_) return;
  try {
    threads_.emplace_back([this](std::stop_token stop) { work(std::move(stop)); });
  } catch (const std::system_error&) {
    // The threads there are will get to the task; with none, the caller must know.
    if (threads_.empty()) throw;
  }
}

void SerialTaskPool::work(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  for (;;) {
    ++waiting_threads_;
    const bool has_work = work_ready_.wait(lock, stop, [&] { return !ready_.empty(); });
    --waiting_threads_;
    if (!has_work) return;

    const std::string key = std::move(ready_.front());
    ready_.pop_front();
    // Stays in `queues_` while the task runs, so that its next ones wait their turn.
    std::deque<std::function<void()>>& queue = queues_.at(key);
    std::function<void()> task = std::move(queue.front());
    queue.pop_front();

    lock.unlock();
    // Destroyed before the lock is taken again: what the task holds may queue more work.
    [](std::function<void()> run) noexcept { run(); }(std::move(task));
    lock.lock();

    if (queue.empty()) {
      queues_.erase(key);
    } else {
      ready_.push_back(key);
      work_ready_.notify_one();
    }
    if (--unfinished_ == 0) all_done_.notify_all();
  }
}

}  // namespace base
