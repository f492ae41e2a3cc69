/*
 * Restarts a timer kept with the view at each finished load, so that the heap is trimmed once
 * loads have paused, and drops the timer when the view goes.
 */
#include "heap_trim.h"

#include <malloc.h>

#include <memory>

#include "base/signal.h"

namespace shell {
namespace {

constexpr guint kSettleMs = 2000;
constexpr char kPendingKey[] = "vintrel-heap-trim";

// The view's pending trim, removed with the view.
struct PendingTrim {
  guint source = 0;
  ~PendingTrim() {
    if (source != 0) g_source_remove(source);
  }
};

void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
  if (event != WEBKIT_LOAD_FINISHED) return;
  auto* pending = static_cast<PendingTrim*>(g_object_get_data(G_OBJECT(view), kPendingKey));
  if (pending == nullptr) {
    auto owned = std::make_unique<PendingTrim>();
    pending = owned.get();
    g_object_set_data_full(G_OBJECT(view), kPendingKey, owned.release(), [](gpointer p) {
      std::unique_ptr<PendingTrim>(static_cast<PendingTrim*>(p));
    });
  }
  // Reloads in quick succession trim once, after the last.
  if (pending->source != 0) g_source_remove(pending->source);
  // Loads finishing at 0 and 1500 ms give one trim, no earlier than 3500 ms.
  pending->source = g_timeout_add_full(
      G_PRIORITY_LOW, kSettleMs,
      [](gpointer p) {
        // GLib drops the source on return, so its id is cleared here: the next load or the
        // destructor would otherwise remove an id that is gone.
        static_cast<PendingTrim*>(p)->source = 0;
        malloc_trim(0);
        return G_SOURCE_REMOVE;
      },
      pending, nullptr);
}

}  // namespace

void trim_heap_after_loads(WebKitWebView* view) {
  base::connect(view, "load-changed", on_load_changed, nullptr);
}

}  // namespace shell
