#pragma once

#include <cstdint>
#include <initializer_list>

namespace assets {

// A copy whose destination lies a little ahead of its source, modulo a 4 KiB page, runs slower
// than any other: its loads seem to depend on stores just made. Measured with glibc's memcpy
// on AMD EPYC for a 12 KB stored font: 16 to 48 bytes ahead, 0.55 us -> 6.3 us; up to a few
// hundred bytes ahead, 5 to 10 % slower. Where the decoder's ring buffer lands is otherwise
// chance (stack depth, heap state, the stream's place in the executable), so some assets of a
// build would pay it.
inline constexpr std::uintptr_t kPageSize = 4096;
inline constexpr std::uintptr_t kNearAhead = 512;

constexpr bool just_ahead(std::uintptr_t from, std::uintptr_t to) noexcept {
  return ((to - from - 1) & (kPageSize - 1)) < kNearAhead - 1;
}

// The first 16-byte aligned address at or after `at` (itself 16-byte aligned) for a block that
// is copied into from `source` and out of into `destination`: half a page from the source, or
// a quarter page either side of that when the destination would be just ahead of the block.
// Costs at most a page of room.
constexpr std::uintptr_t place_block(std::uintptr_t at, std::uintptr_t source,
                                     std::uintptr_t destination) noexcept {
  std::uintptr_t block = at;
  for (const std::uintptr_t apart : {kPageSize / 2, kPageSize / 4, kPageSize * 3 / 4}) {
    const std::uintptr_t residue = (source + apart) & (kPageSize - 1) & ~std::uintptr_t{15};
    block = at + ((residue - at) & (kPageSize - 1));
    if (!just_ahead(block, destination)) break;
  }
  return block;
}

}  // namespace assets
