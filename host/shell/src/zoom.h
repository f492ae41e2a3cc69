#pragma once

#include <webkit2/webkit2.h>

namespace shell {

// The page's zoom, in the steps a browser takes, from 50 % to 300 %: `steps` up (or, below zero,
// down) from the step nearest the view's present level, or with 0 back to 100 %.
void zoom_by(WebKitWebView* view, int steps);

}  // namespace shell
