#pragma once

#include "bridge/command_call.h"
#include "shell/app.h"

namespace bench {

// vintrel-probed (probe/main.cpp) writes one line per start-up moment to standard
// error, "vintrel-probe MOMENT USEC" (GLib's monotonic clock), read by the start-up benchmark.

// "main": the first thing the program does.
void probe_main();

// Sets the builder up for the rest, with `commands` as the application's command handler, and
// returns the handler of the shell's run events. From the shell: "started" (GTK has started the
// application), "window-shown", "first-asset" (the page origin's first answer),
// "load-finished", "initialized" (the bridge's first load notice); "user-call" and
// "user-answered" (the greeting's call reaching the command handler, and its answer handed
// back). From a script in the page,
// which posts them as calls of its own: "first-frame" (the page's first animation frame),
// "load-frame" (the first after the load event), "next-frame" (the one after it), "greeting-dom"
// and "weather-dom" (the login name in the greeting, a reading in the four boxes), "greeting" and
// "weather" (the frames that then draw them).
shell::RunEventHandler attach_startup_probe(shell::Builder& builder,
                                            bridge::CommandHandler commands);

}  // namespace bench
