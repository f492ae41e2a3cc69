#pragma once

#include <string>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace shell {

// A window's page outlives its web process. When the process ends (a crash, its memory limit,
// the system's out-of-memory killer), one line on standard error says why and the page is loaded
// again, as on a start, unless the window has begun to close by a moment later. A fourth end within
// a minute stops that: the window shows a small view of its own instead, with Reload and Quit,
// until Reload is pressed.
void recover_page(WebKitWebView* view, std::string address);

// Tells the recovery that the view's window is closing: a web process that ends from now on is
// neither reported nor replaced.
void page_closing(WebKitWebView* view);

// Puts the view shown in place of the page into `box`, after `view` (hidden until needed).
void add_fallback_view(GtkWidget* box, WebKitWebView* view);

// Whether the page can take keys now: a web process runs it and answers. The shell's own
// shortcuts do not wait for a page that cannot.
bool page_answers(WebKitWebView* view);

}  // namespace shell
