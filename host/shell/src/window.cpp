#include "window.h"

#include <string>
#include <utility>

#include "appearance.h"
#include "base/c_data.h"
#include "base/signal.h"
#include "bridge/bridge_script.h"
#include "drawing.h"
#include "inspector.h"
#include "key_info_bar.h"
#include "menu.h"
#include "page_accessibility.h"
#include "page_asks.h"
#include "release.h"
#include "web_view_settings.h"

namespace shell {
namespace {

std::string page_address(std::string_view base, std::string_view url) {
  if (url.find("://") != std::string_view::npos) return std::string(url);
  std::string address(base);
  address += '/';
  address += url;
  return address;
}

void add_top_frame_script(WebKitUserContentManager* manager, std::string_view source,
                          const char* world) {
  const std::string text(source);
  constexpr auto frames = WEBKIT_USER_CONTENT_INJECT_TOP_FRAME;
  constexpr auto time = WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START;
  auto script = Owned<WebKitUserScript>(
      world ? webkit_user_script_new_for_world(text.c_str(), frames, time, world, nullptr, nullptr)
            : webkit_user_script_new(text.c_str(), frames, time, nullptr, nullptr));
  webkit_user_content_manager_add_script(manager, script.get());
}

// The message channel lives in the bridge's script world of the top document only, so neither
// frames of other origins nor the page's scripts can post to it directly; the page reaches it
// through `__SHELL_IPC__`. The host's page scripts follow the bridge's; a frozen prototype is the
// top document's, frozen after those have set themselves up and before any script of the page
// runs. The shell's own world counts the key events the page is handed.
Owned<WebKitUserContentManager> content_manager(std::span<const std::string> page_scripts,
                                                bool freeze_prototype,
                                                std::string_view key_count_script) {
  auto manager = adopt(webkit_user_content_manager_new());
  add_top_frame_script(manager.get(), bridge::bridge_channel_script(), bridge::kBridgeWorld);
  add_top_frame_script(manager.get(), bridge::bridge_script(), nullptr);
  for (const std::string& source : page_scripts)
    add_top_frame_script(manager.get(), source, nullptr);
  if (freeze_prototype) {
    add_top_frame_script(manager.get(), "Object.freeze(Object.prototype);", nullptr);
  }
  add_top_frame_script(manager.get(), key_count_script, kShellWorld);
  add_page_accessibility(manager.get());
  webkit_user_content_manager_register_script_message_handler_in_world(manager.get(), "ipc",
                                                                       bridge::kBridgeWorld);
  return manager;
}

int natural_height(GtkWidget* widget) {
  int height = 0;
  gtk_widget_get_preferred_height(widget, nullptr, &height);
  return height;
}

void apply_window_settings(GtkWindow* window, const WindowConfig& config) {
  gtk_window_set_title(window, config.title.c_str());
  gtk_window_set_resizable(window, config.resizable);
  gtk_window_set_decorated(window, config.decorations);
  gtk_window_set_deletable(window, config.closable);
  if (config.maximized) gtk_window_maximize(window);
  if (config.fullscreen) gtk_window_fullscreen(window);
  // Only an X11 display gets here with these set away from their defaults.
  gtk_window_set_keep_above(window, config.always_on_top);
  gtk_window_set_skip_taskbar_hint(window, config.skip_taskbar);
  gtk_window_set_focus_on_map(window, config.focus);
  if (config.center) gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  if (config.x || config.y) {
    gtk_window_move(window, static_cast<int>(config.x.value_or(0)),
                    static_cast<int>(config.y.value_or(0)));
  }
}

// Presenting a window that is not mapped yet only shows it: the focus is the window manager's to
// give when it maps the window. Without one (a bare X server) nobody would, so the window asks for
// it again once it is on the screen.
gboolean take_focus_once_mapped(GtkWidget* window, GdkEvent*, gpointer) {
  g_signal_handlers_disconnect_by_func(window, reinterpret_cast<gpointer>(take_focus_once_mapped),
                                       nullptr);
  gtk_window_present(GTK_WINDOW(window));
  return FALSE;
}

struct ScriptReply {
  std::weak_ptr<Window*> window;
  Window::ScriptDone done;
};

void on_script_done(GObject* view, GAsyncResult* result, gpointer data) {
  const auto reply = base::take_c_data<ScriptReply>(data);
  auto value =
      adopt(webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, nullptr));
  if (const auto window = reply->window.lock(); window && *window)
    reply->done(**window, value.get());
}

struct Later {
  std::weak_ptr<Window*> window;
  std::function<void(Window&)> then;
};

}  // namespace

Window::Window(const WindowConfig& config, const WindowServices& services)
    : config_(config),
      bridge_(services.bridge),
      address_(services.start_address.empty() ? page_address(services.page_base, config.url)
                                              : services.start_address),
      replies_queue_([this](std::string_view script) {
        webkit_web_view_evaluate_javascript(view_.get(), script.data(),
                                            static_cast<gssize>(script.size()), nullptr, nullptr,
                                            nullptr, nullptr, nullptr);
      }),
      replies_(replies_queue_.sink()) {
  // Before the page is: it follows the theme's light or dark preference from its first paint.
  apply_theme(config.theme);
  scripts_ = content_manager(services.page_scripts, services.freeze_prototype, kKeyCountScript);
  base::connect(scripts_.get(), "script-message-received::ipc", on_message, this);
  view_ = ref_sink(WEBKIT_WEB_VIEW(
      g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", services.context, "user-content-manager",
                   scripts_.get(), "is-controlled-by-automation", services.automation, nullptr)));
  // The driver's screenshots wait for the page's next repaint when it is drawn without
  // compositing, and a still page never repaints: the WebDriver build keeps compositing.
  if (!config.transparent && !services.automation) draw_without_compositing(view_.get());
  if (config.user_agent) {
    webkit_settings_set_user_agent(webkit_web_view_get_settings(view_.get()),
                                   config.user_agent->c_str());
  }
  restrict_web_view(view_.get(), services.developer_tools);
  refuse_page_asks(view_.get(), services.content_rules);
  guard_navigation(services.page_base);
  webkit_web_view_load_uri(view_.get(), address_.c_str());
  recover_page();
}

Window::~Window() {
  *self_ = nullptr;
  if (trim_source_ != 0) g_source_remove(trim_source_);
  g_signal_handlers_disconnect_by_data(scripts_.get(), this);
  g_signal_handlers_disconnect_by_data(view_.get(), this);
  if (window_) g_signal_handlers_disconnect_by_data(window_.get(), this);
}

void Window::run_script(std::string_view script, ScriptDone done) {
  // After the replies made before it, never ahead of them.
  replies_queue_.flush();
  const std::string text(script);
  if (!done) {
    webkit_web_view_evaluate_javascript(view_.get(), text.c_str(), -1, kShellWorld, nullptr,
                                        nullptr, nullptr, nullptr);
    return;
  }
  webkit_web_view_evaluate_javascript(
      view_.get(), text.c_str(), -1, kShellWorld, nullptr, nullptr, on_script_done,
      base::give_c_data(std::make_unique<ScriptReply>(ScriptReply{self_, std::move(done)})));
}

void Window::after(unsigned ms, std::function<void(Window&)> then) {
  g_timeout_add_once(
      ms,
      [](gpointer data) {
        const auto later = base::take_c_data<Later>(data);
        if (const auto window = later->window.lock(); window && *window) later->then(**window);
      },
      base::give_c_data(std::make_unique<Later>(Later{self_, std::move(then)})));
}

void Window::on_message(WebKitUserContentManager*, WebKitJavascriptResult* result, Window* self) {
  auto text = adopt(jsc_value_to_string(webkit_javascript_result_get_js_value(result)));
  // Where the message came from is what the web view knows of its page, not what it claims.
  const char* uri = webkit_web_view_get_uri(self->view());
  self->bridge_->on_message(text ? text.get() : "", self->config_.label, uri ? uri : "",
                            self->replies_);
}

void Window::open(GtkApplication* app, const WindowServices& services) {
  const WindowConfig& config = config_;
  WebKitWebView* view = view_.get();
  GtkWidget* view_widget = GTK_WIDGET(view);
  window_ = retain(GTK_WINDOW(gtk_application_window_new(app)));
  GtkWidget* window = GTK_WIDGET(window_.get());
  close_after_page();
  gtk_application_window_set_show_menubar(GTK_APPLICATION_WINDOW(window), FALSE);
  apply_window_settings(GTK_WINDOW(window), config);
  install_window_actions(GTK_APPLICATION_WINDOW(window), view);
  route_keys();
  name_page(view, config.title.c_str());
  if (config.transparent) make_transparent(GTK_WINDOW(window), view);

  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  GtkWidget* menubar = gtk_menu_bar_new_from_model(services.menu);
  menu_bar_ = GTK_MENU_SHELL(menubar);
  gtk_box_pack_start(GTK_BOX(box), menubar, FALSE, FALSE, 0);
  if (services.weather_key) attach_key_info_bar(GTK_BOX(box), 1, view, *services.weather_key);
  // The minimum size, like the size, is the page's.
  if (config.min_width || config.min_height) {
    gtk_widget_set_size_request(view_widget, static_cast<int>(config.min_width.value_or(-1)),
                                static_cast<int>(config.min_height.value_or(-1)));
  }
  gtk_box_pack_start(GTK_BOX(box), view_widget, TRUE, TRUE, 0);
  add_fallback_view(box);
  gtk_container_add(GTK_CONTAINER(window), box);
  if (config.file_drop_enabled) take_file_drops();
  refuse_gtk_inspector(GTK_WINDOW(window));
  if (services.developer_tools) allow_inspector(GTK_WINDOW(window), view);

  // The configured size is the page's: the menu bar comes on top of it. A title bar GTK draws
  // itself (on Wayland) GTK adds to the default size on its own.
  gtk_widget_show_all(box);
  const int chrome_height = natural_height(menubar);
  gtk_window_set_default_size(GTK_WINDOW(window), static_cast<int>(config.width),
                              static_cast<int>(config.height) + chrome_height);
  limit_size(chrome_height);

  if (config.visible) {
    gtk_widget_grab_focus(view_widget);
    if (config.focus) {
      base::connect(window, "map-event", take_focus_once_mapped, nullptr);
      gtk_window_present(GTK_WINDOW(window));
    } else {
      gtk_widget_show(window);
    }
  }
}

}  // namespace shell
