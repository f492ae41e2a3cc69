#include "close_guard.h"

#include "base/signal.h"
#include "bridge/bridge_script.h"
#include "page_recovery.h"
#include "view_scripts.h"

namespace shell {
namespace {

struct CloseState {
  std::shared_ptr<WeakRef<WebKitWebView>> view;
  bool draining = false;
  bool drained = false;
  double keys_seen = -1;
};

constexpr guint kCloseWaitMs = 2000;

// Counts, in the shell's own script world, the key events the page has been handed.
constexpr char kKeyCountScript[] =
    "globalThis.__vintrelKeys = 0;"
    "for (const type of ['keydown', 'keyup'])"
    "  addEventListener(type, () => { ++globalThis.__vintrelKeys; }, true);";
constexpr char kKeyCountQuery[] = "globalThis.__vintrelKeys ?? 0";

void finish_close(GtkWindow* window) {
  auto* state = static_cast<CloseState*>(g_object_get_data(G_OBJECT(window), "vintrel-close"));
  if (state == nullptr || state->drained) return;
  state->drained = true;
  gtk_window_close(window);
}

// Runs `finish_close` once for `window`, if the window still exists.
struct CloseWaiter {
  explicit CloseWaiter(GtkWindow* w) : window(G_OBJECT(w)) {}
  WeakRef<GObject> window;
  void fire() {
    if (auto w = window.get()) finish_close(GTK_WINDOW(w.get()));
  }
};

void ask_keys_seen(WebKitWebView* view, GtkWindow* window);

// The web view hands the page one key event at a time, the next once the page has taken the
// one before, and a script's answer comes after every event the page took before it. So while
// key events are still queued, each answer finds more of them taken than the one before; two
// answers alike mean none were left.
void on_keys_seen(GObject* source, GAsyncResult* result, gpointer data) {
  std::unique_ptr<CloseWaiter> waiter(static_cast<CloseWaiter*>(data));
  auto window = waiter->window.get();
  if (!window) return;
  auto* state = static_cast<CloseState*>(g_object_get_data(window.get(), "vintrel-close"));
  if (state == nullptr || state->drained) return;
  auto value =
      adopt(webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, nullptr));
  const double seen = value && jsc_value_is_number(value.get()) ? jsc_value_to_double(value.get())
                                                                : state->keys_seen;
  if (!value || seen == state->keys_seen) return waiter->fire();
  state->keys_seen = seen;
  ask_keys_seen(WEBKIT_WEB_VIEW(source), GTK_WINDOW(window.get()));
}

void ask_keys_seen(WebKitWebView* view, GtkWindow* window) {
  flush_scripts(view);
  webkit_web_view_evaluate_javascript(view, kKeyCountQuery, -1, bridge::kBridgeWorld, nullptr,
                                      nullptr, on_keys_seen,
                                      std::make_unique<CloseWaiter>(window).release());
}

gboolean on_delete(GtkWidget* widget, GdkEvent*, gpointer) {
  GtkWindow* window = GTK_WINDOW(widget);
  auto* state = static_cast<CloseState*>(g_object_get_data(G_OBJECT(window), "vintrel-close"));
  if (state == nullptr || state->drained) return FALSE;
  if (state->draining) return TRUE;
  auto view = state->view->get();
  if (view) page_closing(view.get());
  // No page to wait for: its web process has ended or does not answer.
  if (!view || !page_answers(view.get())) return FALSE;
  state->draining = true;
  ask_keys_seen(view.get(), window);
  g_timeout_add_once(
      kCloseWaitMs,
      [](gpointer data) {
        std::unique_ptr<CloseWaiter> waiter(static_cast<CloseWaiter*>(data));
        waiter->fire();
      },
      std::make_unique<CloseWaiter>(window).release());
  return TRUE;
}

}  // namespace

void count_keys(WebKitUserContentManager* manager) {
  auto script = adopt(webkit_user_script_new_for_world(
      kKeyCountScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, bridge::kBridgeWorld, nullptr, nullptr));
  webkit_user_content_manager_add_script(manager, script.get());
}

void close_after_page(GtkWindow* window, std::shared_ptr<WeakRef<WebKitWebView>> view) {
  auto state = std::make_unique<CloseState>();
  state->view = std::move(view);
  g_object_set_data_full(G_OBJECT(window), "vintrel-close", state.release(), [](gpointer p) {
    std::unique_ptr<CloseState>(static_cast<CloseState*>(p));
  });
  base::connect(GTK_WIDGET(window), "delete-event", on_delete, nullptr);
}

}  // namespace shell
