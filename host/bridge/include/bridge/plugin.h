#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/result.h"
#include "bridge/command_call.h"

namespace bridge {

// What the shell offers its plugins; any thread may use it.
class PluginHost {
 public:
  virtual ~PluginHost() = default;
  // The user's data directory joined with the bundle identifier.
  virtual const std::filesystem::path& app_data_dir() const = 0;
  // Announces an event to every page listening for it, from the main thread's loop.
  virtual void emit(std::string_view event, const nlohmann::json& payload) = 0;
};

// A plugin answers the page's calls named "plugin:NAME|COMMAND". Its commands run on the
// shell's task pool, off the main thread: those in one of its queues one at a time, in the
// order they came, those in different queues possibly at the same time.
class Plugin {
 public:
  virtual ~Plugin() = default;
  virtual std::string_view name() const = 0;
  // Called once, on the main thread, before any window exists. An error stops the start.
  virtual base::Result<void> init(PluginHost& host) = 0;
  // On the main thread, as the call comes: the queue it waits in. By default one queue holds
  // all of the plugin's commands.
  virtual std::string queue_key(const CommandCall& call) const {
    (void)call;
    return {};
  }
  // On the task pool. `call.name()` is the COMMAND part; the reply may come from any thread.
  virtual void handle(CommandCall call) = 0;
  // Called once, on the main thread, when the event loop has ended and every command has run.
  // False when something the plugin holds was lost (it has said why on standard error).
  virtual bool exit() { return true; }
};

}  // namespace bridge
