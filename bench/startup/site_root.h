#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace bench {

// Puts this process (and every process it starts from now on) into a private mount namespace
// whose "/" holds the system's top-level directories and, beside them, the top-level entries
// of `site`. A page opened as file:///index.html then finds its absolute links ("/_next/...")
// in the site. `mountpoint` is an empty directory for the new root; `keep` lists further paths
// whose top-level directories must stay reachable (the program, the homes of the run).
// Throws std::runtime_error when the system does not allow it (it needs root).
void enter_site_root(const std::filesystem::path& site, const std::filesystem::path& mountpoint,
                     std::span<const std::filesystem::path> keep);

}  // namespace bench
