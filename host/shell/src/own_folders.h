#pragma once

#include <filesystem>
#include <span>

namespace shell {

// Folders that hold nothing but the application's own data (the saved city among it): an
// earlier version made them readable by every user of the machine. Each of `folders` that
// exists as a folder of this user's and is open to others is narrowed to its owner alone; a
// symbolic link is left as it is, and so is what cannot be changed.
void narrow_own_folders(std::span<const std::filesystem::path> folders);

}  // namespace shell
