#include "startup_probe.h"

#include <cstdio>

#include <glib.h>

namespace bench {

// One line per start-up moment, in CLOCK_MONOTONIC microseconds (GLib's monotonic clock).
shell::RunEventHandler startup_probe() {
  return [](shell::RunEvent event) {
    const char* moment = event == shell::RunEvent::PageLoaded  ? "load-finished"
                         : event == shell::RunEvent::PageReady ? "initialized"
                                                               : nullptr;
    if (moment == nullptr) return;
    std::fprintf(stderr, "vintrel-probe %s %lld\n", moment,
                 static_cast<long long>(g_get_monotonic_time()));
  };
}

}  // namespace bench
