#include "assets/words.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Every length across the word boundaries, with the two texts differing at each position in
// turn: the overlapping last word and the short forms must each see every byte.
TEST(Words, EqualSeesEveryByte) {
  for (std::size_t n = 0; n <= 24; ++n) {
    std::string a(n, 'a');
    for (std::size_t i = 0; i < n; ++i) a[i] = static_cast<char>('a' + i);
    EXPECT_TRUE(assets::words::equal(a.data(), a.data(), n)) << n;
    for (std::size_t at = 0; at < n; ++at) {
      std::string b = a;
      b[at] = static_cast<char>(b[at] ^ 0x80);
      EXPECT_FALSE(assets::words::equal(a.data(), b.data(), n)) << n << " at " << at;
    }
  }
}

TEST(Words, PartialLoadIsTheBytesInOrder) {
  const std::string text = "0123456789abcdef";
  for (std::size_t before = 0; before <= 8; ++before) {
    for (std::size_t n = 0; n < 8 && before + n <= text.size(); ++n) {
      std::uint64_t expected = 0;
      for (std::size_t i = 0; i < n; ++i)
        expected |= std::uint64_t{static_cast<unsigned char>(text[before + i])} << (8 * i);
      EXPECT_EQ(assets::words::load_partial(text.data() + before, n, before), expected)
          << n << " bytes after " << before;
    }
  }
}

}  // namespace
