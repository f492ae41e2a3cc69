#include "shell/app.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "activation_token.h"
#include "base/signal.h"
#include "base/xdg_dirs.h"
#include "bridge/bridge.h"
#include "bridge/plugin.h"
#include "color_scheme.h"
#include "engine_folders.h"
#include "i18n.h"
#include "instance_lock.h"
#include "menu.h"
#include "page_origin.h"
#include "quit_on_signals.h"
#include "release.h"
#include "shell/unsupported_settings.h"
#include "web_process_memory.h"
#include "window.h"

namespace shell {

struct Builder::State {
  std::vector<std::unique_ptr<bridge::Plugin>> plugins;
  std::vector<std::string> page_scripts;
  bridge::CommandHandler handler = [](bridge::CommandCall call) {
    std::move(call).refuse_unknown();
  };
};

Builder::Builder() : state_(std::make_unique<State>()) {}
Builder::Builder(Builder&&) noexcept = default;
Builder& Builder::operator=(Builder&&) noexcept = default;
Builder::~Builder() = default;

Builder& Builder::plugin(std::unique_ptr<bridge::Plugin> plugin) {
  state_->plugins.push_back(std::move(plugin));
  return *this;
}

Builder& Builder::invoke_handler(bridge::CommandHandler handler) {
  state_->handler = std::move(handler);
  return *this;
}

Builder& Builder::page_script(std::string source) {
  state_->page_scripts.push_back(std::move(source));
  return *this;
}

namespace {

#ifdef VINTREL_WEBDRIVER
constexpr bool kAutomation = true;
#else
constexpr bool kAutomation = false;
#endif
// One instance per session, but the driver starts the application afresh for each session it
// runs, and may run two at a time.
constexpr bool kSingleInstance = !kAutomation;

#ifdef VINTREL_DEV
// Only a development build has developer tools.
constexpr bool kDeveloperTools = true;
// A development build shows the page from the development server; a release build has no
// way to load its pages from the network.
std::string page_base(GUri* dev) {
  std::string origin = std::string(g_uri_get_scheme(dev)) + "://" + g_uri_get_host(dev);
  if (g_uri_get_port(dev) > 0) origin += ":" + std::to_string(g_uri_get_port(dev));
  return origin;
}
// The development server serves the page at its own address, not under a file name.
std::string start_address(const AppConfig& config) {
  return config.build.dev_url;
}
#else
constexpr bool kDeveloperTools = false;
std::string page_base(GUri*) {
  return std::string(kPageOrigin);
}
std::string start_address(const AppConfig&) {
  return {};
}
#endif

bool fixes_theme(const AppConfig& config) {
  return std::ranges::any_of(config.windows,
                             [](const WindowConfig& w) { return w.theme.has_value(); });
}

std::optional<DocumentPolicy> document_policy(const SecurityConfig& security) {
  if (!security.csp) return std::nullopt;
  return DocumentPolicy{*security.csp, !security.dangerous_disable_asset_csp_modification};
}

// Everything that lives from the start of the event loop to its end.
struct Runtime {
  Runtime(AppContext ctx, GUri* dev, bridge::CommandHandler handler, RunEventHandler events,
          std::vector<std::string> scripts)
      : on_event(std::move(events)),
        page_scripts(std::move(scripts)),
        context(std::move(ctx)),
        base(page_base(dev)),
        bridge(base, context.config.allowlist, context.package, std::move(handler)) {}

  void report(RunEvent event) {
    if (on_event) on_event(event);
  }

  RunEventHandler on_event;
  std::vector<std::string> page_scripts;
  AppContext context;
  std::string base;  // the origin the window's pages come from
  bridge::Bridge bridge;
  std::filesystem::path data_dir;
  std::filesystem::path web_data;  // the web view's own folders, in the data and cache homes
  std::filesystem::path web_cache;
  base::Fd instance_lock;  // held while the application runs, when no session bus keeps it unique
  Owned<WebKitWebContext> web_context;
  Owned<WebKitWebsiteDataManager> website_data;
  Owned<GMenu> menu;
  std::optional<ColorScheme> color_scheme;  // unless the configuration fixes a theme
  std::vector<Owned<WebKitWebView>> views;  // loading, until their windows take them
  WebKitWebView* main_view = nullptr;       // owned by its window
  bool activated = false;
  std::optional<Error> failure;  // why the application could not start
};

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, Runtime* rt) {
  const auto info = adopt(webkit_application_info_new());
  const bridge::Version& v = rt->context.package.version;
  webkit_application_info_set_name(info.get(), rt->context.package.name.c_str());
  webkit_application_info_set_version(info.get(), static_cast<guint64>(v.major),
                                      static_cast<guint64>(v.minor), static_cast<guint64>(v.patch));
  webkit_automation_session_set_application_info(session, info.get());
  // The driver gets the application's own window instead of a new one.
  base::connect(
      session, "create-web-view",
      +[](WebKitAutomationSession*, Runtime* r) -> WebKitWebView* { return r->main_view; }, rt);
}

void on_first_load(WebKitWebView* view, WebKitLoadEvent event, Runtime* rt) {
  if (event != WEBKIT_LOAD_FINISHED) return;
  g_signal_handlers_disconnect_by_func(view, reinterpret_cast<gpointer>(on_first_load), rt);
  rt->report(RunEvent::PageLoaded);
}

void on_first_map(GtkWidget* view, Runtime* rt) {
  g_signal_handlers_disconnect_by_func(view, reinterpret_cast<gpointer>(on_first_map), rt);
  rt->report(RunEvent::WindowShown);
}

void on_startup(GApplication* app, Runtime* rt) {
  // Every window's icon is the installed theme icon the desktop entry names.
  gtk_window_set_default_icon_name(rt->context.config.bundle.identifier.c_str());
  rt->menu = standard_menu(rt->context.package.name);
  install_app_actions(GTK_APPLICATION(app), G_MENU_MODEL(rt->menu.get()));
  if (!fixes_theme(rt->context.config)) rt->color_scheme.emplace();
  rt->report(RunEvent::Started);
}

WindowServices window_services(Runtime& rt) {
  return {.context = rt.web_context.get(),
          .menu = rt.menu ? G_MENU_MODEL(rt.menu.get()) : nullptr,
          .bridge = &rt.bridge,
          .automation = kAutomation,
          .developer_tools = kDeveloperTools,
          .freeze_prototype = rt.context.config.security.freeze_prototype,
          .page_base = rt.base,
          .start_address = start_address(rt.context.config),
          .page_scripts = rt.page_scripts};
}

// Makes everything the windows need and starts loading their pages, before GTK starts the
// application: the web process then starts up while GTK does. The error says what could not be
// made.
base::Result<void> prepare(Runtime& rt) {
  // Before any window: a plugin that cannot start leaves nothing on the screen.
  if (auto started = rt.bridge.init_plugins(rt.data_dir); !started) return started;

  rt.website_data = adopt(WEBKIT_WEBSITE_DATA_MANAGER(
      g_object_new(WEBKIT_TYPE_WEBSITE_DATA_MANAGER, "base-data-directory", rt.web_data.c_str(),
                   "base-cache-directory", rt.web_cache.c_str(), nullptr)));
  if (!rt.website_data) return Error{_("cannot make the web context")};
  rt.web_context = make_web_context(rt.website_data.get());
  if (!rt.web_context) return Error{_("cannot make the web context")};
  register_page_origin(rt.web_context.get(), rt.context.assets,
                       document_policy(rt.context.config.security),
                       [&rt] { rt.report(RunEvent::FirstAssetServed); });
  if (kAutomation) {
    webkit_web_context_set_automation_allowed(rt.web_context.get(), TRUE);
    base::connect(rt.web_context.get(), "automation-started", on_automation_started, &rt);
  }

  const WindowServices services = window_services(rt);
  for (const WindowConfig& window : rt.context.config.windows) {
    auto view = load_view(window, services);
    if (!view) return Error{formatted(_("cannot make the window %s"), window.label.c_str())};
    if (rt.main_view == nullptr) {
      rt.main_view = view.get();
      base::connect(rt.main_view, "load-changed", on_first_load, &rt);
    }
    rt.views.push_back(std::move(view));
  }
  rt.bridge.on_load_notice([&rt, first = true](const std::string&) mutable {
    if (!std::exchange(first, false)) return;
    rt.report(RunEvent::PageReady);
  });
  return {};
}

// Puts each view into its window and shows it.
void start(GtkApplication* app, Runtime& rt) {
  const WindowServices services = window_services(rt);
  const auto& windows = rt.context.config.windows;
  for (std::size_t i = 0; i < windows.size(); ++i) {
    open_window(app, windows[i], services, rt.views[i].get());
  }
  rt.views.clear();  // the windows hold them now
  if (rt.main_view != nullptr) {
    // Presenting the window may have mapped it already.
    if (gtk_widget_get_mapped(GTK_WIDGET(rt.main_view))) {
      rt.report(RunEvent::WindowShown);
    } else {
      base::connect(GTK_WIDGET(rt.main_view), "map", on_first_map, &rt);
    }
  }
}

void on_activate(GApplication* app, Runtime* rt) {
  // One window for the life of the process: a later start in the session raises it.
  if (std::exchange(rt->activated, true)) {
    if (GtkWindow* window = gtk_application_get_active_window(GTK_APPLICATION(app))) {
      gtk_window_present(window);
    }
    return;
  }
  // GLib calls this: a failure goes back to run() rather than through C.
  try {
    start(GTK_APPLICATION(app), *rt);
  } catch (const std::exception& e) {
    rt->failure = Error{e.what()};
  }
  if (rt->failure) g_application_quit(app);
}

// Registers the application on the session bus, or without one takes the data directory's
// lock. Returns whether this process is the session's first instance.
base::Result<bool> register_instance(GApplication* app, Runtime& rt) {
  if (!kSingleInstance) return true;
  GError* raw_error = nullptr;
  if (!g_application_register(app, nullptr, &raw_error)) {
    const auto error = adopt(raw_error);
    return Error{formatted(_("cannot register the application: %s"), error->message)};
  }
  if (g_application_get_is_remote(app)) return false;
  if (g_application_get_dbus_connection(app) == nullptr) {
    auto lock = lock_data_dir(rt.data_dir, rt.context.package.name);
    if (!lock) return lock.error();
    rt.instance_lock = std::move(lock).value();
  }
  return true;
}

}  // namespace

Error Builder::run(AppContext context, RunEventHandler on_event) && {
  QuitOnSignals signals;  // first: a signal during the start must not take its default action
  init_translation();
  // What the shell cannot do is refused, not skipped: the application would not be what its
  // configuration says.
  const auto unsupported = unsupported_settings(context.config, context.pattern);
  if (!unsupported.empty()) return Error{describe(unsupported)};
  // The development address is checked in every build; only a development build uses it.
  GError* raw_error = nullptr;
  const auto dev =
      adopt(g_uri_parse(context.config.build.dev_url.c_str(), G_URI_FLAGS_NONE, &raw_error));
  const auto error = adopt(raw_error);
  if (!dev) {
    return Error{formatted(_("the development address does not parse: %s"), error->message)};
  }
  base::forget_relative_xdg_dirs();
  // Before GTK, whose drawing libraries have their own say about an unusable cache folder.
  const std::string id = context.config.bundle.identifier;
  const auto data_dir = std::filesystem::path(g_get_user_data_dir()) / id;
  const auto web_data = data_dir / bridge::kWebViewDataFolder;
  const auto web_cache =
      std::filesystem::path(g_get_user_cache_dir()) / id / bridge::kWebViewDataFolder;
  const std::filesystem::path folders[] = {web_data, web_cache, g_get_user_runtime_dir()};
  if (auto error = check_engine_folders(folders)) return *error;
  paint_on_main_thread();
  const std::string activation_token = take_activation_token();
  // GTK itself would abort without a display; the application reports it instead.
  if (!gtk_init_check(nullptr, nullptr)) {
    return Error{_("failed to initialize GTK: cannot open a display")};
  }
  // The window's class is the program's name, as the desktop entry's StartupWMClass says (GTK
  // would capitalise it).
  if (const char* name = g_get_prgname()) gdk_set_program_class(name);
  use_activation_token(gdk_display_get_default(), activation_token);
  if (!GDK_IS_X11_DISPLAY(gdk_display_get_default())) {
    const auto x11_only = x11_only_settings(context.config);
    if (!x11_only.empty()) return Error{describe(x11_only)};
  }
  auto runtime =
      std::make_unique<Runtime>(std::move(context), dev.get(), std::move(state_->handler),
                                std::move(on_event), std::move(state_->page_scripts));
  runtime->data_dir = data_dir;
  runtime->web_data = web_data;
  runtime->web_cache = web_cache;

  auto app = adopt(gtk_application_new(
      id.c_str(), kSingleInstance ? G_APPLICATION_DEFAULT_FLAGS : G_APPLICATION_NON_UNIQUE));
  base::connect(G_APPLICATION(app.get()), "startup", on_startup, runtime.get());
  base::connect(G_APPLICATION(app.get()), "activate", on_activate, runtime.get());
  // Before anything is read or made: a second instance only asks the first to show itself.
  const auto first = register_instance(G_APPLICATION(app.get()), *runtime);
  if (!first) return first.error();
  if (!*first) {
    g_application_activate(G_APPLICATION(app.get()));
    g_dbus_connection_flush_sync(g_application_get_dbus_connection(G_APPLICATION(app.get())),
                                 nullptr, nullptr);
    std::exit(0);
  }
  try {
    for (auto& plugin : state_->plugins) {
      if (auto added = runtime->bridge.add_plugin(std::move(plugin)); !added) return added.error();
    }
    if (auto prepared = prepare(*runtime); !prepared) return prepared.error();
  } catch (const std::exception& e) {
    return Error{e.what()};
  }

  signals.quit(G_APPLICATION(app.get()));
  const int status = g_application_run(G_APPLICATION(app.get()), 0, nullptr);
  // Nothing is saved after a failed start.
  if (runtime->failure) return *runtime->failure;

  runtime->report(RunEvent::ExitRequested);
  runtime->bridge.exit_plugins();
  runtime->report(RunEvent::Exit);
  if (status != 0) {
    return Error{
        formatted(_("the event loop ended with status %s"), std::to_string(status).c_str())};
  }
  runtime.reset();
  app.reset();
  std::exit(0);
}

}  // namespace shell
