#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/buffer.h"
#include "assets/embedded.h"
#include "assets/perfect_hash.h"

namespace assets {

struct Response {
  int status = 404;
  std::vector<std::pair<std::string, std::string>> headers;  // in sending order
  Buffer body;                                               // owned by the answer
  std::string_view key;  // of the asset that answered; empty when none did
};

// Answers one request URL of the page origin from the table: resolution with its fallbacks,
// a fresh decode of the stream, content type, headers. The fallback line goes to `diagnostics`.
Response serve(std::string_view url, std::string_view origin, const PerfectHashTable<Asset>& table,
               std::ostream& diagnostics);

}  // namespace assets
