#include "page_asks.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>

#include "base/log_text.h"
#include "base/signal.h"
#include "release.h"

namespace shell {
namespace {

// The engine sends a link's ping (and a beacon) with hyperlink auditing off too; only its
// content rules stop it before it leaves. No page of the application sends either.
constexpr std::string_view kNoPings =
    R"([{"trigger": {"url-filter": ".*", "resource-type": ["ping"]}, "action": {"type": "block"}}])";
constexpr char kFilterId[] = "vintrel-no-pings";

struct Compiled {
  Owned<WebKitUserContentFilter> filter;
  Owned<GError> error;
  bool done = false;
};

// Compiled into the web view's cache folder, and waited for: the rule must hold from the page's
// first request.
Owned<WebKitUserContentFilter> no_pings_filter(WebKitWebView* view) {
  char* raw_cache = nullptr;
  g_object_get(webkit_web_view_get_website_data_manager(view), "base-cache-directory", &raw_cache,
               nullptr);
  const auto cache = adopt(raw_cache);
  const std::filesystem::path folder = cache ? std::filesystem::path(cache.get()) / "content-rules"
                                             : std::filesystem::path(g_get_user_cache_dir());
  const auto store = adopt(webkit_user_content_filter_store_new(folder.c_str()));
  const auto source = adopt(g_bytes_new_static(kNoPings.data(), kNoPings.size()));
  Compiled compiled;
  webkit_user_content_filter_store_save(
      store.get(), kFilterId, source.get(), nullptr,
      +[](GObject* object, GAsyncResult* result, gpointer data) {
        auto* c = static_cast<Compiled*>(data);
        GError* error = nullptr;
        c->filter = adopt(webkit_user_content_filter_store_save_finish(
            WEBKIT_USER_CONTENT_FILTER_STORE(object), result, &error));
        c->error = adopt(error);
        c->done = true;
      },
      &compiled);
  while (!compiled.done) g_main_context_iteration(nullptr, TRUE);
  if (compiled.error) {
    std::fprintf(stderr, "vintrel: the rule against pings could not be made: %s\n",
                 base::for_log(compiled.error->message, 512).c_str());
  }
  return std::move(compiled.filter);
}

}  // namespace

void refuse_page_asks(WebKitWebView* view) {
  // Through the property: its setter is deprecated, the setting itself is not gone.
  g_object_set(webkit_web_view_get_settings(view), "enable-hyperlink-auditing", FALSE, nullptr);
  if (const auto filter = no_pings_filter(view)) {
    webkit_user_content_manager_add_filter(webkit_web_view_get_user_content_manager(view),
                                           filter.get());
  }
  // Handled here, so the web view never makes its window full screen.
  base::connect(
      view, "enter-fullscreen", +[](WebKitWebView*, gpointer) -> gboolean { return TRUE; },
      nullptr);
}

}  // namespace shell
