#include "appearance.h"

#include "release.h"

namespace shell {

void apply_theme(std::optional<Theme> theme) {
  if (!theme) return;
  g_object_set(gtk_settings_get_default(), "gtk-application-prefer-dark-theme",
               *theme == Theme::Dark, nullptr);
}

void make_transparent(GtkWindow* window, WebKitWebView* view) {
  constexpr GdkRGBA kClear{0, 0, 0, 0};
  webkit_web_view_set_background_color(view, &kClear);
  // The window needs a visual with an alpha channel before it is realized, where the screen
  // has one (an X server with a compositor, or Wayland).
  GdkScreen* screen = gtk_widget_get_screen(GTK_WIDGET(window));
  if (GdkVisual* visual = gdk_screen_get_rgba_visual(screen)) {
    gtk_widget_set_visual(GTK_WIDGET(window), visual);
  }
  gtk_widget_set_app_paintable(GTK_WIDGET(window), TRUE);
  constexpr char kClass[] = "vintrel-transparent";
  const auto css = adopt(gtk_css_provider_new());
  gtk_css_provider_load_from_data(css.get(), "window.vintrel-transparent { background: none; }", -1,
                                  nullptr);
  gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(css.get()),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  gtk_style_context_add_class(gtk_widget_get_style_context(GTK_WIDGET(window)), kClass);
}

}  // namespace shell
