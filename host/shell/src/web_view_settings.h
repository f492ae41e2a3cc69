#pragma once

#include <webkit2/webkit2.h>

namespace shell {

// What the page may not do from its web view: open windows, connect ahead to hosts it links to,
// leave through the context menu, or open developer tools (unless `developer_tools`: then the
// context menu keeps "Inspect Element"). Where it may go is the window's navigation guard.
void restrict_web_view(WebKitWebView* view, bool developer_tools);

// Cancels every download of the context before anything is written.
void cancel_downloads(WebKitWebContext* context);

}  // namespace shell
