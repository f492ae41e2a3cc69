#include "assets/serve.h"

#include <algorithm>
#include <string>
#include <utility>

#include "ascii.h"
#include "assets/content_type.h"
#include "assets/resolve.h"
#include "base/utf8.h"

namespace assets {
namespace {

// Documents go out as UTF-8 text; valid ones (all of ours) are left untouched. Ours are ASCII
// nearly throughout, so the byte-wise check starts at the first byte that is not.
void make_valid_utf8(Buffer& body) {
  const std::string_view bytes(reinterpret_cast<const char*>(body.data()), body.size());
  if (base::is_valid_utf8(bytes.substr(ascii_prefix(bytes)))) return;
  const std::string valid = base::to_valid_utf8(bytes);
  Buffer repaired(valid.size());
  std::copy(valid.begin(), valid.end(), repaired.data());
  body = std::move(repaired);
}

}  // namespace

Response serve(std::string_view url, std::string_view origin, const PerfectHashTable<Asset>& table,
               std::ostream& diagnostics) {
  const std::string name = request_name(url, origin);
  std::optional<Resolved> found = resolve(name, table, diagnostics);
  if (!found) return Response{};

  Response response;
  response.status = 200;
  response.body = std::move(found->plain);
  const std::string_view type = content_type(name, response.body);
  if (found->asset->key.ends_with(".html")) make_valid_utf8(response.body);
  // Built in place: an initializer list would copy every string once more.
  response.headers.reserve(3);
  response.headers.emplace_back("Content-Type", type);
  response.headers.emplace_back("Content-Length", std::to_string(response.body.size()));
  response.headers.emplace_back("Access-Control-Allow-Origin", origin);
  return response;
}

}  // namespace assets
