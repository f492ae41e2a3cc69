// The application as a development build makes it (the shell's development flavour), showing
// the page from the development server at $VINTREL_DEV_URL: the tests serve the exported site
// there instead of running Next's development server.
#include <cstdio>
#include <cstdlib>

#include "app/app_config.h"
#include "app/start.h"

int main() {
  const char* url = std::getenv("VINTREL_DEV_URL");
  if (url == nullptr) {
    std::fputs("dev host: VINTREL_DEV_URL is not set\n", stderr);
    return 2;
  }
  shell::AppConfig config = vintrel::app_config();
  config.build.dev_url = url;
  vintrel::start(std::move(config));
}
