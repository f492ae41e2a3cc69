// The one path of a key press in the window, in the order it takes:
//
// 1. The page first. The web view takes every key and sends it to the page; a moment later, and
//    in order, it hands back as a copy those the page left alone, and lets that copy pass once
//    when it comes to the view again. A Ctrl+Q right after typing thus never overtakes the last
//    letters. GTK's own order is the other way round (the window's shortcuts, then the focused
//    widget), so the window offers the key to the focused widget itself.
// 2. A handed-back key goes on as GTK would take it: the menu bar's F10, the shortcuts, the
//    mnemonics (Alt+E), the bindings. It is never sent to the page again: GTK offers it to the
//    focused view once more on the way, and the view then lets it pass.
// 3. A page whose web process has ended, or that does not answer, hands nothing back: the
//    shortcuts come first then. A shortcut key the page was given and holds when it stops
//    answering (no answer to a probe within 1.5 s; the engine's own verdict comes only after
//    3 s) is run by the window then, and swallowed if the page hands it back later, so a key
//    acts once. The page's editing keys (Ctrl+V and the like) are its own: it carries them out
//    when it wakes, so the window never runs those for it.
//
// Where the keys end up for Ctrl+Q and Ctrl+W: the window's close request, window_close.cpp.

#include <algorithm>
#include <vector>

#include "base/signal.h"
#include "menu.h"
#include "window.h"

namespace shell {
namespace {

constexpr unsigned kAnswerWaitMs = 1500;
constexpr std::size_t kKeysKept = 32;
constexpr auto kShortcutModifiers = GDK_CONTROL_MASK | GDK_MOD1_MASK | GDK_SUPER_MASK;

// The web view's copy of a key it hands back carries the original's fields.
bool same_key(const GdkEventKey& a, const GdkEventKey& b) {
  return a.type == b.type && a.time == b.time && a.keyval == b.keyval && a.state == b.state &&
         a.hardware_keycode == b.hardware_keycode;
}

}  // namespace

void Window::route_keys() {
  base::connect(GTK_WIDGET(window_.get()), "key-press-event", on_window_key, this);
  base::connect(GTK_WIDGET(view_.get()), "key-press-event", on_view_key, this);
  base::connect(view_.get(), "notify::is-web-process-responsive", on_responsive, this);
}

gboolean Window::on_window_key(GtkWidget*, GdkEvent* event, Window* self) {
  return self->on_key(&event->key) ? TRUE : FALSE;
}

// Ahead of the view's own handler, which would send the key to the page.
gboolean Window::on_view_key(GtkWidget* view, GdkEvent* event, Window* self) {
  if (&event->key == self->passing_) g_signal_stop_emission_by_name(view, "key-press-event");
  return FALSE;
}

bool Window::on_key(GdkEventKey* key) {
  passing_ = nullptr;
  GtkWindow* window = window_.get();
  // Focus elsewhere (the fallback view's buttons): GTK's own order.
  if (gtk_window_get_focus(window) != GTK_WIDGET(view_.get())) return false;

  const auto sent =
      std::ranges::find_if(sent_, [key](const SentKey& k) { return same_key(k.event->key, *key); });
  const bool handed_back = sent != sent_.end();
  if (!handed_back && !page_takes_keys() && gtk_window_activate_key(window, key)) return true;

  if (gtk_window_propagate_key_event(window, key)) {
    if (!handed_back) hold(*key);
    return true;
  }
  passing_ = key;
  if (handed_back) {
    const bool acted = sent->acted;
    sent_.erase(sent_.begin(), sent + 1);  // those before it the page took
    if (acted) return true;
  }
  return false;
}

bool Window::page_takes_keys() const {
  return page_ == Page::answering && webkit_web_view_get_is_web_process_responsive(view_.get());
}

void Window::hold(const GdkEventKey& key) {
  if ((key.state & kShortcutModifiers) == 0) return;
  sent_.push_back(
      {.event = Owned<GdkEvent>(gdk_event_copy(reinterpret_cast<const GdkEvent*>(&key)))});
  if (sent_.size() > kKeysKept) sent_.pop_front();
  if (!edits_page(key)) probe();
}

// A script sent behind the key: its answer comes once the page has taken the key.
void Window::probe() {
  const unsigned number = ++probe_;
  run_script("0", [number](Window& w, JSCValue* value) {
    // No value when the web process has ended: its keys are released for that.
    if (w.probe_ != number || value == nullptr) return;
    w.answered_ = number;
    w.page_ = Page::answering;
  });
  after(kAnswerWaitMs, [number](Window& w) {
    if (w.probe_ != number || w.answered_ == number || w.page_ != Page::answering) return;
    w.page_ = Page::silent;
    w.release_keys();
  });
}

void Window::on_responsive(WebKitWebView* view, GParamSpec*, Window* self) {
  if (!webkit_web_view_get_is_web_process_responsive(view)) self->release_keys();
}

// Runs the shortcuts of the keys the page holds, once each; last, since a shortcut may close the
// window.
void Window::release_keys() {
  std::vector<Owned<GdkEvent>> keys;
  for (SentKey& k : sent_) {
    if (k.acted || edits_page(k.event->key)) continue;
    k.acted = true;
    keys.emplace_back(gdk_event_copy(k.event.get()));
  }
  for (const auto& key : keys) gtk_window_activate_key(window_.get(), &key->key);
}

}  // namespace shell
