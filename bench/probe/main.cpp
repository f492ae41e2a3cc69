// vintrel-probed: the application with the start-up probe attached, for the start-up benchmark.
// It is the application in every other way.
#include "app/app_config.h"
#include "app/start.h"
#include "startup_probe.h"

int main() {
  bench::probe_main();
  vintrel::start_with(vintrel::app_config(), {},
                      [](shell::Builder& builder, bridge::CommandHandler commands) {
                        return bench::attach_startup_probe(builder, std::move(commands));
                      });
}
