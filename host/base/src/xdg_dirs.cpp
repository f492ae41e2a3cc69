#include "base/xdg_dirs.h"

#include <initializer_list>

#include <glib.h>

namespace base {

void forget_relative_xdg_dirs() {
  for (const char* name :
       {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
    const char* value = g_getenv(name);
    // An empty value is "not set" to the rules and to GLib alike.
    if (value != nullptr && *value != '\0' && !g_path_is_absolute(value)) g_unsetenv(name);
  }
}

}  // namespace base
