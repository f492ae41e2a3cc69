#pragma once

#include <gtk/gtk.h>

namespace shell {

// GTK's about window for the application, over `parent`: the product's name and version from the
// build's facts, its licence, and the credit to the weather's source with the service's address,
// which a click opens in the default browser.
void show_about(GtkWindow* parent);

}  // namespace shell
