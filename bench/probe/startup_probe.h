#pragma once

#include "shell/app.h"

namespace bench {

// Benchmark builds (VINTREL_STARTUP_PROBE) hand this to the shell: it writes one line to
// standard error when the page first finishes loading and when the bridge first hears the
// page-load notice, read by the start-up benchmark.
shell::RunEventHandler startup_probe();

}  // namespace bench
