#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Whole-word reads of byte strings, for the code that every request runs (key hash, key
// comparison, URL checks): one load in place of a loop over the bytes.
namespace assets::words {

// The eight bytes at p as a little-endian word.
[[gnu::always_inline]] inline std::uint64_t load64(const char* p) noexcept {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

[[gnu::always_inline]] inline std::uint32_t load32(const char* p) noexcept {
  std::uint32_t word;
  std::memcpy(&word, p, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap32(word);
  return word;
}

// The n < 8 bytes at p as the low bytes of a little-endian word, the rest zero. `before` is how
// many readable bytes precede p: with eight or more, one load ending at p + n does; otherwise
// two overlapping loads do, each within the n bytes.
[[gnu::always_inline]] inline std::uint64_t load_partial(const char* p, std::size_t n,
                                                         std::size_t before) noexcept {
  if (n == 0) return 0;
  if (before + n >= 8) return load64(p + n - 8) >> (64 - 8 * n);
  if (n >= 4) return load32(p) | std::uint64_t{load32(p + n - 4)} << (8 * (n - 4));
  const auto byte = [p](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(p[i])}; };
  return byte(0) | byte(n / 2) << (8 * (n / 2)) | byte(n - 1) << (8 * (n - 1));
}

// Whether the n bytes at a and at b are the same, a word at a time; the last word overlaps the
// one before it rather than ending in a byte loop.
[[gnu::always_inline]] inline bool equal(const char* a, const char* b, std::size_t n) noexcept {
  if (n < 8) return load_partial(a, n, 0) == load_partial(b, n, 0);
  for (std::size_t i = 0; i + 8 < n; i += 8) {
    if (load64(a + i) != load64(b + i)) return false;
  }
  return load64(a + n - 8) == load64(b + n - 8);
}

}  // namespace assets::words
