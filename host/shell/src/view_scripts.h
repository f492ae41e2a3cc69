#pragma once

#include <webkit2/webkit2.h>

#include "bridge/command_call.h"

namespace shell {

// Gives the view the one queue that every script for its page goes through (the bridge's
// replies and events), kept as long as the view, and returns a sink onto it.
bridge::ScriptSink keep_script_queue(WebKitWebView* view);

// Hands the page what the view's queue has gathered: before a script of the shell's own, so
// that it cannot overtake a reply made before it.
void flush_scripts(WebKitWebView* view);

}  // namespace shell
