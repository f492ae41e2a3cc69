#pragma once

#include <webkit/webkit.h>

namespace shell {

// Benchmark builds (VINTREL_STARTUP_PROBE) write one line to standard error at the page's load
// event and at its first page-load notice; other builds do nothing here.
void watch_startup(WebKitWebView* view, WebKitUserContentManager* manager);

}  // namespace shell
