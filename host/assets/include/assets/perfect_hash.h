#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "assets/modulus.h"
#include "assets/siphash.h"
#include "assets/words.h"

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

[[gnu::always_inline]] inline KeyHash key_hash(std::string_view key,
                                               std::uint64_t hash_key) noexcept {
  const Hash128 h = siphash13_128(0, hash_key, key);
  return {static_cast<std::uint32_t>(h.h1 >> 32), static_cast<std::uint32_t>(h.h1),
          static_cast<std::uint32_t>(h.h2)};
}

// Wraps around in 32 bits on purpose: the table's builder relies on exactly this arithmetic.
constexpr std::uint32_t displaced(Displacement d, const KeyHash& h) noexcept {
  return static_cast<std::uint32_t>(d.d2 + h.f1 * d.d1 + h.f2);
}

// A constant table searched by compress-hash-displace: one hash, one key comparison, no
// allocation. T is any entry type with a `key` member convertible to std::string_view.
template <class T>
class PerfectHashTable {
 public:
  constexpr PerfectHashTable() noexcept = default;
  // The tables are far below 2^32 entries, so their slots are the same in 32 bits.
  constexpr PerfectHashTable(std::uint64_t key, std::span<const Displacement> pairs,
                             std::span<const T> slots) noexcept
      : hash_key(key),
        displacements(pairs),
        entries(slots),
        pair_index_(static_cast<std::uint32_t>(pairs.size())),
        entry_index_(static_cast<std::uint32_t>(slots.size())) {}

  // Fixed once made: the remainders below are prepared from these sizes.
  const std::uint64_t hash_key = 0;
  const std::span<const Displacement> displacements{};
  const std::span<const T> entries{};

  const T* find(std::string_view key) const noexcept {
    if (displacements.empty() || entries.empty()) return nullptr;
    const KeyHash h = key_hash(key, hash_key);
    const Displacement d = displacements[pair_index_.of(h.g)];
    const T& entry = entries[entry_index_.of(displaced(d, h))];
    const std::string_view stored = entry.key;
    return stored.size() == key.size() && words::equal(stored.data(), key.data(), key.size())
               ? &entry
               : nullptr;
  }

 private:
  Modulus pair_index_;
  Modulus entry_index_;
};

}  // namespace assets
