/*
 * Serves the pages' private URI scheme out of the embedded asset table. Registration works out the
 * policy text of the HTML documents first, then hands one heap-allocated Origin to the web
 * context, and WebKit passes it back to answer_request with each request. A request goes from its
 * URI through assets::serve to a status, headers and a body, whose buffer moves into a GLib
 * stream. The table, the policies and the one-shot callback share that Origin's lifetime.
 */
#include "page_origin.h"

#include <cstdint>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "assets/content_security_policy.h"
#include "assets/serve.h"
#include "base/c_data.h"
#include "release.h"

namespace shell {
namespace {

// The shared pointer keeps the table alive while requests may still come, and with it the strings
// that the keys of policies view.
struct Origin {
  std::shared_ptr<const assets::Embedded> assets;
  // Each document's Content-Security-Policy, by its key (a view of the constant table); none
  // when no policy is configured.
  std::unordered_map<std::string_view, std::string> policies;
  std::function<void()> on_first_answer;  // emptied once it has run
};

// Hands the decoded body to GLib without copying it; GLib frees it when the stream is done.
Owned<GBytes> take_body(assets::Buffer&& body) {
  // The size is read first, since the release on the next line gives the buffer away.
  const auto size = body.size();
  std::uint8_t* data = body.release().release();
  return adopt(g_bytes_new_with_free_func(
      data, size,
      [](gpointer p) { std::unique_ptr<std::uint8_t[]>(static_cast<std::uint8_t*>(p)); }, data));
}

void answer_request(WebKitURISchemeRequest* request, gpointer user_data) {
  auto& origin = *static_cast<Origin*>(user_data);
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  assets::Response response =
      assets::serve(uri ? uri : "", kPageOrigin, origin.assets->table, std::cerr);
  // The lookup goes by the key the response carries, not by the URI asked for. An asset whose key
  // does not end in .html gets no policy here.
  if (!origin.policies.empty() && response.key.ends_with(".html")) {
    if (const auto found = origin.policies.find(response.key); found != origin.policies.end()) {
      response.security_policy = found->second;  // NUL-terminated by std::string
    }
  }

  // Taken before the body is moved out below. WebKit is told it as the stream's length.
  const auto size = static_cast<gint64>(response.body.size());
  auto body = take_body(std::move(response.body));
  auto stream = adopt(g_memory_input_stream_new_from_bytes(body.get()));
  auto answer = adopt(webkit_uri_scheme_response_new(stream.get(), size));
  webkit_uri_scheme_response_set_status(answer.get(), response.status, nullptr);
  auto headers = Owned<SoupMessageHeaders>(soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE));
  // Every view ends in a NUL (see assets::Header).
  for (const auto& [name, value] : response.headers()) {
    soup_message_headers_append(headers.get(), name.data(), value.data());
  }
  // The response takes over the headers.
  webkit_uri_scheme_response_set_http_headers(answer.get(), headers.release());
  // The request is finished before this callback returns, so no reference to it has to be kept.
  webkit_uri_scheme_request_finish_with_response(request, answer.get());
  // The member is emptied before the call, so a callback that leads back here cannot run twice.
  if (origin.on_first_answer) std::exchange(origin.on_first_answer, nullptr)();
}

// Made before the first request, so that no answer builds its policy.
std::unordered_map<std::string_view, std::string> document_policies(
    const assets::Embedded& site, const std::optional<DocumentPolicy>& policy) {
  std::unordered_map<std::string_view, std::string> policies;
  if (!policy) return policies;
  for (const assets::Asset& asset : site.table.entries) {
    if (!asset.key.ends_with(".html")) continue;
    // A table with index.html, about.html and app.js gives two entries. With hash sources each
    // document's text carries its own hashes; without them both get the same text.
    policies.emplace(asset.key,
                     policy->with_hash_sources
                         ? assets::with_hash_sources(policy->policy, site.hash_sources(asset.key))
                         : policy->policy);
  }
  return policies;
}

}  // namespace

void register_page_origin(WebKitWebContext* context, std::shared_ptr<const assets::Embedded> assets,
                          std::optional<DocumentPolicy> policy,
                          std::function<void()> on_first_answer) {
  // Has to come before assets is moved from below. The keys stay valid after it, because the move
  // hands over the pointer and leaves the table where it is.
  auto policies = document_policies(*assets, policy);
  auto data = std::make_unique<Origin>(
      Origin{std::move(assets), std::move(policies), std::move(on_first_answer)});
  webkit_web_context_register_uri_scheme(context, kPageScheme, answer_request,
                                         base::give_c_data(std::move(data)),
                                         base::drop_c_data<Origin>);
  // WebKit gives a custom scheme neither standing by itself: the first call makes it count as
  // secure, the second allows requests to it in CORS mode.
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, kPageScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kPageScheme);
}

}  // namespace shell
