#include "shell/app.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtk/gtk.h>
#include <webkit/webkit.h>

#include "menu.h"
#include "owned.h"
#include "page_origin.h"
#include "shell/bridge.h"
#include "window.h"

namespace shell {

struct Builder::State {
  std::vector<std::unique_ptr<Plugin>> plugins;
  CommandHandler handler = [](CommandCall call) {
    const std::string name = call.name();
    std::move(call).refuse("command " + name + " not found");
  };
};

Builder::Builder() : state_(std::make_unique<State>()) {}
Builder::Builder(Builder&&) noexcept = default;
Builder& Builder::operator=(Builder&&) noexcept = default;
Builder::~Builder() = default;

Builder& Builder::plugin(std::unique_ptr<Plugin> plugin) {
  state_->plugins.push_back(std::move(plugin));
  return *this;
}

Builder& Builder::invoke_handler(CommandHandler handler) {
  state_->handler = std::move(handler);
  return *this;
}

namespace {

#ifdef VINTREL_WEBDRIVER
constexpr bool kAutomation = true;
#else
constexpr bool kAutomation = false;
#endif

#ifdef VINTREL_DEV
// Only a development build has developer tools.
constexpr bool kDeveloperTools = true;
// A development build shows the page from the development server; a release build has no
// way to load its pages from the network.
std::string page_base(const AppConfig& config) {
  auto uri = adopt(g_uri_parse(config.build.dev_url.c_str(), G_URI_FLAGS_NONE, nullptr));
  if (!uri) return std::string(kPageOrigin);
  std::string origin = std::string(g_uri_get_scheme(uri.get())) + "://" + g_uri_get_host(uri.get());
  if (g_uri_get_port(uri.get()) > 0) origin += ":" + std::to_string(g_uri_get_port(uri.get()));
  return origin;
}
// The development server serves the page at its own address, not under a file name.
std::string start_address(const AppConfig& config) {
  return config.build.dev_url;
}
#else
constexpr bool kDeveloperTools = false;
std::string page_base(const AppConfig&) {
  return std::string(kPageOrigin);
}
std::string start_address(const AppConfig&) {
  return {};
}
#endif

// Everything that lives from the start of the event loop to its end.
struct Runtime {
  Runtime(AppContext ctx, CommandHandler handler)
      : context(std::move(ctx)),
        base(page_base(context.config)),
        bridge(base, context.config, context.package, std::move(handler)) {}

  AppContext context;
  std::string base;  // the origin the window's pages come from
  Bridge bridge;
  std::filesystem::path data_dir;
  Owned<WebKitWebContext> web_context;
  Owned<WebKitNetworkSession> session;
  Owned<GMenu> menu;
  WebKitWebView* main_view = nullptr;  // owned by its window
};

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
  auto* rt = static_cast<Runtime*>(data);
  const auto info = adopt(webkit_application_info_new());
  const Version& v = rt->context.package.version;
  webkit_application_info_set_name(info.get(), rt->context.package.name.c_str());
  webkit_application_info_set_version(info.get(), static_cast<guint64>(v.major),
                                      static_cast<guint64>(v.minor), static_cast<guint64>(v.patch));
  webkit_automation_session_set_application_info(session, info.get());
  // The driver gets the application's own window instead of a new one.
  g_signal_connect(session, "create-web-view",
                   G_CALLBACK(+[](WebKitAutomationSession*, gpointer d) -> WebKitWebView* {
                     return static_cast<Runtime*>(d)->main_view;
                   }),
                   rt);
}

void on_startup(GApplication* app, gpointer data) {
  auto* rt = static_cast<Runtime*>(data);
  install_app_actions(GTK_APPLICATION(app));
  rt->menu = standard_menu(rt->context.package.name);
}

void on_activate(GApplication* app, gpointer data) {
  auto* rt = static_cast<Runtime*>(data);
  if (rt->main_view != nullptr) return;  // one window for the life of the process

  const std::string& id = rt->context.config.bundle.identifier;
  rt->data_dir = std::filesystem::path(g_get_user_data_dir()) / id;
  const auto web_data = rt->data_dir / "webview";
  const auto web_cache = std::filesystem::path(g_get_user_cache_dir()) / id / "webview";
  rt->session = adopt(webkit_network_session_new(web_data.c_str(), web_cache.c_str()));
  rt->web_context = adopt(webkit_web_context_new());
  register_page_origin(rt->web_context.get(), rt->context.assets);
  if (kAutomation) {
    webkit_web_context_set_automation_allowed(rt->web_context.get(), TRUE);
    g_signal_connect(rt->web_context.get(), "automation-started", G_CALLBACK(on_automation_started),
                     rt);
  }

  const WindowServices services{.context = rt->web_context.get(),
                                .session = rt->session.get(),
                                .menu = G_MENU_MODEL(rt->menu.get()),
                                .bridge = &rt->bridge,
                                .automation = kAutomation,
                                .developer_tools = kDeveloperTools,
                                .page_base = rt->base,
                                .start_address = start_address(rt->context.config)};
  for (const WindowConfig& window : rt->context.config.windows) {
    WebKitWebView* view = open_window(GTK_APPLICATION(app), window, services);
    if (rt->main_view == nullptr) rt->main_view = view;
  }
  rt->bridge.init_plugins(rt->data_dir);
}

}  // namespace

Error Builder::run(AppContext context, RunEventHandler on_event) && {
  // GTK itself would abort without a display; the application reports it instead.
  if (!gtk_init_check()) {
    return Error{"failed to initialize GTK: cannot open a display"};
  }
  auto runtime = std::make_unique<Runtime>(std::move(context), std::move(state_->handler));
  for (auto& plugin : state_->plugins) runtime->bridge.add_plugin(std::move(plugin));

  // Each start is an independent process: no single-instance handling.
  auto app = adopt(gtk_application_new(runtime->context.config.bundle.identifier.c_str(),
                                       G_APPLICATION_NON_UNIQUE));
  g_signal_connect(app.get(), "startup", G_CALLBACK(on_startup), runtime.get());
  g_signal_connect(app.get(), "activate", G_CALLBACK(on_activate), runtime.get());
  g_application_run(G_APPLICATION(app.get()), 0, nullptr);

  if (on_event) on_event(RunEvent::ExitRequested);
  runtime->bridge.exit_plugins();
  if (on_event) on_event(RunEvent::Exit);
  runtime.reset();
  app.reset();
  std::exit(0);
}

}  // namespace shell
