#include "page_asks.h"

#include <cstdio>
#include <string_view>
#include <utility>

#include "base/log_text.h"
#include "base/signal.h"

namespace shell {
namespace {

// The engine sends a link's ping with hyperlink auditing off too; only a content rule stops it
// before it leaves. No page of the application sends one.
constexpr std::string_view kRules =
    R"([{"trigger": {"url-filter": ".*", "resource-type": ["ping"]}, "action": {"type": "block"}}])";
constexpr char kRulesId[] = "no-pings";

struct Compiled {
  Owned<WebKitUserContentFilter> filter;
  Owned<GError> error;
  bool done = false;
};

}  // namespace

Owned<WebKitUserContentFilter> compile_content_rules(const std::filesystem::path& folder) {
  const auto store = adopt(webkit_user_content_filter_store_new(folder.c_str()));
  const auto source = adopt(g_bytes_new_static(kRules.data(), kRules.size()));
  Compiled compiled;
  webkit_user_content_filter_store_save(
      store.get(), kRulesId, source.get(), nullptr,
      +[](GObject* object, GAsyncResult* result, gpointer data) {
        auto* c = static_cast<Compiled*>(data);
        GError* error = nullptr;
        c->filter = adopt(webkit_user_content_filter_store_save_finish(
            WEBKIT_USER_CONTENT_FILTER_STORE(object), result, &error));
        c->error = adopt(error);
        c->done = true;
      },
      &compiled);
  // The engine finishes the work on the default context's loop.
  while (!compiled.done) g_main_context_iteration(nullptr, TRUE);
  if (compiled.error) {
    std::fprintf(stderr, "vintrel: the web view's content rules could not be made: %s\n",
                 base::for_log(compiled.error->message, 512).c_str());
  }
  return std::move(compiled.filter);
}

void refuse_page_asks(WebKitWebView* view, WebKitUserContentFilter* rules) {
  if (rules != nullptr) {
    webkit_user_content_manager_add_filter(webkit_web_view_get_user_content_manager(view), rules);
  }
  // Handled here, so the web view never makes its window full screen.
  base::connect(
      view, "enter-fullscreen", +[](WebKitWebView*, gpointer) -> gboolean { return TRUE; },
      nullptr);
}

}  // namespace shell
