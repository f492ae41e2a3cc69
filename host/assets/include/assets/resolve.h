#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "assets/buffer.h"
#include "assets/embedded.h"

namespace assets {

// The name a request URL asks for: query and fragment cut off, the path after the origin (empty
// when the URL is not under it) without one trailing "/", percent-decoded, ill-formed UTF-8
// replaced by U+FFFD, and without its leading character; "index.html" for an empty path.
std::string request_name(std::string_view url, std::string_view origin);

// The key a URL names when its path needs none of that work (under the origin, no query,
// fragment, escape, trailing "/" or other than ASCII, one leading "/"): the path itself, which
// is then exactly "/" + request_name(url, origin). An empty view for every other URL.
std::string_view plain_key(std::string_view url, std::string_view origin) noexcept;

struct Resolved {
  const Asset* asset = nullptr;  // the entry that answered
  Buffer plain;                  // its decoded bytes
};

// The asset under exactly this key, decoded; nothing when there is none or it does not decode.
std::optional<Resolved> resolve_key(std::string_view key, const PerfectHashTable<Asset>& table);

// Finds the asset for a name, trying the name, the name + ".html", the name + "/index.html" and
// finally "/index.html". When the name's own key gives nothing, one line saying so goes to
// `diagnostics` before the next try, the name in it escaped and cut short (base::for_log).
std::optional<Resolved> resolve(std::string_view name, const PerfectHashTable<Asset>& table,
                                std::ostream& diagnostics);

}  // namespace assets
