#pragma once

#include <filesystem>
#include <string_view>

#include "base/fd.h"
#include "base/result.h"

namespace shell {

// The session bus keeps the application to one instance per session, but a start without a bus,
// or two sessions over one home, would share the data directory and each overwrite what the
// other saved. The first to start holds an advisory lock on a file in it for as long as it runs
// (the descriptor); a second is refused with "NAME is already running" and leaves everything as
// it found it. The lock file is never reached through a link.
base::Result<base::Fd> lock_data_dir(const std::filesystem::path& data_dir, std::string_view name);

}  // namespace shell
