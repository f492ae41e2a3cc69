/*
 * Hashes the bytes with GLib's SHA-256 and wraps the Base64 text as a quoted policy source.
 */
#include "asset_gen/script_hash.h"

#include <glib.h>

#include <array>

#include "base/owned.h"

namespace asset_gen {

std::string sha256_source(std::span<const std::uint8_t> bytes) {
  const auto checksum = base::adopt(g_checksum_new(G_CHECKSUM_SHA256));
  g_checksum_update(checksum.get(), bytes.data(), static_cast<gssize>(bytes.size()));
  std::array<guint8, 32> digest{};
  // In: the room in `digest`; out: the bytes written, 32 for SHA-256, which make 44 Base64
  // characters.
  gsize length = digest.size();
  g_checksum_get_digest(checksum.get(), digest.data(), &length);
  const auto base64 = base::adopt(g_base64_encode(digest.data(), length));
  return "'sha256-" + std::string(base64.get()) + "'";
}

}  // namespace asset_gen
