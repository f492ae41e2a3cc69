#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace shell {

// The developer tools of a development build: the web view's inspector, opened by Ctrl+Shift+I
// or the context menu's "Inspect Element", always in a window of its own.
void allow_inspector(GtkWindow* window, WebKitWebView* view);

// GTK's own interactive debugger answers Ctrl+Shift+I and Ctrl+Shift+D wherever the desktop's
// settings allow it, as Debian's do by default. It is no tool for the page, and in a development
// build Ctrl+Shift+I belongs to the page's inspector: the window never opens it.
void refuse_gtk_inspector(GtkWindow* window);

}  // namespace shell
