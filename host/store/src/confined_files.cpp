#include "confined_files.h"

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <glib.h>
#include <glib/gstdio.h>
#include <nlohmann/json.hpp>

#include "base/fd.h"
#include "base/utf8.h"
#include "leftovers.h"
#include "store_file.h"

namespace store {
namespace {

namespace fs = std::filesystem;
using base::Fd;

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

[[noreturn]] void fail(std::string_view what, const fs::path& file, int code) {
  throw StoreError(std::string(what) + " " + file.string() + ": " + g_strerror(code));
}

// One store file's way down from the data directory: the folders on the way, opened so far,
// and the parts of its name.
class Way {
 public:
  Way(const fs::path& root, const fs::path& relative)
      : root_(root),
        relative_(relative),
        file_(root / relative),
        parts_(relative.begin(), relative.end()) {}

  const fs::path& file() const { return file_; }
  fs::path aside_file() const { return fs::path(file_) += kAsideSuffix; }
  const std::string& leaf() const { return parts_.back().native(); }
  // The deepest folder opened so far.
  int folder() const { return folders_.back().get(); }
  bool at_leaf() const { return folders_.size() == parts_.size(); }
  const std::string& next() const { return parts_[folders_.size() - 1].native(); }

  // Opens the data directory; false when it does not exist and `create` is off.
  bool open_root(bool create) {
    Fd fd(::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd && errno == ENOENT && create) {
      if (g_mkdir_with_parents(root_.c_str(), 0700) != 0) {
        fail("cannot create directory", root_, errno);
      }
      fd = Fd(::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    }
    if (!fd && errno == ENOENT) return false;
    if (!fd) fail("cannot open directory", root_, errno);
    folders_.push_back(std::move(fd));
    return true;
  }

  // Opens the next folder on the way, making it when `create` is on; false when it does not
  // exist and `create` is off.
  bool descend(bool create, std::string_view what) {
    const std::string& name = next();
    Fd fd(::openat(folder(), name.c_str(), kFolderFlags));
    if (!fd && errno == ENOENT && create) {
      if (::mkdirat(folder(), name.c_str(), 0700) == 0) {
        if (first_made_ == 0) first_made_ = folders_.size();
      } else if (errno != EEXIST) {
        fail("cannot create directory", root_ / reached(), errno);
      }
      fd = Fd(::openat(folder(), name.c_str(), kFolderFlags));
    }
    if (!fd && errno == ENOENT) return false;
    if (!fd) refuse(name, what, errno);
    folders_.push_back(std::move(fd));
    return true;
  }

  // Why `name` in the deepest folder could not be used: it is a link, or the system's error.
  [[noreturn]] void refuse(const std::string& name, std::string_view what, int code) const {
    struct stat st {};
    if (::fstatat(folder(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) {
      throw StoreError("store path " +
                       nlohmann::json(base::to_valid_utf8(relative_.string())).dump() +
                       " is not allowed: " + reached().string() + " is a symbolic link");
    }
    fail(what, file_, code);
  }

  // The name's parts down to the one after the deepest folder opened.
  fs::path reached() const {
    fs::path parts;
    for (std::size_t i = 0; i < folders_.size(); ++i) parts /= parts_[i];
    return parts;
  }

  // Removes the folders that this way made, deepest first, as far as they are still empty.
  void unmake() {
    if (first_made_ == 0) return;
    for (std::size_t i = folders_.size() - 1; i >= first_made_; --i) {
      folders_.pop_back();
      ::unlinkat(folder(), parts_[i - 1].c_str(), AT_REMOVEDIR);
    }
  }

 private:
  const fs::path& root_;
  const fs::path& relative_;
  fs::path file_;
  std::vector<fs::path> parts_;
  std::vector<Fd> folders_;     // the data directory, then one per part opened
  std::size_t first_made_ = 0;  // index in folders_ of the first folder made here, or 0
};

void write_all(int fd, std::string_view text, const fs::path& file) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail("cannot save store file", file, errno);
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Creates the temporary file in the deepest folder of `way`, writes `text` to it and makes it
// durable. Returns its name.
std::string write_temporary(const Way& way, std::string_view text) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = temporary_name(way.leaf());
    Fd fd(::openat(way.folder(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                   0600));
    if (!fd && errno == EEXIST) continue;
    if (!fd) fail("cannot save store file", way.file(), errno);
    try {
      write_all(fd.get(), text, way.file());
      if (::fsync(fd.get()) != 0) fail("cannot save store file", way.file(), errno);
      if (::close(fd.release()) != 0) {
        fail("cannot save store file", way.file(), errno);
      }
    } catch (...) {
      ::unlinkat(way.folder(), name.c_str(), 0);
      throw;
    }
    return name;
  }
  fail("cannot save store file", way.file(), EEXIST);
}

}  // namespace

std::optional<std::string> read_beneath(const fs::path& root, const fs::path& relative) {
  Way way(root, relative);
  if (!way.open_root(false)) return std::nullopt;
  while (!way.at_leaf()) {
    if (!way.descend(false, "cannot read store file")) return std::nullopt;
  }
  // Without blocking, so that a pipe planted under the name cannot hold the window up.
  Fd fd(::openat(way.folder(), way.leaf().c_str(),
                 O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd && errno == ENOENT) return std::nullopt;
  if (!fd) way.refuse(way.leaf(), "cannot read store file", errno);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) fail("cannot read store file", way.file(), errno);
  if (!S_ISREG(st.st_mode))
    throw StoreError("store file " + way.file().string() + " is not a file");

  const auto too_large = [&] {
    return StoreError("store file " + way.file().string() + " is larger than " +
                      std::to_string(kLargestStoreFile >> 20) + " MiB and is not read");
  };
  if (static_cast<std::uintmax_t>(st.st_size) > kLargestStoreFile) throw too_large();

  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  char chunk[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail("cannot read store file", way.file(), errno);
    if (n == 0) return bytes;
    // A file that grows while it is read stops at the limit all the same.
    if (bytes.size() + static_cast<std::size_t>(n) > kLargestStoreFile) throw too_large();
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
}

void replace_beneath(const fs::path& root, const fs::path& relative, std::string_view text,
                     bool keep_old) {
  Way way(root, relative);
  way.open_root(true);
  try {
    while (!way.at_leaf()) way.descend(true, "cannot save store file");
    const std::string& leaf = way.leaf();
    struct stat st {};
    if (::fstatat(way.folder(), leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISLNK(st.st_mode)) {
      way.refuse(leaf, "cannot save store file", ELOOP);
    }

    const std::string temporary = write_temporary(way, text);
    const std::string aside = leaf + std::string(kAsideSuffix);
    if (keep_old && ::renameat(way.folder(), leaf.c_str(), way.folder(), aside.c_str()) != 0 &&
        errno != ENOENT) {
      const int code = errno;
      ::unlinkat(way.folder(), temporary.c_str(), 0);
      fail("cannot keep the unreadable store file aside as", way.aside_file(), code);
    }
    if (::renameat(way.folder(), temporary.c_str(), way.folder(), leaf.c_str()) != 0) {
      const int code = errno;
      ::unlinkat(way.folder(), temporary.c_str(), 0);
      fail("cannot save store file", way.file(), code);
    }
    // The rename itself lasts only once the folder is written out too.
    ::fsync(way.folder());
  } catch (...) {
    way.unmake();
    throw;
  }
}

}  // namespace store
