#include "page_origin.h"

#include <cstdint>
#include <iostream>
#include <memory>
#include <string>

#include "assets/serve.h"
#include "release.h"

namespace shell {
namespace {

using AssetsRef = std::shared_ptr<const assets::Embedded>;

// Hands the decoded body to GLib without copying it; GLib frees it when the stream is done.
Owned<GBytes> take_body(assets::Buffer&& body) {
  const auto size = body.size();
  std::uint8_t* data = body.release().release();
  return adopt(g_bytes_new_with_free_func(
      data, size,
      [](gpointer p) { std::unique_ptr<std::uint8_t[]>(static_cast<std::uint8_t*>(p)); }, data));
}

void answer_request(WebKitURISchemeRequest* request, gpointer user_data) {
  const auto& assets = *static_cast<AssetsRef*>(user_data);
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  assets::Response response = assets::serve(uri ? uri : "", kPageOrigin, assets->table, std::cerr);

  const auto size = static_cast<gint64>(response.body.size());
  auto body = take_body(std::move(response.body));
  auto stream = adopt(g_memory_input_stream_new_from_bytes(body.get()));
  auto answer = adopt(webkit_uri_scheme_response_new(stream.get(), size));
  webkit_uri_scheme_response_set_status(answer.get(), response.status, nullptr);
  auto headers = Owned<SoupMessageHeaders>(soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE));
  for (const auto& [name, value] : response.headers) {
    soup_message_headers_append(headers.get(), name.c_str(), value.c_str());
  }
  // The response takes over the headers.
  webkit_uri_scheme_response_set_http_headers(answer.get(), headers.release());
  webkit_uri_scheme_request_finish_with_response(request, answer.get());
}

}  // namespace

void register_page_origin(WebKitWebContext* context,
                          std::shared_ptr<const assets::Embedded> assets) {
  auto data = std::make_unique<AssetsRef>(std::move(assets));
  webkit_web_context_register_uri_scheme(
      context, kPageScheme, answer_request, data.release(),
      [](gpointer p) { std::unique_ptr<AssetsRef>(static_cast<AssetsRef*>(p)); });
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, kPageScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kPageScheme);
}

}  // namespace shell
