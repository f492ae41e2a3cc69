#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "assets/embedded.h"

namespace assets {

// Decodes the asset's Brotli stream into `out`, which must be exactly its plain size. False when
// the stream is corrupt, ends early, or does not decode to exactly that many bytes.
bool decode_into(const Asset& asset, std::span<std::uint8_t> out) noexcept;

// The asset's plain bytes in a new buffer, or nothing when the stream does not decode.
std::optional<std::vector<std::uint8_t>> decode(const Asset& asset);

// Looks the key up and decodes it; an entry that does not decode counts as absent.
std::optional<std::vector<std::uint8_t>> load(const PerfectHashTable<Asset>& table,
                                              std::string_view key);

}  // namespace assets
