#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "assets/words.h"

namespace assets {

// The 128-bit output of SipHash as its two 64-bit words, first word first.
struct Hash128 {
  std::uint64_t h1;
  std::uint64_t h2;
};

namespace siphash_detail {

struct State {
  std::uint64_t v0, v1, v2, v3;

  [[gnu::always_inline]] void round() noexcept {
    v0 += v1;
    v1 = std::rotl(v1, 13);
    v1 ^= v0;
    v0 = std::rotl(v0, 32);
    v2 += v3;
    v3 = std::rotl(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = std::rotl(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = std::rotl(v1, 17);
    v1 ^= v2;
    v2 = std::rotl(v2, 32);
  }

  [[gnu::always_inline]] void compress(std::uint64_t m) noexcept {
    v3 ^= m;
    round();
    v0 ^= m;
  }

  [[gnu::always_inline]] std::uint64_t finalize() noexcept {
    round();
    round();
    round();
    return v0 ^ v1 ^ v2 ^ v3;
  }
};

}  // namespace siphash_detail

// SipHash-1-3 with 128-bit output over the message's bytes (no length prefix, no terminator).
// Inline: every request's lookup hashes its key, and a call, a byte loop or a copy through
// memory for the last bytes cost as much as the rounds themselves.
[[gnu::always_inline]] inline Hash128 siphash13_128(std::uint64_t k0, std::uint64_t k1,
                                                    std::string_view message) noexcept {
  siphash_detail::State s{k0 ^ 0x736f6d6570736575, k1 ^ 0x646f72616e646f6d ^ 0xee,
                          k0 ^ 0x6c7967656e657261, k1 ^ 0x7465646279746573};
  const char* const data = message.data();
  const std::size_t whole = message.size() & ~std::size_t{7};
  for (std::size_t i = 0; i < whole; i += 8) s.compress(words::load64(data + i));
  s.compress(std::uint64_t{message.size()} << 56 |
             words::load_partial(data + whole, message.size() - whole, whole));

  s.v2 ^= 0xee;
  const std::uint64_t h1 = s.finalize();
  s.v1 ^= 0xdd;
  const std::uint64_t h2 = s.finalize();
  return {h1, h2};
}

}  // namespace assets
