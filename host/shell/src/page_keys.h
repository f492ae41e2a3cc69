#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace shell {

// The page hands back the keys it leaves alone, for the window's shortcuts. A shortcut key it
// was handed and has not handed back when it stops answering would be lost: the window's
// shortcuts get it then. Whether the page answers, a script sent behind the key tells: with no
// answer within 1.5 s the page counts as not answering until one comes (the engine's own
// verdict, is-web-process-responsive, comes only after 3 s, and also releases the key).
void hold_shortcut_keys(WebKitWebView* view);

// The key handed to the page, and the one it handed back.
void page_took_key(WebKitWebView* view, const GdkEventKey* key);
void page_handed_back(WebKitWebView* view, const GdkEventKey* key);

// The page's web process has ended: the key it held goes to the window's shortcuts now, which
// may close the window.
void release_held_key(WebKitWebView* view);
// A new web process runs the page: it answers until a probe says otherwise.
void page_restarted(WebKitWebView* view);

// False once a probe has waited too long, until one answers.
bool page_answering(WebKitWebView* view);

}  // namespace shell
