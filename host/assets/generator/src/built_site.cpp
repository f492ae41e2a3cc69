#include "asset_gen/built_site.h"

#include <string_view>

#include "asset_gen/compress.h"
#include "asset_gen/placement.h"
#include "asset_gen/script_hash.h"
#include "assets/content_type.h"

namespace asset_gen {

BuiltSite build_site(const std::vector<SiteFile>& files) {
  std::vector<std::string_view> keys;
  keys.reserve(files.size());
  for (const SiteFile& file : files) keys.emplace_back(file.key);
  Placement placement = place_keys(keys);

  BuiltSite site{placement.hash_key,
                 std::move(placement.displacements),
                 std::vector<BuiltAsset>(files.size()),
                 {}};
  for (std::size_t i = 0; i < files.size(); ++i) {
    const SiteFile& file = files[i];
    BuiltAsset& asset = site.slots[placement.slots[i]];
    asset.key = file.key;
    asset.stream = compress(file.bytes);
    asset.plain_size = file.bytes.size();
    asset.content_type = assets::content_type(std::string_view(file.key).substr(1), file.bytes);
    if (file.key.ends_with(".js")) site.script_hashes.push_back(sha256_source(file.bytes));
  }
  return site;
}

std::vector<assets::Asset> asset_entries(const BuiltSite& site) {
  std::vector<assets::Asset> entries;
  entries.reserve(site.slots.size());
  for (const BuiltAsset& asset : site.slots) {
    entries.push_back({asset.key, asset.stream, asset.plain_size});
  }
  return entries;
}

}  // namespace asset_gen
