// Checks the source the generator emits, compiled from the fixture site beside this file.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "asset_gen/script_hash.h"
#include "asset_gen/site.h"
#include "assets/decode.h"
#include "assets/embedded.h"
#include "assets/serve.h"

namespace {

// Since the site's keys are distinct paths, equal counts plus a successful load of each key mean
// the table has neither a gap nor an extra entry.
TEST(EmbeddedSource, HoldsEveryFileOfTheSite) {
  const assets::Embedded& embedded = assets::embedded();
  const std::vector<asset_gen::SiteFile> files = asset_gen::read_site(VINTREL_FIXTURE_SITE);
  EXPECT_EQ(embedded.table.entries.size(), files.size());

  std::vector<std::string> scripts;
  for (const asset_gen::SiteFile& file : files) {
    EXPECT_EQ(assets::load(embedded.table, file.key), file.bytes) << file.key;
    // The suffix test leaves out names such as "x.js.map". Hashes are gathered in the order
    // read_site returns the files, so the comparison at the end checks the order of the embedded
    // list as well as its content.
    if (file.key.ends_with(".js")) scripts.push_back(asset_gen::sha256_source(file.bytes));
  }
  std::vector<std::string> listed;
  for (const assets::HashSource& source : embedded.script_hashes) {
    EXPECT_EQ(source.kind, assets::HashKind::Script);
    listed.emplace_back(source.source);
  }
  EXPECT_EQ(listed, scripts);
}

// The fixture's 404.html has two inline scripts; its index.html has none.
TEST(EmbeddedSource, MapsEachDocumentToItsInlineScriptHashes) {
  const assets::Embedded& embedded = assets::embedded();
  EXPECT_EQ(embedded.document_hashes.entries.size(), 1u);
  EXPECT_EQ(embedded.document_hashes.find("/index.html"), nullptr);

  const auto sources = embedded.hash_sources("/404.html");
  // The list is the site-wide script hashes followed by the document's own two. This has to be an
  // ASSERT because the checks below index from the end of the list.
  ASSERT_EQ(sources.size(), embedded.script_hashes.size() + 2);
  const auto hash = [](std::string_view text) {
    return asset_gen::sha256_source(
        {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  };
  EXPECT_EQ(sources[sources.size() - 2].source, hash("self.a=1"));
  EXPECT_EQ(sources.back().source, hash("{}"));
  // A document without inline scripts has no entry of its own and gets just the site-wide hashes.
  EXPECT_EQ(embedded.hash_sources("/index.html").size(), embedded.script_hashes.size());
}

TEST(EmbeddedSource, ServesThePageDocument) {
  std::ostringstream diagnostics;
  // The address is the bare origin with no path, which must lead to the page document without a
  // diagnostic line.
  const assets::Response r = assets::serve("vintrel://localhost", "vintrel://localhost",
                                           assets::embedded().table, diagnostics);
  EXPECT_EQ(r.status, 200);
  // 15 is the length of "<!DOCTYPE html>".
  EXPECT_EQ(std::string(r.body.begin(), r.body.begin() + 15), "<!DOCTYPE html>");
  EXPECT_EQ(diagnostics.str(), "");
}

}  // namespace
