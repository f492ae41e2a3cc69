#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "base/result.h"

namespace shell {

// The web engine aborts the whole process, deep inside a later call, when a folder it keeps its
// data, cache or sockets in cannot be used. Each of `folders` is made where it is missing; the
// error names the first that is not a folder this process can write to.
std::optional<base::Error> check_engine_folders(std::span<const std::filesystem::path> folders);

}  // namespace shell
