// The start-up baseline: a GTK window of 800 by 600 with one WebKit web view that loads a URL
// (the exported site through file://), and nothing else: no menu, no bridge, no asset table.
// The same source builds vintrel-bare-viewer on GTK 3 + WebKitGTK 4.1, vintrel's own stack, and
// vintrel-bare-viewer-gtk4 on GTK 4 + WebKitGTK 6.0 (bench/toolkit).
//
//   vintrel-bare-viewer URL              stays open; prints the start-up probe lines
//   vintrel-bare-viewer URL --requests   prints every request the page load makes, then quits
//   vintrel-bare-viewer URL --document-viewer
//                                        the same with the engine's document-viewer cache model
//   vintrel-bare-viewer URL --no-compositing
//                                        the same drawn without accelerated compositing,
//                                        as vintrel's shell draws
//   vintrel-bare-viewer --blank          a blank page from a custom URI scheme of the program's
//                                        own (its URL is blank:///): what the window, the web
//                                        process and a scheme cost without any page
//   vintrel-bare-viewer about:blank      the engine's own blank page
//
// It writes the same probe lines as a probe build of vintrel ("vintrel-probe MOMENT USEC", GLib's
// monotonic clock, on standard error): "load-finished" when the load has finished,
// "initialized" when a one-line document-start script has posted its message, the moment at
// which vintrel's bridge script announces the page, "load-frame" in the first animation frame
// after the load and "next-frame" in the one after it.

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/owned.h"
#include "web_toolkit.h"

namespace {

struct Unref {
  void operator()(gpointer p) const noexcept { g_object_unref(p); }
};
template <class T>
using Ref = std::unique_ptr<T, Unref>;

struct UnrefScript {
  void operator()(WebKitUserScript* p) const noexcept { webkit_user_script_unref(p); }
};

// The notice at document start; "load-frame", the first animation frame after the load event,
// and "next-frame", the one after it, asked for the way vintrel's probe asks for them.
constexpr std::string_view kNoticeScript =
    "window.webkit.messageHandlers.probe.postMessage(0);"
    "addEventListener('load', () => requestAnimationFrame(() => {"
    "  window.webkit.messageHandlers.probe.postMessage('load-frame');"
    "  requestAnimationFrame(() => window.webkit.messageHandlers.probe.postMessage('next-frame'));"
    "}));";
// Requests that start this long after the load has finished still count as the page load's.
constexpr guint kRequestsGraceMs = 1000;

struct Viewer {
  std::string url;
  bool list_requests = false;
  bool document_viewer = false;
  bool no_compositing = false;
  bool blank = false;
  std::vector<std::string> requests;
  bool loaded = false;
  bool noticed = false;
};

void probe_line(const char* moment) {
  std::fprintf(stderr, "vintrel-probe %s %lld\n", moment,
               static_cast<long long>(g_get_monotonic_time()));
}

void on_resource(WebKitWebView*, WebKitWebResource* resource, WebKitURIRequest*, gpointer data) {
  static_cast<Viewer*>(data)->requests.emplace_back(webkit_web_resource_get_uri(resource));
}

void print_requests_and_quit(Viewer& viewer) {
  for (const std::string& uri : viewer.requests) std::printf("%s\n", uri.c_str());
  std::fflush(stdout);
  g_application_quit(g_application_get_default());
}

void on_load(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
  auto& viewer = *static_cast<Viewer*>(data);
  if (event != WEBKIT_LOAD_FINISHED || viewer.loaded) return;
  viewer.loaded = true;
  probe_line("load-finished");
  if (viewer.list_requests) {
    g_timeout_add_once(
        kRequestsGraceMs, [](gpointer d) { print_requests_and_quit(*static_cast<Viewer*>(d)); },
        data);
  }
}

void on_notice(WebKitUserContentManager*, bench::ScriptMessage* message, gpointer data) {
  auto& viewer = *static_cast<Viewer*>(data);
  JSCValue* value = bench::message_value(message);
  if (jsc_value_is_string(value)) {
    const auto text = base::adopt(jsc_value_to_string(value));
    const std::string_view moment = text ? text.get() : "";
    if (moment == "load-frame" || moment == "next-frame") probe_line(text.get());
    return;
  }
  if (viewer.noticed) return;
  viewer.noticed = true;
  probe_line("initialized");
}

Ref<WebKitUserContentManager> content_manager(Viewer& viewer) {
  Ref<WebKitUserContentManager> manager(webkit_user_content_manager_new());
  std::unique_ptr<WebKitUserScript, UnrefScript> script(webkit_user_script_new(
      std::string(kNoticeScript).c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
  webkit_user_content_manager_add_script(manager.get(), script.get());
  g_signal_connect(manager.get(), "script-message-received::probe", G_CALLBACK(on_notice), &viewer);
  bench::register_message_handler(manager.get(), "probe");
  return manager;
}

void on_activate(GtkApplication* app, gpointer data) {
  auto& viewer = *static_cast<Viewer*>(data);
  auto manager = content_manager(viewer);
  bench::confine_web_processes(webkit_web_context_get_default());
  if (viewer.document_viewer) {
    webkit_web_context_set_cache_model(webkit_web_context_get_default(),
                                       WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  }
  auto* view = WEBKIT_WEB_VIEW(
      g_object_new(WEBKIT_TYPE_WEB_VIEW, "user-content-manager", manager.get(), nullptr));
  // The page's web fonts are requested in CORS mode, which file:// pages fail by default: the
  // baseline would then skip decoding them and draw with a system font instead.
  webkit_settings_set_allow_universal_access_from_file_urls(webkit_web_view_get_settings(view),
                                                            TRUE);
  if (viewer.no_compositing) {
    webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(view),
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  }
  if (viewer.blank) {
    webkit_web_context_register_uri_scheme(
        webkit_web_view_get_context(view), "blank",
        [](WebKitURISchemeRequest* request, gpointer) {
          constexpr std::string_view kPage = "<!DOCTYPE html><title></title>";
          const Ref<GInputStream> stream(
              g_memory_input_stream_new_from_data(kPage.data(), kPage.size(), nullptr));
          webkit_uri_scheme_request_finish(request, stream.get(), kPage.size(), "text/html");
        },
        nullptr, nullptr);
  }
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load), &viewer);
  if (viewer.list_requests) {
    g_signal_connect(view, "resource-load-started", G_CALLBACK(on_resource), &viewer);
  }

  webkit_web_view_load_uri(view, viewer.url.c_str());
  bench::show_in_window(app, view, 800, 600);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: %s URL [--requests | --document-viewer | --no-compositing] | --blank\n",
                 argv[0]);
    return 2;
  }
  Viewer viewer;
  viewer.blank = std::string_view(argv[1]) == "--blank";
  viewer.url = viewer.blank ? "blank:///" : argv[1];
  const std::string_view option = argc > 2 ? argv[2] : "";
  viewer.list_requests = option == "--requests";
  viewer.document_viewer = option == "--document-viewer";
  viewer.no_compositing = option == "--no-compositing";
  Ref<GtkApplication> app(gtk_application_new(nullptr, G_APPLICATION_NON_UNIQUE));
  g_signal_connect(app.get(), "activate", G_CALLBACK(on_activate), &viewer);
  return g_application_run(G_APPLICATION(app.get()), 0, nullptr);
}
