#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace bench {

// A file descriptor that is closed with its owner.
class Fd {
 public:
  explicit Fd(int fd = -1) noexcept : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(other.release()) {}
  Fd& operator=(Fd&& other) noexcept;
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd();

  int get() const noexcept { return fd_; }
  int release() noexcept;

 private:
  int fd_;
};

// A started program whose standard output and error come back through pipes.
class Child {
 public:
  explicit Child(const std::vector<std::string>& command);

  struct Output {
    std::vector<std::string> stderr_lines;  // complete lines that arrived
    bool stdout_data = false;               // something arrived on standard output
    bool closed = false;                    // the program itself has ended
  };
  // Waits up to `timeout_ms` for output and returns what came.
  Output wait_output(int timeout_ms);

  pid_t pid() const noexcept { return pid_; }

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
  Fd out_;
  Fd err_;
  std::string err_text_;
};

}  // namespace bench
