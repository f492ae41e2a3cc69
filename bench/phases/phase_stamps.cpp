// Start-up stamps that any GTK + WebKitGTK program gets alike, without a change to it: loaded
// with LD_PRELOAD, this library stands in for a few GLib and WebKit entry points, writes a probe
// line ("vintrel-probe MOMENT USEC", GLib's monotonic clock, on standard error) and calls the
// real function. vintrel and the bare viewers are then timed at the same places. It uses no GTK
// or WebKit header, only entry points and signals that GTK 3 and 4, WebKitGTK 4.1 and 6.0 share,
// so one build serves programs of either stack:
//
//   loaded          the dynamic loader has run (this library's constructor)
//   gtk-started     the application's "startup" has run (GTK is initialised)
//   activated       the application's "activate" begins
//   load-asked      the program asks a web view for its first page
//   web-process     WebKit starts the web process
//   view-mapped     the web view is first on screen
//   load-committed  the page's first answer has arrived
//
// Each moment may be written more than once (a second web view, a second load); the reader keeps
// the first. The library takes itself out of LD_PRELOAD, so WebKit's own processes start
// without it.

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <gio/gio.h>

// Opaque here: the library only passes the view on and connects to its signals by name.
struct _WebKitWebView;
using WebKitWebView = _WebKitWebView;

namespace {

// WEBKIT_LOAD_COMMITTED, the same value in every WebKitGTK API.
constexpr int kLoadCommitted = 2;

void stamp(const char* moment) {
  std::fprintf(stderr, "vintrel-probe %s %lld\n", moment,
               static_cast<long long>(g_get_monotonic_time()));
}

// The function this library stands in for.
template <typename F>
F next(F, const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

__attribute__((constructor)) void on_load() {
  unsetenv("LD_PRELOAD");
  stamp("loaded");
}

gboolean on_activate_emission(GSignalInvocationHint*, guint, const GValue*, gpointer) {
  stamp("activated");
  return FALSE;  // once
}

void on_load_changed(WebKitWebView*, int event, gpointer) {
  if (event == kLoadCommitted) stamp("load-committed");
}

}  // namespace

extern "C" int g_application_run(GApplication* app, int argc, char** argv) {
  g_signal_connect_after(app, "startup", G_CALLBACK(+[](GApplication*) { stamp("gtk-started"); }),
                         nullptr);
  g_signal_add_emission_hook(g_signal_lookup("activate", G_TYPE_APPLICATION), 0,
                             on_activate_emission, nullptr, nullptr);
  return next(&g_application_run, "g_application_run")(app, argc, argv);
}

extern "C" void webkit_web_view_load_uri(WebKitWebView* view, const gchar* uri) {
  stamp("load-asked");
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
  g_signal_connect(view, "map", G_CALLBACK(+[](gpointer) { stamp("view-mapped"); }), nullptr);
  next(&webkit_web_view_load_uri, "webkit_web_view_load_uri")(view, uri);
}

extern "C" GSubprocess* g_subprocess_launcher_spawnv(GSubprocessLauncher* launcher,
                                                     const gchar* const* argv, GError** error) {
  // Under the sandbox the web process is an argument of bwrap.
  for (const gchar* const* arg = argv; *arg != nullptr; ++arg) {
    if (std::string_view(*arg).ends_with("/WebKitWebProcess")) stamp("web-process");
  }
  return next(&g_subprocess_launcher_spawnv, "g_subprocess_launcher_spawnv")(launcher, argv, error);
}
