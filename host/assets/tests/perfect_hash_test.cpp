/*
 * Checks the lookup table together with the code that lays it out. place_keys chooses a hash key,
 * displacements and one slot per key; Built puts an entry into each of those slots, and
 * PerfectHashTable::find must then lead back to it from the key alone. Modulus, the remainder
 * helper, is compared with the % operator.
 */
#include "assets/perfect_hash.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "asset_gen/placement.h"

namespace {

using namespace std::string_view_literals;

struct Entry {
  std::string_view key;
  std::size_t index;  // position in the key list, to see that the right entry comes back
};

// A table laid out the way the generator lays it out, over `keys` (which must outlive it).
struct Built {
  asset_gen::Placement placement;
  std::vector<Entry> entries;

  explicit Built(const std::vector<std::string_view>& keys)
      : placement(asset_gen::place_keys(keys)), entries(keys.size()) {
    // slots[i] is the position of keys[i], so entries are written out of order and the vector must
    // already have its full size. Storing i lets a test tell the right entry from another one.
    for (std::size_t i = 0; i < keys.size(); ++i) entries[placement.slots[i]] = {keys[i], i};
  }
  assets::PerfectHashTable<Entry> table() const {
    return {placement.hash_key, placement.displacements, entries};
  }
};

const std::vector<std::string_view> kSiteKeys = {
    "/index.html",
    "/404.html",
    "/index.txt",
    "/favicon.ico",
    "/next.svg",
    "/_next/static/css/a48ff1ecac96f317.css",
    "/_next/static/chunks/app/page-7a556a39c01495ae.js",
    "/_next/static/chunks/webpack-ef895adbe584ed27.js",
    "/_next/static/chunks/pages/_app-52924524f99094ab.js",
    "/_next/static/media/2aaf0723e720e8b9-s.p.woff2",
    "/_next/static/media/9c4f34569c9b36ca-s.woff2",
    "/a",
};

TEST(PerfectHash, FindsEveryKeyAtItsOwnEntry) {
  const Built built(kSiteKeys);
  // The count is rounded up: twelve keys give three pairs.
  EXPECT_EQ(built.placement.displacements.size(), 3u);  // one pair per five keys
  const auto table = built.table();
  for (std::size_t i = 0; i < kSiteKeys.size(); ++i) {
    const Entry* found = table.find(kSiteKeys[i]);
    ASSERT_NE(found, nullptr) << kSiteKeys[i];
    EXPECT_EQ(found->index, i);
  }
}

// A hash leads an unknown key to some slot too, so absence can only be told by comparing the whole
// key with the one stored there.
TEST(PerfectHash, LookalikeKeysAreAbsent) {
  const Built built(kSiteKeys);
  const auto table = built.table();
  // The sv suffix keeps a trailing NUL as part of the key; without it "/a\0" would be "/a" and
  // would be found.
  for (const std::string_view key : {
           ""sv,
           "/"sv,
           "index.html"sv,   // no leading slash
           "/Index.html"sv,  // case
           "/INDEX.HTML"sv,
           "/index.html/"sv,  // trailing slash
           "/index.htm"sv,    // prefix
           "/_next"sv,
           "/index.htmlx"sv,  // extra byte
           "/index.html\0"sv,
           "//index.html"sv,
           "/b"sv,
           "/a\0"sv,
       }) {
    EXPECT_EQ(table.find(key), nullptr) << '"' << key << '"';
  }
}

// With no entries there is no slot to compare, so find has to answer null before it reaches for
// one.
TEST(PerfectHash, EmptyTableHasNoKeys) {
  const assets::PerfectHashTable<Entry> empty{};
  EXPECT_EQ(empty.find(""), nullptr);
  EXPECT_EQ(empty.find("/index.html"), nullptr);
  EXPECT_TRUE(asset_gen::place_keys({}).displacements.empty());
}

TEST(PerfectHash, PlacesManyKeysInDistinctSlotsDeterministically) {
  std::vector<std::string> storage;
  for (int i = 0; i < 3000; ++i)
    storage.push_back("/_next/static/chunks/" + std::to_string(i) + ".js");
  // The views are taken only after the last push_back, because a reallocation of the vector can
  // move the characters of short strings.
  const std::vector<std::string_view> keys(storage.begin(), storage.end());

  const Built built(keys);
  EXPECT_EQ(built.placement.displacements.size(), 600u);
  // A set drops duplicates, so an equal size means no two keys share a slot.
  EXPECT_EQ(
      std::set<std::size_t>(built.placement.slots.begin(), built.placement.slots.end()).size(),
      keys.size());
  const auto table = built.table();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const Entry* found = table.find(keys[i]);
    ASSERT_NE(found, nullptr) << keys[i];
    EXPECT_EQ(found->index, i);
  }

  // The same keys must give the same hash key and slots each time, so that equal input yields an
  // equal table.
  const asset_gen::Placement again = asset_gen::place_keys(keys);
  EXPECT_EQ(again.hash_key, built.placement.hash_key);
  EXPECT_EQ(again.slots, built.placement.slots);
}

TEST(Modulus, IsTheRemainder) {
  const std::uint32_t divisors[] = {
      1, 2, 3, 6, 7, 27, 600, 641, 65535, 65536, 0x7fffffff, 0x80000000, 0xfffffffe, 0xffffffff};
  const std::uint32_t values[] = {0,          1,          2,          5,          26,
                                  27,         599,        600,        65535,      65536,
                                  0x7fffffff, 0x80000000, 0xfffffffe, 0xffffffff, 0x9e3779b9};
  for (const std::uint32_t d : divisors) {
    const assets::Modulus modulus(d);
    // For d = 0x80000000, 2 * d wraps to 0 and 2 * d - 1 is 0xffffffff; both are still valid
    // operands for the comparison.
    const std::uint32_t near_d[] = {d - 1, d, d + 1, 2 * d - 1, 2 * d};  // wrapping is fine
    for (const auto& list :
         {std::span<const std::uint32_t>(values), std::span<const std::uint32_t>(near_d)}) {
      for (const std::uint32_t x : list) EXPECT_EQ(modulus.of(x), x % d) << x << " % " << d;
    }
  }
}

// Equal keys hash alike under every hash key, so no displacement could separate them; place_keys
// must throw instead of searching on.
TEST(PerfectHash, RefusesRepeatedKeys) {
  const std::vector<std::string_view> keys = {"/a", "/b", "/a"};
  EXPECT_THROW(asset_gen::place_keys(keys), std::invalid_argument);
}

}  // namespace
