// The application as a development build makes it (the shell's development flavour), showing
// the page from the development server at $VINTREL_DEV_URL: the tests serve the exported site
// there instead of running Next's development server.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/app_config.h"
#include "app/dispatch_command.h"
#include "assets/embedded.h"
#include "base/build_facts.h"
#include "shell/app.h"
#include "store/store_plugin.h"

int main() {
  const char* url = std::getenv("VINTREL_DEV_URL");
  const auto version = bridge::Version::parse(base::kVersion);
  if (url == nullptr || !version) {
    std::fputs("dev host: VINTREL_DEV_URL is not set or the version does not parse\n", stderr);
    return 2;
  }
  shell::AppContext context{
      .config = vintrel::app_config(),
      .assets =
          std::shared_ptr<const assets::Embedded>(std::shared_ptr<void>(), &assets::embedded()),
      .package = {.name = "vintrel", .version = *version, .authors = {}, .description = {}}};
  context.config.build.dev_url = url;

  shell::Builder builder;
  builder.plugin(std::make_unique<store::StorePlugin>());
  builder.invoke_handler(vintrel::dispatch_command);
  const shell::Error error = std::move(builder).run(std::move(context));
  std::fprintf(stderr, "dev host: %s\n", error.message.c_str());
  return 101;
}
