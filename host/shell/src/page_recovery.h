#pragma once

#include <string>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace shell {

// A window's page outlives its web process. When the process ends (a crash, its memory limit,
// the system's out-of-memory killer), one line on standard error says why and the page is loaded
// again, as on a start. A fourth end within a minute stops that: the window shows a small view
// of its own instead, with Reload and Quit, until Reload is pressed.
void recover_page(WebKitWebView* view, std::string address);

// Puts the view shown in place of the page into `box`, after `view` (hidden until needed).
void add_fallback_view(GtkWidget* box, WebKitWebView* view);

// Whether the page can take keys now: a web process runs it and answers. The shell's own
// shortcuts do not wait for a page that cannot.
bool page_answers(WebKitWebView* view);

// The page hands back the keys it leaves alone, for the window's shortcuts. A shortcut key it
// was handed and has not handed back when its web process stops answering or ends would be
// lost; the window's shortcuts get it then. `page_took_key` notes the key handed over,
// `page_handed_back` the one that came back.
void page_took_key(WebKitWebView* view, const GdkEventKey* key);
void page_handed_back(WebKitWebView* view, const GdkEventKey* key);

}  // namespace shell
