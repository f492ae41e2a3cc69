#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace asset_gen {

// One complete Brotli stream at the highest quality. Throws std::runtime_error on failure.
std::vector<std::uint8_t> compress(std::span<const std::uint8_t> plain);

}  // namespace asset_gen
