#pragma once

#include <webkit2/webkit2.h>

namespace shell {

// Two seconds after the view's last page load has finished, hands the heap memory that is free
// again back to the system (malloc_trim). A load frees most of what it used (decoded assets,
// the old page's state), and glibc keeps such memory for later by default: in a process that
// then mostly waits, that is memory the system counts against the app for nothing. Two seconds,
// so that the first frames after the load (here up to a second to draw) have freed theirs too.
void trim_heap_after_loads(WebKitWebView* view);

}  // namespace shell
