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

gboolean show_inspector(GtkWidget*, GVariant*, gpointer view) {
  webkit_web_inspector_show(webkit_web_view_get_inspector(WEBKIT_WEB_VIEW(view)));
  return TRUE;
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
  GtkEventController* shortcuts = gtk_shortcut_controller_new();
  gtk_event_controller_set_propagation_phase(shortcuts, GTK_PHASE_BUBBLE);
  gtk_shortcut_controller_add_shortcut(
      GTK_SHORTCUT_CONTROLLER(shortcuts),
      gtk_shortcut_new(gtk_shortcut_trigger_parse_string("<Control><Shift>i"),
                       gtk_callback_action_new(show_inspector, view, nullptr)));
  gtk_widget_add_controller(GTK_WIDGET(window), shortcuts);
}

void refuse_gtk_inspector(GtkWindow* window) {
  base::connect(window, "enable-debugging", refuse, nullptr);
}

}  // namespace shell
