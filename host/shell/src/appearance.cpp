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
  constexpr char kClass[] = "vintrel-transparent";
  const auto css = adopt(gtk_css_provider_new());
  gtk_css_provider_load_from_data(css.get(), "window.vintrel-transparent { background: none; }",
                                  -1);
  gtk_style_context_add_provider_for_display(gtk_widget_get_display(GTK_WIDGET(window)),
                                             GTK_STYLE_PROVIDER(css.get()),
                                             GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  gtk_widget_add_css_class(GTK_WIDGET(window), kClass);
}

}  // namespace shell
