#pragma once

#include <gtk/gtk.h>

#include "shell/config.h"

namespace shell {

// Keeps the page's area of `window` within the configuration's minimum and maximum sizes;
// `extra_height` is what the window adds above the page (menu bar, title bar). GTK 4 offers no
// maximum size, and tells the windowing system only the minimum: the window's surface is held to
// the limits whenever its size is computed, so a larger size the system gives it is undone.
void limit_size(GtkWindow* window, const WindowConfig& config, int extra_height);

}  // namespace shell
