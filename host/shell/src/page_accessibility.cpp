#include "page_accessibility.h"

#include <gtk/gtk.h>

#include <string_view>

#include "release.h"

namespace shell {
namespace {

// The shell world's handler for what the page's live regions say, and its signal.
constexpr char kAnnounceHandler[] = "announce";
constexpr char kAnnounceSignal[] = "script-message-received::announce";
// A region's text past this is not read out: a live region is a line, not a page.
constexpr std::string_view::size_type kLongestAnnouncement = 500;

// The load event comes after the page's scripts have taken over the pre-rendered document, and
// before the weather they ask for can have come back, so every value filled in later is a
// change the observer sees. The engine's document holds no focus of its own, and a focused body
// is an object outside its tree: the page's main element takes the focus, out of the tab order,
// so a screen reader starts on the page's content and Tab still goes to its first field. The
// engine puts a reloaded page back where it was scrolled, whatever the history's scroll
// restoration says: the page is put back at its top, where the new weather is, once the engine
// has done so.
constexpr char kScript[] =
    "addEventListener('load', () => {"
    "  const main = document.querySelector('main');"
    "  const regions = [...document.querySelectorAll('main > h1, main > p')];"
    "  const textOf = (region) => region.textContent.replace(/\\s+/g, ' ').trim();"
    "  const said = new Map(regions.map((region) => [region, textOf(region)]));"
    "  for (const region of regions) region.setAttribute('aria-live', 'polite');"
    "  const announce = window.webkit.messageHandlers.announce;"
    "  if (main) new MutationObserver(() => {"
    "    for (const region of regions) {"
    "      const text = textOf(region);"
    "      if (text === said.get(region)) continue;"
    "      said.set(region, text);"
    "      if (text) announce.postMessage(text);"
    "    }"
    "  }).observe(main, { subtree: true, childList: true, characterData: true });"
    "  if (main && document.activeElement === document.body) {"
    "    main.tabIndex = -1;"
    "    main.focus({ preventScroll: true });"
    "  }"
    "  scrollTo(0, 0);"
    "  requestAnimationFrame(() => scrollTo(0, 0));"
    "}, { once: true });";

void on_announce(WebKitUserContentManager*, WebKitJavascriptResult* result, WebKitWebView* view) {
  JSCValue* value = webkit_javascript_result_get_js_value(result);
  if (!jsc_value_is_string(value)) return;
  auto text = adopt(jsc_value_to_string(value));
  const std::string_view said(text.get());
  if (said.empty() || said.size() > kLongestAnnouncement) return;
  // AT-SPI's object:announcement, which a screen reader speaks whatever has the focus.
  g_signal_emit_by_name(gtk_widget_get_accessible(GTK_WIDGET(view)), "announcement", text.get());
}

}  // namespace

void add_page_accessibility(WebKitUserContentManager* manager, const char* world) {
  auto script = Owned<WebKitUserScript>(webkit_user_script_new_for_world(
      kScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START,
      world, nullptr, nullptr));
  webkit_user_content_manager_add_script(manager, script.get());
  webkit_user_content_manager_register_script_message_handler_in_world(manager, kAnnounceHandler,
                                                                       world);
}

void name_page(WebKitUserContentManager* manager, WebKitWebView* view, const char* name) {
  atk_object_set_name(gtk_widget_get_accessible(GTK_WIDGET(view)), name);
  // Connected for the view's lifetime: the manager may outlive it.
  g_signal_connect_object(manager, kAnnounceSignal, reinterpret_cast<GCallback>(on_announce), view,
                          GConnectFlags{});
}

}  // namespace shell
