#pragma once

namespace base {

// The XDG base directory rules ignore a relative XDG_DATA_HOME, XDG_CACHE_HOME,
// XDG_CONFIG_HOME or XDG_RUNTIME_DIR. GLib does not: this takes such a value out of the
// environment, so that GLib, GIO, the toolkit and the web view's own processes all fall back to the
// folders under the home directory alike. Call it before GLib first asks for them and while no
// other thread reads the environment.
void forget_relative_xdg_dirs();

}  // namespace base
