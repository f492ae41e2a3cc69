/*
 * Compresses sample files with asset_gen and checks that decoding gives the same bytes back, both
 * as a new vector and into a caller's span. Damaged streams and sizes that do not match must yield
 * no result instead of partial output.
 */
#include "assets/decode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "asset_gen/compress.h"

namespace {

std::vector<std::uint8_t> bytes(std::string_view s) {
  return {s.begin(), s.end()};
}

// The long run compresses well, and the two-byte letter adds bytes above ASCII.
const std::vector<std::uint8_t> kPlain = bytes(
    "<!DOCTYPE html><html><body>" + std::string(2000, 'x') + "<p>caf\xC3\xA9</p></body></html>");

// Bytes that do not compress, so that they are stored as they are: the decoder copies them
// through its ring buffer, which for this many bytes is larger than the room on the stack.
std::vector<std::uint8_t> incompressible(std::size_t size) {
  std::vector<std::uint8_t> out(size);
  // A fixed seed gives the same bytes on every run. It must not be zero, since shifts and xors
  // would then yield zeros forever.
  std::uint64_t x = 0x9e3779b97f4a7c15;
  for (std::uint8_t& b : out) {
    x ^= x << 13, x ^= x >> 7, x ^= x << 17;
    b = static_cast<std::uint8_t>(x >> 56);
  }
  return out;
}

TEST(Decode, ReproducesTheFile) {
  // The explicit length 2 keeps the leading zero byte, at which a plain literal would end.
  for (const std::vector<std::uint8_t>& plain : {kPlain, bytes(""), bytes(std::string("\0\1", 2)),
                                                 incompressible(12000), incompressible(200000)}) {
    const std::vector<std::uint8_t> stream = asset_gen::compress(plain);
    const assets::Asset asset{"/f", stream, plain.size()};
    EXPECT_EQ(assets::decode(asset), plain);

    std::vector<std::uint8_t> out(plain.size());
    EXPECT_TRUE(assets::decode_into(asset, out));
    EXPECT_EQ(out, plain);
  }
}

TEST(Decode, BadStreamsAreAbsent) {
  const std::vector<std::uint8_t> good = asset_gen::compress(kPlain);
  const std::vector<std::uint8_t> truncated(good.begin(), good.begin() + good.size() / 2);
  std::vector<std::uint8_t> flipped = good;
  // Changes bytes 1, 4, 7 and so on, leaving the first byte as it was.
  for (std::size_t i = 1; i < flipped.size(); i += 3) flipped[i] ^= 0x5a;

  struct Case {
    const char* what;
    std::vector<std::uint8_t> stream;
    std::size_t plain_size;
  };
  // The last two rows use an intact stream: with one byte too few the output does not fit, and
  // with one too many the decoder succeeds but available_out stays 1. The "not Brotli" text is
  // itself 24 bytes long.
  const std::vector<Case> cases = {
      {"truncated", truncated, kPlain.size()},
      {"corrupted", flipped, kPlain.size()},
      {"empty", {}, kPlain.size()},
      {"not Brotli", bytes("plain text, not a stream"), 24},
      {"longer than recorded", good, kPlain.size() - 1},
      {"shorter than recorded", good, kPlain.size() + 1},
  };
  for (const Case& c : cases) {
    const assets::Asset asset{"/f", c.stream, c.plain_size};
    EXPECT_EQ(assets::decode(asset), std::nullopt) << c.what;
  }
}

// The stream and the recorded size are right here, so only the check of the span's size can
// refuse.
TEST(Decode, IntoASpanOfTheWrongSizeFails) {
  const std::vector<std::uint8_t> stream = asset_gen::compress(kPlain);
  const assets::Asset asset{"/f", stream, kPlain.size()};
  std::vector<std::uint8_t> small(kPlain.size() - 1);
  std::vector<std::uint8_t> large(kPlain.size() + 1);
  EXPECT_FALSE(assets::decode_into(asset, small));
  EXPECT_FALSE(assets::decode_into(asset, large));
}

}  // namespace
