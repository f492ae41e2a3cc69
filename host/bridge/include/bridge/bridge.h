#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "bridge/allow_list.h"
#include "bridge/call_message.h"
#include "bridge/command_call.h"
#include "bridge/package.h"
#include "bridge/plugin.h"

namespace bridge {

class BuiltinModules;

// The host side of the call bridge: reads every text a page posts, keeps the shell's own
// kinds of call (page-load notices, built-in modules, plugins) and hands the rest to the
// application's command handler. Everything runs on the main thread, one text at a time.
class Bridge {
 public:
  Bridge(std::string origin, const AllowList& allowlist, PackageInfo package,
         CommandHandler handler);
  Bridge(const Bridge&) = delete;
  Bridge& operator=(const Bridge&) = delete;
  ~Bridge();

  // Plugins are added before init_plugins; each name is used once.
  void add_plugin(std::unique_ptr<Plugin> plugin);
  void init_plugins(std::filesystem::path app_data_dir);
  void exit_plugins();

  // One text posted by the page shown in `window`, whose address the web view reports as
  // `page_url`. Every script the call produces goes to `sink`.
  void on_message(std::string_view text, const std::string& window, std::string_view page_url,
                  ScriptSink sink);

  // Called on every page-load notice, with the window that sent it.
  void on_load_notice(std::function<void(const std::string& window)> observer);

  // Announces an event to the listening pages.
  void emit(std::string_view event, const nlohmann::json& payload);

 private:
  class Host;

  bool is_own_page(std::string_view page_url) const;
  void route(CallMessage message, const std::string& window, std::string_view page_url,
             ScriptSink sink);

  std::string origin_;
  CommandHandler handler_;
  std::function<void(const std::string&)> load_observer_;
  std::unique_ptr<BuiltinModules> modules_;
  std::vector<std::unique_ptr<Plugin>> plugins_;
  std::unique_ptr<Host> host_;
};

}  // namespace bridge
