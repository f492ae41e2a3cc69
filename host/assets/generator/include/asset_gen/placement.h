#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "assets/perfect_hash.h"

namespace asset_gen {

// Where compress-hash-displace puts a set of keys.
struct Placement {
  std::uint64_t hash_key = 0;
  std::vector<assets::Displacement> displacements;
  std::vector<std::size_t> slots;  // slots[i] is the slot of keys[i]
};

// Chooses a hash key and displacements that give every key a slot of its own, with one
// displacement pair per five keys. The search is deterministic. Throws std::invalid_argument
// for repeated keys.
Placement place_keys(std::span<const std::string_view> keys);

}  // namespace asset_gen
