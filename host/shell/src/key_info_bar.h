#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "key_store.h"

namespace shell {

// The bar above the page that says the weather service key is missing, with a button that
// opens the key dialog, packed into `box` at `position`; and the reload of the page whenever a
// key is saved or forgotten, since the page asks for the weather once per load.
void attach_key_info_bar(GtkBox* box, int position, WebKitWebView* view, KeyStore& store);

}  // namespace shell
