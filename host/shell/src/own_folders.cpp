#include "own_folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/fd.h"

namespace shell {

void narrow_own_folders(std::span<const std::filesystem::path> folders) {
  for (const auto& folder : folders) {
    const base::Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!fd || ::fstat(fd.get(), &st) != 0) continue;
    if (st.st_uid != ::geteuid() || (st.st_mode & 077) == 0) continue;
    // A folder that cannot be changed stays as it is; the application still runs.
    (void)::fchmod(fd.get(), st.st_mode & 0700);
  }
}

}  // namespace shell
