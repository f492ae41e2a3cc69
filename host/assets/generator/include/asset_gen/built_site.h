#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "asset_gen/site.h"
#include "assets/embedded.h"

namespace asset_gen {

struct BuiltAsset {
  std::string key;
  std::vector<std::uint8_t> stream;
  std::size_t plain_size = 0;
  std::string content_type;  // what serving the key by its own name answers
};

// A document with inline scripts and their hash sources, in document order.
struct BuiltDocument {
  std::string key;
  std::vector<std::string> script_hashes;
};

// The asset table of a site with everything that goes into the executable.
struct BuiltSite {
  std::uint64_t hash_key = 0;
  std::vector<assets::Displacement> displacements;
  std::vector<BuiltAsset> slots;           // in table order
  std::vector<std::string> script_hashes;  // one per ".js" key, in key order
  // The document hash map: every ".html" document that has inline scripts.
  std::uint64_t document_hash_key = 0;
  std::vector<assets::Displacement> document_displacements;
  std::vector<BuiltDocument> documents;  // in table order
};

BuiltSite build_site(const std::vector<SiteFile>& files);

// Entries viewing the built assets, in table order; valid while `site` is unchanged.
std::vector<assets::Asset> asset_entries(const BuiltSite& site);

}  // namespace asset_gen
