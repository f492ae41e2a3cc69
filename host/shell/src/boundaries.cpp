#include "boundaries.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/signal.h"
#include "navigation_guard.h"
#include "page_origin.h"
#include "release.h"

namespace shell {
namespace {

// Context menu entries that stay inside the page: editing, spelling, copying.
constexpr std::array kKeptActions{
    WEBKIT_CONTEXT_MENU_ACTION_COPY,
    WEBKIT_CONTEXT_MENU_ACTION_CUT,
    WEBKIT_CONTEXT_MENU_ACTION_PASTE,
    WEBKIT_CONTEXT_MENU_ACTION_PASTE_AS_PLAIN_TEXT,
    WEBKIT_CONTEXT_MENU_ACTION_DELETE,
    WEBKIT_CONTEXT_MENU_ACTION_SELECT_ALL,
    WEBKIT_CONTEXT_MENU_ACTION_INPUT_METHODS,
    WEBKIT_CONTEXT_MENU_ACTION_UNICODE,
    WEBKIT_CONTEXT_MENU_ACTION_INSERT_EMOJI,
    WEBKIT_CONTEXT_MENU_ACTION_SPELLING_GUESS,
    WEBKIT_CONTEXT_MENU_ACTION_NO_GUESSES_FOUND,
    WEBKIT_CONTEXT_MENU_ACTION_IGNORE_SPELLING,
    WEBKIT_CONTEXT_MENU_ACTION_LEARN_SPELLING,
    WEBKIT_CONTEXT_MENU_ACTION_IGNORE_GRAMMAR,
    WEBKIT_CONTEXT_MENU_ACTION_COPY_LINK_TO_CLIPBOARD,
    WEBKIT_CONTEXT_MENU_ACTION_COPY_IMAGE_TO_CLIPBOARD,
    WEBKIT_CONTEXT_MENU_ACTION_COPY_IMAGE_URL_TO_CLIPBOARD,
};

bool kept(WebKitContextMenuItem* item, bool developer_tools) {
  if (webkit_context_menu_item_is_separator(item)) return true;
  const auto action = webkit_context_menu_item_get_stock_action(item);
  if (action == WEBKIT_CONTEXT_MENU_ACTION_INSPECT_ELEMENT) return developer_tools;
  return std::find(kKeptActions.begin(), kKeptActions.end(), action) != kKeptActions.end();
}

gboolean on_context_menu(WebKitWebView*, WebKitContextMenu* menu, WebKitHitTestResult*,
                         gpointer developer_tools) {
  // Walk from the end so removing an item does not move the ones still to be looked at.
  for (guint i = webkit_context_menu_get_n_items(menu); i-- > 0;) {
    WebKitContextMenuItem* item = webkit_context_menu_get_item_at_position(menu, i);
    if (!kept(item, GPOINTER_TO_INT(developer_tools))) webkit_context_menu_remove(menu, item);
  }
  // No separator at either end or twice in a row.
  bool previous_separator = true;
  for (guint i = 0; i < webkit_context_menu_get_n_items(menu);) {
    WebKitContextMenuItem* item = webkit_context_menu_get_item_at_position(menu, i);
    const bool separator = webkit_context_menu_item_is_separator(item);
    if (separator && previous_separator) {
      webkit_context_menu_remove(menu, item);
      continue;
    }
    previous_separator = separator;
    ++i;
  }
  const guint n = webkit_context_menu_get_n_items(menu);
  if (n > 0 && webkit_context_menu_item_is_separator(
                   webkit_context_menu_get_item_at_position(menu, n - 1))) {
    webkit_context_menu_remove(menu, webkit_context_menu_get_item_at_position(menu, n - 1));
  }
  return webkit_context_menu_get_n_items(menu) == 0;  // nothing left: show no menu
}

gboolean on_drop(GtkDropTarget*, const GValue* value, double, double, bridge::Bridge* bridge) {
  if (!G_VALUE_HOLDS(value, GDK_TYPE_FILE_LIST)) return FALSE;
  auto paths = nlohmann::json::array();
  for (GSList* f = static_cast<GSList*>(g_value_get_boxed(value)); f != nullptr; f = f->next) {
    auto path = adopt(g_file_get_path(G_FILE(f->data)));
    if (path) paths.push_back(path.get());
  }
  bridge->emit("shell://file-drop", {{"paths", paths}});
  return TRUE;
}

}  // namespace

void guard_web_view(WebKitWebView* view, std::string_view page_base, bool developer_tools) {
  WebKitSettings* settings = webkit_web_view_get_settings(view);
  webkit_settings_set_enable_developer_extras(settings, developer_tools);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  std::vector<std::string> origins{std::string(kPageOrigin)};
  if (page_base != kPageOrigin) origins.emplace_back(page_base);
  guard_navigation(view, rules::NavigationPolicy(std::move(origins)));
  base::connect(view, "context-menu", on_context_menu, GINT_TO_POINTER(developer_tools));
}

void take_file_drops(GtkWidget* drop_area, bridge::Bridge* bridge) {
  // Files dragged onto the window go to the shell before the web view sees them.
  GtkDropTarget* target = gtk_drop_target_new(GDK_TYPE_FILE_LIST, GDK_ACTION_COPY);
  gtk_event_controller_set_propagation_phase(GTK_EVENT_CONTROLLER(target), GTK_PHASE_CAPTURE);
  base::connect(target, "drop", on_drop, bridge);
  gtk_widget_add_controller(drop_area, GTK_EVENT_CONTROLLER(target));
}

}  // namespace shell
