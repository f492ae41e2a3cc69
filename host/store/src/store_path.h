#pragma once

#include <filesystem>
#include <string_view>

namespace store {

// The normalised relative path of the store file that the page names, inside the data
// directory `root`. Throws StoreError, with a short text naming the store path, when the name
// is empty, absolute, holds a ".." component or a NUL byte, or names a directory (a store must
// stay inside the data directory); when it lies in the web view's own folder; or when it could
// not be saved: a part longer than a file name may be once a save's suffix is added, or the
// whole longer than the system's path limit.
std::filesystem::path store_path(std::string_view name, const std::filesystem::path& root);

}  // namespace store
