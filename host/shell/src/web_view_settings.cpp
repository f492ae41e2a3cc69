#include "web_view_settings.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/signal.h"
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

// Whatever still becomes a download (a link with the download attribute, say) stops here,
// before the web view has chosen a file to write.
void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer) {
  webkit_download_cancel(download);
}

}  // namespace

void restrict_web_view(WebKitWebView* view, bool developer_tools) {
  WebKitSettings* settings = webkit_web_view_get_settings(view);
  webkit_settings_set_enable_developer_extras(settings, developer_tools);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  refuse_connection_hints(settings);
  base::connect(view, "context-menu", on_context_menu, GINT_TO_POINTER(developer_tools));
}

void cancel_downloads(WebKitWebContext* context) {
  base::connect(context, "download-started", on_download_started, nullptr);
}

}  // namespace shell
