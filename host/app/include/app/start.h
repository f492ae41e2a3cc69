#pragma once

#include "shell/app.h"
#include "shell/config.h"

namespace vintrel {

// Runs the application with `config`: the store plugin, `dispatch_command`, the embedded page.
// `on_event` hears the shell's run events. Returns only through the process's exit: status 0
// when the application has ended, 101 after one diagnostic line when it could not be started.
[[noreturn]] void start(shell::AppConfig config, shell::RunEventHandler on_event = {});

}  // namespace vintrel
