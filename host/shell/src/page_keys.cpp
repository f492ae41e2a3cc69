#include "page_keys.h"

#include <memory>
#include <utility>

#include "base/signal.h"
#include "bridge/bridge_script.h"
#include "release.h"
#include "view_scripts.h"

namespace shell {
namespace {

constexpr guint kAnswerWaitMs = 1500;
constexpr char kStateKey[] = "vintrel-held-key";
constexpr auto kShortcutModifiers = GDK_CONTROL_MASK | GDK_MOD1_MASK | GDK_SUPER_MASK;

struct HeldKey {
  Owned<GdkEvent> key;  // a shortcut key the page has not handed back yet
  unsigned probe = 0;   // the last probe sent
  bool answering = true;
};

HeldKey* held(WebKitWebView* view) {
  return static_cast<HeldKey*>(g_object_get_data(G_OBJECT(view), kStateKey));
}

void release(WebKitWebView* view, HeldKey& state) {
  const Owned<GdkEvent> key = std::move(state.key);
  if (!key) return;
  GtkWidget* window = gtk_widget_get_toplevel(GTK_WIDGET(view));
  if (GTK_IS_WINDOW(window)) gtk_window_activate_key(GTK_WINDOW(window), &key->key);
}

void on_responsive(WebKitWebView* view, GParamSpec*, gpointer) {
  HeldKey* state = held(view);
  if (state != nullptr && !webkit_web_view_get_is_web_process_responsive(view)) {
    release(view, *state);
  }
}

// A script in the shell's world, sent after the key: its answer comes once the page has taken
// every key before it and handed back those it left alone.
struct Probe {
  Probe(WebKitWebView* v, unsigned n) : view(v), number(n) {}
  WeakRef<WebKitWebView> view;
  unsigned number;
  // The view's state while this is still its last probe.
  HeldKey* current(Owned<WebKitWebView>& alive) {
    alive = view.get();
    HeldKey* state = alive ? held(alive.get()) : nullptr;
    return state != nullptr && state->probe == number ? state : nullptr;
  }
};

void send_probe(WebKitWebView* view, HeldKey& state) {
  const unsigned number = ++state.probe;
  flush_scripts(view);
  webkit_web_view_evaluate_javascript(
      view, "0", -1, bridge::kBridgeWorld, nullptr, nullptr,
      +[](GObject*, GAsyncResult* result, gpointer data) {
        const std::unique_ptr<Probe> probe(static_cast<Probe*>(data));
        Owned<WebKitWebView> view;
        HeldKey* state = probe->current(view);
        if (state == nullptr) return;
        // No answer when the web process has ended: the key is released for that.
        if (!adopt(webkit_web_view_evaluate_javascript_finish(view.get(), result, nullptr))) return;
        state->answering = true;
        state->key.reset();  // taken by the page, or handed back already
      },
      std::make_unique<Probe>(view, number).release());
  g_timeout_add_once(
      kAnswerWaitMs,
      +[](gpointer data) {
        const std::unique_ptr<Probe> probe(static_cast<Probe*>(data));
        Owned<WebKitWebView> view;
        HeldKey* state = probe->current(view);
        if (state == nullptr || !state->key) return;
        state->answering = false;
        release(view.get(), *state);
      },
      std::make_unique<Probe>(view, number).release());
}

}  // namespace

void hold_shortcut_keys(WebKitWebView* view) {
  g_object_set_data_full(G_OBJECT(view), kStateKey, std::make_unique<HeldKey>().release(),
                         [](gpointer p) { std::unique_ptr<HeldKey>(static_cast<HeldKey*>(p)); });
  base::connect(view, "notify::is-web-process-responsive", on_responsive, nullptr);
}

void page_took_key(WebKitWebView* view, const GdkEventKey* key) {
  HeldKey* state = held(view);
  if (state == nullptr || (key->state & kShortcutModifiers) == 0) return;
  state->key.reset(gdk_event_copy(reinterpret_cast<const GdkEvent*>(key)));
  send_probe(view, *state);
}

void page_handed_back(WebKitWebView* view, const GdkEventKey* key) {
  HeldKey* state = held(view);
  if (state == nullptr || !state->key) return;
  const GdkEventKey& kept = state->key->key;
  if (kept.time == key->time && kept.keyval == key->keyval && kept.state == key->state) {
    state->key.reset();
  }
}

void release_held_key(WebKitWebView* view) {
  if (HeldKey* state = held(view)) release(view, *state);
}

void page_restarted(WebKitWebView* view) {
  if (HeldKey* state = held(view)) {
    state->answering = true;
    ++state->probe;  // what was sent to the last process will never answer
  }
}

bool page_answering(WebKitWebView* view) {
  const HeldKey* state = held(view);
  return state == nullptr || state->answering;
}

}  // namespace shell
