#pragma once

#include <webkit2/webkit2.h>

namespace shell {

// The window is the person's: a page that asks to go full screen is refused (the window stays as
// its configuration made it, and only the person or the window manager changes it), and the
// hyperlink auditing pings a link may carry (<a ping>) are never sent. A page's resizeTo and
// moveTo only ever reach the web view's window properties, which the shell does not apply.
void refuse_page_asks(WebKitWebView* view);

}  // namespace shell
