// vintrel-page-host SCRIPT: the application as a person's build makes it (no WebDriver), with
// the file SCRIPT run in its page at document start, for the end-to-end tests of what a hostile
// page may ask of the window. Only the test build has it.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "app/app_config.h"
#include "app/start.h"

int main(int argc, char** argv) {
  std::ifstream file(argc == 2 ? argv[1] : "");
  if (argc != 2 || !file) {
    std::fprintf(stderr, "usage: vintrel-page-host SCRIPT (a JavaScript file)\n");
    return 2;
  }
  std::string script((std::istreambuf_iterator<char>(file)), {});
  vintrel::start_with(vintrel::app_config(), {},
                      [&script](shell::Builder& builder, bridge::CommandHandler commands) {
                        builder.invoke_handler(std::move(commands));
                        builder.page_script(std::move(script));
                        return shell::RunEventHandler{};
                      });
}
