/*
 * Answers the page's calls that name a module: the pair of module and function is looked up in a
 * fixed table, and the member function found there runs. Each of these takes the call by value and
 * ends it with an answer or a refusal. The event functions work on one listener list, which the
 * shell's own `emit` and `page_loaded` also use. Arguments come from the page, so two helpers
 * check their type before a function acts on them.
 */
#include "builtin_modules.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "bridge/call_message.h"

namespace bridge {
namespace {

using nlohmann::json;

// Gives nothing when `event` is missing, is no string or is "". The type is tested first because
// `get_ref` throws on a value of another type.
std::optional<std::string> event_name(const json& args) {
  const auto found = args.find("event");
  if (found == args.end() || !found->is_string() || found->get_ref<const std::string&>().empty()) {
    return std::nullopt;
  }
  return found->get<std::string>();
}

// Takes what `callback_id` takes: 3 and 3.0 both give 3, while -1 and "3" give nothing, as a
// missing argument does.
std::optional<std::uint64_t> id_arg(const json& args, std::string_view name) {
  const auto found = args.find(name);
  return found == args.end() ? std::nullopt : callback_id(*found);
}

}  // namespace

struct BuiltinModules::Function {
  std::string_view module;
  std::string_view name;
  void (BuiltinModules::*run)(CommandCall, const ScriptSink&);
};

// The table is static, so the span stays valid after the return.
std::span<const BuiltinModules::Function> BuiltinModules::functions() {
  static constexpr std::array<Function, 8> kFunctions{{
      {"app", "getName", &BuiltinModules::app_name},
      {"app", "getVersion", &BuiltinModules::app_version},
      {"app", "getShellVersion", &BuiltinModules::shell_version},
      {"event", "listen", &BuiltinModules::listen},
      {"event", "unlisten", &BuiltinModules::unlisten},
      {"event", "emit", &BuiltinModules::emit_from_page},
      {"notification", "isPermissionGranted", &BuiltinModules::notification_granted},
      {"notification", "requestPermission", &BuiltinModules::notification_request},
  }};
  return kFunctions;
}

// The switches are read once, here: a later change to the allow-list does not reach this object.
BuiltinModules::BuiltinModules(PackageInfo package, const AllowList& allowlist)
    : package_(std::move(package)),
      notifications_allowed_(allowlist.all || allowlist.notification) {}

void BuiltinModules::handle(std::string_view module, CommandCall call, const ScriptSink& sink) {
  const auto fns = functions();
  const auto found = std::find_if(fns.begin(), fns.end(), [&](const Function& f) {
    return f.module == module && f.name == call.name();
  });
  if (found == fns.end()) {
    // Written before the refusal, since it reads the name out of the call.
    const std::string text = "the built-in function " + call.name() + " of module " +
                             std::string(module) + " is not allowed";
    std::move(call).refuse(text);
    return;
  }
  (this->*found->run)(std::move(call), sink);
}

void BuiltinModules::app_name(CommandCall call, const ScriptSink&) {
  std::move(call).answer(package_.name);
}

void BuiltinModules::app_version(CommandCall call, const ScriptSink&) {
  std::move(call).answer(package_.version.to_string());
}

void BuiltinModules::shell_version(CommandCall call, const ScriptSink&) {
  std::move(call).answer(std::string(::bridge::shell_version()));
}

void BuiltinModules::listen(CommandCall call, const ScriptSink& sink) {
  auto event = event_name(call.args());
  const auto handler = id_arg(call.args(), "handler");
  if (!event || !handler) {
    std::move(call).refuse("event.listen needs a non-empty `event` and a callback id `handler`");
    return;
  }
  // The returned id is what the page later passes as `eventId`; `handler` is the page's callback
  // that each event runs.
  const std::uint64_t id = listeners_.listen(std::move(*event), call.window(), *handler, sink);
  std::move(call).answer(id);
}

void BuiltinModules::unlisten(CommandCall call, const ScriptSink&) {
  const auto event = event_name(call.args());
  const auto id = id_arg(call.args(), "eventId");
  if (!event || !id) {
    std::move(call).refuse("event.unlisten needs a non-empty `event` and an `eventId`");
    return;
  }
  // Id and event name must both match. A pair that matches no listener removes nothing and is
  // still answered with null.
  listeners_.unlisten(*event, *id);
  std::move(call).answer(nullptr);
}

void BuiltinModules::emit_from_page(CommandCall call, const ScriptSink&) {
  const auto event = event_name(call.args());
  if (!event) {
    std::move(call).refuse("event.emit needs a non-empty `event`");
    return;
  }
  // Without a `payload` the listeners get null. Listeners in every window are called, the sender's
  // included, and their scripts go out before this call's own answer.
  const auto payload = call.args().find("payload");
  listeners_.emit(*event, payload == call.args().end() ? json(nullptr) : *payload);
  std::move(call).answer(nullptr);
}

void BuiltinModules::notification_granted(CommandCall call, const ScriptSink&) {
  std::move(call).answer(notifications_allowed_);
}

void BuiltinModules::notification_request(CommandCall call, const ScriptSink&) {
  // Nobody is asked: the reply follows from the same flag as `notification_granted`, but as a word
  // instead of a boolean.
  std::move(call).answer(notifications_allowed_ ? "granted" : "denied");
}

}  // namespace bridge
