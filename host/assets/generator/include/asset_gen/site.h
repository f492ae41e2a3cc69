#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace asset_gen {

struct SiteFile {
  std::string key;  // "/" + the path inside the site, "/"-separated
  std::vector<std::uint8_t> bytes;
};

// Every regular file under `root`, ordered by key byte for byte. Throws std::runtime_error when
// the directory or a file cannot be read.
std::vector<SiteFile> read_site(const std::filesystem::path& root);

}  // namespace asset_gen
