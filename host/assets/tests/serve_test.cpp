/*
 * Sends addresses through assets::serve against a table built from a small site and compares
 * status, body, headers, key and diagnostic text. A request under the origin is reduced to a name
 * and looked up; a miss writes one line and falls back, in the end to the page document. Only a
 * failing page document or an address outside the origin gives a 404. The fixture builds its own
 * site and table for each test, so a test may damage a stream without affecting the others. The
 * last test compares the shortcut plain_key with the general request_name.
 */
#include "assets/serve.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "assets/resolve.h"
#include "temp_site.h"

namespace {

using namespace std::string_literals;

constexpr std::string_view kOrigin = "vintrel://localhost";

// Paths have no leading slash, while table keys do. In "latin1-long.html" 18 bytes of markup, 36
// of filler and "caf" put the stray byte at offset 57, inside the word at 56 to 63 that ends the
// second 32 bytes.
const std::map<std::string, std::string> kFiles = {
    {"index.html", "<!DOCTYPE html><html><body>home</body></html>"},
    {"404.html", "<!DOCTYPE html><html><body>not found</body></html>"},
    {"dir/index.html", "<html><body>dir</body></html>"},
    {"_next/static/css/app.css", "body{margin:0}"},
    {"_next/static/chunks/main.js", "console.log(1)"},
    {"_next/static/media/inter.woff2", "wOF2\0\1\0\0font"s},
    {"favicon.ico", "\0\0\1\0\1\0icon"s},
    {"next.svg", "<!-- logo --><svg/>"},
    {"caf\xC3\xA9.txt", "plain"},
    {"broken.js", "soon corrupt"},
    {"latin1.html", "<!DOCTYPE html><p>caf\xE9</p>"},
    {"latin1-long.html",
     "<!DOCTYPE html><p>" + std::string(36, 'x') + "caf\xE9 " + std::string(9, 'x') + "</p>"},
    {"latin1-end.html", "<!DOCTYPE html><p>" + std::string(48, 'x') + "\xE9"},
};

// ".html" is appended even to a name that has an extension: "missing.js" is reported with a
// fallback to "missing.js.html". Callers pass the name already escaped, as it should appear in the
// line.
std::string miss(std::string_view name) {
  return "Asset `"s.append(name) + "` not found; fallback to " + std::string(name) + ".html\n";
}

std::string repeat(std::string_view s, std::size_t n) {
  std::string out;
  for (std::size_t i = 0; i < n; ++i) out += s;
  return out;
}

std::string body_text(const assets::Response& r) {
  return {r.body.begin(), r.body.end()};
}

// A copy of the answer's headers; also checks that every view ends in a NUL, as C wants it.
std::vector<assets::Header> header_list(const assets::Response& r) {
  const assets::HeaderList list = r.headers();
  for (const assets::Header& h : list) {
    EXPECT_EQ(h.name.data()[h.name.size()], '\0') << h.name;
    EXPECT_EQ(h.value.data()[h.value.size()], '\0') << h.name;
  }
  return {list.begin(), list.end()};
}

class Serve : public ::testing::Test {
 protected:
  // populated runs as part of initialising table_, so the files are on disk before TestTable reads
  // the directory.
  Serve() : table_(populated(site_)) {
    const std::vector<std::uint8_t>& good = stream_of("/broken.js");
    // Half a stream cannot be decoded, so "/broken.js" has a key but must be answered like a miss.
    // The half is copied into a new vector before the call, so replacing the stream that `good`
    // refers to does no harm.
    table_.replace_stream("/broken.js", {good.begin(), good.begin() + good.size() / 2});
  }

  // Hands the site back so that it can be filled inside the member initialiser.
  static const assets_test::TempSite& populated(const assets_test::TempSite& site) {
    for (const auto& [path, bytes] : kFiles) site.add(path, bytes);
    return site;
  }
  const std::vector<std::uint8_t>& stream_of(std::string_view key) const {
    for (const auto& asset : table_.built().slots) {
      if (asset.key == key) return asset.stream;
    }
    throw std::logic_error("no such key");
  }

  // Must stay declared before table_: members are initialised in this order, and table_ is built
  // from this directory.
  assets_test::TempSite site_;
  assets_test::TestTable table_;
};

struct Case {
  std::string url;
  // Written as in kFiles; with "/" in front it is also the key the response must report.
  std::string served;  // the file answered
  std::string_view type;
  std::string diagnostics;
};

// The line is written as soon as the exact key misses, even if a fallback then finds a file:
// "/404" logs a miss and still serves 404.html, and "/dir" ends at dir/index.html.
TEST_F(Serve, ResolvesRequestsToAssets) {
  const std::string o(kOrigin);
  // The 256-byte limit counts escaped output, while the mark gives the length of the decoded name.
  // Each "%1B" decodes to one byte and prints as four, so 64 of them fill the limit, and 1 << 20
  // of them are reported as 1048576 bytes.
  const std::vector<Case> cases = {
      {o, "index.html", "text/html", ""},
      {o + "/", "index.html", "text/html", ""},
      {o + "/index.html", "index.html", "text/html", ""},
      {o + "/index.html/", "index.html", "text/html", ""},
      {o + "//index.html", "index.html", "text/html", ""},
      {o + "/index", "index.html", "text/html", miss("index")},
      {o + "/404.html", "404.html", "text/html", ""},
      {o + "/404", "404.html", "text/html", miss("404")},
      {o + "/404/", "404.html", "text/html", miss("404")},
      {o + "/dir", "dir/index.html", "text/html", miss("dir")},
      {o + "/dir/", "dir/index.html", "text/html", miss("dir")},

      // Query and fragment play no part; escapes are decoded before the lookup.
      {o + "/_next/static/css/app.css?v=2#top", "_next/static/css/app.css", "text/css", ""},
      {o + "/_next/static/css/app.css#top?v=2", "_next/static/css/app.css", "text/css", ""},
      {o + "/%5Fnext/static/css/app.css", "_next/static/css/app.css", "text/css", ""},
      {o + "/%5fnext/static/css/app.css", "_next/static/css/app.css", "text/css", ""},
      {o + "/caf%C3%A9.txt", "caf\xC3\xA9.txt", "text/plain", ""},

      {o + "/_next/static/chunks/main.js", "_next/static/chunks/main.js", "text/javascript", ""},
      {o + "/_next/static/media/inter.woff2", "_next/static/media/inter.woff2",
       "application/font-woff", ""},
      {o + "/favicon.ico", "favicon.ico", "image/vnd.microsoft.icon", ""},
      {o + "/next.svg", "next.svg", "image/svg+xml", ""},

      // No key: the page document, typed by its content, after one line naming the miss.
      {o + "/weather", "index.html", "text/html", miss("weather")},
      {o + "/missing.js", "index.html", "text/html", miss("missing.js")},
      {o + "/Index.html", "index.html", "text/html", miss("Index.html")},
      {o + "/_next", "index.html", "text/html", miss("_next")},
      {o + "/broken.js", "index.html", "text/html", miss("broken.js")},

      // Bad input still gets an answer.
      {o + "/%", "index.html", "text/html", miss("%")},
      {o + "/%2", "index.html", "text/html", miss("%2")},
      {o + "/%G1", "index.html", "text/html", miss("%G1")},
      {o + "/%ff", "index.html", "text/html", miss("\xEF\xBF\xBD")},
      {o + "/caf\xE9.txt", "index.html", "text/html", miss("caf\xEF\xBF\xBD.txt")},

      // The page's name reaches the line escaped and cut short: one line of at most a few
      // hundred bytes, nothing a terminal would act on.
      {o + "/index.html%00", "index.html", "text/html", miss("index.html\\x00")},
      {o + "/%1B%5B2J%1B]0;title%07x", "index.html", "text/html",
       miss("\\x1B[2J\\x1B]0;title\\x07x")},
      {o + "/a%0D%0Ab%09c%7F", "index.html", "text/html", miss("a\\r\\nb\\tc\\x7F")},
      {o + "/%C2%9B31m%E2%80%AEevil%E2%80%A8", "index.html", "text/html",
       miss("\\u{9B}31m\\u{202E}evil\\u{2028}")},
      {o + "/back%5Cslash/caf%C3%A9", "index.html", "text/html", miss("back\\\\slash/caf\xC3\xA9")},
      {o + "/" + std::string(100000, 'a'), "index.html", "text/html",
       miss(std::string(256, 'a') + "\u2026(cut from 100000 bytes)")},
      {o + "/" + repeat("%1B", 1 << 20), "index.html", "text/html",
       miss(repeat("\\x1B", 64) + "\u2026(cut from 1048576 bytes)")},
  };
  for (const Case& c : cases) {
    // The longest address is over three million bytes, so the trace shows just its beginning.
    SCOPED_TRACE(c.url.substr(0, 80));
    std::ostringstream diagnostics;
    const assets::Response r = assets::serve(c.url, kOrigin, table_.table(), diagnostics);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(body_text(r), kFiles.at(c.served));
    // Header holds views, so the digits need a named string that lives until the comparison.
    const std::string length = std::to_string(kFiles.at(c.served).size());
    const std::vector<assets::Header> headers = {
        {"Content-Type", c.type},
        {"Content-Length", length},
        {"Access-Control-Allow-Origin", kOrigin},
    };
    EXPECT_EQ(header_list(r), headers);
    // The key names the asset that was served, not the one asked for: "/weather" reports
    // "/index.html".
    EXPECT_EQ(r.key, "/" + c.served);
    EXPECT_EQ(diagnostics.str(), c.diagnostics);
  }
}

TEST_F(Serve, CarriesTheCallersPolicyAsAFourthHeader) {
  static constexpr std::string_view kPolicy = "default-src 'self'";
  std::ostringstream diagnostics;
  assets::Response r =
      assets::serve(std::string(kOrigin) + "/index.html", kOrigin, table_.table(), diagnostics);
  // The policy is set after serve has returned, so headers() has to read it at the time of the
  // call.
  r.security_policy = kPolicy;
  const std::string length = std::to_string(kFiles.at("index.html").size());
  const std::vector<assets::Header> headers = {
      {"Content-Type", "text/html"},
      {"Content-Length", length},
      {"Access-Control-Allow-Origin", kOrigin},
      {"Content-Security-Policy", kPolicy},
  };
  EXPECT_EQ(header_list(r), headers);

  // A refusal sends no header at all, a policy neither.
  assets::Response refused;
  refused.security_policy = kPolicy;
  EXPECT_TRUE(refused.headers().empty());
}

// A stray byte becomes U+FFFD, three bytes in UTF-8, so the length must be taken after the repair:
// latin1.html grows from 26 to 28 bytes.
TEST_F(Serve, DocumentsGoOutAsValidUtf8) {
  // The stray byte in a short document, in the last word of the second 32 bytes, and as the
  // last byte.
  const std::pair<std::string_view, std::string> cases[] = {
      {"latin1.html", "<!DOCTYPE html><p>caf\xEF\xBF\xBD</p>"},
      {"latin1-long.html", "<!DOCTYPE html><p>" + std::string(36, 'x') + "caf\xEF\xBF\xBD " +
                               std::string(9, 'x') + "</p>"},
      {"latin1-end.html", "<!DOCTYPE html><p>" + std::string(48, 'x') + "\xEF\xBF\xBD"},
  };
  for (const auto& [name, expected] : cases) {
    std::ostringstream diagnostics;
    const assets::Response r = assets::serve("vintrel://localhost/" + std::string(name), kOrigin,
                                             table_.table(), diagnostics);
    EXPECT_EQ(body_text(r), expected) << name;
    // Stops the test before Content-Length is read by its position, the second header.
    ASSERT_EQ(r.headers().size(), 3u);
    EXPECT_EQ(r.headers()[1].value, std::to_string(expected.size())) << name;
  }
}

// "/weather" reaches the page document as a fallback and "/" asks for it directly; with its stream
// unusable neither has anything left to serve.
TEST_F(Serve, NotFoundOnlyWhenThePageDocumentItselfFails) {
  table_.replace_stream("/index.html", {0x1b, 0x2a});
  for (const std::string_view url : {"vintrel://localhost/weather", "vintrel://localhost/"}) {
    std::ostringstream diagnostics;
    const assets::Response r = assets::serve(url, kOrigin, table_.table(), diagnostics);
    EXPECT_EQ(r.status, 404) << url;
    EXPECT_TRUE(r.headers().empty());
    EXPECT_TRUE(r.key.empty());
    EXPECT_TRUE(r.body.empty());
  }

  std::ostringstream diagnostics;
  // An empty table also misses the page document's key, and the line then names "index.html"
  // although the address had no path.
  const assets::Response r = assets::serve("vintrel://localhost/", kOrigin,
                                           assets::PerfectHashTable<assets::Asset>{}, diagnostics);
  EXPECT_EQ(r.status, 404);
  EXPECT_EQ(diagnostics.str(), miss("index.html"));
}

// These are refused before a lookup, so unlike a missing file they leave no diagnostic line.
// "localhost.evil" and "localhost:1" begin with the whole origin, so comparing the prefix alone
// would let them through.
TEST_F(Serve, AnswersNoOtherHostOrPort) {
  for (const std::string_view url :
       {"vintrel://evil/", "vintrel://evil/index.html", "vintrel://localhost.evil/next.svg",
        "vintrel://localhost:1/index.html", "vintrel://user@localhost/", "vintrel:index.html",
        "https://elsewhere.example/next.svg", ""}) {
    std::ostringstream diagnostics;
    const assets::Response r = assets::serve(url, kOrigin, table_.table(), diagnostics);
    EXPECT_EQ(r.status, 404) << url;
    EXPECT_TRUE(r.body.empty()) << url;
    EXPECT_EQ(diagnostics.str(), "") << url;
  }
}

// plain_key answers only if the path can serve as the key unchanged; an empty result sends the
// caller to the general way.
TEST(PlainKey, IsTheRequestNamesKeyOrNothing) {
  const std::string o(kOrigin);
  // The lengths place the special byte around 8-byte words: "/abcde\xE9" is 7 bytes,
  // "/abcdefghijklmn%" has its "%" as the last of 16, and "/abcdefghijklmno?" goes one byte past
  // that.
  const std::pair<std::string, std::string_view> cases[] = {
      {o + "/index.html", "/index.html"},
      {o + "/_next/static/media/inter.woff2", "/_next/static/media/inter.woff2"},
      {o + "/a", "/a"},
      // Each of these needs the general way.
      {o, ""},
      {o + "/", ""},
      {o + "//index.html", ""},
      {o + "/dir/", ""},
      {o + "/app.css?v=2", ""},
      {o + "/app.css#top", ""},
      {o + "/%5Fnext", ""},
      {o + "/caf\xC3\xA9.txt", ""},
      // The same in paths shorter than a word and in the last byte of a longer one.
      {o + "/a?b", ""},
      {o + "/ab#", ""},
      {o + "/%41", ""},
      {o + "/abcde\xE9", ""},
      {o + "/%41bcdefghij", ""},
      {o + "/abcdefghijklmn%", ""},
      {o + "/abcdefghijklmno?", ""},
      {o + "/a%41bcdefghijklmnopqrstuvwxyz", ""},
      {o + "/\xC3\xA9"
           "abcdefghijklmnopqrstuvwxyz0123456789",
       ""},
      {o + "x/index.html", ""},
      {"https://elsewhere.example/next.svg", ""},
  };
  for (const auto& [url, key] : cases) {
    EXPECT_EQ(assets::plain_key(url, kOrigin), key) << url;
    if (!key.empty()) {
      // Both ways must name the same asset, or the answer would depend on which one handled the
      // request.
      EXPECT_EQ("/" + assets::request_name(url, kOrigin), key) << url;
    }
  }
}

}  // namespace
