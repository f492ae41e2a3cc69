#pragma once

#include <webkit/webkit.h>

namespace shell {

// Benchmark builds (VINTREL_STARTUP_PROBE) write one line to standard error at the page's load
// event, at its first page-load notice, and in the frames that first show the greeting with a
// name and the weather boxes with a reading; other builds do nothing here.
void watch_startup(WebKitWebView* view, WebKitUserContentManager* manager);

}  // namespace shell
