#include "app/user.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <glib-unix.h>

#include "base/fd.h"
#include "base/owned.h"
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

// Both ends close on exec: the child gets only the copies made for its stdout and stderr. Only
// the parent's end is non-blocking; the child's stays as a program expects it.
Pipe make_pipe() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) throw ProcessError{errno};
  Pipe pipe{Fd(fds[0]), Fd(fds[1])};
  if (::fcntl(pipe.read.get(), F_SETFL, O_NONBLOCK) != 0) throw ProcessError{errno};
  return pipe;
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

class SpawnAttributes {
 public:
  SpawnAttributes() { check(posix_spawnattr_init(&attributes_)); }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;
  ~SpawnAttributes() { posix_spawnattr_destroy(&attributes_); }
  posix_spawnattr_t* get() noexcept { return &attributes_; }

 private:
  posix_spawnattr_t attributes_;
};

// A source attached to the thread-default main context for as long as the object lives.
class Attached {
 public:
  Attached() = default;
  Attached(GSource* source, GSourceFunc callback, gpointer data) : source_(source) {
    g_source_set_callback(source, callback, data, nullptr);
    g_source_attach(source, g_main_context_get_thread_default());
  }
  Attached(Attached&&) noexcept = default;
  Attached& operator=(Attached&& other) noexcept {
    reset();
    source_ = std::move(other.source_);
    return *this;
  }
  ~Attached() { reset(); }
  void reset() noexcept {
    if (source_) g_source_destroy(source_.get());
    source_.reset();
  }

 private:
  base::Owned<GSource> source_;
};

// What one stream of the child brings in. `out` keeps it; the other stream is read and dropped,
// so that a child that fills it never blocks.
struct Stream {
  Fd fd;
  Attached watch;
  bool keep = false;

  bool open() const noexcept { return static_cast<bool>(fd); }
  // Reads what is there now; false at the end.
  bool read_into(std::string& output) {
    std::array<char, 65536> buffer;
    while (true) {
      const ssize_t got = ::read(fd.get(), buffer.data(), buffer.size());
      if (got > 0) {
        if (keep) {
          output.append(buffer.data(), static_cast<std::size_t>(got));
          if (output.size() > UserLookup::kLongestOutput) throw ProcessError{.too_long = true};
        }
        continue;
      }
      if (got == 0) return false;
      if (errno == EINTR) continue;
      if (errno == EAGAIN) return true;
      throw ProcessError{errno};
    }
  }
};

}  // namespace

// One run of `whoami`, in a process group of its own so that whatever it starts goes with it.
// It is done when both pipes have ended and the child has been reaped.
class UserLookup::Run {
 public:
  Run(UserLookup& owner, std::chrono::milliseconds limit) : owner_(owner) {
    Pipe out = make_pipe();
    Pipe err = make_pipe();
    FileActions actions;
    check(posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0));
    check(posix_spawn_file_actions_adddup2(actions.get(), out.write.get(), STDOUT_FILENO));
    check(posix_spawn_file_actions_adddup2(actions.get(), err.write.get(), STDERR_FILENO));
    SpawnAttributes attributes;
    check(posix_spawnattr_setflags(attributes.get(), POSIX_SPAWN_SETPGROUP));
    check(posix_spawnattr_setpgroup(attributes.get(), 0));

    char name[] = "whoami";
    char* argv[] = {name, nullptr};
    check(::posix_spawnp(&pid_, name, actions.get(), attributes.get(), argv, environ));
    running_ = true;
    out_.fd = std::move(out.read);
    out_.keep = true;
    err_.fd = std::move(err.read);
    watch<&Run::out_>();
    watch<&Run::err_>();
    watch_child();
    timer_ = Attached(
        g_timeout_source_new(static_cast<guint>(limit.count())),
        +[](gpointer self) -> gboolean {
          static_cast<Run*>(self)->owner_.finished(ProcessError{.timed_out = true});
          return G_SOURCE_REMOVE;
        },
        this);
  }
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  // A run cut short takes its whole group along; the child is reaped here when GLib has not
  // done so yet (after SIGKILL that is at once).
  ~Run() {
    timer_.reset();
    child_.reset();
    if (running_ || out_.open() || err_.open()) ::kill(-pid_, SIGKILL);
    if (running_) {
      int status = 0;
      while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
      }
    }
  }

 private:
  template <Stream Run::*stream>
  void watch() {
    (this->*stream).watch =
        Attached(g_unix_fd_source_new((this->*stream).fd.get(),
                                      static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR)),
                 G_SOURCE_FUNC(+[](gint, GIOCondition, gpointer self) -> gboolean {
                   static_cast<Run*>(self)->on_readable(static_cast<Run*>(self)->*stream);
                   return G_SOURCE_CONTINUE;  // a stream at its end has removed its own watch
                 }),
                 this);
  }

  void on_readable(Stream& stream) {
    try {
      if (stream.read_into(output_)) return;
    } catch (const ProcessError& error) {
      return owner_.finished(error);  // destroys this object
    }
    stream.watch.reset();
    stream.fd.reset();
    finish_if_done();
  }

  void watch_child() {
    child_ = Attached(g_child_watch_source_new(pid_), G_SOURCE_FUNC(+[](GPid, gint, gpointer self) {
                        auto* run = static_cast<Run*>(self);
                        run->running_ = false;
                        run->child_.reset();
                        run->finish_if_done();
                      }),
                      this);
  }

  // A child that has closed both streams has most often exited with them: reaping it here
  // spares the answer the way round GLib's signal thread. The watch goes first, so that GLib
  // never waits for a child reaped here; one still running is watched anew.
  void reap_if_exited() {
    child_.reset();
    const pid_t reaped = ::waitpid(pid_, nullptr, WNOHANG);
    if (reaped == pid_ || (reaped < 0 && errno == ECHILD)) {
      running_ = false;
      return;
    }
    watch_child();
  }

  void finish_if_done() {
    if (out_.open() || err_.open()) return;
    if (running_) reap_if_exited();
    if (running_) return;
    owner_.finished(base::to_valid_utf8(output_));  // destroys this object: the last step
  }

  UserLookup& owner_;
  pid_t pid_ = 0;
  bool running_ = false;  // not reaped yet
  std::string output_;
  Stream out_;
  Stream err_;
  Attached child_;
  Attached timer_;
};

std::string ProcessError::describe() const {
  if (timed_out) return "timed out";
  if (too_long) return "output too long";
  return std::system_category().message(code) + " (os error " + std::to_string(code) + ")";
}

UserLookup::UserLookup(std::chrono::milliseconds limit) : limit_(limit) {}

UserLookup::~UserLookup() {
  running_.reset();
}

void UserLookup::lookup(Reply reply) {
  waiting_.push_back({std::move(reply), {}});
  pump();
}

void UserLookup::after(std::function<void()> step) {
  waiting_.push_back({{}, std::move(step)});
  pump();
}

// Starts the front run, taking the steps before it and replying at once to each run that cannot
// start.
void UserLookup::pump() {
  if (pumping_) return;
  pumping_ = true;
  while (!running_ && !waiting_.empty()) {
    if (waiting_.front().step) {
      auto step = std::move(waiting_.front().step);
      waiting_.pop_front();
      step();
      continue;
    }
    try {
      running_ = std::make_unique<Run>(*this, limit_);
    } catch (const ProcessError& error) {
      Reply reply = std::move(waiting_.front().reply);
      waiting_.pop_front();
      reply(error);
    }
  }
  pumping_ = false;
}

void UserLookup::finished(UserResult result) {
  Reply reply = std::move(waiting_.front().reply);
  waiting_.pop_front();
  running_.reset();
  reply(std::move(result));
  pump();
}

}  // namespace vintrel
