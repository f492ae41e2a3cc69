/*
 * Collects the text of the scripts written directly into an HTML page, in the form whose hash a
 * browser compares with the policy. A light scan rather than a full parser: it finds a "<script"
 * tag, reads its attributes to learn whether it has a src, and takes the text up to "</script".
 * The position only moves forward, so the scan ends at the last tag or at the first one left open.
 */
#include "asset_gen/inline_scripts.h"

#include <algorithm>

namespace asset_gen {
namespace {

constexpr std::string_view kSpace = " \t\n\f\r";

char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The position of `needle` (lower case) in `text` from `from` on, letters compared without case.
std::size_t find_folded(std::string_view text, std::string_view needle, std::size_t from) {
  const auto found =
      std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), needle.begin(),
                  needle.end(), [](char a, char b) { return lower(a) == b; });
  return found == text.end() ? std::string_view::npos
                             : static_cast<std::size_t>(found - text.begin());
}

// Reads the attributes of a start tag from `pos` (just after its name) to its closing ">";
// returns the position after it, or npos when the tag never closes. Sets `has_src`.
std::size_t read_attributes(std::string_view html, std::size_t pos, bool& has_src) {
  has_src = false;
  while (pos < html.size()) {
    pos = html.find_first_not_of(kSpace, pos);
    if (pos == std::string_view::npos) return pos;
    if (html[pos] == '>') return pos + 1;
    if (html[pos] == '/') {
      ++pos;
      continue;
    }
    // Stopping at "=" and "/" as well splits `src=x` and `async/` correctly. With no delimiter
    // left, the name runs to the end of the page.
    const std::size_t name_end = std::min(html.find_first_of(" \t\n\f\r=>/", pos), html.size());
    std::string name;
    for (std::size_t i = pos; i < name_end; ++i) name += lower(html[i]);
    if (name == "src") has_src = true;
    pos = html.find_first_not_of(kSpace, name_end);
    // An attribute without a value, such as `defer`: `pos` is already at the next attribute or the
    // ">".
    if (pos == std::string_view::npos || html[pos] != '=') continue;
    pos = html.find_first_not_of(kSpace, pos + 1);
    if (pos == std::string_view::npos) return pos;
    if (html[pos] == '"' || html[pos] == '\'') {
      // A quoted value is skipped whole, so a ">" or the word src inside it neither ends the tag
      // nor counts as an attribute.
      const std::size_t close = html.find(html[pos], pos + 1);
      if (close == std::string_view::npos) return close;
      pos = close + 1;
    } else {
      // "/" doesn't end an unquoted value: in `src=/a.js>` the value is "/a.js".
      pos = std::min(html.find_first_of(" \t\n\f\r>", pos), html.size());
    }
  }
  return std::string_view::npos;
}

// HTML parsing turns CR LF and a lone CR into LF before a script is hashed, so "a\r\nb\rc" must
// become "a\nb\nc" here or the hashes would differ.
std::string normalised_line_breaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      out += text[i];
    } else {
      out += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
  }
  return out;
}

}  // namespace

std::vector<std::string> inline_scripts(std::string_view html) {
  std::vector<std::string> scripts;
  std::size_t pos = 0;
  while ((pos = find_folded(html, "<script", pos)) != std::string_view::npos) {
    pos += 7;
    // "<scripts>" or "<script-x>" is another element.
    if (pos < html.size() && kSpace.find(html[pos]) == std::string_view::npos && html[pos] != '>' &&
        html[pos] != '/') {
      continue;
    }
    bool has_src = false;
    const std::size_t body = read_attributes(html, pos, has_src);
    if (body == std::string_view::npos) break;
    const std::size_t end = find_folded(html, "</script", body);
    const std::string_view text =
        html.substr(body, end == std::string_view::npos ? std::string_view::npos : end - body);
    // With a src the browser runs the fetched file and ignores the text between the tags.
    if (!has_src) scripts.push_back(normalised_line_breaks(text));
    if (end == std::string_view::npos) break;
    pos = end + 8;
  }
  return scripts;
}

}  // namespace asset_gen
