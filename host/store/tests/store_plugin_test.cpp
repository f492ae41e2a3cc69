/*
 * Drives a store plugin through its commands and checks three things: the reply, the events that
 * the fake host records, and the files under the data directory. The fixture starts one plugin per
 * test, and `call` sends it commands. Values that are set live in memory and reach the disk on
 * `save` or at `exit`, so tests that read files back run one of those first. A second plugin over
 * the same host starts with nothing in memory, which shows what the files alone hold.
 */
#include <sys/stat.h>

#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "store_fixture.h"

namespace store {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

TEST_F(StoreTest, CommandsWorkOnTheNamedStoreAndAnnounceChanges) {
  const json s = {{"path", "settings.json"}};
  // Works on a copy of `s`, so the keys merged for one command don't leak into the next.
  const auto with = [&](json extra) {
    json args = s;
    args.update(extra);
    return args;
  };
  EXPECT_EQ(call("set", with({{"key", "b"}, {"value", {{"x", {1, "'"}}}}})), ok(nullptr));
  EXPECT_EQ(call("set", with({{"key", "a"}, {"value", 1}})), ok(nullptr));
  EXPECT_EQ(call("set", {{"path", "other.json"}, {"key", "a"}, {"value", 2}}), ok(nullptr));
  EXPECT_EQ(call("get", with({{"key", "a"}})), ok(1));
  EXPECT_EQ(call("get", with({{"key", "zz"}})), ok(nullptr));
  EXPECT_EQ(call("has", with({{"key", "b"}})), ok(true));
  EXPECT_EQ(call("has", with({{"key", "zz"}})), ok(false));
  // Keys come back sorted, not in the order they were set: "b" was set before "a".
  EXPECT_EQ(call("keys", s), ok({"a", "b"}));
  EXPECT_EQ(call("values", s), ok({1, {{"x", {1, "'"}}}}));
  // The pairs are spelled with `json::array` because a braced list of string-first pairs would
  // become a JSON object instead.
  EXPECT_EQ(call("entries", s),
            ok(json::array({json::array({"a", 1}), json::array({"b", {{"x", {1, "'"}}}})})));
  EXPECT_EQ(call("length", s), ok(2));
  EXPECT_EQ(call("delete", with({{"key", "a"}})), ok(true));
  EXPECT_EQ(call("delete", with({{"key", "a"}})), ok(false));
  EXPECT_EQ(call("get", {{"path", "./other.json"}, {"key", "a"}}), ok(2));

  const auto change = [](std::string_view path, std::string_view key, json value) {
    return json{{"event", "store://change"},
                {"payload", {{"path", path}, {"key", key}, {"value", std::move(value)}}}};
  };
  // Three sets and one delete make four events. The reads and the second delete, which found no
  // key, add none, and a deletion is announced with a null value.
  EXPECT_EQ(host_.events,
            std::vector<json>({change("settings.json", "b", {{"x", {1, "'"}}}),
                               change("settings.json", "a", 1), change("other.json", "a", 2),
                               change("settings.json", "a", nullptr)}));

  // Both commands must empty the store and announce each removed key. Every round starts with "b"
  // and adds "k", so two events are expected.
  for (const char* command : {"clear", "reset"}) {
    call("set", with({{"key", "k"}, {"value", true}}));
    host_.events.clear();
    EXPECT_EQ(call(command, s), ok(nullptr));
    EXPECT_EQ(call("length", s), ok(0));
    EXPECT_EQ(host_.events, std::vector<json>({change("settings.json", "b", nullptr),
                                               change("settings.json", "k", nullptr)}))
        << command;
    // Puts "b" back, so that the round for `reset` starts from the same keys as the one for
    // `clear`.
    call("set", with({{"key", "b"}, {"value", 0}}));
  }
}

TEST_F(StoreTest, RefusesBadCommandsAndArguments) {
  // In order: an unknown command, no path, a path that isn't a string, no key, a key that isn't a
  // string, and a set without a value.
  const std::pair<std::string, json> bad[] = {
      {"frobnicate", {{"path", "s.json"}}},      {"get", json::object()},
      {"get", {{"path", 5}, {"key", "a"}}},      {"get", {{"path", "s.json"}}},
      {"get", {{"path", "s.json"}, {"key", 1}}}, {"set", {{"path", "s.json"}, {"key", "a"}}},
  };
  for (const auto& [command, args] : bad) {
    const auto [answered, value] = call(command, args);
    EXPECT_FALSE(answered) << command << " " << args;
    EXPECT_TRUE(value.is_string() && !value.get<std::string>().empty());
  }
  EXPECT_TRUE(host_.events.empty());
}

TEST_F(StoreTest, PathsMustStayInsideTheDataDirectory) {
  using namespace std::string_literals;
  // "a/../b.json" is refused even though it would resolve to a name inside the directory. The `s`
  // suffix keeps the zero byte in "a\0b", which a plain C string would cut to "a".
  for (const std::string& path :
       {""s, "/etc/vintrel.json"s, "../escape.json"s, "a/../../escape.json"s, "a/../b.json"s, ".."s,
        "."s, "dir/"s, "a\0b"s}) {
    const auto [answered, value] = call("set", {{"path", path}, {"key", "k"}, {"value", 1}});
    EXPECT_FALSE(answered) << path;
    EXPECT_NE(value.get<std::string>().find("not allowed"), std::string::npos) << value;
  }
  // Exit is when stores get written, so the listing is taken after it: a refused path must not
  // leave a file or directory in the scratch directory even then.
  plugin_.exit();
  EXPECT_EQ(listing(scratch_.path()), std::set<std::string>{"data"});
}

TEST_F(StoreTest, SavesEveryLoadedStoreAtExit) {
  // The value is U+2028, the line separator, in UTF-8; it must survive being written and parsed
  // again.
  call("set", {{"path", "one.json"}, {"key", "a"}, {"value", "\xE2\x80\xA8"}});
  call("set", {{"path", "nested/deeper/two.json"}, {"key", "b"}, {"value", {1, 2}}});
  EXPECT_EQ(listing(data_), std::set<std::string>{}) << "written before the exit";
  plugin_.exit();
  EXPECT_EQ(json::parse(read_file(data_ / "one.json")), json({{"a", "\xE2\x80\xA8"}}));
  EXPECT_EQ(json::parse(read_file(data_ / "nested/deeper/two.json")), json({{"b", {1, 2}}}));

  // Has nothing in memory, so its entries can only come from the file written by the first
  // plugin's exit.
  StorePlugin again;
  ASSERT_TRUE(again.init(host_));
  EXPECT_EQ(call_on(again, "entries", {{"path", "nested/deeper/two.json"}}),
            ok(json::array({json::array({"b", {1, 2}})})));
}

TEST_F(StoreTest, StartMakesTheDataDirectoryOrFails) {
  struct stat made {};
  ASSERT_EQ(stat(data_.c_str(), &made), 0);
  EXPECT_TRUE(S_ISDIR(made.st_mode));
  EXPECT_EQ(made.st_mode & 0777, 0700u);

  // A regular file stands where the parent directory should be, so creating "taken/data" fails
  // whatever the user's permissions.
  write_file(scratch_.path() / "taken", "");
  FakeHost taken(scratch_.path() / "taken" / "data");
  StorePlugin plugin;
  const auto started = plugin.init(taken);
  ASSERT_FALSE(started);
  EXPECT_NE(started.error().message.find("cannot create directory"), std::string::npos)
      << started.error().message;
}

// The commands of a store wait in a queue of their own: one queue for each store file,
// whichever way the page spells its path.
TEST_F(StoreTest, QueuesEachStoresCommandsByItsFile) {
  // Only asks for the key; the command itself isn't run, so no store is opened here.
  const auto queue = [&](json args) {
    return plugin_.queue_key(
        bridge::CommandCall("get", std::move(args), "main", 1, 2, [](auto) {}));
  };
  EXPECT_EQ(queue({{"path", "a.json"}}), queue({{"path", "./a.json"}}));
  EXPECT_EQ(queue({{"path", "dir/a.json"}}), queue({{"path", "dir//./a.json"}}));
  EXPECT_NE(queue({{"path", "a.json"}}), queue({{"path", "b.json"}}));
  EXPECT_NE(queue({{"path", "a.json"}}), queue({{"path", "dir/a.json"}}));
}

// The pool runs the commands of different stores at the same time.
TEST_F(StoreTest, StoresCanBeUsedFromSeveralThreadsAtOnce) {
  {
    // The block's end destroys the vector, and each `jthread` joins then, so `exit` below runs
    // only after every command has been answered.
    std::vector<std::jthread> users;
    for (int t = 0; t < 4; ++t) {
      users.emplace_back([&, t] {
        const std::string path = "store-" + std::to_string(t) + ".json";
        for (int i = 0; i < 100; ++i) {
          call("set", {{"path", path}, {"key", std::to_string(i)}, {"value", t}});
          // Each thread has a store to itself and adds a new key per round, so the length after
          // round `i` is exactly `i + 1`.
          EXPECT_EQ(call("length", {{"path", path}}), ok(i + 1));
        }
      });
    }
  }
  plugin_.exit();
  for (int t = 0; t < 4; ++t) {
    EXPECT_EQ(json::parse(read_file(data_ / ("store-" + std::to_string(t) + ".json"))).size(),
              100u);
  }
}

// The queue a command waits in is the store's own name, as the change events give it; names
// that are refused wait together and are refused when their turn comes.
TEST_F(StoreTest, QueuesByTheNameTheStoreIsKnownBy) {
  const auto queue = [&](json args) {
    return plugin_.queue_key(
        bridge::CommandCall("set", std::move(args), "main", 1, 2, [](auto) {}));
  };
  EXPECT_EQ(queue({{"path", "./dir//a.json"}}), "dir/a.json");
  call("set", {{"path", "./dir//a.json"}, {"key", "k"}, {"value", 1}});
  ASSERT_EQ(host_.events.size(), 1u);
  EXPECT_EQ(host_.events[0]["payload"]["path"], queue({{"path", "./dir//a.json"}}));
  // A path leading out of the directory, one under "webview" and a 248-character name all share
  // the empty key.
  for (const std::string& bad :
       {std::string("../a.json"), std::string("webview/a.json"), std::string(248, 'n')}) {
    EXPECT_EQ(queue({{"path", bad}}), "") << bad;
  }
}

// Broken files are refused, started afresh and kept aside, and bad names refused, by commands
// that run on several threads at once.
TEST_F(StoreTest, BrokenStoresAndBadNamesFromSeveralThreadsAtOnce) {
  const std::string broken = "{\"city\": \"Os";
  for (int t = 0; t < 4; ++t) write_file(data_ / ("broken-" + std::to_string(t) + ".json"), broken);
  {
    std::vector<std::jthread> users;
    for (int t = 0; t < 4; ++t) {
      users.emplace_back([&, t] {
        const std::string path = "broken-" + std::to_string(t) + ".json";
        for (int i = 0; i < 20; ++i) {
          EXPECT_FALSE(call("get", {{"path", "webview/" + path}, {"key", "k"}}).first);
          EXPECT_FALSE(call("get", {{"path", std::string(248, 'n')}, {"key", "k"}}).first);
        }
        // The order matters: the broken file is refused first, `clear` then replaces it with an
        // empty store, and only after that can `set` succeed.
        EXPECT_FALSE(call("get", {{"path", path}, {"key", "k"}}).first);
        EXPECT_EQ(call("clear", {{"path", path}}), ok(nullptr));
        EXPECT_EQ(call("set", {{"path", path}, {"key", "k"}, {"value", t}}), ok(nullptr));
      });
    }
  }
  plugin_.exit();
  for (int t = 0; t < 4; ++t) {
    const fs::path file = data_ / ("broken-" + std::to_string(t) + ".json");
    EXPECT_EQ(json::parse(read_file(file)), json({{"k", t}}));
    // `+=` appends without a separator, giving "broken-0.json.corrupt"; the temporary copy leaves
    // `file` unchanged.
    EXPECT_EQ(read_file(fs::path(file) += ".corrupt"), broken);
  }
  EXPECT_FALSE(fs::exists(data_ / "webview"));
}

TEST_F(StoreTest, SaveReplacesTheFileWhole) {
  const fs::path file = data_ / "s.json";
  write_file(file, R"({"old": 1})");
  struct stat before {};
  ASSERT_EQ(stat(file.c_str(), &before), 0);

  const std::string big(1 << 20, 'v');
  call("set", {{"path", "s.json"}, {"key", "big"}, {"value", big}});
  EXPECT_EQ(call("save", {{"path", "s.json"}}), ok(nullptr));

  EXPECT_EQ(json::parse(read_file(file)), json({{"old", 1}, {"big", big}}));
  struct stat after {};
  ASSERT_EQ(stat(file.c_str(), &after), 0);
  // The old file still exists while its replacement is written, so a rename must yield a different
  // inode number; writing in place would keep it.
  EXPECT_NE(after.st_ino, before.st_ino) << "written in place rather than renamed over";
  EXPECT_EQ(listing(data_), std::set<std::string>{"s.json"}) << "a temporary file was left";
}

TEST_F(StoreTest, LoadRereadsTheFile) {
  call("set", {{"path", "s.json"}, {"key", "a"}, {"value", 1}});
  // Changes the file behind the plugin's back: after `load` the unsaved "a" is gone and only "b"
  // remains.
  write_file(data_ / "s.json", R"({"b": 2})");
  EXPECT_EQ(call("load", {{"path", "s.json"}}), ok(nullptr));
  EXPECT_EQ(call("entries", {{"path", "s.json"}}), ok(json::array({json::array({"b", 2})})));
}

TEST_F(StoreTest, BrokenFileIsRefusedAndLeftAlone) {
  const std::string deep = std::string(200, '[') + std::string(200, ']');
  for (const std::string& broken :
       {std::string(R"({"a": 1,)"), std::string("[1, 2]"), std::string("\"x\""),
        std::string("{\"a\": 1}\0{\"b\": 2}", 17), std::string("{\"a\": 1} x"),
        std::string("{\"a\": \"\xFF\"}"), "{\"a\":" + deep + "}"}) {
    SCOPED_TRACE(broken.substr(0, 40));
    const fs::path file = data_ / "broken.json";
    write_file(file, broken);
    // A new plugin for each case, so no state from the previous broken file affects the result.
    StorePlugin plugin;
    ASSERT_TRUE(plugin.init(host_));
    for (const char* command : {"get", "set", "load", "save"}) {
      const auto [answered, value] =
          call_on(plugin, command, {{"path", "broken.json"}, {"key", "a"}, {"value", 1}});
      EXPECT_FALSE(answered) << command;
      EXPECT_NE(value.get<std::string>().find(file.string()), std::string::npos) << value;
    }
    // Exit must not write over a file that couldn't be read, even after a refused `set`.
    plugin.exit();
    EXPECT_EQ(read_file(file), broken);
  }

  // Once repaired, the same store opens.
  write_file(data_ / "broken.json", R"({"a": "fixed"})");
  EXPECT_EQ(call("get", {{"path", "broken.json"}, {"key", "a"}}), ok("fixed"));
}

// Starts the fixture's plugin with one preloaded store and `freeze` set.
class FrozenStoreTest : public StoreTest {
 protected:
  FrozenStoreTest() : StoreTest(Settings{.preload = {"pre.json"}, .freeze = true}) {}
};

// "pre.json" doesn't exist on disk yet can be used, while "other.json", an otherwise acceptable
// name, is refused because it wasn't preloaded.
TEST_F(FrozenStoreTest, OnlyPreloadedStoresOpen) {
  EXPECT_EQ(call("set", {{"path", "pre.json"}, {"key", "a"}, {"value", 1}}), ok(nullptr));
  EXPECT_FALSE(call("get", {{"path", "other.json"}, {"key", "a"}}).first);
}

}  // namespace
}  // namespace store
