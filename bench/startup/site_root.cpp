#include "site_root.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string_view>

namespace bench {
namespace fs = std::filesystem;
namespace {

constexpr std::array<std::string_view, 21> kSystemEntries = {
    "bin", "boot", "dev",  "etc", "home", "lib", "lib32", "lib64", "libx32", "media", "mnt",
    "opt", "proc", "root", "run", "sbin", "srv", "sys",   "tmp",   "usr",    "var",
};

void check(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error(what + ": " + std::strerror(errno));
}

std::string top_level(const fs::path& path) {
  const fs::path absolute = fs::absolute(path).lexically_normal();
  auto it = absolute.begin();
  return ++it == absolute.end() ? std::string() : it->string();
}

// The same kind of entry at `target`: a directory, or an empty file, to mount over.
void make_mount_target(const fs::path& source, const fs::path& target) {
  if (fs::is_directory(source)) {
    fs::create_directory(target);
  } else {
    std::ofstream(target).close();
  }
}

// Binds `source` at `target`. `recursive` takes the mounts below `source` along; the directory
// that holds the new root is bound without them, so that the new root does not contain itself.
void bind(const fs::path& source, const fs::path& target, bool recursive) {
  make_mount_target(source, target);
  const unsigned long flags = MS_BIND | (recursive ? MS_REC : 0);
  check(mount(source.c_str(), target.c_str(), nullptr, flags, nullptr) == 0,
        "cannot bind " + source.string());
}

}  // namespace

void enter_site_root(const fs::path& site, const fs::path& mountpoint,
                     std::span<const fs::path> keep) {
  std::set<std::string> system(kSystemEntries.begin(), kSystemEntries.end());
  for (const fs::path& path : keep) system.insert(top_level(path));
  system.erase("");
  const std::string holder = top_level(mountpoint);

  check(unshare(CLONE_NEWNS) == 0, "cannot make a mount namespace");
  check(mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0, "cannot make / private");
  fs::create_directories(mountpoint);
  check(mount("tmpfs", mountpoint.c_str(), "tmpfs", 0, "mode=0755") == 0, "cannot mount tmpfs");

  for (const std::string& name : system) {
    const fs::path source = fs::path("/") / name;
    const fs::path target = mountpoint / name;
    const auto status = fs::symlink_status(source);
    if (fs::is_symlink(status)) {
      fs::create_symlink(fs::read_symlink(source), target);
    } else if (fs::exists(status)) {
      bind(source, target, name != holder);
    }
  }
  for (const auto& entry : fs::directory_iterator(site)) {
    const fs::path target = mountpoint / entry.path().filename();
    if (fs::exists(fs::symlink_status(target))) {
      throw std::runtime_error("the site's " + entry.path().filename().string() +
                               " would hide the system's");
    }
    bind(entry.path(), target, true);
  }

  // pivot_root(".", ".") stacks the old root on the new one; detaching it leaves the new root.
  check(chdir(mountpoint.c_str()) == 0, "cannot enter the new root");
  check(syscall(SYS_pivot_root, ".", ".") == 0, "cannot pivot to the new root");
  check(umount2(".", MNT_DETACH) == 0, "cannot detach the old root");
  check(chdir("/") == 0, "cannot enter /");
}

}  // namespace bench
