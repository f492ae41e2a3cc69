#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "assets/siphash.h"

namespace assets {

struct Displacement {
  std::uint32_t d1;
  std::uint32_t d2;
};

// The parts of a key's hash that choose its displacement pair (g) and its slot (f1, f2).
struct KeyHash {
  std::uint32_t g;
  std::uint32_t f1;
  std::uint32_t f2;
};

inline KeyHash key_hash(std::string_view key, std::uint64_t hash_key) noexcept {
  const Hash128 h = siphash13_128(0, hash_key, key);
  return {static_cast<std::uint32_t>(h.h1 >> 32), static_cast<std::uint32_t>(h.h1),
          static_cast<std::uint32_t>(h.h2)};
}

// Wraps around in 32 bits on purpose: the table's builder relies on exactly this arithmetic.
constexpr std::uint32_t displaced(Displacement d, const KeyHash& h) noexcept {
  return static_cast<std::uint32_t>(d.d2 + h.f1 * d.d1 + h.f2);
}

// A constant table searched by compress-hash-displace: one hash, one key comparison, no
// allocation. T is any entry type with a `key` member comparable to std::string_view.
template <class T>
struct PerfectHashTable {
  std::uint64_t hash_key = 0;
  std::span<const Displacement> displacements;
  std::span<const T> entries;

  const T* find(std::string_view key) const noexcept {
    if (displacements.empty() || entries.empty()) return nullptr;
    const KeyHash h = key_hash(key, hash_key);
    // In 32 bits, as the hash parts are: a 64-bit division costs several times as much. The
    // tables are far below 2^32 entries, so the slots are the same.
    const auto slot = [](std::uint32_t hash, std::size_t size) {
      return hash % static_cast<std::uint32_t>(size);
    };
    const Displacement d = displacements[slot(h.g, displacements.size())];
    const T& entry = entries[slot(displaced(d, h), entries.size())];
    return entry.key == key ? &entry : nullptr;
  }
};

}  // namespace assets
