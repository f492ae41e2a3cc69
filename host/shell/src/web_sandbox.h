#pragma once

#include <webkit2/webkit2.h>

namespace shell {

// Runs every web process of `context` under bubblewrap, in mount, PID and network namespaces of
// its own that show it none of the person's files: a page that an engine bug lets run code
// reaches neither the home folder nor the network directly. WebKitGTK 4.1 does so only when asked,
// and only before the context's first web process starts. The page needs nothing added: its files
// come from the page origin and its storage goes through the engine's own paths.
void confine_web_processes(WebKitWebContext* context);

}  // namespace shell
