#include "web_process_memory.h"

#include <glib.h>

namespace shell {
namespace {

// The memory-pressure handler measures the web process's private anonymous memory every 30 s;
// at a third of the limit it purges the caches it can do without, at half everything it can,
// and with the engine's default kill threshold (none) it never ends the process. Its default
// limit is the machine's memory, capped at 3 GiB: a first purge after thousands of reloads.
// After a load the web process holds about 65 MiB and after a purge about 95 MiB, so a purge
// comes at 128 MiB, about 180 reloads in, and brings it back to about 95.
constexpr guint kMemoryLimitMiB = 384;

}  // namespace

void paint_on_main_thread() {
  g_setenv("WEBKIT_SKIA_GPU_PAINTING_THREADS", "0", FALSE);
}

Owned<WebKitWebContext> make_web_context(WebKitWebsiteDataManager* data) {
  const auto settings = adopt(webkit_memory_pressure_settings_new());
  webkit_memory_pressure_settings_set_memory_limit(settings.get(), kMemoryLimitMiB);
  return adopt(
      WEBKIT_WEB_CONTEXT(g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager", data,
                                      "memory-pressure-settings", settings.get(), nullptr)));
}

}  // namespace shell
