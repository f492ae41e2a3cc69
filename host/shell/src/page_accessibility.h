#pragma once

#include <webkit2/webkit2.h>

namespace shell {

// What a screen reader needs from each page, from the shell's own script world `world`, the
// page's markup left as it is. Once the page's scripts have run, the greeting and the paragraphs
// under the page's main element become polite live regions, and the keyboard focus goes to that
// element unless the page has put it somewhere; a page opens at its top, also after a reload.
// The engine sends no event when a script changes a live region's text, so the world reports
// each changed region's text to the shell, and the page's accessible announces it.
void add_page_accessibility(WebKitUserContentManager* manager, const char* world);

// The web view's own accessible, the window's stop before the page, is named `name`, and
// announces what the page's live regions report through `manager`, for as long as `view` lives.
void name_page(WebKitUserContentManager* manager, WebKitWebView* view, const char* name);

}  // namespace shell
