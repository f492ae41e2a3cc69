#pragma once

#include <webkit/webkit.h>

#include "bridge/bridge.h"

namespace shell {

// What the page may not do from the window: open windows, leave the application through the
// context menu or a dropped file, or open developer tools. Dropped files are announced to
// the page as the event "shell://file-drop" instead.
void guard_web_view(GtkWidget* drop_area, WebKitWebView* view, bridge::Bridge* bridge);

}  // namespace shell
