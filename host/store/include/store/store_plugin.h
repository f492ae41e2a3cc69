#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "bridge/plugin.h"

namespace store {

struct Settings {
  std::vector<std::string> preload;  // store paths opened at start
  bool freeze = false;               // when set, only preloaded stores can be used
};

// Answers "plugin:store|COMMAND". Each store is a JSON object file, named by a path relative to
// the application's data directory, opened on first use and saved on "save", and at exit when
// it has changed since it was read or last saved. Every change is announced as the event
// "store://change" with {path, key, value}. A file whose bytes are no store is refused, except
// by "clear" and "reset", which start the store afresh; its bytes are then kept beside it,
// under its name + ".corrupt", when the store is first written. A "set" that would make the
// file larger than can be read back is refused and changes nothing. Each store's commands wait in
// a queue of their own, so they run one at a time in the order they came while other stores'
// run beside them. The data directory is made at the start, and the temporary files of saves
// cut short are removed from it then.
class StorePlugin final : public bridge::Plugin {
 public:
  explicit StorePlugin(Settings settings = {});

  std::string_view name() const override { return "store"; }
  base::Result<void> init(bridge::PluginHost& host) override;
  std::string queue_key(const bridge::CommandCall& call) const override;
  void handle(bridge::CommandCall call) override;
  bool exit() override;

 private:
  struct Store {
    std::filesystem::path relative;  // inside the data directory
    nlohmann::json data;
    bool changed = false;   // since it was read or last saved
    bool keep_old = false;  // the file holds bytes that are no store: keep them aside
  };
  struct Command;

  Store& open(const std::string& path, const std::filesystem::path& relative, bool mends);
  void write(Store& store);
  void changed(const std::string& path, const std::string& key, const nlohmann::json& value);

  nlohmann::json set(const std::string& path, Store& store, const nlohmann::json& args);
  nlohmann::json get(const std::string& path, Store& store, const nlohmann::json& args);
  nlohmann::json has(const std::string& path, Store& store, const nlohmann::json& args);
  nlohmann::json remove(const std::string& path, Store& store, const nlohmann::json& args);
  nlohmann::json clear(const std::string& path, Store& store, const nlohmann::json& args);
  nlohmann::json keys(const std::string& path, Store& store, const nlohmann::json& args);
  nlohmann::json values(const std::string& path, Store& store, const nlohmann::json& args);
  nlohmann::json entries(const std::string& path, Store& store, const nlohmann::json& args);
  nlohmann::json length(const std::string& path, Store& store, const nlohmann::json& args);
  nlohmann::json load(const std::string& path, Store& store, const nlohmann::json& args);
  nlohmann::json save(const std::string& path, Store& store, const nlohmann::json& args);

  Settings settings_;
  bridge::PluginHost* host_ = nullptr;
  std::set<std::string, std::less<>> preloaded_;  // normalised paths; fixed once started
  std::mutex stores_mutex_;                       // guards the map; each store belongs to its queue
  std::map<std::string, Store, std::less<>> stores_;  // by normalised path
};

}  // namespace store
