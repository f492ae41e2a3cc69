#include "store/store_plugin.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "bridge/json_text.h"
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
};

StorePlugin::StorePlugin(Settings settings) : settings_(std::move(settings)) {}

std::optional<base::Error> StorePlugin::init(bridge::PluginHost& host) {
  host_ = &host;
  try {
    // Made now, so that what the stores hold can be saved at the exit.
    make_store_directory(host.app_data_dir());
    for (const std::string& path : settings_.preload) {
      const auto relative = store_path(path);
      if (!relative) throw StoreError("the preloaded store path `" + path + "` is not allowed");
      const std::string key = relative->string();
      stores_.emplace(key, Store{host.app_data_dir() / *relative,
                                 read_store_file(host.app_data_dir() / *relative)});
    }
  } catch (const StoreError& e) {
    return base::Error{e.what()};
  }
  return std::nullopt;
}

std::string StorePlugin::queue_key(const bridge::CommandCall& call) const {
  const auto path = call.args().find("path");
  if (path == call.args().end() || !path->is_string()) return {};
  const auto relative = store_path(path->get_ref<const std::string&>());
  return relative ? relative->string() : std::string();
}

void StorePlugin::handle(bridge::CommandCall call) {
  static constexpr std::array<Command, 12> kCommands{{
      {"set", &StorePlugin::set},
      {"get", &StorePlugin::get},
      {"has", &StorePlugin::has},
      {"delete", &StorePlugin::remove},
      {"clear", &StorePlugin::clear},
      {"reset", &StorePlugin::clear},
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
    std::move(call).refuse("store command " + call.name() + " not found");
    return;
  }
  try {
    const std::string& name = string_arg(call.args(), "path");
    const auto relative = store_path(name);
    if (!relative) {
      throw StoreError("store path " + bridge::json_string_literal(name) +
                       " is not allowed: it must be relative and stay inside the data directory");
    }
    const std::string path = relative->string();
    json answer = (this->*command->run)(path, open(path), call.args());
    std::move(call).answer(answer);
  } catch (const StoreError& e) {
    std::move(call).refuse(e.what());
  }
}

void StorePlugin::exit() {
  for (const auto& [path, store] : stores_) {
    try {
      write_store_file(store.file, store.data);
    } catch (const StoreError& e) {
      // Nobody is left to answer at exit.
      std::fprintf(stderr, "%s\n", e.what());
    }
  }
}

// Only the map is shared between the queues: a store is used by its own queue alone, and
// nothing else opens it meanwhile.
StorePlugin::Store& StorePlugin::open(const std::string& path) {
  {
    const std::lock_guard lock(stores_mutex_);
    if (const auto found = stores_.find(path); found != stores_.end()) return found->second;
  }
  if (settings_.freeze) throw StoreError("store " + path + " was not preloaded");
  if (!host_) throw StoreError("the store plugin is not initialised");
  std::filesystem::path file = host_->app_data_dir() / path;
  json data = read_store_file(file);
  const std::lock_guard lock(stores_mutex_);
  return stores_.emplace(path, Store{std::move(file), std::move(data)}).first->second;
}

void StorePlugin::changed(const std::string& path, const std::string& key, const json& value) {
  host_->emit(kChangeEvent, {{"path", path}, {"key", key}, {"value", value}});
}

json StorePlugin::set(const std::string& path, Store& store, const json& args) {
  const std::string& key = string_arg(args, "key");
  const auto value = args.find("value");
  if (value == args.end()) throw StoreError("the store command set needs an argument `value`");
  store.data[key] = *value;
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
  if (removed) changed(path, key, nullptr);
  return removed;
}

// Without preloaded defaults, "reset" and "clear" both empty the store.
json StorePlugin::clear(const std::string& path, Store& store, const json&) {
  const json old = std::exchange(store.data, json::object());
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

json StorePlugin::load(const std::string&, Store& store, const json&) {
  store.data = read_store_file(store.file);
  return nullptr;
}

json StorePlugin::save(const std::string&, Store& store, const json&) {
  write_store_file(store.file, store.data);
  return nullptr;
}

}  // namespace store
