/*
 * Runs the generator's own steps over small temporary sites. read_site turns a directory into
 * keyed bytes, sha256_source turns script text into a policy source, and build_site combines both
 * into slots, displacements and script hashes. The last test closes the circle by loading each
 * file back through the table and comparing it with what read_site returned.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "asset_gen/built_site.h"
#include "asset_gen/script_hash.h"
#include "asset_gen/site.h"
#include "assets/decode.h"
#include "temp_site.h"

namespace {

using namespace std::string_literals;

std::string text(const std::vector<std::uint8_t>& bytes) {
  return {bytes.begin(), bytes.end()};
}

TEST(ReadSite, KeysEveryRegularFileByItsPathInOrder) {
  const assets_test::TempSite site;
  site.add("index.html", "<html>");
  site.add("_next/static/chunks/pages/_app.js", "app");
  // The s suffix keeps the NUL bytes; as a plain literal the content would end at the first one.
  site.add("_next/static/media/f.woff2", "wOF2\0\1\0\0\xff"s);
  site.add("B.txt", "");
  std::filesystem::create_directories(site.root() / "empty/dir");

  const std::vector<asset_gen::SiteFile> files = asset_gen::read_site(site.root());
  std::vector<std::string> keys;
  for (const auto& file : files) keys.push_back(file.key);
  // Keys sort by byte value, so "B" (0x42) comes before "_" (0x5F) and "i" (0x69). The empty
  // directories contribute no key.
  EXPECT_EQ(keys, (std::vector<std::string>{"/B.txt", "/_next/static/chunks/pages/_app.js",
                                            "/_next/static/media/f.woff2", "/index.html"}));
  EXPECT_EQ(text(files[2].bytes), "wOF2\0\1\0\0\xff"s);
  EXPECT_TRUE(files[0].bytes.empty());

  EXPECT_THROW(asset_gen::read_site(site.root() / "missing"), std::runtime_error);
}

TEST(ScriptHash, IsTheQuotedBase64OfTheSha256) {
  const std::string abc = "abc";
  EXPECT_EQ(asset_gen::sha256_source({reinterpret_cast<const std::uint8_t*>(abc.data()), 3}),
            "'sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0='");
  EXPECT_EQ(asset_gen::sha256_source({}), "'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='");
}

TEST(BuildSite, StoresEveryFileAsAStreamAndHashesEachScript) {
  const assets_test::TempSite site;
  site.add("index.html", "<!DOCTYPE html><html></html>");
  site.add("a.js", "abc");
  // An empty script is still hashed; its hash is that of zero bytes, the same one the test above
  // expects for empty input. "c.json" and "d.js.map" must add none.
  site.add("_next/b.js", "");
  site.add("c.json", "{}");
  site.add("d.js.map", "{}");
  site.add("favicon.ico", "\0\0\1\0"s);
  const assets_test::TestTable table(site);
  const asset_gen::BuiltSite& built = table.built();

  ASSERT_EQ(built.slots.size(), 6u);
  // One pair per five keys, rounded up: six keys need two.
  EXPECT_EQ(built.displacements.size(), 2u);
  for (const auto& file : asset_gen::read_site(site.root())) {
    const auto plain = assets::load(table.table(), file.key);
    ASSERT_TRUE(plain.has_value()) << file.key;
    EXPECT_EQ(*plain, file.bytes) << file.key;
  }
  // In key order: "/_next/b.js" before "/a.js".
  EXPECT_EQ(built.script_hashes,
            (std::vector<std::string>{"'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='",
                                      "'sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0='"}));
  // Slots are in hash order, not key order, so types are looked up by key. A key that is absent
  // reads as an empty type and fails the comparison.
  std::map<std::string, std::string> types;
  for (const auto& asset : built.slots) types[asset.key] = asset.content_type;
  EXPECT_EQ(types["/favicon.ico"], "image/vnd.microsoft.icon");
  EXPECT_EQ(types["/index.html"], "text/html");
  EXPECT_EQ(types["/a.js"], "text/javascript");
}

}  // namespace
