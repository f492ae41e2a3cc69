#include "close_guard.h"

#include "base/signal.h"

namespace shell {
namespace {

struct CloseState {
  std::shared_ptr<WeakRef<WebKitWebView>> view;
  bool draining = false;
  bool drained = false;
};

constexpr guint kCloseWaitMs = 2000;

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

gboolean on_close_request(GtkWindow* window, gpointer) {
  auto* state = static_cast<CloseState*>(g_object_get_data(G_OBJECT(window), "vintrel-close"));
  if (state == nullptr || state->drained) return FALSE;
  if (state->draining) return TRUE;
  auto view = state->view->get();
  if (!view) return FALSE;
  state->draining = true;
  // The page's answer arrives after every event sent to it before.
  webkit_web_view_evaluate_javascript(
      view.get(), "0", -1, nullptr, nullptr, nullptr,
      [](GObject*, GAsyncResult*, gpointer data) {
        std::unique_ptr<CloseWaiter> waiter(static_cast<CloseWaiter*>(data));
        waiter->fire();
      },
      std::make_unique<CloseWaiter>(window).release());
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

void close_after_page(GtkWindow* window, std::shared_ptr<WeakRef<WebKitWebView>> view) {
  auto state = std::make_unique<CloseState>();
  state->view = std::move(view);
  g_object_set_data_full(G_OBJECT(window), "vintrel-close", state.release(), [](gpointer p) {
    std::unique_ptr<CloseState>(static_cast<CloseState*>(p));
  });
  base::connect(window, "close-request", on_close_request, nullptr);
}

}  // namespace shell
