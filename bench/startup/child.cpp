/*
 * Starts a program with its two output streams on pipes and lets the caller poll them. The
 * constructor forks and keeps only the read ends; each wait_output call then reads at most once
 * from either pipe, cuts standard error into lines and checks without blocking whether the program
 * has ended. Text of an unfinished line is carried from call to call.
 */
#include "child.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace bench {

Fd& Fd::operator=(Fd&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    fd_ = other.release();
  }
  return *this;
}

Fd::~Fd() {
  if (fd_ >= 0) close(fd_);
}

int Fd::release() noexcept {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

namespace {

struct Pipe {
  Fd read;
  Fd write;
};

Pipe make_pipe() {
  std::array<int, 2> fds{};
  if (pipe2(fds.data(), O_CLOEXEC) != 0) throw std::runtime_error(std::strerror(errno));
  return {Fd(fds[0]), Fd(fds[1])};
}

// Reads what is there; false at end of stream.
bool drain(int fd, std::string* keep) {
  std::array<char, 65536> buffer{};
  const ssize_t n = read(fd, buffer.data(), buffer.size());
  // An interrupted read counts as still open, so the caller keeps the descriptor.
  if (n <= 0) return n < 0 && errno == EINTR;
  if (keep) keep->append(buffer.data(), static_cast<std::size_t>(n));
  return true;
}

}  // namespace

Child::Child(const std::vector<std::string>& command) {
  Pipe out = make_pipe();
  Pipe err = make_pipe();
  std::vector<char*> argv;
  for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
  if (pid_ == 0) {
    dup2(out.write.get(), STDOUT_FILENO);
    dup2(err.write.get(), STDERR_FILENO);
    execvp(argv[0], argv.data());
    // Reached only when execvp fails; _exit leaves the stdio buffers copied from the parent
    // unflushed.
    _exit(127);
  }
  // The parent's write ends close when `out` and `err` go out of scope; otherwise end of stream
  // would never arrive.
  out_ = std::move(out.read);
  err_ = std::move(err.read);
}

Child::Output Child::wait_output(int timeout_ms) {
  Output output;
  std::array<pollfd, 2> fds{{{out_.get(), POLLIN, 0}, {err_.get(), POLLIN, 0}}};
  if (poll(fds.data(), fds.size(), timeout_ms) > 0) {
    if (fds[0].revents & (POLLIN | POLLHUP)) {
      std::string text;
      // poll skips the negative descriptor left here.
      if (!drain(out_.get(), &text)) out_ = Fd();
      output.stdout_data = !text.empty();
    }
    if (fds[1].revents & (POLLIN | POLLHUP)) {
      if (!drain(err_.get(), &err_text_)) err_ = Fd();
      for (auto end = err_text_.find('\n'); end != std::string::npos; end = err_text_.find('\n')) {
        output.stderr_lines.push_back(err_text_.substr(0, end));
        err_text_.erase(0, end + 1);
      }
    }
  }
  int status = 0;
  // Once reaped, the pid must not be waited for again, as the system may reuse it.
  if (!ended_ && waitpid(pid_, &status, WNOHANG) == pid_) ended_ = true;
  output.closed = ended_;
  return output;
}

}  // namespace bench
