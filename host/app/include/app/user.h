#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "base/result.h"

namespace vintrel {

// Why `whoami` gave no answer: the operating system's error number for a run that could not be
// started, read or waited for, the time limit, or an answer longer than any login name.
struct ProcessError {
  int code = 0;
  bool timed_out = false;
  bool too_long = false;
  // The system's message and the number, e.g. "No such file or directory (os error 2)",
  // "timed out" or "output too long".
  std::string describe() const;
};

using UserResult = base::Result<std::string, ProcessError>;

// Runs `whoami` from the search path, one run at a time and in the order asked, without holding
// up the thread's main context: each reply comes from that context's loop (or at once, when the
// run cannot start). The answer is the run's standard output, decoded as UTF-8 with U+FFFD for
// every ill-formed sequence; its exit status and standard error are ignored. A run still going
// after `limit`, or one whose output grows past kLongestOutput, is refused, and its process
// group killed.
class UserLookup {
 public:
  using Reply = std::function<void(UserResult)>;
  static constexpr std::chrono::milliseconds kLimit{5000};
  // A login name is a few bytes; what is past this is never kept.
  static constexpr std::size_t kLongestOutput = 4096;

  explicit UserLookup(std::chrono::milliseconds limit = kLimit);
  UserLookup(const UserLookup&) = delete;
  UserLookup& operator=(const UserLookup&) = delete;
  // Kills the run under way; the replies not made yet are dropped.
  ~UserLookup();

  // On the thread whose thread-default main context runs the loop.
  void lookup(Reply reply);
  // Runs `step` once every reply asked for before it has been made: at once when none waits.
  void after(std::function<void()> step);
  // Whether nothing is under way or waiting: a step would run at once.
  bool idle() const noexcept { return !running_ && waiting_.empty() && !pumping_; }

 private:
  class Run;
  struct Waiting {
    Reply reply;  // a lookup, or else
    std::function<void()> step;
  };
  void pump();
  void finished(UserResult result);

  std::chrono::milliseconds limit_;
  std::deque<Waiting> waiting_;  // the front one is the run under way, if there is one
  std::unique_ptr<Run> running_;
  bool pumping_ = false;
};

}  // namespace vintrel
