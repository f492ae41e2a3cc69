#pragma once

#include <memory>
#include <vector>

#include "bridge/plugin.h"

namespace vintrel {

// Starts the application and runs it to its end; the process exits from within. `extra` are
// plugins beside the application's own, for builds made for the tests.
[[noreturn]] void run(std::vector<std::unique_ptr<bridge::Plugin>> extra = {});

}  // namespace vintrel
