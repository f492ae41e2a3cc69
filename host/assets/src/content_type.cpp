/*
 * Picks the media type of a body from its leading bytes, then from the extension of its name, and
 * settles on text/html when neither is known. Names ending in ".svg" skip the look at the bytes.
 */
#include "assets/content_type.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

namespace assets {
namespace {

using Bytes = std::span<const std::uint8_t>;

// Inline with a constant prefix, so that the comparison is one load and compare.
[[gnu::always_inline]] inline bool starts_with(Bytes body, std::string_view prefix) noexcept {
  return body.size() >= prefix.size() &&
         std::memcmp(body.data(), prefix.data(), prefix.size()) == 0;
}

constexpr std::uint8_t ascii_upper(std::uint8_t c) noexcept {
  return c >= 'a' && c <= 'z' ? static_cast<std::uint8_t>(c - 'a' + 'A') : c;
}

constexpr bool is_html_space(std::uint8_t c) noexcept {
  return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

// Written in upper case; the body's letters are compared without regard to case.
constexpr std::array<std::string_view, 17> kHtmlOpenings = {
    "<!DOCTYPE HTML", "<HTML", "<HEAD",  "<SCRIPT", "<IFRAME", "<H1",   "<DIV", "<FONT",
    "<TABLE",         "<A",    "<STYLE", "<TITLE",  "<B",      "<BODY", "<BR",  "<P",
    "<!--",
};

bool opens_html(Bytes body) noexcept {
  const auto first = std::find_if_not(body.begin(), body.end(), is_html_space);
  // Every opening starts with "<": most bodies (scripts, styles) are told apart by one byte.
  if (first == body.end() || *first != '<') return false;
  const Bytes rest = body.subspan(static_cast<std::size_t>(first - body.begin()));
  return std::any_of(kHtmlOpenings.begin(), kHtmlOpenings.end(), [&](std::string_view opening) {
    // Strictly longer, because the byte after the opening is read below.
    if (rest.size() <= opening.size()) return false;
    for (std::size_t i = 0; i < opening.size(); ++i) {
      if (ascii_upper(rest[i]) != static_cast<std::uint8_t>(opening[i])) return false;
    }
    // The terminator tells openings with a common start apart: in "<body>", "<B" is followed by
    // "o" and fails, while "<BODY" is followed by ">" and matches.
    const std::uint8_t end = rest[opening.size()];
    return end == '>' || end == ' ';
  });
}

struct ExtensionType {
  std::string_view extension;
  std::string_view type;
};

constexpr std::array<ExtensionType, 5> kExtensionTypes = {{
    {"js", "text/javascript"},
    {"css", "text/css"},
    {"txt", "text/plain"},
    {"svg", "image/svg+xml"},
    {"html", "text/html"},
}};

constexpr std::string_view kFallbackType = "text/html";

}  // namespace

std::string_view sniff_content_type(Bytes body) noexcept {
  using namespace std::string_view_literals;
  // The sv suffix keeps the zero bytes. Built from a plain literal, the icon's prefix would end at
  // its first byte, and an empty prefix matches every body.
  if (starts_with(body, "wOF2\x00\x01\x00\x00"sv)) return "application/font-woff";
  if (starts_with(body, "\x00\x00\x01\x00"sv)) return "image/vnd.microsoft.icon";
  if (opens_html(body)) return "text/html";
  return {};
}

std::string_view content_type(std::string_view name, Bytes body) noexcept {
  // An SVG file may open with "<!-- ", which would otherwise be taken for HTML.
  if (!name.ends_with(".svg")) {
    if (const std::string_view sniffed = sniff_content_type(body); !sniffed.empty()) {
      return sniffed;
    }
  }
  // The last dot of the whole path counts: "v1.2/README" gives "2/README", which matches no entry
  // and falls back.
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return kFallbackType;
  const std::string_view extension = name.substr(dot + 1);
  for (const auto& [ext, type] : kExtensionTypes) {
    // Compared with case, so "JS" is not found.
    if (ext == extension) return type;
  }
  return kFallbackType;
}

}  // namespace assets
