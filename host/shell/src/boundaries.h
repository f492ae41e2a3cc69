#pragma once

#include <string_view>

#include <webkit/webkit.h>

#include "bridge/bridge.h"

namespace shell {

// What the page may not do from the window: open windows, leave the application's origins
// (`page_base`, where the window's pages come from, and the page origin), download anything,
// leave through the context menu or a dropped file, or open developer tools (unless
// `developer_tools`: then the context menu keeps "Inspect Element"). With `take_drops`, dropped
// files are announced to the page as the event "shell://file-drop" instead; without, the web
// view gets them as a browser does, and a page that does not take them stays where it is.
void guard_web_view(GtkWidget* drop_area, WebKitWebView* view, bridge::Bridge* bridge,
                    std::string_view page_base, bool developer_tools, bool take_drops);

}  // namespace shell
