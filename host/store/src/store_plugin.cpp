#include "store/store_plugin.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "base/log_text.h"
#include "bridge/json_text.h"
#include "confined_files.h"
#include "leftovers.h"
#include "store_file.h"
#include "store_path.h"

namespace store {
namespace {

using nlohmann::json;

constexpr std::string_view kChangeEvent = "store://change";

const std::string& string_arg(const json& args, const char* name) {
  const auto found = args.find(name);
  if (found == args.end() || !found->is_string()) {
    throw StoreError(std::string("the store command needs a string argument `") + name + "`");
  }
  return found->get_ref<const std::string&>();
}

}  // namespace

struct StorePlugin::Command {
  std::string_view name;
  json (StorePlugin::*run)(const std::string& path, Store& store, const json& args);
  bool mends = false;  // works on a file whose bytes are no store, starting it afresh
};

StorePlugin::StorePlugin(Settings settings) : settings_(std::move(settings)) {}

base::Result<void> StorePlugin::init(bridge::PluginHost& host) {
  host_ = &host;
  try {
    // Made now, so that what the stores hold can be saved at the exit.
    make_store_directory(host.app_data_dir());
    remove_leftover_temporaries(host.app_data_dir());
    for (const std::string& name : settings_.preload) {
      const std::filesystem::path relative = store_path(name, host.app_data_dir());
      StoreFile file = read_store_file(host.app_data_dir(), relative);
      const std::string path = relative.string();
      preloaded_.insert(path);
      // One that is no store stays unopened, to be refused or started afresh like any other.
      if (file.broken.empty()) stores_.emplace(path, Store{relative, std::move(file.data)});
    }
  } catch (const StoreError& e) {
    return base::Error{e.what()};
  }
  return {};
}

std::string StorePlugin::queue_key(const bridge::CommandCall& call) const {
  const auto path = call.args().find("path");
  if (path == call.args().end() || !path->is_string()) return {};
  if (!host_) return {};
  // The same name as handle() gives the store; one that is refused waits with the others.
  try {
    return store_path(path->get_ref<const std::string&>(), host_->app_data_dir()).string();
  } catch (const StoreError&) {
    return {};
  }
}

void StorePlugin::handle(bridge::CommandCall call) {
  static constexpr std::array<Command, 12> kCommands{{
      {"set", &StorePlugin::set},
      {"get", &StorePlugin::get},
      {"has", &StorePlugin::has},
      {"delete", &StorePlugin::remove},
      {"clear", &StorePlugin::clear, true},
      {"reset", &StorePlugin::clear, true},
      {"keys", &StorePlugin::keys},
      {"values", &StorePlugin::values},
      {"entries", &StorePlugin::entries},
      {"length", &StorePlugin::length},
      {"load", &StorePlugin::load},
      {"save", &StorePlugin::save},
  }};
  const auto command = std::find_if(kCommands.begin(), kCommands.end(),
                                    [&](const Command& c) { return c.name == call.name(); });
  if (command == kCommands.end()) {
    const std::string reason = "store command " + call.name() + " not found";
    std::move(call).refuse(reason);
    return;
  }
  try {
    if (!host_) throw StoreError("the store plugin is not initialised");
    const std::filesystem::path relative =
        store_path(string_arg(call.args(), "path"), host_->app_data_dir());
    const std::string path = relative.string();
    json answer = (this->*command->run)(path, open(path, relative, command->mends), call.args());
    std::move(call).answer(answer);
  } catch (const StoreError& e) {
    std::move(call).refuse(e.what());
  }
}

// A store that was only read keeps its file as it is. Every command has run by now.
bool StorePlugin::exit() {
  const std::lock_guard lock(stores_mutex_);
  bool saved = true;
  for (auto& [path, store] : stores_) {
    if (!store.changed) continue;
    try {
      write(store);
    } catch (const StoreError& e) {
      // Nobody is left to answer at exit. The text holds the page's store name.
      std::fprintf(stderr, "%s\n", base::for_log(e.what(), 1024).c_str());
      saved = false;
    }
  }
  return saved;
}

// Only the map is shared between the queues: a store is used by its own queue alone, and
// nothing else opens or closes it meanwhile.
StorePlugin::Store& StorePlugin::open(const std::string& path,
                                      const std::filesystem::path& relative, bool mends) {
  {
    const std::lock_guard lock(stores_mutex_);
    if (const auto found = stores_.find(path); found != stores_.end()) return found->second;
  }
  if (settings_.freeze && !preloaded_.contains(path)) {
    throw StoreError("store " + path + " was not preloaded");
  }
  StoreFile file = read_store_file(host_->app_data_dir(), relative);
  if (!file.broken.empty() && !mends) throw StoreError(file.broken);
  Store store = file.broken.empty() ? Store{relative, std::move(file.data)}
                                    : Store{relative, json::object(), true, true};
  const std::lock_guard lock(stores_mutex_);
  return stores_.emplace(path, std::move(store)).first->second;
}

void StorePlugin::write(Store& store) {
  write_store_file(host_->app_data_dir(), store.relative, store.data, store.keep_old);
  store.changed = false;
  store.keep_old = false;
}

void StorePlugin::changed(const std::string& path, const std::string& key, const json& value) {
  host_->emit(kChangeEvent, {{"path", path}, {"key", key}, {"value", value}});
}

json StorePlugin::set(const std::string& path, Store& store, const json& args) {
  const std::string& key = string_arg(args, "key");
  const auto value = args.find("value");
  if (value == args.end()) throw StoreError("the store command set needs an argument `value`");
  // Checked here, where the page still hears of it: a store too large to save loses all of
  // its keys at the exit.
  std::optional<json> old;
  if (const auto found = store.data.find(key); found != store.data.end()) {
    old = std::move(*found);
  }
  store.data[key] = *value;
  if (store_text_size(store.data) > kLargestStoreFile) {
    if (old) {
      store.data[key] = std::move(*old);
    } else {
      store.data.erase(key);
    }
    throw StoreError("store " + path + " would be larger than " +
                     std::to_string(kLargestStoreFile >> 20) + " MiB; the key " + key +
                     " is not set");
  }
  store.changed = true;
  changed(path, key, *value);
  return nullptr;
}

json StorePlugin::get(const std::string&, Store& store, const json& args) {
  const auto found = store.data.find(string_arg(args, "key"));
  return found == store.data.end() ? json(nullptr) : *found;
}

json StorePlugin::has(const std::string&, Store& store, const json& args) {
  return store.data.contains(string_arg(args, "key"));
}

json StorePlugin::remove(const std::string& path, Store& store, const json& args) {
  const std::string& key = string_arg(args, "key");
  const bool removed = store.data.erase(key) > 0;
  if (removed) {
    store.changed = true;
    changed(path, key, nullptr);
  }
  return removed;
}

// Without preloaded defaults, "reset" and "clear" both empty the store.
json StorePlugin::clear(const std::string& path, Store& store, const json&) {
  const json old = std::exchange(store.data, json::object());
  if (!old.empty()) store.changed = true;
  for (const auto& [key, value] : old.items()) changed(path, key, nullptr);
  return nullptr;
}

json StorePlugin::keys(const std::string&, Store& store, const json&) {
  json keys = json::array();
  for (const auto& [key, value] : store.data.items()) keys.push_back(key);
  return keys;
}

json StorePlugin::values(const std::string&, Store& store, const json&) {
  json values = json::array();
  for (const auto& [key, value] : store.data.items()) values.push_back(value);
  return values;
}

json StorePlugin::entries(const std::string&, Store& store, const json&) {
  json entries = json::array();
  for (const auto& [key, value] : store.data.items()) entries.push_back(json::array({key, value}));
  return entries;
}

json StorePlugin::length(const std::string&, Store& store, const json&) {
  return store.data.size();
}

// The store becomes what its file holds; when that is no store, it is closed again.
json StorePlugin::load(const std::string& path, Store& store, const json&) {
  StoreFile file = read_store_file(host_->app_data_dir(), store.relative);
  if (!file.broken.empty()) {
    {
      const std::lock_guard lock(stores_mutex_);
      stores_.erase(path);
    }
    throw StoreError(file.broken);
  }
  store = Store{store.relative, std::move(file.data)};
  return nullptr;
}

json StorePlugin::save(const std::string&, Store& store, const json&) {
  write(store);
  return nullptr;
}

}  // namespace store
