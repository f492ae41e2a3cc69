#include "assets/serve.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "ascii.h"
#include "assets/content_type.h"
#include "assets/resolve.h"
#include "base/origin.h"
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

Response answer(std::string_view name, Resolved found, std::string_view origin) {
  // Made field by field: made in one piece, the answer would be cleared first (see DecimalSize).
  Response response;
  response.status = 200;
  response.content_type = content_type(name, found.plain);
  response.allow_origin = origin;
  response.body = std::move(found.plain);
  response.key = found.asset->key;
  if (found.asset->key.ends_with(".html")) make_valid_utf8(response.body);
  response.content_length.set(response.body.size());
  return response;
}

}  // namespace

HeaderList Response::headers() const noexcept {
  HeaderList list;
  if (status != 200) return list;
  list.push_back({"Content-Type", content_type});
  list.push_back({"Content-Length", content_length.c_str()});
  list.push_back({"Access-Control-Allow-Origin", allow_origin});
  if (!security_policy.empty()) list.push_back({"Content-Security-Policy", security_policy});
  return list;
}

Response serve(std::string_view url, std::string_view origin, const PerfectHashTable<Asset>& table,
               std::ostream& diagnostics) {
  // The common request, a URL that is its asset's key after the origin, is found without
  // building a name or a key; the general way gives any other the same answer.
  const std::string_view key = plain_key(url, origin);
  if (std::optional<Resolved> found = key.empty() ? std::nullopt : resolve_key(key, table)) {
    return answer(key.substr(1), std::move(*found), origin);
  }
  // The scheme is the application's alone, but a page may still name another host in it.
  if (!base::is_under_origin(url, origin)) return Response{};
  const std::string name = request_name(url, origin);
  std::optional<Resolved> found = resolve(name, table, diagnostics);
  if (!found) return Response{};
  return answer(name, std::move(*found), origin);
}

}  // namespace assets
