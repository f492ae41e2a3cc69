#include "assets/copy_distance.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using assets::kPageSize;

// Across every 16-byte step of a page for where the room starts, and a spread of sources and
// destinations: the block is aligned, within a page of the start, and neither copy (source into
// the block, block into the destination) runs just ahead.
TEST(CopyDistance, PlacedBlocksAreNeverJustAhead) {
  const std::uintptr_t base = 0x7f0000000000;
  for (std::uintptr_t at = base; at < base + kPageSize; at += 16) {
    for (std::uintptr_t source = 0x1000; source < 0x1000 + kPageSize; source += 61) {
      for (const std::uintptr_t destination :
           {source, source + 8, source + 2048, source + 2048 + 16, source + 2048 + 500,
            source + 1024 + 32, source + 3072 + 1, base + 16, at + 2048}) {
        const std::uintptr_t block = assets::place_block(at, source, destination);
        ASSERT_EQ(block % 16, 0u);
        ASSERT_GE(block, at);
        ASSERT_LT(block - at, kPageSize);
        // Bytes near the start of a stored stream are read after a few header bytes.
        for (std::uintptr_t header = 0; header < 8; ++header) {
          ASSERT_FALSE(assets::just_ahead(source + header, block)) << source << " " << at;
        }
        ASSERT_FALSE(assets::just_ahead(block, destination)) << block << " " << destination;
      }
    }
  }
}

TEST(CopyDistance, JustAheadIsASmallForwardDistanceWithinAPage) {
  EXPECT_FALSE(assets::just_ahead(1000, 1000));
  EXPECT_TRUE(assets::just_ahead(1000, 1001));
  EXPECT_TRUE(assets::just_ahead(1000, 1000 + 511));
  EXPECT_FALSE(assets::just_ahead(1000, 1000 + 512));
  EXPECT_FALSE(assets::just_ahead(1000, 999));
  EXPECT_TRUE(assets::just_ahead(1000, 1000 + 5 * kPageSize + 16));
}

}  // namespace
