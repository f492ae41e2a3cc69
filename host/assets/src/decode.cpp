#include "assets/decode.h"

#include <brotli/decode.h>

namespace assets {

bool decode_into(const Asset& asset, std::span<std::uint8_t> out) noexcept {
  if (out.size() != asset.plain_size || asset.stream.empty()) return false;
  std::uint8_t none = 0;  // libbrotli wants a buffer even for an empty file
  std::size_t decoded = out.size();
  const BrotliDecoderResult result = BrotliDecoderDecompress(
      asset.stream.size(), asset.stream.data(), &decoded, out.empty() ? &none : out.data());
  return result == BROTLI_DECODER_RESULT_SUCCESS && decoded == out.size();
}

std::optional<std::vector<std::uint8_t>> decode(const Asset& asset) {
  std::vector<std::uint8_t> plain(asset.plain_size);
  if (!decode_into(asset, plain)) return std::nullopt;
  return plain;
}

std::optional<std::vector<std::uint8_t>> load(const PerfectHashTable<Asset>& table,
                                              std::string_view key) {
  const Asset* asset = table.find(key);
  if (asset == nullptr) return std::nullopt;
  return decode(*asset);
}

}  // namespace assets
