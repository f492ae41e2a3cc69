#include "window.h"

#include <memory>
#include <string>

#include "appearance.h"
#include "base/signal.h"
#include "boundaries.h"
#include "bridge/bridge_script.h"
#include "close_guard.h"
#include "drawing.h"
#include "heap_trim.h"
#include "inspector.h"
#include "menu.h"
#include "page_accessibility.h"
#include "page_recovery.h"
#include "release.h"
#include "size_limits.h"

namespace shell {
namespace {

// Belongs to the view's content manager, whose signal uses it.
struct ViewState {
  std::string label;
  bridge::Bridge* bridge;
  std::shared_ptr<WeakRef<WebKitWebView>> view;
};

std::string page_address(std::string_view base, std::string_view url) {
  if (url.find("://") != std::string_view::npos) return std::string(url);
  std::string address(base);
  address += '/';
  address += url;
  return address;
}

bridge::ScriptSink sink_for(const std::shared_ptr<WeakRef<WebKitWebView>>& view) {
  return [view](std::string script) {
    if (auto v = view->get()) {
      webkit_web_view_evaluate_javascript(v.get(), script.data(),
                                          static_cast<gssize>(script.size()), nullptr, nullptr,
                                          nullptr, nullptr, nullptr);
    }
  };
}

void on_message(WebKitUserContentManager*, WebKitJavascriptResult* result, ViewState* state) {
  auto view = state->view->get();
  if (!view) return;
  auto text = adopt(jsc_value_to_string(webkit_javascript_result_get_js_value(result)));
  // Where the message came from is what the web view knows of its page, not what it claims.
  const char* uri = webkit_web_view_get_uri(view.get());
  state->bridge->on_message(text ? text.get() : "", state->label, uri ? uri : "",
                            sink_for(state->view));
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

// The message channel lives in the shell's own script world of the top document only, so
// neither frames of other origins nor the page's scripts can post to it directly; the page
// reaches it through `__SHELL_IPC__`. The host's page scripts follow the bridge's; a frozen
// prototype is the top document's, frozen after those have set themselves up and before any
// script of the page runs.
Owned<WebKitUserContentManager> content_manager(ViewState* state,
                                                std::span<const std::string> page_scripts,
                                                bool freeze_prototype) {
  auto manager = adopt(webkit_user_content_manager_new());
  add_top_frame_script(manager.get(), bridge::bridge_channel_script(), bridge::kBridgeWorld);
  add_top_frame_script(manager.get(), bridge::bridge_script(), nullptr);
  for (const std::string& source : page_scripts)
    add_top_frame_script(manager.get(), source, nullptr);
  if (freeze_prototype) {
    add_top_frame_script(manager.get(), "Object.freeze(Object.prototype);", nullptr);
  }
  count_keys(manager.get());
  add_page_accessibility(manager.get());
  webkit_user_content_manager_register_script_message_handler_in_world(manager.get(), "ipc",
                                                                       bridge::kBridgeWorld);
  base::connect(manager.get(), "script-message-received::ipc", on_message, state);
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

}  // namespace

Owned<WebKitWebView> load_view(const WindowConfig& config, const WindowServices& services) {
  auto state = std::make_unique<ViewState>();
  state->label = config.label;
  state->bridge = services.bridge;

  // Before the page is: it follows the theme's light or dark preference from its first paint.
  apply_theme(config.theme);
  auto manager = content_manager(state.get(), services.page_scripts, services.freeze_prototype);
  // The window takes its own reference when the view is put into it.
  auto view = adopt(WEBKIT_WEB_VIEW(g_object_ref_sink(
      g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", services.context, "user-content-manager",
                   manager.get(), "is-controlled-by-automation", services.automation, nullptr))));
  state->view = std::make_shared<WeakRef<WebKitWebView>>(view.get());
  trim_heap_after_loads(view.get());
  // The driver's screenshots wait for the page's next repaint when it is drawn without
  // compositing, and a still page never repaints: the WebDriver build keeps compositing.
  if (!config.transparent && !services.automation) draw_without_compositing(view.get());
  if (config.user_agent) {
    webkit_settings_set_user_agent(webkit_web_view_get_settings(view.get()),
                                   config.user_agent->c_str());
  }
  g_object_set_data_full(
      G_OBJECT(manager.get()), "vintrel-view-state", state.release(),
      [](gpointer p) { std::unique_ptr<ViewState>(static_cast<ViewState*>(p)); });
  guard_web_view(view.get(), services.page_base, services.developer_tools);

  const std::string address = services.start_address.empty()
                                  ? page_address(services.page_base, config.url)
                                  : services.start_address;
  webkit_web_view_load_uri(view.get(), address.c_str());
  recover_page(view.get(), address);
  return view;
}

void open_window(GtkApplication* app, const WindowConfig& config, const WindowServices& services,
                 WebKitWebView* view) {
  GtkWidget* view_widget = GTK_WIDGET(view);
  GtkWidget* window = gtk_application_window_new(app);
  close_after_page(GTK_WINDOW(window), std::make_shared<WeakRef<WebKitWebView>>(view));
  gtk_application_window_set_show_menubar(GTK_APPLICATION_WINDOW(window), FALSE);
  apply_window_settings(GTK_WINDOW(window), config);
  install_window_actions(GTK_APPLICATION_WINDOW(window), view);
  name_page(view, config.title.c_str());
  if (config.transparent) make_transparent(GTK_WINDOW(window), view);

  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  GtkWidget* menubar = gtk_menu_bar_new_from_model(services.menu);
  gtk_box_pack_start(GTK_BOX(box), menubar, FALSE, FALSE, 0);
  // The minimum size, like the size, is the page's.
  if (config.min_width || config.min_height) {
    gtk_widget_set_size_request(view_widget, static_cast<int>(config.min_width.value_or(-1)),
                                static_cast<int>(config.min_height.value_or(-1)));
  }
  gtk_box_pack_start(GTK_BOX(box), view_widget, TRUE, TRUE, 0);
  add_fallback_view(box, view);
  gtk_container_add(GTK_CONTAINER(window), box);
  if (config.file_drop_enabled) take_file_drops(view_widget, services.bridge);
  refuse_gtk_inspector(GTK_WINDOW(window));
  if (services.developer_tools) allow_inspector(GTK_WINDOW(window), view);

  // The configured size is the page's: the menu bar comes on top of it. A title bar GTK draws
  // itself (on Wayland) GTK adds to the default size on its own.
  gtk_widget_show_all(box);
  const int chrome_height = natural_height(menubar);
  gtk_window_set_default_size(GTK_WINDOW(window), static_cast<int>(config.width),
                              static_cast<int>(config.height) + chrome_height);
  limit_size(GTK_WINDOW(window), config, chrome_height);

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
