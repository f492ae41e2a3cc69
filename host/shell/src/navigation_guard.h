#pragma once

#include <webkit2/webkit2.h>

#include "rules/navigation_policy.h"

namespace shell {

// Holds the web view to the policy: refuses what it refuses, hands the person's clicks on web
// links elsewhere to the default browser, and cancels every download before anything is written.
void guard_navigation(WebKitWebView* view, rules::NavigationPolicy policy);

}  // namespace shell
