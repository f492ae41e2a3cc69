/*
 * Builds an info bar whose button triggers the key action, then listens to the store: each change
 * shows or hides the bar, and a saved or forgotten key reloads the page.
 */
#include "key_info_bar.h"

#include <memory>

#include "i18n.h"

namespace shell {

void attach_key_info_bar(GtkBox* box, int position, WebKitWebView* view, KeyStore& store) {
  GtkWidget* bar = gtk_info_bar_new();
  gtk_info_bar_set_message_type(GTK_INFO_BAR(bar), GTK_MESSAGE_INFO);
  GtkWidget* text = gtk_label_new(_("Vintrel needs an OpenWeatherMap key to show the weather."));
  gtk_label_set_line_wrap(GTK_LABEL(text), TRUE);
  gtk_label_set_xalign(GTK_LABEL(text), 0);
  gtk_container_add(GTK_CONTAINER(gtk_info_bar_get_content_area(GTK_INFO_BAR(bar))), text);
  GtkWidget* button = gtk_info_bar_add_button(GTK_INFO_BAR(bar), _("_Enter Key…"), 0);
  gtk_actionable_set_action_name(GTK_ACTIONABLE(button), "app.weather-key");
  // Shown only once the lookup has found no key; the window's show_all leaves it alone.
  gtk_widget_show_all(bar);
  gtk_widget_set_no_show_all(bar, TRUE);
  gtk_widget_set_visible(bar, store.ready() && !store.has_key());
  gtk_box_pack_start(box, bar, FALSE, FALSE, 0);
  gtk_box_reorder_child(box, bar, position);

  // The store keeps its listeners as long as it lives, so strong references would hold a closed
  // window's widgets.
  auto weak_bar = std::make_shared<WeakRef<GtkWidget>>(bar);
  auto weak_view = std::make_shared<WeakRef<WebKitWebView>>(view);
  store.listen([weak_bar, weak_view, &store](KeyStore::Change change) {
    if (auto b = weak_bar->get()) gtk_widget_set_visible(b.get(), !store.has_key());
    // Found also comes when the lookup ended without a key; the page's call waited for it, so no
    // reload is needed.
    if (change == KeyStore::Change::Found) return;
    if (auto v = weak_view->get()) webkit_web_view_reload(v.get());
  });
}

}  // namespace shell
