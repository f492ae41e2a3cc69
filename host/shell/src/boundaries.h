#pragma once

#include <string_view>

#include <webkit2/webkit2.h>

#include "bridge/bridge.h"

namespace shell {

// What the page may not do from the window: open windows, leave the application's origins
// (`page_base`, where the window's pages come from, and the page origin), download anything,
// leave through the context menu, or open developer tools (unless `developer_tools`: then the
// context menu keeps "Inspect Element").
void guard_web_view(WebKitWebView* view, std::string_view page_base, bool developer_tools);

// Files dropped on `view` are announced to the page as the event "shell://file-drop" instead
// of reaching the web view. Without this, the web view gets them as a browser does, and a page
// that does not take them stays where it is.
void take_file_drops(GtkWidget* view, bridge::Bridge* bridge);

}  // namespace shell
