#pragma once

#include <webkit2/webkit2.h>

namespace shell {

// The page's zoom, in the steps a browser takes, from 50 % to 300 %; each call goes one step
// from the nearest step to the view's present level.
void zoom_in(WebKitWebView* view);
void zoom_out(WebKitWebView* view);
void zoom_reset(WebKitWebView* view);

}  // namespace shell
