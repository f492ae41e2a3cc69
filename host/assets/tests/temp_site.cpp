/*
 * Writes test files into a fresh temporary directory and keeps the table built from them in
 * memory.
 */
#include "temp_site.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "asset_gen/site.h"

namespace assets_test {

TempSite::TempSite() {
  // mkdtemp replaces the X's in place, so it needs a writable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "vintrel-site-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  root_ = pattern;
}

TempSite::~TempSite() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

void TempSite::add(std::string_view relative, std::string_view bytes) const {
  // `relative` must not start with "/", because joining an absolute path would discard root_.
  const std::filesystem::path path = root_ / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TestTable::TestTable(const TempSite& site)
    : built_(asset_gen::build_site(asset_gen::read_site(site.root()))),
      entries_(asset_gen::asset_entries(built_)) {}

void TestTable::replace_stream(std::string_view key, std::vector<std::uint8_t> stream) {
  for (asset_gen::BuiltAsset& asset : built_.slots) {
    if (asset.key != key) continue;
    asset.stream = std::move(stream);
    break;
  }
  // The entries are derived from built_ and must be made anew after a stream changes.
  entries_ = asset_gen::asset_entries(built_);
}

}  // namespace assets_test
