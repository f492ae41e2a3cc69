#pragma once

#include <span>
#include <string_view>

#include "bridge/allow_list.h"
#include "bridge/command_call.h"
#include "bridge/package.h"
#include "event_listeners.h"

namespace bridge {

// The shell's own script functions, reached by messages that name a module. With the allow-list
// all off only those that need no switch exist: the application queries, the event functions
// and the notification-permission queries. Every other function is refused.
class BuiltinModules {
 public:
  BuiltinModules(PackageInfo package, const AllowList& allowlist);

  // `sink` reaches the calling window; event listeners keep it.
  void handle(std::string_view module, CommandCall call, const ScriptSink& sink);
  void page_loaded(std::string_view window) { listeners_.forget_window(window); }
  void emit(std::string_view event, const nlohmann::json& payload) const {
    listeners_.emit(event, payload);
  }

 private:
  struct Function;
  static std::span<const Function> functions();

  void app_name(CommandCall call, const ScriptSink& sink);
  void app_version(CommandCall call, const ScriptSink& sink);
  void shell_version(CommandCall call, const ScriptSink& sink);
  void listen(CommandCall call, const ScriptSink& sink);
  void unlisten(CommandCall call, const ScriptSink& sink);
  void emit_from_page(CommandCall call, const ScriptSink& sink);
  void notification_granted(CommandCall call, const ScriptSink& sink);
  void notification_request(CommandCall call, const ScriptSink& sink);

  PackageInfo package_;
  bool notifications_allowed_;
  EventListeners listeners_;
};

}  // namespace bridge
