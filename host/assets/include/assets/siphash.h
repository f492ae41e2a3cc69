#pragma once

#include <cstdint>
#include <string_view>

namespace assets {

// The 128-bit output of SipHash as its two 64-bit words, first word first.
struct Hash128 {
  std::uint64_t h1;
  std::uint64_t h2;
};

// SipHash-1-3 with 128-bit output over the message's bytes (no length prefix, no terminator).
Hash128 siphash13_128(std::uint64_t k0, std::uint64_t k1, std::string_view message) noexcept;

}  // namespace assets
