#include "shell/app.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "activation_token.h"
#include "base/data_folders.h"
#include "base/signal.h"
#include "base/xdg_dirs.h"
#include "bridge/bridge.h"
#include "bridge/plugin.h"
#include "color_scheme.h"
#include "display_loss.h"
#include "engine_folders.h"
#include "flavour.h"
#include "i18n.h"
#include "instance_lock.h"
#include "key_dialog.h"
#include "key_store.h"
#include "menu.h"
#include "own_folders.h"
#include "page_asks.h"
#include "page_origin.h"
#include "quit_on_signals.h"
#include "release.h"
#include "shell/unsupported_settings.h"
#include "web_process_memory.h"
#include "web_sandbox.h"
#include "web_view_settings.h"
#include "window.h"

namespace shell {

struct Builder::State {
  std::vector<std::unique_ptr<bridge::Plugin>> plugins;
  std::vector<std::string> page_scripts;
  bool weather_key = false;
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

Builder& Builder::weather_key_at_run_time() {
  state_->weather_key = true;
  return *this;
}

namespace {

using flavour::kAutomation;
using flavour::kDeveloperTools;
using flavour::page_base;
using flavour::start_address;
bool single_instance() {
  return !kAutomation;
}

bool fixes_theme(const AppConfig& config) {
  return std::ranges::any_of(config.windows,
                             [](const WindowConfig& w) { return w.theme.has_value(); });
}

std::optional<DocumentPolicy> document_policy(const SecurityConfig& security) {
  if (!security.csp) return std::nullopt;
  return DocumentPolicy{*security.csp, !security.dangerous_disable_asset_csp_modification};
}

// The application's folders, found before the display is opened.
struct Folders {
  std::filesystem::path data_dir;
  std::filesystem::path web_data;  // the web view's own folders, in the data and cache homes
  std::filesystem::path web_cache;
};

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
  Folders folders;
  base::Fd instance_lock;  // held while the application runs
  Owned<WebKitWebContext> web_context;
  Owned<WebKitUserContentFilter> content_rules;  // every view's; none when they failed to compile
  Owned<WebKitWebsiteDataManager> website_data;
  Owned<GMenu> menu;
  std::shared_ptr<KeyStore> weather_key;         // only in a build without a key of its own
  std::optional<ColorScheme> color_scheme;       // unless the configuration fixes a theme
  std::vector<std::unique_ptr<Window>> windows;  // one for each of the configuration's

  // The first window's view: the one the driver and the start-up's events follow.
  WebKitWebView* main_view() const { return windows.empty() ? nullptr : windows.front()->view(); }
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
      +[](WebKitAutomationSession*, Runtime* r) -> WebKitWebView* { return r->main_view(); }, rt);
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
  if (rt->weather_key) {
    add_key_menu_item(rt->menu.get());
    install_key_action(GTK_APPLICATION(app), rt->weather_key);
  }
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
          .page_scripts = rt.page_scripts,
          .weather_key = rt.weather_key.get(),
          .content_rules = rt.content_rules.get()};
}

// Makes everything the windows need and starts loading their pages, before GTK starts the
// application: the web process then starts up while GTK does. The error says what could not be
// made.
base::Result<void> prepare(Runtime& rt) {
  // Before any window: a plugin that cannot start leaves nothing on the screen.
  if (auto started = rt.bridge.init_plugins(rt.folders.data_dir); !started) return started;

  rt.website_data = adopt(WEBKIT_WEBSITE_DATA_MANAGER(g_object_new(
      WEBKIT_TYPE_WEBSITE_DATA_MANAGER, "base-data-directory", rt.folders.web_data.c_str(),
      "base-cache-directory", rt.folders.web_cache.c_str(), nullptr)));
  if (!rt.website_data) return Error{_("cannot make the web context")};
  rt.web_context = make_web_context(rt.website_data.get());
  if (!rt.web_context) return Error{_("cannot make the web context")};
  confine_web_processes(rt.web_context.get());
  cancel_downloads(rt.web_context.get());
  register_page_origin(rt.web_context.get(), rt.context.assets,
                       document_policy(rt.context.config.security),
                       [&rt] { rt.report(RunEvent::FirstAssetServed); });
  if (kAutomation) {
    webkit_web_context_set_automation_allowed(rt.web_context.get(), TRUE);
    base::connect(rt.web_context.get(), "automation-started", on_automation_started, &rt);
  }

  const WindowServices services = window_services(rt);
  for (const WindowConfig& config : rt.context.config.windows) {
    auto window = std::make_unique<Window>(config, services);
    if (!window->view()) {
      return Error{formatted(_("cannot make the window %s"), config.label.c_str())};
    }
    if (rt.windows.empty()) base::connect(window->view(), "load-changed", on_first_load, &rt);
    rt.windows.push_back(std::move(window));
  }
  rt.bridge.on_load_notice([&rt, first = true](const std::string&) mutable {
    if (!std::exchange(first, false)) return;
    rt.report(RunEvent::PageReady);
  });
  return {};
}

// Opens each window around its view and shows it.
void open_windows(GtkApplication* app, Runtime& rt) {
  const WindowServices services = window_services(rt);
  for (const auto& window : rt.windows) window->open(app, services);
  if (WebKitWebView* view = rt.main_view()) {
    // Presenting the window may have mapped it already.
    if (gtk_widget_get_mapped(GTK_WIDGET(view))) {
      rt.report(RunEvent::WindowShown);
    } else {
      base::connect(GTK_WIDGET(view), "map", on_first_map, &rt);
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
    open_windows(GTK_APPLICATION(app), *rt);
  } catch (const std::exception& e) {
    rt->failure = Error{e.what()};
  }
  if (rt->failure) g_application_quit(app);
}

// Registers the application on the session bus, then takes the data directory's lock: two
// sessions, or a start without a bus, may share one home. Returns whether this process is the
// session's first instance.
base::Result<bool> register_instance(GApplication* app, Runtime& rt) {
  if (!single_instance()) return true;
  GError* raw_error = nullptr;
  if (!g_application_register(app, nullptr, &raw_error)) {
    const auto error = adopt(raw_error);
    return Error{formatted(_("cannot register the application: %s"), error->message)};
  }
  if (g_application_get_is_remote(app)) return false;
  auto lock = lock_data_dir(rt.folders.data_dir, rt.context.package.name);
  if (!lock) return lock.error();
  rt.instance_lock = std::move(lock).value();
  return true;
}

// The start's steps, in the order Builder::run takes them. Each says why the start cannot go on.

// What the shell cannot do is refused, not skipped: the application would not be what its
// configuration says. The development address is checked in every build; only a development
// build uses it.
base::Result<Owned<GUri>> check_configuration(const AppContext& context) {
  const auto unsupported = unsupported_settings(context.config);
  if (!unsupported.empty()) return Error{describe(unsupported)};
  GError* raw_error = nullptr;
  auto dev = adopt(g_uri_parse(context.config.build.dev_url.c_str(), G_URI_FLAGS_NONE, &raw_error));
  const auto error = adopt(raw_error);
  if (!dev) {
    return Error{formatted(_("the development address does not parse: %s"), error->message)};
  }
  return dev;
}

// Before GTK, whose drawing libraries have their own say about an unusable cache folder.
base::Result<Folders> check_folders(const std::string& id) {
  base::forget_relative_xdg_dirs();
  const auto data_dir = std::filesystem::path(g_get_user_data_dir()) / id;
  const auto cache_dir = std::filesystem::path(g_get_user_cache_dir()) / id;
  Folders folders{
      .data_dir = data_dir,
      .web_data = data_dir / base::kWebViewDataFolder,
      .web_cache = cache_dir / base::kWebViewDataFolder,
  };
  // Ones an earlier version made open to others are the person's alone from now on.
  const std::filesystem::path own[] = {data_dir, folders.web_data, cache_dir, folders.web_cache};
  narrow_own_folders(own);
  const std::filesystem::path engine[] = {folders.web_data, folders.web_cache,
                                          g_get_user_runtime_dir()};
  if (auto error = check_engine_folders(engine)) return *error;
  return folders;
}

// GTK itself would abort without a display; the application reports it instead.
base::Result<void> open_display(const AppConfig& config) {
  paint_on_main_thread();
  const std::string activation_token = take_activation_token();
  if (!gtk_init_check(nullptr, nullptr)) {
    return Error{_("failed to initialize GTK: cannot open a display")};
  }
  // The window's class is the program's name, as the desktop entry's StartupWMClass says (GTK
  // would capitalise it).
  if (const char* name = g_get_prgname()) gdk_set_program_class(name);
  use_activation_token(gdk_display_get_default(), activation_token);
  if (!GDK_IS_X11_DISPLAY(gdk_display_get_default())) {
    const auto x11_only = x11_only_settings(config);
    if (!x11_only.empty()) return Error{describe(x11_only)};
  }
  return {};
}

Owned<GtkApplication> make_application(Runtime& rt) {
  auto app = adopt(gtk_application_new(
      rt.context.config.bundle.identifier.c_str(),
      single_instance() ? G_APPLICATION_DEFAULT_FLAGS : G_APPLICATION_NON_UNIQUE));
  base::connect(G_APPLICATION(app.get()), "startup", on_startup, &rt);
  base::connect(G_APPLICATION(app.get()), "activate", on_activate, &rt);
  return app;
}

// A second instance only asks the first to show itself: the event loop of a remote
// application sends the activation over the bus, waits until it has gone and returns, which
// also leaves the bus before the application goes.
base::Result<void> raise_first_instance(GApplication* app) {
  if (const int status = g_application_run(app, 0, nullptr); status != 0) {
    return Error{
        formatted(_("the event loop ended with status %s"), std::to_string(status).c_str())};
  }
  return {};
}

base::Result<void> add_plugins(Runtime& rt, std::vector<std::unique_ptr<bridge::Plugin>>& plugins) {
  try {
    for (auto& plugin : plugins) {
      if (auto added = rt.bridge.add_plugin(std::move(plugin)); !added) return added.error();
    }
    return prepare(rt);
  } catch (const std::exception& e) {
    return Error{e.what()};
  }
}

// The person's own weather service key, for a build without one: kept in the desktop's keyring.
std::shared_ptr<KeyStore> open_key_store(const AppConfig& config) {
  return KeyStore::open(config.bundle.identifier, formatted(_("%s weather service key"),
                                                            config.package.product_name.c_str()));
}

// Runs the event loop; then the plugins finish and are told of the exit.
base::Result<Ending> run_event_loop(GApplication* app, Runtime& rt, QuitOnSignals& signals) {
  signals.quit(app);
  const int status = g_application_run(app, 0, nullptr);
  // Nothing is saved after a failed start.
  if (rt.failure) return *rt.failure;
  rt.report(RunEvent::ExitRequested);
  // Each store that could not be saved has said so; the end is then no success.
  const Ending ending = rt.bridge.exit_plugins() ? Ending::kept : Ending::lost;
  rt.report(RunEvent::Exit);
  if (status != 0) {
    return Error{
        formatted(_("the event loop ended with status %s"), std::to_string(status).c_str())};
  }
  return ending;
}

}  // namespace

base::Result<Ending> Builder::run(AppContext context, RunEventHandler on_event) && {
  QuitOnSignals signals;  // first: a signal during the start must not take its default action
  init_translation();
  auto dev = check_configuration(context);
  if (!dev) return dev.error();
  auto folders = check_folders(context.config.bundle.identifier);
  if (!folders) return folders.error();
  if (auto opened = open_display(context.config); !opened) return opened.error();

  auto weather_key = state_->weather_key ? open_key_store(context.config) : nullptr;
  if (weather_key) state_->handler = key_command(weather_key, std::move(state_->handler));
  auto runtime =
      std::make_unique<Runtime>(std::move(context), dev->get(), std::move(state_->handler),
                                std::move(on_event), std::move(state_->page_scripts));
  runtime->weather_key = std::move(weather_key);
  runtime->folders = std::move(*folders);
  // Before the application is on the bus: waiting for them runs the main loop, which would hand
  // out the bus's activation before there is a window to show.
  runtime->content_rules = compile_content_rules(runtime->folders.web_cache / "content-rules");
  auto app = make_application(*runtime);
  // Before anything is read or made.
  const auto first = register_instance(G_APPLICATION(app.get()), *runtime);
  if (!first) return first.error();
  if (!*first) {
    if (auto raised = raise_first_instance(G_APPLICATION(app.get())); !raised)
      return raised.error();
    return Ending::kept;
  }
  if (auto added = add_plugins(*runtime, state_->plugins); !added) return added.error();
  const DisplayLoss display(gdk_display_get_default(), G_APPLICATION(app.get()));
  auto ran = run_event_loop(G_APPLICATION(app.get()), *runtime, signals);
  if (display.lost()) {
    // Taking the windows down would talk to a display that is gone, and the process ends next.
    static_cast<void>(runtime.release());
    static_cast<void>(app.release());
    return ran;
  }
  runtime.reset();
  app.reset();
  return ran;
}

}  // namespace shell
