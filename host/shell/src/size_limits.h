#pragma once

#include <gtk/gtk.h>

#include "shell/config.h"

namespace shell {

// Keeps the page's area of `window` within the configuration's minimum and maximum sizes;
// `extra_height` is what the window adds above the page (the menu bar). The windowing system is
// told them as the window's geometry hints, and a size that breaks them anyway is undone.
void limit_size(GtkWindow* window, const WindowConfig& config, int extra_height);

}  // namespace shell
