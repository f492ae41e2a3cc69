// What the store plugin does to the files it is given and the ones planted beside them.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "confined_files.h"
#include "store_fixture.h"

namespace store {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Everything under a folder as it is on disk: each name with its kind, mode, content or target.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
  std::map<std::string, std::string> seen;
  // A folder that does not exist gives an empty map, so a test can compare the state before and
  // after even when nothing was there.
  if (!fs::exists(dir)) return seen;
  for (const std::string& name : listing(dir)) {
    const fs::path path = dir / name;
    struct stat st {};
    // lstat describes a link itself. With stat, a link would be recorded as its target, and a
    // dangling one would fail the check.
    EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
    // st_mode holds the file kind along with the permission bits, so a link replaced by a file or
    // a changed mode shows as a difference too.
    std::string what = std::to_string(st.st_mode) + " ";
    if (S_ISLNK(st.st_mode)) what += fs::read_symlink(path).string();
    if (S_ISREG(st.st_mode)) what += read_file(path);
    seen[name] = what;
  }
  return seen;
}

timespec mtime(const fs::path& file) {
  struct stat st {};
  EXPECT_EQ(stat(file.c_str(), &st), 0) << file;
  return st.st_mtim;
}

// Gives the file a fixed time far in the past, so that a later rewrite is visible however soon it
// follows. A failed ASSERT here leaves this helper but not the test that called it.
void set_old_mtime(const fs::path& file) {
  const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), old, 0), 0);
}

// timespec is a plain C struct without an equality operator, so both fields are compared by hand.
bool same(timespec a, timespec b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Puts files with known content in a folder beside the data directory, as targets for the links
// that tests plant. A snapshot of that folder before and after then shows whether a command got
// through a link.
class StoreDiskTest : public StoreTest {
 protected:
  StoreDiskTest() {
    write_file(outside_ / "target.json", R"({"secret": "outside"})");
    fs::permissions(outside_ / "target.json", fs::perms(0644));
    write_file(outside_ / "folder/target.json", R"({"secret": "in the folder"})");
    // The tests plant links and files here themselves, and create_symlink does not make missing
    // parents.
    fs::create_directories(data_);
  }

  // Refusals of every command on `path`, each of which must contain `why`.
  void expect_refused(const std::string& path, const std::string& why) {
    // These cover reading, changing, emptying and both disk commands. clear matters because it may
    // open a file whose bytes are no store, and must still be refused here.
    for (const char* command : {"get", "set", "keys", "clear", "save", "load"}) {
      const auto [answered, value] = call(command, {{"path", path}, {"key", "k"}, {"value", 1}});
      EXPECT_FALSE(answered) << command;
      ASSERT_TRUE(value.is_string()) << command;
      const std::string& text = value.get_ref<const std::string&>();
      EXPECT_NE(text.find(why), std::string::npos) << command << ": " << text;
      // Limits how much a refusal adds to the path it quotes. With a path of over 4000 bytes, a
      // text that repeated it would fail.
      EXPECT_LT(text.size(), path.size() + 200) << command << ": " << text;
    }
  }

  fs::path outside_ = scratch_.path() / "outside";
};

TEST_F(StoreDiskTest, NamesThatLeadOutOrCannotBeSavedAreRefusedAndTouchNothing) {
  // One byte too many: a part may have NAME_MAX - 8 = 255 - 8 = 247 bytes, the 8 being kept for
  // the suffix of a save.
  const std::string part248(248, 'n');
  std::string whole;
  // Each part of 200 bytes is allowed by itself. Together they make 21 * 201 + 6 = 4227 bytes,
  // over the whole-path limit of 4096 - 1 - 8 = 4087 even before the root is added.
  for (int i = 0; i < 21; ++i) whole += std::string(200, 'p') + "/";
  whole += "s.json";

  struct Case {
    std::string path;
    std::string why;
  };
  // For links, the expected text names the part at which the way stops, so linkdir gives the same
  // answer whether or not the file behind it exists. "./webview" is refused because the path is
  // normalised before its first part is compared.
  const Case cases[] = {
      {"link.json", "link.json is a symbolic link"},
      {"dangling.json", "dangling.json is a symbolic link"},
      {"linkdir/new.json", "linkdir is a symbolic link"},
      {"linkdir/target.json", "linkdir is a symbolic link"},
      {"a/linkdir/new.json", "a/linkdir is a symbolic link"},
      {"webview/localstorage/vintrel_localhost_0.localstorage", "web view's own data"},
      {"./webview", "web view's own data"},
      {"deep/" + part248, "too long"},
      {part248 + "/s.json", "too long"},
      {whole, "too long"},
  };
  fs::create_symlink(outside_ / "target.json", data_ / "link.json");
  // The target does not exist. A save that followed this link would create it, and the snapshot of
  // the outside folder would then differ.
  fs::create_symlink(outside_ / "new.json", data_ / "dangling.json");
  fs::create_symlink(outside_ / "folder", data_ / "linkdir");
  fs::create_directories(data_ / "a");
  fs::create_symlink(outside_ / "folder", data_ / "a/linkdir");
  write_file(data_ / "webview/localstorage/vintrel_localhost_0.localstorage", "city: Oslo");
  const auto inside = snapshot(data_);
  const auto outside = snapshot(outside_);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.substr(0, 60));
    expect_refused(c.path, c.why);
  }
  // exit writes the stores still marked as changed, so this shows that no refused command left one
  // open to be written.
  plugin_.exit();
  EXPECT_EQ(snapshot(data_), inside);
  EXPECT_EQ(snapshot(outside_), outside);
}

TEST_F(StoreDiskTest, LinksPlantedAfterTheStoreOpenedAreNotFollowedBySave) {
  // set changes the store in memory and creates neither the folder nor the file, which leaves both
  // names free for the links planted below.
  EXPECT_EQ(call("set", {{"path", "later/s.json"}, {"key", "k"}, {"value", 1}}), ok(nullptr));
  EXPECT_EQ(call("set", {{"path", "leaf.json"}, {"key", "k"}, {"value", 1}}), ok(nullptr));
  fs::create_symlink(outside_ / "folder", data_ / "later");
  fs::create_symlink(outside_ / "target.json", data_ / "leaf.json");
  const auto inside = snapshot(data_);
  const auto outside = snapshot(outside_);

  for (const auto& [path, why] : {std::pair{"later/s.json", "later is a symbolic link"},
                                  std::pair{"leaf.json", "leaf.json is a symbolic link"}}) {
    const auto [answered, value] = call("save", {{"path", path}});
    EXPECT_FALSE(answered) << path;
    EXPECT_NE(value.get<std::string>().find(why), std::string::npos) << value;
  }
  // A failed save leaves its store marked as changed, so exit tries both again and must be stopped
  // by the same links.
  plugin_.exit();
  EXPECT_EQ(snapshot(data_), inside);
  EXPECT_EQ(snapshot(outside_), outside);
}

TEST_F(StoreDiskTest, TheLongestNamesAllowedAreSaved) {
  // The longest part allowed: with the 8 bytes of a temporary suffix it is exactly 255, the limit
  // for a file name. The save below succeeds only if that longer name can be created.
  const std::string part(247, 'n');
  const std::string path = part + "/" + part;
  EXPECT_EQ(call("set", {{"path", path}, {"key", "k"}, {"value", "kept"}}), ok(nullptr));
  EXPECT_EQ(call("save", {{"path", path}}), ok(nullptr));
  EXPECT_EQ(json::parse(read_file(data_ / path)), json({{"k", "kept"}}));
}

TEST_F(StoreDiskTest, AFailedSaveLeavesNoFoldersBehind) {
  const std::string path = "new/deeper/s.json";
  call("set", {{"path", path}, {"key", "big"}, {"value", std::string(64 << 10, 'v')}});
  // A file size limit makes the write fail as a full disk would.
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  // By default SIGXFSZ ends the process. When it is ignored, the write past the limit fails with
  // an error that the save can report.
  const auto old_handler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  // Only the soft limit is lowered. The hard one stays, so the old value can be restored without
  // privileges.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const auto [answered, value] = call("save", {{"path", path}});
  // The limit holds for the whole process, so it is lifted before any check that might write
  // output or end the test.
  setrlimit(RLIMIT_FSIZE, &before);
  signal(SIGXFSZ, old_handler);

  EXPECT_FALSE(answered);
  EXPECT_NE(value.get<std::string>().find("cannot save store file"), std::string::npos) << value;
  // An empty listing means that new, new/deeper and the temporary file are all gone.
  EXPECT_EQ(listing(data_), std::set<std::string>{});
  // The value is still there, and the next save writes it.
  EXPECT_EQ(call("save", {{"path", path}}), ok(nullptr));
  EXPECT_EQ(json::parse(read_file(data_ / path))["big"].get<std::string>().size(), 64u << 10);
}

// On Linux ru_maxrss is in KiB and is a high-water mark that does not fall, so a difference of two
// readings shows growth beyond the earlier peak.
long peak_kib() {
  rusage usage{};
  EXPECT_EQ(getrusage(RUSAGE_SELF, &usage), 0);
  return usage.ru_maxrss;
}

TEST_F(StoreDiskTest, AFileOverTheLimitIsRefusedWithoutBeingRead) {
  // Sparse: a gibibyte on the disk's word, nothing in fact.
  write_file(data_ / "huge.json", "");
  fs::resize_file(data_ / "huge.json", std::uintmax_t{1} << 30);
  write_file(data_ / "over.json", "");
  fs::resize_file(data_ / "over.json", kLargestStoreFile + 1);
  const long before = peak_kib();
  for (const char* path : {"huge.json", "over.json"}) {
    const auto [answered, value] = call("get", {{"path", path}, {"key", "k"}});
    EXPECT_FALSE(answered) << path;
    EXPECT_NE(value.get<std::string>().find(std::string(path) + " is larger than 64 MiB"),
              std::string::npos)
        << value;
  }
  // The allowance is 16 MiB, while reading even the smaller of the two files would take 64 MiB.
  EXPECT_LT(peak_kib() - before, 16 << 10) << "KiB more at the peak";

  // At the limit it is read, and here found to be no JSON.
  fs::resize_file(data_ / "over.json", kLargestStoreFile);
  // The size check refuses only what is larger than the limit. This file gets through it and fails
  // in the parser, since zero bytes are no JSON.
  const auto [answered, value] = call("get", {{"path", "over.json"}, {"key", "k"}});
  EXPECT_FALSE(answered);
  EXPECT_NE(value.get<std::string>().find("is not valid JSON"), std::string::npos) << value;
}

TEST_F(StoreDiskTest, ASetThatWouldMakeTheStoreTooLargeToReadBackIsRefused) {
  const std::string path = "big.json";
  call("set", {{"path", path}, {"key", "small"}, {"value", "kept"}});
  call("set", {{"path", path}, {"key", "big"}, {"value", "before"}});
  // The text written is larger than the value by the quotes, the key and the braces.
  const auto [answered, value] =
      call("set", {{"path", path}, {"key", "big"}, {"value", std::string(kLargestStoreFile, 'v')}});
  EXPECT_FALSE(answered);
  EXPECT_NE(value.get<std::string>().find("would be larger than 64 MiB"), std::string::npos)
      << value;
  // The value alone would fit. The braces, the keys and the two other values add 54 bytes, so the
  // text ends 54 - 30 = 24 bytes over the limit.
  EXPECT_FALSE(
      call("set",
           {{"path", path}, {"key", "new"}, {"value", std::string(kLargestStoreFile - 30, 'v')}})
          .first);
  // The two refusals are undone differently: a key that existed gets its old value back, and a new
  // key is erased.
  EXPECT_EQ(call("get", {{"path", path}, {"key", "big"}}), ok("before"));
  EXPECT_EQ(call("has", {{"path", path}, {"key", "new"}}), ok(false));

  // Right at the limit is still a store.
  const std::size_t room = kLargestStoreFile -
                           std::string_view("{\n  \"small\": \"kept\",\n  \"big\": \"").size() -
                           std::string_view("\"\n}\n").size();
  // The text around the value takes 31 + 4 = 35 bytes. The file holds "big" before "small", as
  // nlohmann sorts the keys, but the order does not change the length.
  EXPECT_EQ(call("set", {{"path", path}, {"key", "big"}, {"value", std::string(room, 'v')}}),
            ok(nullptr));
  EXPECT_TRUE(plugin_.exit());
  EXPECT_EQ(fs::file_size(data_ / path), kLargestStoreFile);
  EXPECT_EQ(json::parse(read_file(data_ / path))["small"], "kept");
}

TEST_F(StoreDiskTest, ASaveThatFailsAtExitIsReported) {
  call("set", {{"path", "lost.json"}, {"key", "k"}, {"value", 1}});
  call("set", {{"path", "kept.json"}, {"key", "k"}, {"value", 2}});
  // A folder where the file must go: the rename over it fails as a read-only folder's would.
  fs::create_directories(data_ / "lost.json");
  // exit catches the failure of each store separately and goes on, so kept.json is written
  // whichever of the two comes first.
  EXPECT_FALSE(plugin_.exit());
  EXPECT_EQ(json::parse(read_file(data_ / "kept.json")), json({{"k", 2}}));
}

TEST_F(StoreDiskTest, TheTemporaryFilesOfSavesCutShortAreRemovedAtStart) {
  // The flag tells whether the file must survive. ".~short" has five letters after the mark and
  // ".~a1B2c3d" seven, so neither has the mark exactly eight bytes from the end; the webview
  // folder is not searched at all.
  const std::map<std::string, bool> planted = {
      {"s.json.~a1B2c3", false},   {"nested/t.json.~ZZZZZZ", false}, {"s.json", true},
      {"s.json.~short", true},     {"s.json.~a1B2c3d", true},        {"s.json.a1B2c3", true},
      {"webview/x.~abcdef", true}, {"s.json.corrupt", true},
  };
  for (const auto& [name, kept] : planted) write_file(data_ / name, "{}");
  fs::create_symlink(outside_ / "target.json", data_ / "l.json.~abcdef");

  // The sweep runs in init, so a second plugin has to start after the files are planted.
  StorePlugin again;
  ASSERT_TRUE(again.init(host_));
  for (const auto& [name, kept] : planted) EXPECT_EQ(fs::exists(data_ / name), kept) << name;
  EXPECT_TRUE(fs::is_symlink(data_ / "l.json.~abcdef"));
  EXPECT_TRUE(fs::exists(outside_ / "target.json"));
  // A page cannot name a store so that the next start removes it.
  EXPECT_FALSE(call_on(again, "set", {{"path", "a.~abcdef"}, {"key", "k"}, {"value", 1}}).first);
}

TEST_F(StoreDiskTest, AnEmptyFileIsAnEmptyStore) {
  write_file(data_ / "empty.json", "");
  // An empty file is not treated as broken, so get answers null instead of refusing, and the set
  // below needs no clear first.
  EXPECT_EQ(call("get", {{"path", "empty.json"}, {"key", "k"}}), ok(nullptr));
  EXPECT_EQ(call("length", {{"path", "empty.json"}}), ok(0));
  EXPECT_EQ(call("set", {{"path", "empty.json"}, {"key", "k"}, {"value", 1}}), ok(nullptr));
  EXPECT_EQ(call("save", {{"path", "empty.json"}}), ok(nullptr));
  EXPECT_EQ(json::parse(read_file(data_ / "empty.json")), json({{"k", 1}}));
}

TEST_F(StoreDiskTest, ABrokenFileIsStartedAfreshByClearOrResetAndKeptAside) {
  const std::string broken = "{\"city\": \"Os";
  for (const bool save : {true, false}) {
    for (const char* command : {"clear", "reset"}) {
      SCOPED_TRACE(std::string(command) + (save ? " then save" : " then exit"));
      // A store stays open in its plugin once used, so each round takes a new one that has to read
      // the broken file again.
      StorePlugin plugin;
      ASSERT_TRUE(plugin.init(host_));
      write_file(data_ / "broken.json", broken);
      // Without this, the copy from an earlier round could satisfy the last check.
      fs::remove(data_ / "broken.json.corrupt");
      const json s = {{"path", "broken.json"}};
      EXPECT_FALSE(call_on(plugin, "get", {{"path", "broken.json"}, {"key", "city"}}).first);
      // clear opens the broken file as an empty store already marked as changed and as keeping the
      // old bytes. The mark is why the round without a save still writes at exit.
      EXPECT_EQ(call_on(plugin, command, s), ok(nullptr));
      EXPECT_EQ(call_on(plugin, "length", s), ok(0));
      EXPECT_EQ(
          call_on(plugin, "set", {{"path", "broken.json"}, {"key", "city"}, {"value", "Rome"}}),
          ok(nullptr));
      EXPECT_EQ(read_file(data_ / "broken.json"), broken) << "nothing written before a save";
      if (save) {
        EXPECT_EQ(call_on(plugin, "save", s), ok(nullptr));
      }
      // After a save both marks are off and exit writes nothing. Another write that kept the old
      // file would put the new content over the kept-aside copy.
      plugin.exit();
      EXPECT_EQ(json::parse(read_file(data_ / "broken.json")), json({{"city", "Rome"}}));
      EXPECT_EQ(read_file(data_ / "broken.json.corrupt"), broken);
    }
  }
}

TEST_F(StoreDiskTest, OnlyStoresChangedSinceReadOrSavedAreWrittenAtExit) {
  // Written by another tool: compact, no final line feed.
  const std::map<std::string, std::string> kept = {
      {"read.json", R"({"a":1,"b":[1,2]})"},
      {"saved.json", R"({"a":1})"},
      {"unchanged.json", R"({"a":1})"},
  };
  for (const auto& [name, text] : kept) write_file(data_ / name, text);
  call("get", {{"path", "read.json"}, {"key", "a"}});
  call("entries", {{"path", "read.json"}});
  call("set", {{"path", "saved.json"}, {"key", "b"}, {"value", 2}});
  call("save", {{"path", "saved.json"}});
  // Deleting a missing key, like clearing an empty store on the next line, changes nothing and
  // must not mark the store.
  call("delete", {{"path", "unchanged.json"}, {"key", "missing"}});
  call("clear", {{"path", "never-there.json"}});
  call("set", {{"path", "changed.json"}, {"key", "a"}, {"value", 1}});
  std::map<std::string, std::string> bytes;
  for (const auto& [name, text] : kept) {
    // Set after the commands, so that the explicit save of saved.json does not count and only a
    // write by exit can move the time.
    set_old_mtime(data_ / name);
    bytes[name] = read_file(data_ / name);
  }

  plugin_.exit();
  for (const auto& [name, text] : bytes) {
    EXPECT_EQ(read_file(data_ / name), text) << name;
    // Writing saved.json again would produce the same bytes, so only its time can show that it was
    // left alone.
    EXPECT_TRUE(same(mtime(data_ / name), {1000000000, 0})) << name;
  }
  EXPECT_EQ(json::parse(read_file(data_ / "changed.json")), json({{"a", 1}}));
  EXPECT_FALSE(fs::exists(data_ / "never-there.json"));
}

// The saved stores say where the person lives: every folder and file the plugin makes is theirs
// alone, whatever the umask, and a parent folder that exists keeps its own mode.
TEST_F(StoreTest, MakesItsFoldersAndFilesForTheOwnerAloneWhateverTheUmask) {
  for (const mode_t mask : {mode_t{0}, mode_t{022}}) {
    // The mask is printed in decimal, giving umask0 and umask18, so each round has a folder of its
    // own.
    const fs::path parent = scratch_.path() / ("umask" + std::to_string(mask));
    fs::create_directory(parent);
    // Set explicitly, because the mode create_directory gives depends on the umask the tests were
    // started with.
    fs::permissions(parent, fs::perms(0755));
    const mode_t old_mask = umask(mask);
    // Neither share nor share/app exists yet, so init has to make both.
    FakeHost host(parent / "share/app");
    StorePlugin plugin;
    ASSERT_TRUE(plugin.init(host));
    call_on(plugin, "set", {{"path", "top.json"}, {"key", "city"}, {"value", "Oslo"}});
    call_on(plugin, "set", {{"path", "nested/deeper/two.json"}, {"key", "k"}, {"value", 1}});
    plugin.exit();
    // The store is still open after the first exit. This change marks it again, so the second exit
    // replaces a file that already exists.
    call_on(plugin, "set", {{"path", "top.json"}, {"key", "city"}, {"value", "Bergen"}});
    plugin.exit();  // a file replaced keeps its mode
    umask(old_mask);

    const auto mode = [](const fs::path& path) {
      struct stat st {};
      EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
      // Drops the file kind and keeps the permission bits with setuid, setgid and sticky.
      return st.st_mode & 07777;
    };
    EXPECT_EQ(mode(parent), 0755u) << "umask " << mask;
    for (const char* folder :
         {"share", "share/app", "share/app/nested", "share/app/nested/deeper"}) {
      EXPECT_EQ(mode(parent / folder), 0700u) << folder << ", umask " << mask;
    }
    for (const char* file : {"share/app/top.json", "share/app/nested/deeper/two.json"}) {
      EXPECT_EQ(mode(parent / file), 0600u) << file << ", umask " << mask;
    }
  }
}

}  // namespace
}  // namespace store
