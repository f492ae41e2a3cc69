#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "bridge/command_call.h"
#include "bridge/plugin.h"
#include "shell/app.h"
#include "shell/config.h"

namespace vintrel {

// Runs the application with `config`: the store plugin, then the `extra` plugins (those of the
// builds made for the tests), the application's commands, the embedded page. `on_event` hears the
// shell's run events. Returns only through the process's exit: status 0 when the application has
// ended, 1 when it ended but a store could not be saved, 101 after one diagnostic line when it
// could not be started or its event loop failed.
[[noreturn]] void start(shell::AppConfig config,
                        std::vector<std::unique_ptr<bridge::Plugin>> extra = {},
                        shell::RunEventHandler on_event = {});

// Sets the builder up with the application's command handler `commands`, which it may wrap or
// give page scripts beside, and returns the handler of the run events.
using Attach =
    std::function<shell::RunEventHandler(shell::Builder& builder, bridge::CommandHandler commands)>;

// The same start, with `attach` in place of the plain command handler: for programs that
// observe the application from inside, as the benchmarks do.
[[noreturn]] void start_with(shell::AppConfig config,
                             std::vector<std::unique_ptr<bridge::Plugin>> extra, Attach attach);

}  // namespace vintrel
