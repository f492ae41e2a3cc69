/*
 * Registers the store plugin, the extra plugins and the command handler on a builder, then runs it
 * with the context made here. Whatever the builder's run returns is taken as an error, so this
 * function never returns to its caller: fatal prints the message and exits with status 101. With
 * VINTREL_STARTUP_PROBE defined, the probe's event handler takes the place of the empty one.
 */
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/app_config.h"
#include "app/dispatch_command.h"
#include "app/run.h"
#include "assets/embedded.h"
#include "base/build_facts.h"
#include "shell/app.h"
#include "store/store_plugin.h"
#ifdef VINTREL_STARTUP_PROBE
#include "startup_probe.h"
#endif

namespace {

// The default argument is evaluated where fatal is called, so the place printed is the caller's.
[[noreturn]] void fatal(std::string_view error,
                        std::source_location where = std::source_location::current()) {
  std::fprintf(stderr, "error while running the vintrel application: %.*s (at %s:%u:%u)\n",
               static_cast<int>(error.size()), error.data(), where.file_name(), where.line(),
               where.column());
  std::exit(101);
}

bridge::PackageInfo package_info() {
  auto version = bridge::Version::parse(base::kVersion);
  if (!version) fatal("the version text does not parse");
  return {.name = "vintrel",
          .version = *version,
          .authors = "you",
          .description = "A small desktop app that shows the weather of a saved city"};
}

shell::AppContext app_context() {
  // The assets pointer aliases an empty shared_ptr: it points at the embedded table but owns
  // nothing, so dropping the last copy deletes nothing.
  shell::AppContext context{.config = vintrel::app_config(),
                            .assets = std::shared_ptr<const assets::Embedded>(
                                std::shared_ptr<void>(), &assets::embedded()),
                            .package = package_info(),
                            .pattern = shell::CallPattern::Direct};
  return context;
}

}  // namespace

namespace vintrel {

void run(std::vector<std::unique_ptr<bridge::Plugin>> extra) {
  shell::Builder builder;
  builder.plugin(std::make_unique<store::StorePlugin>());
  for (auto& plugin : extra) builder.plugin(std::move(plugin));
  builder.invoke_handler(vintrel::dispatch_command);
#ifdef VINTREL_STARTUP_PROBE
  shell::RunEventHandler on_event = bench::startup_probe();
#else
  shell::RunEventHandler on_event = [](shell::RunEvent) {};
#endif
  const shell::Error error = std::move(builder).run(app_context(), std::move(on_event));
  fatal(error.message);
}

}  // namespace vintrel
