#pragma once

#include <functional>
#include <memory>

#include <glib.h>

namespace base {

// Hands functions over to the thread that runs a GLib main context: each runs there, from the
// context's loop, in the order they were posted. Functions must not throw.
class MainContextQueue {
 public:
  // The thread-default context of the calling thread (the main context on the main thread).
  MainContextQueue();
  MainContextQueue(const MainContextQueue&) = delete;
  MainContextQueue& operator=(const MainContextQueue&) = delete;
  // What has not run yet never will, and later posts are dropped.
  ~MainContextQueue();

  // Any thread.
  void post(std::function<void()> fn) const;

  // Posts to this queue for as long as it exists; a copy may outlive it.
  std::function<void(std::function<void()>)> poster() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace base
