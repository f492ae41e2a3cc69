#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/main_context_queue.h"
#include "base/result.h"
#include "base/serial_task_pool.h"
#include "bridge/allow_list.h"
#include "bridge/call_message.h"
#include "bridge/command_call.h"
#include "bridge/package.h"
#include "bridge/plugin.h"

namespace bridge {

class BuiltinModules;

// The host side of the call bridge: reads every text a page posts, keeps the shell's own
// kinds of call (page-load notices, built-in modules, plugins) and hands the rest to the
// application's command handler. Texts are read on the main thread, one at a time, and every
// call is answered or refused once. The plugins' commands run on a task pool of the bridge's
// own; their replies and events reach the pages from the main thread's loop.
class Bridge {
 public:
  Bridge(std::string origin, const AllowList& allowlist, PackageInfo package,
         CommandHandler handler);
  Bridge(const Bridge&) = delete;
  Bridge& operator=(const Bridge&) = delete;
  ~Bridge();

  // Plugins are added before init_plugins; a name already taken is refused.
  base::Result<void> add_plugin(std::unique_ptr<Plugin> plugin);
  // Starts every plugin, or tells why one cannot start.
  base::Result<void> init_plugins(std::filesystem::path app_data_dir);
  // Waits for the plugins' commands under way, then tells each plugin of the exit. False when
  // one of them lost something.
  bool exit_plugins();
  // Returns once the plugins' commands under way have run; their replies then wait for the
  // main thread's loop.
  void wait_for_plugins();

  // One text posted by the page shown in `window`, whose address the web view reports as
  // `page_url`. Every script the call produces goes to `sink`.
  void on_message(std::string_view text, const std::string& window, std::string_view page_url,
                  const ScriptSink& sink);

  // Called on every page-load notice, with the window that sent it.
  void on_load_notice(std::function<void(const std::string& window)> observer);

  // Announces an event to the listening pages.
  void emit(std::string_view event, const nlohmann::json& payload);

 private:
  class Host;

  bool is_own_page(std::string_view page_url) const;
  void route(CommandCall call, const std::optional<std::string>& module, std::string_view page_url,
             const ScriptSink& sink);
  // A sink that hands its scripts to `sink` from the main thread's loop.
  ScriptSink on_main_thread(ScriptSink sink) const;
  void run_plugin_command(Plugin& plugin, CommandCall call, ScriptSink console);

  std::string origin_;
  CommandHandler handler_;
  std::function<void(const std::string&)> load_observer_;
  std::unique_ptr<BuiltinModules> modules_;
  std::vector<std::unique_ptr<Plugin>> plugins_;
  std::unique_ptr<Host> host_;
  base::MainContextQueue main_;
  base::SerialTaskPool pool_;  // last: its tasks have run before the rest goes
};

}  // namespace bridge
