#pragma once

#include "shell/config.h"

namespace vintrel {

// Runs the application with `config`: the store plugin, `dispatch_command`, the embedded page.
// Returns only through the process's exit: status 0 when the application has ended, 101 after
// one diagnostic line when it could not be started.
[[noreturn]] void start(shell::AppConfig config);

}  // namespace vintrel
