/*
 * Ties a script queue to a web view by storing it as data on the view's GObject, where flushing
 * looks it up again.
 */
#include "view_scripts.h"

#include <memory>

#include "bridge/script_queue.h"

namespace shell {
namespace {

constexpr char kQueueKey[] = "vintrel-script-queue";

}  // namespace

bridge::ScriptSink keep_script_queue(WebKitWebView* view) {
  // The queue goes with the view, so the view outlives every evaluation it makes.
  auto queue = std::make_unique<bridge::ScriptQueue>([view](std::string_view script) {
    webkit_web_view_evaluate_javascript(view, script.data(), static_cast<gssize>(script.size()),
                                        nullptr, nullptr, nullptr, nullptr, nullptr);
  });
  bridge::ScriptSink sink = queue->sink();
  // The view takes ownership here and the callback deletes the queue; the sink is taken earlier
  // because release() empties `queue`.
  g_object_set_data_full(G_OBJECT(view), kQueueKey, queue.release(), [](gpointer p) {
    std::unique_ptr<bridge::ScriptQueue>(static_cast<bridge::ScriptQueue*>(p));
  });
  return sink;
}

// Does nothing for a view that was given no queue.
void flush_scripts(WebKitWebView* view) {
  if (auto* queue = static_cast<bridge::ScriptQueue*>(g_object_get_data(G_OBJECT(view), kQueueKey)))
    queue->flush();
}

}  // namespace shell
