#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string_view>

#include "assets/buffer.h"
#include "assets/embedded.h"
#include "assets/perfect_hash.h"

namespace assets {

// One header field of an answer. Both views are of NUL-terminated text that outlives the
// answer's use (constants, the response's own digits, the origin given to `serve`, the caller's
// security policy), so they can be handed to C as they are.
struct Header {
  std::string_view name;
  std::string_view value;
  bool operator==(const Header&) const = default;
};

// The header fields of one answer, in sending order; views only, nothing allocated.
class HeaderList {
 public:
  void push_back(Header header) noexcept { items_[count_++] = header; }
  const Header* begin() const noexcept { return items_.data(); }
  const Header* end() const noexcept { return items_.data() + count_; }
  std::size_t size() const noexcept { return count_; }
  bool empty() const noexcept { return count_ == 0; }
  const Header& operator[](std::size_t i) const noexcept { return items_[i]; }

 private:
  std::array<Header, 4> items_{};
  std::size_t count_ = 0;
};

// A size in decimal as NUL-terminated text, empty until set. Only what is written is touched:
// clearing the whole answer first (a string instruction) cost more than anything else it does
// beside the decoding.
class DecimalSize {
 public:
  DecimalSize() noexcept { text_[0] = '\0'; }
  void set(std::size_t size) noexcept {
    *std::to_chars(text_.data(), text_.data() + text_.size() - 1, size).ptr = '\0';
  }
  const char* c_str() const noexcept { return text_.data(); }

 private:
  std::array<char, 24> text_;  // 20 digits hold any 64-bit size
};

struct Response {
  int status = 404;
  std::string_view content_type;  // a constant
  std::string_view allow_origin;  // the origin given to `serve`
  DecimalSize content_length;     // the body's size
  Buffer body;                    // owned by the answer
  std::string_view key;           // of the asset that answered; empty when none did
  // Set by the caller for a document, if it sends one: NUL-terminated text prepared before the
  // first request, which outlives the answer's use.
  std::string_view security_policy;

  // None for a refusal; Content-Type, Content-Length and Access-Control-Allow-Origin otherwise,
  // and Content-Security-Policy after them when the caller has set one. The views point into
  // this response: take them after it has reached its place.
  HeaderList headers() const noexcept;
};

// Answers one request URL of the page origin from the table: resolution with its fallbacks,
// a fresh decode of the stream, content type, headers. The fallback line goes to `diagnostics`.
// `origin` must be NUL-terminated text that outlives the response (a constant, in practice).
// Only the body is allocated.
Response serve(std::string_view url, std::string_view origin, const PerfectHashTable<Asset>& table,
               std::ostream& diagnostics);

}  // namespace assets
