/*
 * Collects script_hashes for any key, then appends the sources recorded for that document; an
 * unknown key adds nothing more.
 */
#include "assets/embedded.h"

namespace assets {

std::vector<HashSource> Embedded::hash_sources(std::string_view document_key) const {
  std::vector<HashSource> sources(script_hashes.begin(), script_hashes.end());
  if (const DocumentHashes* own = document_hashes.find(document_key)) {
    sources.insert(sources.end(), own->sources.begin(), own->sources.end());
  }
  return sources;
}

}  // namespace assets
