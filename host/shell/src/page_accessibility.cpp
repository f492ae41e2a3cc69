#include "page_accessibility.h"

#include <gtk/gtk.h>

#include "release.h"

namespace shell {
namespace {

constexpr char kWorld[] = "vintrel-accessibility";

// The load event comes after the page's scripts have taken over the pre-rendered document, and
// before the weather they ask for can have come back. The engine puts a reloaded page back where
// it was scrolled, whatever the history's scroll restoration says: the page is put back at its
// top, where the new weather is, once the engine has done so.
constexpr char kScript[] =
    "addEventListener('load', () => {"
    "  for (const region of document.querySelectorAll('main > h1, main > p'))"
    "    region.setAttribute('aria-live', 'polite');"
    "  scrollTo(0, 0);"
    "  requestAnimationFrame(() => scrollTo(0, 0));"
    "}, { once: true });";

}  // namespace

void add_page_accessibility(WebKitUserContentManager* manager) {
  auto script = Owned<WebKitUserScript>(webkit_user_script_new_for_world(
      kScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START,
      kWorld, nullptr, nullptr));
  webkit_user_content_manager_add_script(manager, script.get());
}

void name_page(WebKitWebView* view, const char* name) {
  atk_object_set_name(gtk_widget_get_accessible(GTK_WIDGET(view)), name);
}

}  // namespace shell
