/*
 * Makes the data directory if needed and takes a non-blocking exclusive lock on a file in it,
 * handing the open descriptor to the caller. Failures come back as translated errors, with a lock
 * held elsewhere told apart from a system error.
 */
#include "instance_lock.h"

#include <cerrno>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>

#include <glib.h>

#include "i18n.h"

namespace shell {

base::Result<base::Fd> lock_data_dir(const std::filesystem::path& data_dir, std::string_view name) {
  const auto fail = [&](int code) {
    return base::Error{formatted(_("cannot lock the data directory %s: %s"), data_dir.c_str(),
                                 std::system_category().message(code).c_str())};
  };
  if (g_mkdir_with_parents(data_dir.c_str(), 0700) != 0) return fail(errno);
  const auto file = data_dir / "instance.lock";
  // A link planted under the name would make or lock a file elsewhere.
  base::Fd fd(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600));
  if (!fd) return fail(errno);
  // Only an interrupted call is tried again.
  while (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      return base::Error{formatted(_("%s is already running"), std::string(name).c_str())};
    }
    if (errno != EINTR) return fail(errno);
  }
  // The lock lasts as long as this descriptor stays open, so the caller must keep it.
  return fd;
}

}  // namespace shell
