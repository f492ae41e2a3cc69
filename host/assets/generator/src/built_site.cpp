/*
 * Turns the files of the site into placed tables. Every file gets a slot from `place_keys`, is
 * compressed and typed there, and each HTML document with inline scripts gets an entry in a
 * second, separately hashed table. A lookup repeats the same hash arithmetic, so the hash key,
 * displacements and slot order of a table belong together. `asset_entries` then gives the placed
 * files as plain views.
 */
#include "asset_gen/built_site.h"

#include <string_view>

#include "asset_gen/compress.h"
#include "asset_gen/inline_scripts.h"
#include "asset_gen/placement.h"
#include "asset_gen/script_hash.h"
#include "assets/content_type.h"

namespace asset_gen {

namespace {

void place_documents(const std::vector<SiteFile>& files, BuiltSite& site) {
  std::vector<BuiltDocument> documents;
  for (const SiteFile& file : files) {
    if (!file.key.ends_with(".html")) continue;
    BuiltDocument document{file.key, {}};
    const std::string_view html(reinterpret_cast<const char*>(file.bytes.data()),
                                file.bytes.size());
    for (const std::string& script : inline_scripts(html)) {
      document.script_hashes.push_back(
          sha256_source({reinterpret_cast<const std::uint8_t*>(script.data()), script.size()}));
    }
    if (!document.script_hashes.empty()) documents.push_back(std::move(document));
  }
  if (documents.empty()) return;

  // These views point into `documents`, so the placement is finished before the loop below moves
  // the strings away.
  std::vector<std::string_view> keys;
  for (const BuiltDocument& document : documents) keys.emplace_back(document.key);
  Placement placement = place_keys(keys);
  site.document_hash_key = placement.hash_key;
  site.document_displacements = std::move(placement.displacements);
  site.documents.resize(documents.size());
  for (std::size_t i = 0; i < documents.size(); ++i) {
    site.documents[placement.slots[i]] = std::move(documents[i]);
  }
}

}  // namespace

BuiltSite build_site(const std::vector<SiteFile>& files) {
  std::vector<std::string_view> keys;
  keys.reserve(files.size());
  for (const SiteFile& file : files) keys.emplace_back(file.key);
  Placement placement = place_keys(keys);

  BuiltSite site;
  site.hash_key = placement.hash_key;
  site.displacements = std::move(placement.displacements);
  // The placement gives n keys n distinct slots, so the loop fills every slot exactly once.
  site.slots.resize(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    const SiteFile& file = files[i];
    BuiltAsset& asset = site.slots[placement.slots[i]];
    asset.key = file.key;
    asset.stream = compress(file.bytes);
    asset.plain_size = file.bytes.size();
    // Drops the leading "/" that `read_site` puts before every key: "/app.js" is typed as
    // "app.js".
    asset.content_type = assets::content_type(std::string_view(file.key).substr(1), file.bytes);
    if (file.key.ends_with(".js")) site.script_hashes.push_back(sha256_source(file.bytes));
  }
  place_documents(files, site);
  return site;
}

// The entries hold views, not copies: `site` must outlive them and stay unchanged.
std::vector<assets::Asset> asset_entries(const BuiltSite& site) {
  std::vector<assets::Asset> entries;
  entries.reserve(site.slots.size());
  for (const BuiltAsset& asset : site.slots) {
    entries.push_back({asset.key, asset.stream, asset.plain_size});
  }
  return entries;
}

}  // namespace asset_gen
