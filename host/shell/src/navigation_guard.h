#pragma once

#include <webkit2/webkit2.h>

#include "rules/navigation_policy.h"

namespace shell {

// Holds the web view to the policy: refuses what it refuses before any request is made, hands
// the person's clicks on web links elsewhere to the default browser, returns a top document
// that reaches a frame's kind of document to the application's page, and cancels every
// download before anything is written and every demand for a password before it is shown.
void guard_navigation(WebKitWebView* view, rules::NavigationPolicy policy);

}  // namespace shell
