#include "page_asks.h"

#include "base/signal.h"

namespace shell {

void refuse_page_asks(WebKitWebView* view) {
  // Through the property: its setter is deprecated, the setting itself is not gone.
  g_object_set(webkit_web_view_get_settings(view), "enable-hyperlink-auditing", FALSE, nullptr);
  // Handled here, so the web view never makes its window full screen.
  base::connect(
      view, "enter-fullscreen", +[](WebKitWebView*, gpointer) -> gboolean { return TRUE; },
      nullptr);
}

}  // namespace shell
