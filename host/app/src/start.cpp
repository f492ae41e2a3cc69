#include "app/start.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/commands.h"
#include "assets/embedded.h"
#include "base/build_facts.h"
#include "shell/app.h"
#include "store/store_plugin.h"

namespace {

[[noreturn]] void fatal(std::string_view error,
                        std::source_location where = std::source_location::current()) {
  // A string_view need not end in a null byte, so its length goes along as the precision, which
  // printf takes as an int.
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

shell::AppContext app_context(shell::AppConfig config) {
  shell::AppContext context{.config = std::move(config),
                            .assets = std::shared_ptr<const assets::Embedded>(
                                std::shared_ptr<void>(), &assets::embedded()),
                            .package = package_info()};
  return context;
}

}  // namespace

void vintrel::start_with(shell::AppConfig config,
                         std::vector<std::unique_ptr<bridge::Plugin>> extra, Attach attach) {
  shell::Builder builder;
  builder.plugin(std::make_unique<store::StorePlugin>());
  if (!base::kWeatherKeyBuiltIn) builder.weather_key_at_run_time();
  for (auto& plugin : extra) builder.plugin(std::move(plugin));
  shell::RunEventHandler on_event = attach(builder, vintrel::command_handler());
  const auto ran = std::move(builder).run(app_context(std::move(config)), std::move(on_event));
  if (!ran) fatal(ran.error().message);
  std::exit(*ran == shell::Ending::kept ? 0 : 1);
}

void vintrel::start(shell::AppConfig config, std::vector<std::unique_ptr<bridge::Plugin>> extra,
                    shell::RunEventHandler on_event) {
  // Capturing on_event by reference and moving from it works because start_with calls the callback
  // once, before start's parameters go away.
  start_with(std::move(config), std::move(extra),
             [&on_event](shell::Builder& builder, bridge::CommandHandler commands) {
               builder.invoke_handler(std::move(commands));
               return std::move(on_event);
             });
}
