#include "about.h"

#include "base/build_facts.h"
#include "i18n.h"

namespace shell {

void show_about(GtkWindow* parent) {
  // Each credit is a name followed by the address it links to.
  const char* weather[] = {"OpenWeatherMap https://openweathermap.org/", nullptr};
  const char* authors[] = {_("The Vintrel developers"), nullptr};
  // Made afresh each time and destroyed when closed: a window kept hidden would keep the
  // application running after its last window has gone. Not modal: a modal window's grab would
  // keep Quit from closing the window under it.
  GtkWidget* about = GTK_WIDGET(
      g_object_new(GTK_TYPE_ABOUT_DIALOG, "program-name", base::kTitle, "version", base::kVersion,
                   "comments", _("The current weather of a city you choose"), "logo-icon-name",
                   base::kIdentifier, "license-type", GTK_LICENSE_MIT_X11, "authors", authors,
                   "transient-for", parent, "destroy-with-parent", TRUE, nullptr));
  gtk_about_dialog_add_credit_section(GTK_ABOUT_DIALOG(about), _("Weather data by"), weather);
  g_signal_connect(about, "response", G_CALLBACK(gtk_widget_destroy), nullptr);
  gtk_window_present(GTK_WINDOW(about));
}

}  // namespace shell
