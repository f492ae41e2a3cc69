#include "page_recovery.h"

#include <cstdio>
#include <deque>
#include <memory>
#include <utility>

#include "base/signal.h"
#include "bridge/bridge_script.h"
#include "release.h"

namespace shell {
namespace {

constexpr std::size_t kReloadsPerMinute = 3;
constexpr gint64 kMinute = G_USEC_PER_SEC * 60;
constexpr char kStateKey[] = "vintrel-recovery";
// How long the page may take to answer after a shortcut key before the shell takes the key.
// The engine's own verdict (is-web-process-responsive) comes only after 3 s.
constexpr guint kAnswerWaitMs = 1500;

struct Recovery {
  std::string address;
  std::deque<gint64> ends;        // the last minute's, oldest first
  bool running = true;            // a web process runs the page (or is starting to)
  GtkWidget* fallback = nullptr;  // owned by the window, once there is one
  GtkWidget* reload = nullptr;    // the fallback's first button
  Owned<GdkEvent> held_key;       // a shortcut key the page has not handed back yet
  unsigned probe = 0;             // the last probe sent after a held key
  bool answering = true;          // false once a probe has waited too long, until one answers
};

Recovery* recovery(WebKitWebView* view) {
  return static_cast<Recovery*>(g_object_get_data(G_OBJECT(view), kStateKey));
}

const char* describe(WebKitWebProcessTerminationReason reason) {
  switch (reason) {
    case WEBKIT_WEB_PROCESS_CRASHED:
      return "it crashed";
    case WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT:
      return "it exceeded its memory limit";
    case WEBKIT_WEB_PROCESS_TERMINATED_BY_API:
      return "it was ended on request";
  }
  return "for an unknown reason";
}

// The key the page will not hand back goes to the window's shortcuts now.
void release_held_key(WebKitWebView* view, Recovery& state) {
  const Owned<GdkEvent> key = std::move(state.held_key);
  if (!key) return;
  GtkWidget* window = gtk_widget_get_toplevel(GTK_WIDGET(view));
  if (GTK_IS_WINDOW(window)) gtk_window_activate_key(GTK_WINDOW(window), &key->key);
}

void on_responsive(WebKitWebView* view, GParamSpec*, gpointer) {
  Recovery* state = recovery(view);
  if (state != nullptr && !webkit_web_view_get_is_web_process_responsive(view)) {
    release_held_key(view, *state);
  }
}

// A script run after the key, in the shell's world: its answer comes once the page has taken
// every key before it, and handed back those it left alone.
struct Probe {
  Probe(WebKitWebView* v, unsigned n) : view(v), number(n) {}
  WeakRef<WebKitWebView> view;
  unsigned number;
  // The state of the view while this is still its last probe.
  Recovery* current(Owned<WebKitWebView>& held) {
    held = view.get();
    Recovery* state = held ? recovery(held.get()) : nullptr;
    return state != nullptr && state->probe == number ? state : nullptr;
  }
};

void send_probe(WebKitWebView* view, Recovery& state) {
  const unsigned number = ++state.probe;
  webkit_web_view_evaluate_javascript(
      view, "0", -1, bridge::kBridgeWorld, nullptr, nullptr,
      +[](GObject*, GAsyncResult* result, gpointer data) {
        std::unique_ptr<Probe> probe(static_cast<Probe*>(data));
        Owned<WebKitWebView> view;
        Recovery* state = probe->current(view);
        if (state == nullptr) return;
        adopt(webkit_web_view_evaluate_javascript_finish(view.get(), result, nullptr));
        state->answering = true;
        state->held_key.reset();  // taken by the page, or handed back already
      },
      std::make_unique<Probe>(view, number).release());
  g_timeout_add_once(
      kAnswerWaitMs,
      +[](gpointer data) {
        std::unique_ptr<Probe> probe(static_cast<Probe*>(data));
        Owned<WebKitWebView> view;
        Recovery* state = probe->current(view);
        if (state == nullptr || !state->held_key) return;
        state->answering = false;
        release_held_key(view.get(), *state);
      },
      std::make_unique<Probe>(view, number).release());
}

void load_again(WebKitWebView* view, Recovery& state) {
  state.running = true;
  state.answering = true;
  if (state.fallback != nullptr) gtk_widget_set_visible(state.fallback, FALSE);
  gtk_widget_set_visible(GTK_WIDGET(view), TRUE);
  webkit_web_view_load_uri(view, state.address.c_str());
}

void on_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer) {
  Recovery* state = recovery(view);
  if (state == nullptr) return;
  state->running = false;
  const gint64 now = g_get_monotonic_time();
  while (!state->ends.empty() && now - state->ends.front() > kMinute) state->ends.pop_front();
  state->ends.push_back(now);
  const bool again = state->ends.size() <= kReloadsPerMinute || state->fallback == nullptr;
  std::fprintf(
      stderr, "vintrel: the page's web process ended: %s; %s\n", describe(reason),
      again ? "loading the page again" : "it keeps ending, so the window waits for Reload");
  if (again) {
    load_again(view, *state);
  } else {
    gtk_widget_set_visible(GTK_WIDGET(view), FALSE);
    gtk_widget_set_visible(state->fallback, TRUE);
    gtk_widget_grab_focus(state->reload);
  }
  release_held_key(view, *state);  // last: the shortcut may close the window
}

}  // namespace

void recover_page(WebKitWebView* view, std::string address) {
  auto state = std::make_unique<Recovery>();
  state->address = std::move(address);
  g_object_set_data_full(G_OBJECT(view), kStateKey, state.release(),
                         [](gpointer p) { std::unique_ptr<Recovery>(static_cast<Recovery*>(p)); });
  base::connect(view, "web-process-terminated", on_terminated, nullptr);
  base::connect(view, "notify::is-web-process-responsive", on_responsive, nullptr);
}

void add_fallback_view(GtkWidget* box, WebKitWebView* view) {
  Recovery* state = recovery(view);
  if (state == nullptr) return;
  GtkWidget* fallback = gtk_box_new(GTK_ORIENTATION_VERTICAL, 12);
  gtk_widget_set_valign(fallback, GTK_ALIGN_CENTER);
  gtk_widget_set_halign(fallback, GTK_ALIGN_CENTER);
  gtk_widget_set_vexpand(fallback, TRUE);
  GtkWidget* text = gtk_label_new("The page stopped working.");
  GtkWidget* buttons = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 6);
  gtk_widget_set_halign(buttons, GTK_ALIGN_CENTER);
  GtkWidget* reload = gtk_button_new_with_mnemonic("_Reload");
  GtkWidget* quit = gtk_button_new_with_mnemonic("_Quit");
  gtk_actionable_set_action_name(GTK_ACTIONABLE(quit), "app.quit");
  base::connect(
      GTK_BUTTON(reload), "clicked",
      +[](GtkButton*, WebKitWebView* v) {
        if (Recovery* s = recovery(v)) {
          s->ends.clear();
          load_again(v, *s);
          gtk_widget_grab_focus(GTK_WIDGET(v));
        }
      },
      view);
  gtk_box_pack_start(GTK_BOX(buttons), reload, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(buttons), quit, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(fallback), text, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(fallback), buttons, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(box), fallback, TRUE, TRUE, 0);
  // Shown only in place of the page, not with the rest of the window.
  gtk_widget_show_all(fallback);
  gtk_widget_set_no_show_all(fallback, TRUE);
  gtk_widget_hide(fallback);
  state->fallback = fallback;
  state->reload = reload;
}

void page_took_key(WebKitWebView* view, const GdkEventKey* key) {
  constexpr auto kShortcutModifiers = GDK_CONTROL_MASK | GDK_MOD1_MASK | GDK_SUPER_MASK;
  Recovery* state = recovery(view);
  if (state == nullptr || (key->state & kShortcutModifiers) == 0) return;
  state->held_key.reset(gdk_event_copy(reinterpret_cast<const GdkEvent*>(key)));
  send_probe(view, *state);
}

void page_handed_back(WebKitWebView* view, const GdkEventKey* key) {
  Recovery* state = recovery(view);
  if (state == nullptr || !state->held_key) return;
  const GdkEventKey& held = state->held_key->key;
  if (held.time == key->time && held.keyval == key->keyval && held.state == key->state) {
    state->held_key.reset();
  }
}

bool page_answers(WebKitWebView* view) {
  const Recovery* state = recovery(view);
  if (state != nullptr && (!state->running || !state->answering)) return false;
  return webkit_web_view_get_is_web_process_responsive(view);
}

}  // namespace shell
