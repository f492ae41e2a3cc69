// The floor of a page-to-host-to-page call: a bare GTK 3 + WebKitGTK 4.1 window whose page posts a
// text to a script message handler and gets its answer through one evaluated script, the least
// any call through WebKitGTK can cost. It speaks just enough of vintrel's call protocol that
// bench/calls/calls.mjs drives it exactly as it drives vintrel, through WebKitWebDriver:
//
// - the page's `window.__SHELL_IPC__(message)` posts JSON.stringify(message) to the handler;
// - the host reads the message's "cmd", "callback" and "error" with a plain scan, no JSON parser;
// - `user` runs `whoami` the plain POSIX way (posix_spawnp, one pipe, waitpid) and answers
//   `window["_<callback>"]("<name>")`; any other command is refused with
//   `window["_<error>"]("unknown command")`.
//
//   VINTREL_BIN=build/bench/bench/vintrel-bare-bridge node bench/calls/calls.mjs ...

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/owned.h"
#include "web_toolkit.h"

extern "C" char** environ;

// How this program's GTK and WebKit resources are given back.
template <>
struct base::Release<GtkApplication> : base::UnrefObject {};
template <>
struct base::Release<WebKitUserContentManager> : base::UnrefObject {};
template <>
struct base::Release<WebKitUserScript> {
  void operator()(WebKitUserScript* p) const noexcept { webkit_user_script_unref(p); }
};
template <>
struct base::Release<WebKitApplicationInfo> {
  void operator()(WebKitApplicationInfo* p) const noexcept { webkit_application_info_unref(p); }
};

namespace {

using base::adopt;

constexpr std::string_view kChannelScript =
    "window.__SHELL_IPC__ = (message) => "
    "window.webkit.messageHandlers.ipc.postMessage(JSON.stringify(message));";

struct Floor {
  WebKitWebView* view = nullptr;
};

// The number after `"name":` in a JSON text, or 0.
std::uint64_t number_field(std::string_view text, std::string_view name) {
  std::string key = "\"";
  key += name;
  key += "\":";
  const auto at = text.find(key);
  if (at == std::string_view::npos) return 0;
  std::uint64_t value = 0;
  const char* first = text.data() + at + key.size();
  std::from_chars(first, text.data() + text.size(), value);
  return value;
}

// Runs `whoami` and returns its first line.
std::string run_whoami() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  char name[] = "whoami";
  char* args[] = {name, nullptr};
  pid_t pid = 0;
  const int failed = posix_spawnp(&pid, name, &actions, nullptr, args, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  std::string out;
  char buffer[256];
  for (ssize_t n; !failed && (n = read(fds[0], buffer, sizeof buffer)) > 0;) {
    out.append(buffer, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  if (!failed) waitpid(pid, nullptr, 0);
  return out.substr(0, out.find('\n'));
}

void on_message(WebKitUserContentManager*, bench::ScriptMessage* posted, gpointer data) {
  auto& floor = *static_cast<Floor*>(data);
  JSCValue* value = bench::message_value(posted);
  const auto text = adopt(jsc_value_to_string(value));
  const std::string_view message = text ? text.get() : "";
  // A login name needs no escaping in a JavaScript string here; the floor does not check.
  const bool user = message.find(R"("cmd":"user")") != std::string_view::npos;
  std::string script = "window[\"_";
  script += std::to_string(number_field(message, user ? "callback" : "error"));
  script += "\"](\"";
  script += user ? run_whoami() : std::string("unknown command");
  script += "\")";
  webkit_web_view_evaluate_javascript(floor.view, script.data(), static_cast<gssize>(script.size()),
                                      nullptr, nullptr, nullptr, nullptr, nullptr);
}

WebKitWebView* on_create_web_view(WebKitAutomationSession*, gpointer data) {
  return static_cast<Floor*>(data)->view;
}

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
  const auto info = adopt(webkit_application_info_new());
  webkit_application_info_set_name(info.get(), "vintrel-bare-bridge");
  webkit_automation_session_set_application_info(session, info.get());
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_create_web_view), data);
}

void on_activate(GtkApplication* app, gpointer data) {
  auto& floor = *static_cast<Floor*>(data);
  WebKitWebContext* context = webkit_web_context_get_default();
  webkit_web_context_set_automation_allowed(context, TRUE);
  bench::confine_web_processes(context);
  g_signal_connect(context, "automation-started", G_CALLBACK(on_automation_started), &floor);

  const auto manager = adopt(webkit_user_content_manager_new());
  const auto script = adopt(webkit_user_script_new(
      std::string(kChannelScript).c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
  webkit_user_content_manager_add_script(manager.get(), script.get());
  g_signal_connect(manager.get(), "script-message-received::ipc", G_CALLBACK(on_message), &floor);
  bench::register_message_handler(manager.get(), "ipc");
  floor.view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context,
                                            "user-content-manager", manager.get(),
                                            "is-controlled-by-automation", TRUE, nullptr));

  webkit_web_view_load_html(floor.view, "<!DOCTYPE html><title>floor</title><p>floor</p>",
                            "https://floor.invalid/");
  bench::show_in_window(app, floor.view, 800, 600);
}

}  // namespace

int main() {
  Floor floor;
  const auto app = adopt(gtk_application_new(nullptr, G_APPLICATION_NON_UNIQUE));
  g_signal_connect(app.get(), "activate", G_CALLBACK(on_activate), &floor);
  return g_application_run(G_APPLICATION(app.get()), 0, nullptr);
}
