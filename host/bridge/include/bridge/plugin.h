#pragma once

#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

#include "bridge/command_call.h"

namespace bridge {

// What the shell offers its plugins.
class PluginHost {
 public:
  virtual ~PluginHost() = default;
  // The user's data directory joined with the bundle identifier.
  virtual const std::filesystem::path& app_data_dir() const = 0;
  // Announces an event to every page listening for it.
  virtual void emit(std::string_view event, const nlohmann::json& payload) = 0;
};

// A plugin answers the page's calls named "plugin:NAME|COMMAND".
class Plugin {
 public:
  virtual ~Plugin() = default;
  virtual std::string_view name() const = 0;
  // Called once, after the window exists and before the event loop runs.
  virtual void init(PluginHost& host) = 0;
  // `call.name()` is the COMMAND part.
  virtual void handle(CommandCall call) = 0;
  // Called once, when the event loop has ended.
  virtual void exit() {}
};

}  // namespace bridge
