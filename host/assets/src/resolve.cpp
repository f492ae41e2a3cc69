#include "assets/resolve.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "ascii.h"
#include "assets/decode.h"
#include "assets/words.h"
#include "base/hex.h"
#include "base/log_text.h"
#include "base/utf8.h"

namespace assets {
namespace {

// A "%" that does not start two hex digits stays as it is.
std::string percent_decode(std::string_view s) {
  if (s.find('%') == std::string_view::npos) return std::string(s);
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size()) {
      const int hi = base::hex_value(s[i + 1]);
      const int lo = base::hex_value(s[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

// Length in bytes of the first code point of valid UTF-8 text.
std::size_t first_code_point(std::string_view s) noexcept {
  std::size_t n = 1;
  while (n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) ++n;
  return n;
}

// Whether a URL path holds none of "?", "#", "%" and no byte above ASCII. This runs for every
// request, so it tests sixteen bytes at a time (a vector the compiler maps to SSE2 and the
// like), the last sixteen overlapping the ones before (bytes tested twice do no harm). A path
// shorter than that goes by words: a byte equal to c shows as the high bit of
// has_zero(word ^ c * ones), a byte above ASCII as its own high bit, and the zeros that pad a
// path shorter than a word match none of them.
bool short_needs_no_work(const char* p, std::size_t n) noexcept {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  const auto has_zero = [](std::uint64_t v) { return (v - kOnes) & ~v & kHighBits; };
  const auto special = [&](std::uint64_t w) {
    return (w & kHighBits) | has_zero(w ^ ('?' * kOnes)) | has_zero(w ^ ('#' * kOnes)) |
           has_zero(w ^ ('%' * kOnes));
  };
  if (n < 8) return special(words::load_partial(p, n, 0)) == 0;
  return (special(words::load64(p)) | special(words::load64(p + n - 8))) == 0;
}

bool needs_no_work(std::string_view path) noexcept {
  using Chunk = signed char __attribute__((vector_size(16)));
  const auto special = [](const char* at) {
    Chunk c;
    std::memcpy(&c, at, sizeof c);
    return (c == '?') | (c == '#') | (c == '%') | (c < 0);
  };
  const char* const p = path.data();
  const std::size_t n = path.size();
  if (n < sizeof(Chunk)) return short_needs_no_work(p, n);
  Chunk found = special(p + n - sizeof(Chunk));
  for (std::size_t i = 0; i + sizeof(Chunk) < n; i += sizeof(Chunk)) found |= special(p + i);
  std::uint64_t halves[2];
  std::memcpy(halves, &found, sizeof found);
  return (halves[0] | halves[1]) == 0;
}

// A key from a name: absolute names stay as they are, others get a leading "/".
void make_key(std::string& key, std::string_view name, std::string_view suffix) {
  key.clear();
  if (!name.starts_with('/')) key += '/';
  key += name;
  key += suffix;
}

}  // namespace

std::string request_name(std::string_view url, std::string_view origin) {
  // One pass: find_first_of("?#") would search the two-character set once per character.
  const auto cut =
      std::find_if(url.begin(), url.end(), [](char c) { return c == '?' || c == '#'; });
  url = url.substr(0, static_cast<std::size_t>(cut - url.begin()));
  std::string_view path = url.starts_with(origin) ? url.substr(origin.size()) : std::string_view{};
  if (path.ends_with('/')) path.remove_suffix(1);

  std::string decoded = percent_decode(path);
  // ASCII is valid UTF-8 as it is: only other text needs the (copying) replacement pass.
  if (!is_ascii(decoded)) decoded = base::to_valid_utf8(decoded);
  if (decoded.empty()) return "index.html";
  decoded.erase(0, first_code_point(decoded));
  return decoded;
}

std::string_view plain_key(std::string_view url, std::string_view origin) noexcept {
  if (url.size() < origin.size() || !words::equal(url.data(), origin.data(), origin.size())) {
    return {};
  }
  const std::string_view path = url.substr(origin.size());
  if (path.size() < 2 || path[0] != '/' || path[1] == '/' || path.back() == '/') return {};
  return needs_no_work(path) ? path : std::string_view{};
}

std::optional<Resolved> resolve_key(std::string_view key, const PerfectHashTable<Asset>& table) {
  const Asset* asset = table.find(key);
  if (asset == nullptr) return std::nullopt;
  Buffer plain(asset->plain_size);
  if (!decode_into(*asset, plain.span())) return std::nullopt;
  return Resolved{asset, std::move(plain)};
}

std::optional<Resolved> resolve(std::string_view name, const PerfectHashTable<Asset>& table,
                                std::ostream& diagnostics) {
  std::string key;
  const auto attempt = [&] { return resolve_key(key, table); };

  make_key(key, name, "");
  if (auto found = attempt()) return found;
  // The name comes from the page: escaped and cut short, so the line stays one readable line.
  const std::string shown = base::for_log(name);
  diagnostics << "Asset `" << shown << "` not found; fallback to " << shown << ".html\n";

  for (const std::string_view suffix : {".html", "/index.html"}) {
    make_key(key, name, suffix);
    if (auto found = attempt()) return found;
  }
  key = "/index.html";
  return attempt();
}

}  // namespace assets
