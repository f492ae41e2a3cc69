// The modes of the folders the shell makes and the ones it narrows.
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_folders.h"
#include "own_folders.h"
#include "testing/scratch.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

// lstat describes a symbolic link itself, not its target. The mask drops the file type bits and
// keeps the permissions with setuid, setgid and sticky.
mode_t mode(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

// Holds the process-wide umask for one scope. The destructor puts the old mask back even when an
// ASSERT leaves the test early.
class Umask {
 public:
  explicit Umask(mode_t mask) : old_(umask(mask)) {}
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;
  ~Umask() { umask(old_); }

 private:
  mode_t old_;
};

TEST(FoldersTest, EngineFoldersAndTheParentsMadeForThemAreTheOwnersAlone) {
  ::testing::ScratchDir scratch;
  // Mask 0 takes nothing away from a requested mode, so a folder asked for as 0777 would show up
  // as 0777 instead of 0700; under 022 it would be 0755.
  for (const mode_t mask : {mode_t{0}, mode_t{022}}) {
    // The mask is written in decimal, so the two rounds use umask0 and umask18 and do not share
    // folders.
    const fs::path existing = scratch.path() / ("umask" + std::to_string(mask));
    fs::create_directory(existing);
    // Set explicitly, since the mode create_directory gives depends on the umask in force.
    fs::permissions(existing, fs::perms(0755));
    const fs::path folders[] = {existing / "share/app/webview", existing / "cache/app/webview"};
    {
      const Umask umask(mask);
      ASSERT_FALSE(check_engine_folders(folders)) << "umask " << mask;
    }
    EXPECT_EQ(mode(existing), 0755u) << "an existing parent is left as it is";
    for (const char* made :
         {"share", "share/app", "share/app/webview", "cache", "cache/app", "cache/app/webview"}) {
      EXPECT_EQ(mode(existing / made), 0700u) << made << ", umask " << mask;
    }
  }
}

TEST(FoldersTest, OwnFoldersOpenToOthersAreNarrowedAndNothingElseIsTouched) {
  ::testing::ScratchDir scratch;
  const fs::path& root = scratch.path();
  struct Case {
    const char* name;
    mode_t before;
    mode_t after;
  };
  // The last row has no group or other bits, so 0500 must stay as it is and not gain the owner's
  // write bit by becoming 0700.
  static constexpr Case kCases[] = {
      {"wide", 0755, 0700}, {"group", 0750, 0700},    {"everyone", 0777, 0700},
      {"own", 0700, 0700},  {"narrower", 0500, 0500},
  };
  for (const Case& c : kCases) {
    fs::create_directory(root / c.name);
    fs::permissions(root / c.name, fs::perms(c.before));
  }
  // A link in the place of a folder is not followed.
  fs::create_directory(root / "elsewhere");
  // Were the link followed, this 0755 would turn into 0700, which the check on the target below
  // would catch.
  fs::permissions(root / "elsewhere", fs::perms(0755));
  fs::create_directory_symlink(root / "elsewhere", root / "link");

  std::vector<fs::path> folders;
  for (const Case& c : kCases) folders.push_back(root / c.name);
  folders.push_back(root / "link");
  folders.push_back(root / "missing");
  narrow_own_folders(folders);

  for (const Case& c : kCases) EXPECT_EQ(mode(root / c.name), c.after) << c.name;
  EXPECT_EQ(mode(root / "elsewhere"), 0755u);
  EXPECT_FALSE(fs::exists(root / "missing"));
}

}  // namespace
}  // namespace shell
