#pragma once

#include <webkit2/webkit2.h>

#include "release.h"

namespace shell {

// A page load leaves the engine holding that load's web-font instances: every font file it
// loads and every instance of a variable font it makes is a new typeface, which the engine's
// text-shaping caches keep until its memory-pressure handler purges them. On their own, the web
// process would grow by about 0.35 MiB with every reload, without end. These two settings bound
// it; see bench/README.md, "Memory over time".

// Has the web processes paint on their main thread (WEBKIT_SKIA_GPU_PAINTING_THREADS=0): the
// GPU painting threads keep font caches of their own, which the memory-pressure handler never
// purges. A value the person has set stays. Call it before GTK starts: it changes the
// environment, which no other thread may be reading then.
void paint_on_main_thread();

// A web context whose web processes purge the engine's caches once they hold well over what one
// page load needs, and never kills one; its pages keep their data in `data`.
Owned<WebKitWebContext> make_web_context(WebKitWebsiteDataManager* data);

}  // namespace shell
