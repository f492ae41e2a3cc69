#include "assets/siphash.h"

#include <bit>
#include <cstddef>
#include <cstring>

namespace assets {
namespace {

struct State {
  std::uint64_t v0, v1, v2, v3;

  void round() noexcept {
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

  void compress(std::uint64_t m) noexcept {
    v3 ^= m;
    round();
    v0 ^= m;
  }

  std::uint64_t finalize() noexcept {
    round();
    round();
    round();
    return v0 ^ v1 ^ v2 ^ v3;
  }
};

// Every request's lookup hashes its key, so on little-endian machines the bytes are copied in
// one go: the compiler does not merge the shifts of the portable loop into one load.
std::uint64_t load_le(const char* p, std::size_t n) noexcept {
  std::uint64_t word = 0;
  if constexpr (std::endian::native == std::endian::little) {
    if (n != 0) std::memcpy(&word, p, n);  // an empty key's data may be null
    return word;
  }
  for (std::size_t i = 0; i < n; ++i) {
    word |= std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
  }
  return word;
}

}  // namespace

Hash128 siphash13_128(std::uint64_t k0, std::uint64_t k1, std::string_view message) noexcept {
  State s{k0 ^ 0x736f6d6570736575, k1 ^ 0x646f72616e646f6d, k0 ^ 0x6c7967656e657261,
          k1 ^ 0x7465646279746573};
  s.v1 ^= 0xee;

  const std::size_t whole = message.size() & ~std::size_t{7};
  for (std::size_t i = 0; i < whole; i += 8) s.compress(load_le(message.data() + i, 8));
  const std::uint64_t last = (std::uint64_t{message.size()} << 56) |
                             load_le(message.data() + whole, message.size() - whole);
  s.compress(last);

  s.v2 ^= 0xee;
  const std::uint64_t h1 = s.finalize();
  s.v1 ^= 0xdd;
  const std::uint64_t h2 = s.finalize();
  return {h1, h2};
}

}  // namespace assets
