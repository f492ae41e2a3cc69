#include "app/app_config.h"
#include "app/start.h"
#ifdef VINTREL_STARTUP_PROBE
#include "startup_probe.h"
#endif

int main() {
#ifdef VINTREL_STARTUP_PROBE
  bench::probe_main();
#endif
  vintrel::start(vintrel::app_config());
}
