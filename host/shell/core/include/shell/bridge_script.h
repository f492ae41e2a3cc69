#pragma once

#include <string_view>

namespace shell {

// The script the shell puts into every page at document start. It defines the frozen,
// read-only `window.__SHELL_IPC__`, which posts a call message as JSON text to the host
// through the script-message channel "ipc", and it sends the page-load notice once.
std::string_view bridge_script();

}  // namespace shell
