// One request URL (the input, and the input as a path under the page origin), answered from a small
// table that holds every kind of asset, a directory document, an empty file and an entry whose
// stream is cut short: request name, lookup with its fallbacks, decoding, content type and headers.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "asset_gen/built_site.h"
#include "assets/content_type.h"
#include "assets/resolve.h"
#include "assets/serve.h"
#include "base/log_text.h"
#include "base/utf8.h"
#include "support/check.h"

namespace {

using namespace std::string_view_literals;
using fuzz::check;

constexpr std::string_view kOrigin = "vintrel://localhost";
constexpr std::string_view kBrokenKey = "/broken.js";

struct File {
  std::string_view key;
  std::string_view bytes;
};

constexpr std::array kFiles = {
    File{"/index.html", "<!DOCTYPE html><html><body>home</body></html>"},
    File{"/404.html", "<!DOCTYPE html><html><body>not found</body></html>"},
    File{"/dir/index.html", "<html><body>dir</body></html>"},
    File{"/latin1.html", "<!DOCTYPE html><p>caf\xE9</p>"},
    File{"/_next/static/css/app.css", "body{margin:0}"},
    File{"/_next/static/chunks/main.js", "console.log(1)"},
    File{"/_next/static/media/inter.woff2", "wOF2\0\1\0\0font"sv},
    File{"/favicon.ico", "\0\0\1\0\1\0icon"sv},
    File{"/next.svg", "<!-- logo --><svg/>"},
    File{"/caf\xC3\xA9.txt", "plain"},
    File{"/empty.txt", ""},
    File{kBrokenKey, "a script whose stream is cut in half"},
};

// Every type an answer may carry; the empty one is what sniffing gives when it recognises nothing.
constexpr std::array<std::string_view, 8> kTypes = {
    "text/html",
    "text/css",
    "text/javascript",
    "text/plain",
    "application/font-woff",
    "image/vnd.microsoft.icon",
    "image/svg+xml",
    "",
};

// Documents go out as UTF-8 text, so the Latin-1 one is answered with U+FFFD in it.
std::string answered_bytes(const File& file) {
  return file.key.ends_with(".html") ? base::to_valid_utf8(file.bytes) : std::string(file.bytes);
}

struct Fixture {
  asset_gen::BuiltSite built;
  std::vector<assets::Asset> entries;
  std::vector<std::string> bodies;  // what a request may be answered with

  Fixture() {
    std::vector<asset_gen::SiteFile> files;
    for (const File& f : kFiles) {
      files.push_back({std::string(f.key), {f.bytes.begin(), f.bytes.end()}});
      if (f.key != kBrokenKey) bodies.push_back(answered_bytes(f));
    }
    built = asset_gen::build_site(files);
    for (asset_gen::BuiltAsset& asset : built.slots) {
      if (asset.key == kBrokenKey) asset.stream.resize(asset.stream.size() / 2);
    }
    entries = asset_gen::asset_entries(built);
  }

  assets::PerfectHashTable<assets::Asset> table() const {
    return {built.hash_key, built.displacements, entries};
  }
};

bool known_type(std::string_view type) {
  return std::find(kTypes.begin(), kTypes.end(), type) != kTypes.end();
}

void check_answer(std::string_view url, const Fixture& fixture) {
  std::ostringstream diagnostics;
  const assets::Response r = assets::serve(url, kOrigin, fixture.table(), diagnostics);

  // The page document always decodes, so every request is answered with some file.
  check(r.status == 200, "a request was not answered with 200");
  const std::string body(r.body.begin(), r.body.end());
  check(std::find(fixture.bodies.begin(), fixture.bodies.end(), body) != fixture.bodies.end(),
        "the body is none of the table's files");
  const assets::HeaderList headers = r.headers();
  check(headers.size() == 3 && headers[0].name == "Content-Type" &&
            headers[1].name == "Content-Length" && headers[2].name == "Access-Control-Allow-Origin",
        "the answer's header fields");
  check(known_type(headers[0].value) && !headers[0].value.empty(), "an unknown type");
  check(headers[1].value == std::to_string(r.body.size()), "Content-Length is not the size");
  check(headers[2].value == kOrigin, "Access-Control-Allow-Origin is not the origin");

  // At most the one line about the name's own key.
  const std::string name = assets::request_name(url, kOrigin);
  check(base::is_valid_utf8(name), "the request name is not valid UTF-8");
  const std::string_view key = assets::plain_key(url, kOrigin);
  check(key.empty() || key == "/" + name, "the plain key is not the request name's key");
  const std::string shown = base::for_log(name);
  const std::string miss = "Asset `" + shown + "` not found; fallback to " + shown + ".html\n";
  const std::string line = diagnostics.str();
  check(line.empty() || line == miss, "unexpected diagnostics");
  // Whatever the page asks for, the line is one short line with no control character.
  check(line.size() < 700, "the diagnostic line is not bounded");
  check(std::none_of(line.begin(), line.empty() ? line.end() : line.end() - 1,
                     [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }),
        "a control character reached the diagnostic line");
}

void check_lookup_and_typing(std::string_view bytes, const Fixture& fixture) {
  const assets::Asset* found = fixture.table().find(bytes);
  check(found == nullptr || found->key == bytes, "the lookup found another key");

  const std::span body(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  check(known_type(assets::sniff_content_type(body)), "sniffing gave an unknown type");
  const std::string_view type = assets::content_type(bytes, body);
  check(known_type(type) && !type.empty(), "content typing gave an unknown type");
}

void check_utf8(std::string_view bytes) {
  const std::string valid = base::to_valid_utf8(bytes);
  check(base::is_valid_utf8(valid), "to_valid_utf8 gave ill-formed UTF-8");
  check(base::to_valid_utf8(valid) == valid, "to_valid_utf8 changed valid text");
  check(!base::is_valid_utf8(bytes) || valid == bytes, "to_valid_utf8 changed valid input");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Fixture fixture;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  check_answer(bytes, fixture);
  check_answer(std::string(kOrigin) + "/" + std::string(bytes), fixture);
  check_lookup_and_typing(bytes, fixture);
  check_utf8(bytes);
  return 0;
}
