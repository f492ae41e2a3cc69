#pragma once

#include <filesystem>

#include <webkit2/webkit2.h>

#include "release.h"

namespace shell {

// The web view's content rules: every ping request (<a ping>, beacons) is blocked before it
// leaves. Compiled into `folder` and waited for on the default main context, so call it before
// anything else may be handed out there (before the application registers on the bus). Null,
// after one line on standard error, when the engine cannot compile them.
Owned<WebKitUserContentFilter> compile_content_rules(const std::filesystem::path& folder);

// The window is the person's: a page that asks to go full screen is refused (the window stays as
// its configuration made it, and only the person or the window manager changes it), and the
// pings a link may carry are never sent. A page's resizeTo and moveTo only ever reach the web
// view's window properties, which the shell does not apply. `rules` are the compiled content
// rules (none when they could not be made).
void refuse_page_asks(WebKitWebView* view, WebKitUserContentFilter* rules);

}  // namespace shell
