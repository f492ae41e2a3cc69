#pragma once

#include <memory>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "release.h"

namespace shell {

// Lets the close guard count the key events the page has been handed; part of the scripts of
// every view whose window closes through close_after_page, added before its first load.
void count_keys(WebKitUserContentManager* manager);

// Closing `window` first waits for its page to have handled every input it was sent (the web
// view may still hold key events it has not handed over yet), so that what the last key press
// stored (the saved city) has reached the web view's storage before the window, and then the
// process, go away. A page that does not answer in time does not keep the window open.
void close_after_page(GtkWindow* window, std::shared_ptr<WeakRef<WebKitWebView>> view);

}  // namespace shell
