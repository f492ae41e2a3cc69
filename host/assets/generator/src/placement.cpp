/*
 * Builds a perfect hash for a fixed set of keys by compress-hash-displace. Keys are grouped into
 * buckets by one part of their hash, and each bucket searches for a displacement pair that sends
 * all its keys to free slots. If a bucket finds none, the whole attempt is dropped and the next
 * hash key tried. `PerfectHashTable::find` repeats this arithmetic, so both sides must change
 * together.
 */
#include "asset_gen/placement.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>

namespace asset_gen {
namespace {

constexpr std::size_t kKeysPerPair = 5;
constexpr int kMaxHashKeys = 10000;

// Candidate hash keys come from a fixed sequence, so the same site always gives the same table.
std::uint64_t splitmix64(std::uint64_t& state) noexcept {
  std::uint64_t z = (state += 0x9e3779b97f4a7c15);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

std::optional<Placement> try_hash_key(std::span<const std::string_view> keys,
                                      std::uint64_t hash_key, std::size_t pair_count) {
  const std::size_t n = keys.size();
  std::vector<assets::KeyHash> hashes;
  hashes.reserve(n);
  std::vector<std::vector<std::size_t>> buckets(pair_count);
  for (std::size_t i = 0; i < n; ++i) {
    hashes.push_back(assets::key_hash(keys[i], hash_key));
    buckets[hashes.back().g % pair_count].push_back(i);
  }

  // The fullest buckets go first, while most slots are still free.
  std::vector<std::size_t> order(pair_count);
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Stable, so buckets of equal size keep their index order and the result doesn't depend on the
  // sort's implementation.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return buckets[a].size() > buckets[b].size();
  });

  Placement placement{hash_key, std::vector<assets::Displacement>(pair_count, {0, 0}),
                      std::vector<std::size_t>(n)};
  std::vector<bool> taken(n);
  std::vector<std::size_t> trial;
  const auto fits = [&](const std::vector<std::size_t>& bucket, assets::Displacement d) {
    trial.clear();
    for (const std::size_t i : bucket) {
      // With n = 11, f1 = 7, f2 = 20 and the pair {2, 3}: 3 + 7 * 2 + 20 = 37, and 37 % 11 gives
      // slot 4.
      const std::size_t slot = assets::displaced(d, hashes[i]) % n;
      // `trial` is searched too, since two keys of the same bucket can land on one slot that is
      // still free.
      if (taken[slot] || std::find(trial.begin(), trial.end(), slot) != trial.end()) return false;
      trial.push_back(slot);
    }
    return true;
  };

  const auto limit = static_cast<std::uint32_t>(n);
  for (const std::size_t b : order) {
    const std::vector<std::size_t>& bucket = buckets[b];
    // Sorted by size, so only empty buckets follow; they keep the pair {0, 0}.
    if (bucket.empty()) break;
    bool placed = false;
    for (std::uint32_t d1 = 0; d1 < limit && !placed; ++d1) {
      for (std::uint32_t d2 = 0; d2 < limit && !placed; ++d2) {
        if (!fits(bucket, {d1, d2})) continue;
        placement.displacements[b] = {d1, d2};
        for (std::size_t k = 0; k < bucket.size(); ++k) {
          // `trial` still holds the slots of the `fits` call that succeeded, in bucket order.
          taken[trial[k]] = true;
          placement.slots[bucket[k]] = trial[k];
        }
        placed = true;
      }
    }
    if (!placed) return std::nullopt;
  }
  return placement;
}

}  // namespace

Placement place_keys(std::span<const std::string_view> keys) {
  std::vector<std::string_view> sorted(keys.begin(), keys.end());
  std::sort(sorted.begin(), sorted.end());
  // Equal keys hash alike under every hash key, so they could never be separated; failing here
  // names the key instead of exhausting all attempts.
  if (const auto twin = std::adjacent_find(sorted.begin(), sorted.end()); twin != sorted.end()) {
    throw std::invalid_argument("repeated key " + std::string(*twin));
  }
  if (keys.empty()) return {};

  // Rounded up: 11 keys get (11 + 4) / 5 = 3 pairs.
  const std::size_t pair_count = (keys.size() + kKeysPerPair - 1) / kKeysPerPair;
  std::uint64_t state = 0;
  for (int attempt = 0; attempt < kMaxHashKeys; ++attempt) {
    if (auto placement = try_hash_key(keys, splitmix64(state), pair_count)) return *placement;
  }
  throw std::runtime_error("no perfect hash found for " + std::to_string(keys.size()) + " keys");
}

}  // namespace asset_gen
