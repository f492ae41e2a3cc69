/*
 * Prints timestamps for two start-up moments when VINTREL_STARTUP_PROBE is defined; otherwise
 * watch_startup is an empty function, so its callers need no #ifdef.
 */
#include "startup_probe.h"

#ifdef VINTREL_STARTUP_PROBE
#include <cstdio>
#include <string_view>

#include "release.h"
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

void on_probe_load(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
  // The signal also fires for the earlier stages of a load; those leave the handler connected.
  if (event != WEBKIT_LOAD_FINISHED) return;
  probe_line("load-finished");
  // Matches on function and user data together, so the null here must equal the one given in
  // watch_startup.
  g_signal_handlers_disconnect_by_func(view, reinterpret_cast<gpointer>(on_probe_load), nullptr);
}

void on_probe_message(WebKitUserContentManager* manager, JSCValue* value, gpointer) {
  constexpr std::string_view kNotice = R"("cmd":"__initialized")";
  auto text = adopt(jsc_value_to_string(value));
  // A plain substring search, not JSON parsing: the text must have no space around the colon.
  // Other messages leave the handler waiting.
  if (!text || std::string_view(text.get()).find(kNotice) == std::string_view::npos) return;
  probe_line("initialized");
  g_signal_handlers_disconnect_by_func(manager, reinterpret_cast<gpointer>(on_probe_message),
                                       nullptr);
}

}  // namespace

void watch_startup(WebKitWebView* view, WebKitUserContentManager* manager) {
  g_signal_connect(view, "load-changed", G_CALLBACK(on_probe_load), nullptr);
  g_signal_connect(manager, "script-message-received::ipc", G_CALLBACK(on_probe_message), nullptr);
}
#else
void watch_startup(WebKitWebView*, WebKitUserContentManager*) {}
#endif

}  // namespace shell
