#pragma once

#include <webkit2/webkit2.h>

namespace shell {

// Has the view draw its pages without accelerated compositing. The window shows one small,
// static document with no video, canvas or 3D: WebKit then paints it on the CPU and hands it
// over in shared memory, and the web process sets up no GL context of its own. Its first frame
// is drawn at once instead of after the GL set-up and shader loads, and the web process keeps
// no GL driver and compositor memory (see "Without compositing" in
// bench/README.md). Not for a transparent
// window: drawn that way, the page's clear background comes out opaque.
void draw_without_compositing(WebKitWebView* view);

}  // namespace shell
