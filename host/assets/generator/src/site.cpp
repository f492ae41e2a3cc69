/*
 * Reads a directory tree into memory as keys and contents, failing as a whole if one file can't be
 * read in full.
 */
#include "asset_gen/site.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace asset_gen {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(fs::file_size(path));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A file that shrank after its size was taken fails the read; one that grew still has a byte to
  // peek at. An empty file passes.
  if (!in || in.peek() != std::ifstream::traits_type::eof()) {
    throw std::runtime_error("cannot read " + path.string());
  }
  return bytes;
}

}  // namespace

std::vector<SiteFile> read_site(const fs::path& root) {
  if (!fs::is_directory(root)) throw std::runtime_error("not a directory: " + root.string());
  std::vector<SiteFile> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    // Appending, rather than "/" + path, also keeps GCC 12's -Wrestrict false alarm away.
    std::string key = "/";
    // The generic form uses "/" on every platform: "a/b.html" under the root becomes "/a/b.html".
    key += entry.path().lexically_relative(root).generic_string();
    files.push_back({std::move(key), read_file(entry.path())});
  }
  // Directory iteration has no specified order; sorting makes the result independent of the file
  // system.
  std::sort(files.begin(), files.end(),
            [](const SiteFile& a, const SiteFile& b) { return a.key < b.key; });
  return files;
}

}  // namespace asset_gen
