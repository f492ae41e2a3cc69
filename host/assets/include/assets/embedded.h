#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "assets/perfect_hash.h"

namespace assets {

// One file of the exported site, stored as a single Brotli stream under its absolute path.
struct Asset {
  std::string_view key;
  std::span<const std::uint8_t> stream;
  std::size_t plain_size;
};

enum class HashKind { Script, Style };

// A Content-Security-Policy source: 'sha256-…' of a script's plain bytes.
struct HashSource {
  HashKind kind;
  std::string_view source;
};

struct DocumentHashes {
  std::string_view key;
  std::span<const HashSource> sources;
};

// The constant data the build makes from the exported site.
struct Embedded {
  PerfectHashTable<Asset> table;
  std::span<const HashSource> script_hashes;
  PerfectHashTable<DocumentHashes> document_hashes;

  // The script hash list followed by the document's own inline-script hashes.
  std::vector<HashSource> hash_sources(std::string_view document_key) const;
};

// The table compiled into this executable (generated at build time).
const Embedded& embedded();

}  // namespace assets
