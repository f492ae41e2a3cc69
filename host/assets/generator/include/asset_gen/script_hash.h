#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace asset_gen {

// A Content-Security-Policy source for the bytes: "'sha256-" + base64 of their SHA-256 + "'".
std::string sha256_source(std::span<const std::uint8_t> bytes);

}  // namespace asset_gen
