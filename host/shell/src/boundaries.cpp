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
#include "page_asks.h"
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

// Hints that have the web view connect elsewhere with no navigation to decide on: a clicked
// link's host is connected to as the click is handled, before the policy is asked, and a
// <link rel=preconnect> or dns-prefetch is never asked about at all. No page of the
// application gives one.
constexpr std::array<std::string_view, 3> kConnectionHints{"LinkPreconnect", "LinkDNSPrefetch",
                                                           "LinkPreconnectEarlyHints"};

void refuse_connection_hints(WebKitSettings* settings) {
  const auto features = adopt(webkit_settings_get_all_features());
  for (gsize i = 0; i < webkit_feature_list_get_length(features.get()); ++i) {
    WebKitFeature* feature = webkit_feature_list_get(features.get(), i);
    const std::string_view id = webkit_feature_get_identifier(feature);
    if (std::ranges::find(kConnectionHints, id) != kConnectionHints.end()) {
      webkit_settings_set_feature_enabled(settings, feature, FALSE);
    }
  }
}

bool kept(WebKitContextMenuItem* item, bool developer_tools) {
  if (webkit_context_menu_item_is_separator(item)) return true;
  const auto action = webkit_context_menu_item_get_stock_action(item);
  if (action == WEBKIT_CONTEXT_MENU_ACTION_INSPECT_ELEMENT) return developer_tools;
  return std::find(kKeptActions.begin(), kKeptActions.end(), action) != kKeptActions.end();
}

gboolean on_context_menu(WebKitWebView*, WebKitContextMenu* menu, GdkEvent*, WebKitHitTestResult*,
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

// Takes a drag of files away from the web view: while the shell answers the drag's signals,
// stopping each one, the web view's own handlers never run.
GdkAtom uri_list() {
  return gdk_atom_intern_static_string("text/uri-list");
}

bool offers_files(GdkDragContext* context) {
  for (GList* t = gdk_drag_context_list_targets(context); t != nullptr; t = t->next) {
    if (GDK_POINTER_TO_ATOM(t->data) == uri_list()) return true;
  }
  return false;
}

gboolean on_drag_motion(GtkWidget* widget, GdkDragContext* context, int, int, guint time,
                        gpointer) {
  if (!offers_files(context)) return FALSE;
  g_signal_stop_emission_by_name(widget, "drag-motion");
  gdk_drag_status(context, GDK_ACTION_COPY, time);
  return TRUE;
}

void on_drag_leave(GtkWidget* widget, GdkDragContext* context, guint, gpointer) {
  if (offers_files(context)) g_signal_stop_emission_by_name(widget, "drag-leave");
}

gboolean on_drag_drop(GtkWidget* widget, GdkDragContext* context, int, int, guint time, gpointer) {
  if (!offers_files(context)) return FALSE;
  g_signal_stop_emission_by_name(widget, "drag-drop");
  gtk_drag_get_data(widget, context, uri_list(), time);
  return TRUE;
}

void on_drag_data(GtkWidget* widget, GdkDragContext* context, int, int, GtkSelectionData* data,
                  guint, guint time, bridge::Bridge* bridge) {
  if (!offers_files(context)) return;
  g_signal_stop_emission_by_name(widget, "drag-data-received");
  auto paths = nlohmann::json::array();
  if (char** uris = gtk_selection_data_get_uris(data)) {
    for (char** uri = uris; *uri != nullptr; ++uri) {
      auto path = adopt(g_filename_from_uri(*uri, nullptr, nullptr));
      if (path) paths.push_back(path.get());
    }
    g_strfreev(uris);
  }
  gtk_drag_finish(context, TRUE, FALSE, time);
  bridge->emit("shell://file-drop", {{"paths", paths}});
}

}  // namespace

void guard_web_view(WebKitWebView* view, std::string_view page_base, bool developer_tools) {
  WebKitSettings* settings = webkit_web_view_get_settings(view);
  webkit_settings_set_enable_developer_extras(settings, developer_tools);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  refuse_connection_hints(settings);
  refuse_page_asks(view);
  std::vector<std::string> origins{std::string(kPageOrigin)};
  if (page_base != kPageOrigin) origins.emplace_back(page_base);
  guard_navigation(view, rules::NavigationPolicy(std::move(origins)));
  base::connect(view, "context-menu", on_context_menu, GINT_TO_POINTER(developer_tools));
}

void take_file_drops(GtkWidget* view, bridge::Bridge* bridge) {
  // The web view is the drag destination under the pointer; the shell's handlers run before
  // its own and stop them for a drag that carries files.
  base::connect(view, "drag-motion", on_drag_motion, nullptr);
  base::connect(view, "drag-leave", on_drag_leave, nullptr);
  base::connect(view, "drag-drop", on_drag_drop, nullptr);
  base::connect(view, "drag-data-received", on_drag_data, bridge);
}

}  // namespace shell
