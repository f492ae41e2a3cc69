#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace store {

// The normalised relative path of a store file named by the page, or nothing when the name is
// empty, absolute, holds a ".." component or a NUL byte, or names a directory: a store must
// stay inside the data directory.
std::optional<std::filesystem::path> store_path(std::string_view name);

}  // namespace store
