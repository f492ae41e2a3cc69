#include "startup_probe.h"

#ifdef VINTREL_STARTUP_PROBE
#include <cstdio>
#include <string>
#include <string_view>

#include "owned.h"
#endif

namespace shell {

#ifdef VINTREL_STARTUP_PROBE
namespace {

// Benchmark builds only: one line per start-up moment, in CLOCK_MONOTONIC microseconds (GLib's
// monotonic clock), read by the start-up benchmark. Each handler fires once and disconnects.
void probe_line(const char* moment) {
  std::fprintf(stderr, "vintrel-probe %s %lld\n", moment,
               static_cast<long long>(g_get_monotonic_time()));
}

void on_probe_message(WebKitUserContentManager* manager, JSCValue* value, gpointer) {
  constexpr std::string_view kNotice = R"("cmd":"__initialized")";
  auto text = adopt(jsc_value_to_string(value));
  if (!text || std::string_view(text.get()).find(kNotice) == std::string_view::npos) return;
  probe_line("initialized");
  g_signal_handlers_disconnect_by_func(manager, reinterpret_cast<gpointer>(on_probe_message),
                                       nullptr);
}

// Watches the page from a script world of the probe's own: "greeting-dom" when the heading shows
// a name (the output of `whoami` as it is, its line end included), "weather-dom" when the boxes
// show a reading; "greeting" and "weather" in the frame that then draws it.
constexpr char kProbeWorld[] = "vintrel-probe";
constexpr std::string_view kPageWatch = R"JS(
(function () {
  var post = function (moment) { window.webkit.messageHandlers.probe.postMessage(moment); };
  var seen = {};
  var checks = {
    greeting: function () { var h = document.querySelector('h1'); return !!h && /^Hello, \S[\s\S]*!$/.test(h.textContent); },
    weather: function () { return /Humidity: \S+%/.test(document.body ? document.body.textContent : ''); },
  };
  var check = function () {
    for (var moment in checks) {
      if (!seen[moment] && checks[moment]()) {
        seen[moment] = true;
        post(moment + '-dom');
        requestAnimationFrame(post.bind(null, moment));
      }
    }
    if (seen.greeting && seen.weather) observer.disconnect();
  };
  var observer = new MutationObserver(check);
  observer.observe(document, { childList: true, subtree: true, characterData: true });
})();
)JS";

// "load-frame": the first frame after the load event, for comparison with the bare viewer's.
void on_probe_load(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
  if (event != WEBKIT_LOAD_FINISHED) return;
  probe_line("load-finished");
  constexpr std::string_view kFrame =
      "requestAnimationFrame(function () { "
      "window.webkit.messageHandlers.probe.postMessage('load-frame'); });";
  webkit_web_view_evaluate_javascript(view, kFrame.data(), static_cast<gssize>(kFrame.size()),
                                      kProbeWorld, nullptr, nullptr, nullptr, nullptr);
  g_signal_handlers_disconnect_by_func(view, reinterpret_cast<gpointer>(on_probe_load), nullptr);
}

void on_probe_page_moment(WebKitUserContentManager*, JSCValue* value, gpointer) {
  const auto text = adopt(jsc_value_to_string(value));
  const std::string_view moment = text ? text.get() : "";
  for (const std::string_view known :
       {"greeting-dom", "greeting", "weather-dom", "weather", "load-frame"}) {
    if (moment == known) probe_line(text.get());
  }
}

void watch_page(WebKitUserContentManager* manager) {
  const auto script = adopt(webkit_user_script_new_for_world(
      std::string(kPageWatch).c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, kProbeWorld, nullptr, nullptr));
  webkit_user_content_manager_add_script(manager, script.get());
  webkit_user_content_manager_register_script_message_handler(manager, "probe", kProbeWorld);
  g_signal_connect(manager, "script-message-received::probe", G_CALLBACK(on_probe_page_moment),
                   nullptr);
}

}  // namespace

void watch_startup(WebKitWebView* view, WebKitUserContentManager* manager) {
  g_signal_connect(view, "load-changed", G_CALLBACK(on_probe_load), nullptr);
  g_signal_connect(manager, "script-message-received::ipc", G_CALLBACK(on_probe_message), nullptr);
  watch_page(manager);
}
#else
void watch_startup(WebKitWebView*, WebKitUserContentManager*) {}
#endif

}  // namespace shell
