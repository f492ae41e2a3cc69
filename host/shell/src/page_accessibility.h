#pragma once

#include <webkit2/webkit2.h>

namespace shell {

// What a screen reader needs from each page, from the shell's own script world, the page's
// markup left as it is: the greeting and the paragraphs under the page's main element become
// polite live regions once the page's scripts have run, so that their values are announced when
// they arrive; a page opens at its top, also after a reload.
void add_page_accessibility(WebKitUserContentManager* manager);

// The web view's own accessible, the window's stop before the page, is named `name`.
void name_page(WebKitWebView* view, const char* name);

}  // namespace shell
