#include "inspector.h"

#include "base/signal.h"

namespace shell {
namespace {

// WebKit docks the inspector inside the inspected view when it fits. Docked, it would take most
// of the page's 800 by 600 and lay the page out anew; in a window of its own the page stays as
// the person sees it. Detaching here makes WebKit open that window instead.
gboolean on_attach(WebKitWebInspector* inspector, gpointer) {
  webkit_web_inspector_detach(inspector);
  return TRUE;
}

void show_inspector(GSimpleAction*, GVariant*, gpointer view) {
  webkit_web_inspector_show(webkit_web_view_get_inspector(WEBKIT_WEB_VIEW(view)));
}

gboolean refuse(GtkWindow* window, gboolean, gpointer) {
  // The signal's own handler would still run after a handler that only returns TRUE.
  g_signal_stop_emission_by_name(window, "enable-debugging");
  return TRUE;
}

}  // namespace

void allow_inspector(GtkWindow* window, WebKitWebView* view) {
  webkit_settings_set_enable_developer_extras(webkit_web_view_get_settings(view), TRUE);
  base::connect(webkit_web_view_get_inspector(view), "attach", on_attach, nullptr);

  // Like the menu's shortcuts, this one runs after the page has seen the key.
  const GActionEntry entries[] = {
      {"show-inspector", show_inspector, nullptr, nullptr, nullptr, {}}};
  g_action_map_add_action_entries(G_ACTION_MAP(window), entries, G_N_ELEMENTS(entries), view);
  const char* const accels[] = {"<Control><Shift>i", nullptr};
  gtk_application_set_accels_for_action(gtk_window_get_application(window), "win.show-inspector",
                                        accels);
}

void refuse_gtk_inspector(GtkWindow* window) {
  base::connect(window, "enable-debugging", refuse, nullptr);
}

}  // namespace shell
