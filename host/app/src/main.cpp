#include <span>

#include "app/app_config.h"
#include "app/start.h"
#include "base/build_facts.h"
#include "shell/command_line.h"

int main(int argc, char** argv) {
  // --help and --version are answered before anything is opened.
  shell::answer_command_line(std::span<const char* const>(argv, argc).subspan(argc > 0 ? 1 : 0),
                             "vintrel", base::kVersion);
  vintrel::start(vintrel::app_config());
}
