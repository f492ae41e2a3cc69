#include "app/user.h"

#include <array>
#include <cerrno>
#include <optional>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/fd.h"
#include "base/utf8.h"

extern char** environ;

namespace vintrel {
namespace {

using base::Fd;

struct Pipe {
  Fd read;
  Fd write;
};

void check(int rc) {
  if (rc != 0) throw ProcessError{rc};
}

// Both ends close on exec: the child gets only the copies made for its stdout and stderr.
Pipe make_pipe() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) throw ProcessError{errno};
  return {Fd(fds[0]), Fd(fds[1])};
}

class FileActions {
 public:
  FileActions() { check(posix_spawn_file_actions_init(&actions_)); }
  FileActions(const FileActions&) = delete;
  FileActions& operator=(const FileActions&) = delete;
  ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
  posix_spawn_file_actions_t* get() noexcept { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

// Reaps the child on every path, so none is left behind as a zombie.
class Child {
 public:
  Child() = default;
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() {
    if (pid_) {
      int status = 0;
      while (::waitpid(*pid_, &status, 0) < 0 && errno == EINTR) {
      }
    }
  }

  void adopt(pid_t pid) noexcept { pid_ = pid; }
  // Waits for the child to exit; its status does not matter.
  void wait() {
    int status = 0;
    while (::waitpid(*pid_, &status, 0) < 0) {
      if (errno != EINTR) {
        const int code = errno;
        pid_.reset();
        throw ProcessError{code};
      }
    }
    pid_.reset();
  }

 private:
  std::optional<pid_t> pid_;
};

// Reads both pipes to their ends, taking from whichever has data, so a child that fills one
// of them never blocks. Returns what came through `out`; the other is dropped.
std::string drain(const Fd& out, const Fd& err) {
  std::array<pollfd, 2> fds{{{out.get(), POLLIN, 0}, {err.get(), POLLIN, 0}}};
  std::array<char, 65536> buffer;
  std::string output;
  while (fds[0].fd >= 0 || fds[1].fd >= 0) {
    if (::poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      throw ProcessError{errno};
    }
    for (pollfd& p : fds) {
      if (p.fd < 0 || p.revents == 0) continue;
      const ssize_t got = ::read(p.fd, buffer.data(), buffer.size());
      if (got < 0) {
        if (errno == EINTR || errno == EAGAIN) continue;
        throw ProcessError{errno};
      }
      if (got == 0) {
        p.fd = -1;  // poll skips negative descriptors
      } else if (&p == &fds[0]) {
        output.append(buffer.data(), static_cast<std::size_t>(got));
      }
    }
  }
  return output;
}

std::string run_whoami() {
  Child child;  // declared first: on an error the pipes close before it is reaped
  Pipe out = make_pipe();
  Pipe err = make_pipe();
  FileActions actions;
  check(posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0));
  check(posix_spawn_file_actions_adddup2(actions.get(), out.write.get(), STDOUT_FILENO));
  check(posix_spawn_file_actions_adddup2(actions.get(), err.write.get(), STDERR_FILENO));

  char name[] = "whoami";
  char* argv[] = {name, nullptr};
  pid_t pid = 0;
  check(::posix_spawnp(&pid, name, actions.get(), nullptr, argv, environ));
  child.adopt(pid);
  out.write.reset();
  err.write.reset();

  std::string output = drain(out.read, err.read);
  child.wait();
  return output;
}

}  // namespace

std::string ProcessError::describe() const {
  return std::system_category().message(code) + " (os error " + std::to_string(code) + ")";
}

base::Result<std::string, ProcessError> user() {
  try {
    return base::to_valid_utf8(run_whoami());
  } catch (const ProcessError& error) {
    return error;
  }
}

}  // namespace vintrel
