#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "asset_gen/built_site.h"
#include "assets/embedded.h"

namespace assets_test {

// A fresh directory of files, removed again with the object.
class TempSite {
 public:
  TempSite();
  ~TempSite();
  TempSite(const TempSite&) = delete;
  TempSite& operator=(const TempSite&) = delete;

  // Writes `bytes` to the path inside the site, creating its directories.
  void add(std::string_view relative, std::string_view bytes) const;
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

// The asset table that the generator's own code builds for a site, kept in memory.
class TestTable {
 public:
  explicit TestTable(const TempSite& site);

  assets::PerfectHashTable<assets::Asset> table() const {
    return {built_.hash_key, built_.displacements, entries_};
  }
  const asset_gen::BuiltSite& built() const { return built_; }

  // Replaces the stored stream of `key` (its plain size stays as built).
  void replace_stream(std::string_view key, std::vector<std::uint8_t> stream);

 private:
  asset_gen::BuiltSite built_;
  std::vector<assets::Asset> entries_;
};

}  // namespace assets_test
