#pragma once

#include <optional>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "shell/config.h"

namespace shell {

// A configured theme replaces the system's light or dark preference for GTK, and through it
// for the web view's `prefers-color-scheme`. GTK keeps one preference per display, so it holds
// for every window of the application.
void apply_theme(std::optional<Theme> theme);

// Neither the window nor the web view paints a background: where the page paints nothing, what
// is behind the window shows (with a compositor).
void make_transparent(GtkWindow* window, WebKitWebView* view);

}  // namespace shell
