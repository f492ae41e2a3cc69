#include "asset_gen/script_hash.h"

#include <glib.h>

#include <array>
#include <memory>

namespace asset_gen {
namespace {

struct ChecksumFree {
  void operator()(GChecksum* checksum) const noexcept { g_checksum_free(checksum); }
};
struct GFree {
  void operator()(gchar* text) const noexcept { g_free(text); }
};

}  // namespace

std::string sha256_source(std::span<const std::uint8_t> bytes) {
  const std::unique_ptr<GChecksum, ChecksumFree> checksum(g_checksum_new(G_CHECKSUM_SHA256));
  g_checksum_update(checksum.get(), bytes.data(), static_cast<gssize>(bytes.size()));
  std::array<guint8, 32> digest{};
  gsize length = digest.size();
  g_checksum_get_digest(checksum.get(), digest.data(), &length);
  const std::unique_ptr<gchar, GFree> base64(g_base64_encode(digest.data(), length));
  return "'sha256-" + std::string(base64.get()) + "'";
}

}  // namespace asset_gen
