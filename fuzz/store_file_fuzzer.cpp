// The input as a store file in a scratch data directory, opened through the store plugin:
// load, entries, keys, length, get, save, and the saved file read again by a fresh plugin.
// A file that loads must give back exactly its object and survive a save unchanged in
// content; one that does not must be refused with a text naming it and be left as it was.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/utf8.h"
#include "store/store_plugin.h"
#include "support/check.h"
#include "testing/page_script.h"
#include "testing/scratch.h"

namespace {

namespace fs = std::filesystem;
using fuzz::check;
using fuzz::checked;
using nlohmann::json;

// Relative to the data directory; its subdirectory must exist before the input can be written
// there.
constexpr std::string_view kStore = "fuzz/store.json";

// Stands in for the application as the plugin's host. None of the commands run here may announce a
// change, so emit ends the run.
class DataDir final : public bridge::PluginHost {
 public:
  explicit DataDir(fs::path dir) : dir_(std::move(dir)) {}
  const fs::path& app_data_dir() const override { return dir_; }
  void emit(std::string_view, const json&) override {
    check(false, "reading and saving announced a change");
  }

 private:
  fs::path dir_;
};

struct Reply {
  bool answered;
  json value;
};

// Runs one command synchronously: the sink refers to the local `scripts`, and the reply is
// expected before handle returns. Ids 1 and 2 are the success and failure callbacks, so a reply
// addressed to 1 means answered and one addressed to 2 means refused.
Reply call(store::StorePlugin& plugin, std::string command, json extra = json::object()) {
  json args = {{"path", kStore}};
  args.update(extra);
  std::vector<std::string> scripts;
  plugin.handle(bridge::CommandCall(std::move(command), std::move(args), "main", 1, 2,
                                    [&](std::string s) { scripts.push_back(std::move(s)); }));
  check(scripts.size() == 1, "a store command got no reply or more than one");
  const testing::PageScript reply = checked(testing::read_page_script(scripts.front()));
  check(reply.kind == testing::PageScript::Kind::Reply && (reply.id == 1 || reply.id == 2),
        "a store command's reply is not addressed to the call");
  return {reply.id == 1, reply.value};
}

std::string contents(const fs::path& file) {
  std::ostringstream text;
  // The binary mode keeps the bytes exact for the comparison with the input. An empty file sets
  // the failbit on `text`, but str() still gives the empty string.
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

void check_refused(const Reply& reply, const fs::path& file) {
  check(!reply.answered, "a store that did not load answered");
  // The type test comes first because get_ref throws on a value that is not a string.
  check(reply.value.is_string() &&
            reply.value.get_ref<const std::string&>().find(file.string()) != std::string::npos,
        "the refusal does not name the file");
}

// Everything the store holds, read back through the plugin's own commands.
json check_readable(store::StorePlugin& plugin) {
  const Reply entries = call(plugin, "entries");
  check(entries.answered && entries.value.is_array(), "entries of a loaded store");
  json object = json::object();
  json keys = json::array();
  // Each entry is a pair of key and value. `keys` keeps the order of the entries, so the array
  // comparison below also requires the keys command to list them in that order.
  for (const json& entry : entries.value) {
    check(entry.is_array() && entry.size() == 2 && entry[0].is_string(), "an entry's form");
    object[entry[0].get<std::string>()] = entry[1];
    keys.push_back(entry[0]);
  }
  const Reply listed = call(plugin, "keys");
  check(listed.answered && listed.value == keys, "keys differ from the entries");
  const Reply length = call(plugin, "length");
  check(length.answered && length.value == entries.value.size(), "length differs from the entries");
  for (const json& key : keys) {
    const Reply got = call(plugin, "get", {{"key", key}});
    check(got.answered && got.value == object[key.get<std::string>()], "get differs from entries");
  }
  // The input may happen to hold this odd key, in which case any answered value is accepted here;
  // otherwise the answer must be null.
  const Reply missing = call(plugin, "get", {{"key", "\x01not a key\x01"}});
  check(missing.answered && (object.contains("\x01not a key\x01") || missing.value.is_null()),
        "get of a missing key");
  return object;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One directory serves every input of the process, so each run has to overwrite the file left by
  // the one before.
  static const testing::ScratchDir scratch;
  const std::string input(reinterpret_cast<const char*>(data), size);
  const fs::path file = scratch.path() / kStore;
  fs::create_directories(file.parent_path());
  // The temporary stream closes at the end of the statement, so the bytes are written out before
  // the plugin opens the file.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << input;

  DataDir host(scratch.path());
  store::StorePlugin plugin;
  check(plugin.init(host).ok(), "the store plugin did not start");
  const Reply loaded = call(plugin, "load");
  if (!loaded.answered) {
    check_refused(loaded, file);
    // A save after a failed load must be refused too, or it could replace the user's unreadable
    // file with an empty store.
    check_refused(call(plugin, "save"), file);
    check(contents(file) == input, "a store file that did not load was changed");
    return 0;
  }

  // An empty file is an empty store.
  const json parsed = input.empty() ? json::object() : json::parse(input, nullptr, false);
  // The parse above is told not to throw, so malformed text arrives as a discarded value. The
  // plugin's acceptance is thus held against an independent parse of the same bytes.
  check(!parsed.is_discarded() && parsed.is_object(),
        "a store loaded from a file that is no object");
  const json object = check_readable(plugin);
  check(object == parsed, "the store holds something other than the file's object");

  check(call(plugin, "save").answered, "saving a loaded store failed");
  const std::string saved = contents(file);
  check(base::is_valid_utf8(saved), "the saved file is not valid UTF-8");
  // A fresh instance has nothing in memory, so what it lists must come from the saved file.
  store::StorePlugin again;
  check(again.init(host).ok(), "a second store plugin did not start");
  check(call(again, "load").answered, "the saved file does not load");
  check(check_readable(again) == object, "the saved file holds another object");
  plugin.exit();
  again.exit();
  return 0;
}
